#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A source of resources that is asked before the built-in content, such as a downloaded
// content bundle. Bundles know their assets by FILE NAME only (the last piece of a resource
// path, without an ending), so that is all a provider is asked for.
class IResourceProvider
{
public:
    virtual ~IResourceProvider() = default;

    // The text of the asset called `fileName`, or nothing when this provider does not hold it.
    virtual std::optional<std::string> Find(std::string_view fileName) = 0;

    // Whether the provider holds `fileName`; override when that can be answered without
    // loading the asset.
    virtual bool Has(std::string_view fileName) { return Find(fileName).has_value(); }
};

// The game's resources by path.
//
// A resource path names an asset from the content root without a file ending, with "/"
// between folders: "Config/Map/ConfigPosition", "Prefab/UI/MessageBox". A lookup asks the
// providers first, in the order they were added, by the path's file name ("ConfigPosition");
// only when none holds it is the file looked up under the content root at the full path,
// trying the endings the kind of asset may have.
//
// Paths are data (tables and templates name them), so a path that could leave the content
// root is refused: absolute paths, "..", backslashes, empty pieces and NUL characters. A
// refused path is logged and answers nothing.
//
// The content root starts as the build's content folder (SP_CONTENT_DIR); the program and the
// tests may move it. All functions may be called from any thread.
class Resources
{
public:
    // Endings tried for a text asset, in order.
    static constexpr std::string_view kTextEndings[] = {".txt", ".bytes", ".json", ".xml"};
    // Endings tried for a JSON description (templates, scenes, manifests).
    static constexpr std::string_view kJsonEndings[] = {".json"};

    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path ContentRoot();

    // Providers are consulted in the order added; adding one that is already there does nothing.
    static void AddProvider(std::shared_ptr<IResourceProvider> provider);
    static void RemoveProvider(const IResourceProvider* provider);
    static void ClearProviders();

    // Content root back to SP_CONTENT_DIR and no providers (tests).
    static void Reset();

    // Counts the changes of where resources come from (content root, providers). Caches of
    // loaded assets compare it to drop what a new bundle or root may have replaced.
    static uint64_t Generation();

    // The text of a text asset (.txt, .bytes, .json or .xml), or nothing.
    static std::optional<std::string> LoadText(std::string_view path);
    // Same lookup with the given endings (for example kJsonEndings).
    static std::optional<std::string> Load(std::string_view path, std::span<const std::string_view> endings);

    // Whether LoadText would find something.
    static bool Exists(std::string_view path);
    static bool Exists(std::string_view path, std::span<const std::string_view> endings);

    // The file under the content root that a path names (providers are not asked), or nothing.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::span<const std::string_view> endings);

    // Whether a resource path is acceptable (see above). Does not log.
    static bool IsValidPath(std::string_view path);

    // The last piece of a resource path: "Config/Map/ConfigPosition" -> "ConfigPosition".
    static std::string_view FileName(std::string_view path);
};

// Sets the content root for its lifetime and restores the previous one (tests).
class ScopedContentRoot
{
public:
    explicit ScopedContentRoot(std::filesystem::path root);
    ~ScopedContentRoot();
    ScopedContentRoot(const ScopedContentRoot&) = delete;
    ScopedContentRoot& operator=(const ScopedContentRoot&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace engine
