#pragma once

// Where a table file is looked for before the built-in resources: the downloaded content
// bundles held by the bundle layer. The bundle layer installs its implementation with
// ConfigBundles::SetSource; without a source (as in tests that set none) no bundle is loaded and
// every table comes from the built-in resources.
//
// Bundles know their assets by file name only ("ConfigWeapon_4.15"). They are asked in this
// order, the first one holding the file winning: binaryController, firstBundle, the A/B
// bundles (only while requestLoadFromBundles is set), masterConfigs. A bundle that has not been
// downloaded is a null pointer and is skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

class IConfigBundleSource
{
public:
    virtual ~IConfigBundleSource() = default;
    virtual engine::IResourceProvider* binaryController() = 0;
    virtual engine::IResourceProvider* firstBundle() = 0;
    virtual std::vector<engine::IResourceProvider*> abBundles() = 0;
    virtual bool requestLoadFromBundles() = 0;
    virtual engine::IResourceProvider* masterConfigs() = 0;
};

class ConfigBundles
{
public:
    // Installs the bundle layer (nullptr: no bundles). The caller keeps it alive while set.
    static void SetSource(IConfigBundleSource* source);
    static IConfigBundleSource* Source();

    // The text of `fileName` from the first downloaded bundle that holds it, or nothing. With
    // `bundle`, the name of that bundle ("firstBundle", "A/B bundle 2", ...) is stored there.
    static std::optional<std::string> Find(std::string_view fileName, std::string* bundle = nullptr);
};

// Installs a bundle source for its lifetime (tests).
class ScopedConfigBundles
{
public:
    explicit ScopedConfigBundles(IConfigBundleSource& source) : previous_(ConfigBundles::Source())
    {
        ConfigBundles::SetSource(&source);
    }
    ~ScopedConfigBundles() { ConfigBundles::SetSource(previous_); }
    ScopedConfigBundles(const ScopedConfigBundles&) = delete;
    ScopedConfigBundles& operator=(const ScopedConfigBundles&) = delete;

private:
    IConfigBundleSource* previous_;
};
