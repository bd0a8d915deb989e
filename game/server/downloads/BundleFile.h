#pragma once

// The game's content-bundle file (".kxobj"), read whole in memory:
//
//   8 bytes   "SPBNDL01"
//   4 bytes   length of the manifest, most significant byte first
//   manifest  JSON: {"name": "<bundle>", "assets": [{"name": "<asset>", "size": <bytes>}, ...]}
//   data      the assets' bytes, one after the other in the manifest's order
//
// Asset names are file names without an ending ("Glove_Frost"), as resource providers are asked.
// Everything in a bundle came from the network: names must be plain (see IsSafeName), the sizes
// must add up to the data exactly, and a file that breaks any rule is refused whole.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

// A loaded bundle answers its assets by file name.
using ContentBundle = engine::IResourceProvider;

// A bundle held in memory: its assets by name.
class MemoryBundle : public ContentBundle
{
public:
    MemoryBundle(std::string name, std::map<std::string, std::string, std::less<>> assets)
        : name_(std::move(name)), assets_(std::move(assets))
    {
    }
    std::optional<std::string> Find(std::string_view fileName) override;
    bool Has(std::string_view fileName) override { return assets_.contains(fileName); }

    const std::string& name() const { return name_; }
    std::vector<std::string> AssetNames() const;

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> assets_;
};

struct BundleFile
{
    static constexpr std::string_view kMagic = "SPBNDL01";

    // Names that downloaded data may carry (bundles, assets, folders): 1 to 128 characters of
    // [A-Za-z0-9_.-], not "." or "..".
    static bool IsSafeName(std::string_view name);

    // The bundle in `bytes`, or null with the reason in `error`.
    static std::shared_ptr<MemoryBundle> Parse(std::string_view bytes, std::string& error);
    // The file of a bundle (the packer's form; tests build fixtures with it).
    static std::string Write(std::string_view name, const std::vector<std::pair<std::string, std::string>>& assets);
};
