/*
 * Decides which resource path a gun skin's asset may be loaded from, and loads it. Paths under the
 * event folder must pass the name check and appear in the manifest, while built-in paths need the
 * name check and must exist in the content. Both loaders go through Present, which calls Resolve,
 * and an empty path along the way means a null asset.
 */
#include "game/player/abilities/SkinAssets.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace {

constexpr std::string_view kEventFolder = "DataEvents/";

} // namespace

SkinAssets& SkinAssets::instance()
{
    static SkinAssets assets;
    return assets;
}

bool SkinAssets::IsSafeAssetName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
        return false;
    // Unsigned on purpose: with a signed char, UTF-8 bytes above 0x7f would be negative and count
    // as control characters.
    for (unsigned char ch : name)
        if (ch < 0x20 || ch == 0x7f)
            return false;
    // A scheme ("http:", "file:") or a drive ("C:") before the first separator.
    const size_t colon = name.find(':');
    // A colon after the first slash is accepted: "a/b:c" passes, "a:b/c" does not.
    if (colon != std::string_view::npos && name.substr(0, colon).find('/') == std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= gives a trailing slash its own empty part: for "a/", start becomes 2, equal to the
    // size, and the name is refused. For "a/b" it becomes 4, past the size of 3, and the loop
    // ends.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool SkinAssets::Lists(const std::map<std::string, std::vector<int>, std::less<>>& list, std::string_view picName,
                       int index) const
{
    auto it = list.find(picName);
    // The index is looked for as a value in the list, not as a position: {2, 5} holds 5 but not 1.
    // An unknown gun name counts as not listed.
    return it != list.end() && std::find(it->second.begin(), it->second.end(), index) != it->second.end();
}

std::string SkinAssets::EntryAt(const std::map<std::string, std::vector<std::string>, std::less<>>& list,
                                std::string_view picName, int index)
{
    auto it = list.find(picName);
    // Here the index is a position in the list. The negative test must come before the cast, which
    // would turn -1 into a huge number.
    if (it == list.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return {};
    return it->second[static_cast<size_t>(index)];
}

std::string SkinAssets::Folder(const std::map<std::string, std::vector<int>, std::less<>>& list,
                               std::string_view picName, int index, const std::string& builtIn) const
{
    // The folder has no trailing slash, while Resolve looks for "DataEvents/", so the two parts
    // must be joined with one.
    return Lists(list, picName, index) ? std::string("DataEvents") : builtIn;
}

std::string SkinAssets::Resolve(const std::string& path) const
{
    if (!std::string_view(path).starts_with(kEventFolder))
        return IsSafeAssetName(path) ? path : std::string();
    // The check and the manifest use the name without its folder, but the full path is returned:
    // "DataEvents/x" is looked up as "x".
    const std::string_view name = std::string_view(path).substr(kEventFolder.size());
    if (!IsSafeAssetName(name) || !manifest.contains(name))
        return {};
    return path;
}

// Most skins bring none of the effects the dressing looks for, so a built-in one that is not there
// is met quietly and the gun keeps its own. One the event data lists is loaded as any asset: not
// loading it is the download's fault and is logged.
std::string SkinAssets::Present(const std::string& path) const
{
    std::string resolved = Resolve(path);
    if (resolved.empty() || std::string_view(resolved).starts_with(kEventFolder) ||
        engine::Resources::Exists(resolved, engine::Resources::kJsonEndings))
        return resolved;
    engine::Log::Debug("skin assets: {} is not among the built-in effects", resolved);
    return {};
}

std::shared_ptr<const engine::Template> SkinAssets::LoadGameObject(const std::string& path) const
{
    const std::string resolved = Present(path);
    if (resolved.empty())
        return nullptr;
    return engine::Template::Load(resolved);
}

std::shared_ptr<const engine::Material> SkinAssets::LoadMaterial(const std::string& path) const
{
    const std::string resolved = Present(path);
    if (resolved.empty())
        return nullptr;
    return engine::Material::Load(resolved);
}
