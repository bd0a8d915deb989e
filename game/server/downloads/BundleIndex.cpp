/*
 * Fills the index and address records from JSON text. Fields go through Take, which leaves the
 * record's present value in place when a field is absent, null or of the wrong type, so one bad
 * field does not cost the whole index. A text of the wrong overall shape or an unfit bundle suffix
 * makes the read fail, while a single entry with an unfit name is skipped.
 */
#include "game/server/downloads/BundleIndex.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/server/downloads/BundleFile.h"

namespace {

using nlohmann::json;

template <typename T> void Take(const json& node, const char* key, T& into)
{
    auto it = node.find(key);
    if (it == node.end() || it->is_null())
        return;
    try {
        // The assignment happens only after get has converted the value, so a throw leaves into as
        // it was.
        into = it->get<T>();
    } catch (const json::exception&) {
        engine::Log::Warning("bundle index: field {} has the wrong type", key);
    }
}

} // namespace

std::string_view BuildPlatformName(BuildPlatform platform)
{
    switch (platform) {
    case BuildPlatform::WebPlayer: return "WebPlayer";
    case BuildPlatform::Standalones: return "Standalones";
    case BuildPlatform::IOS: return "IOS";
    case BuildPlatform::Android: return "Android";
    case BuildPlatform::WP8: return "WP8";
    case BuildPlatform::WebGL: return "WebGL";
    case BuildPlatform::WinStoreApp: return "WinStoreApp";
    }
    // Reached only by a value that is none of the enumerators, such as one made by a cast.
    return "Standalones";
}

bool BundleAddressSettings::Read(std::string_view text)
{
    const json node = json::parse(text, nullptr, false);
    if (!node.is_object())
        return false;
    Take(node, "downloadUrls", downloadUrls);
    Take(node, "outputs", outputs);
    // Starts from the current target, so an absent field changes nothing. A number outside 0 to 6,
    // such as 7, is dropped and the old target stays. The bounds follow BuildPlatform and must
    // grow with it.
    int32_t target = static_cast<int32_t>(bundleTarget);
    Take(node, "bundleTarget", target);
    if (target >= 0 && target <= 6)
        bundleTarget = static_cast<BuildPlatform>(target);
    Take(node, "useEditorTarget", useEditorTarget);
    Take(node, "downloadFromOutput", downloadFromOutput);
    Take(node, "offlineCache", offlineCache);
    return true;
}

bool BundleIndexContent::Read(std::string_view bundleText, std::string_view statesText, std::string_view configText,
                              std::string& error)
{
    const json bundleNode = json::parse(bundleText, nullptr, false);
    const json stateNode = json::parse(statesText, nullptr, false);
    const json configNode = json::parse(configText, nullptr, false);
    // All three texts are checked before anything is stored. An empty text fails here too, since
    // it does not parse as JSON.
    if (!bundleNode.is_array() || !stateNode.is_array() || !configNode.is_object()) {
        error = "the index's assets are not the JSON they should be";
        return false;
    }
    for (const json& node : bundleNode) {
        if (!node.is_object())
            continue;
        BundleData bundle;
        Take(node, "name", bundle.name);
        Take(node, "includs", bundle.includs);
        Take(node, "dependAssets", bundle.dependAssets);
        Take(node, "includeGUIDs", bundle.includeGUIDs);
        Take(node, "dependGUIDs", bundle.dependGUIDs);
        Take(node, "sceneBundle", bundle.sceneBundle);
        Take(node, "priority", bundle.priority);
        Take(node, "parent", bundle.parent);
        Take(node, "children", bundle.children);
        // A bundle without a parent has an empty parent name, which IsSafeName alone would refuse.
        if (!BundleFile::IsSafeName(bundle.name) || (!bundle.parent.empty() && !BundleFile::IsSafeName(bundle.parent))) {
            engine::Log::Warning("bundle index: refused the bundle entry \"{}\" (parent \"{}\"): not a plain name",
                                 bundle.name, bundle.parent);
            continue;
        }
        bundles.push_back(std::move(bundle));
    }
    for (const json& node : stateNode) {
        if (!node.is_object())
            continue;
        BundleBuildState state;
        Take(node, "bundleName", state.bundleName);
        Take(node, "version", state.version);
        Take(node, "crc", state.crc);
        Take(node, "size", state.size);
        Take(node, "changeTime", state.changeTime);
        // Keeps an absent list apart from an empty one: no field or null leaves the optional
        // unset, while [] sets it to an empty vector.
        if (auto it = node.find("lastBuildDependencies"); it != node.end() && it->is_array()) {
            std::vector<std::string> list;
            Take(node, "lastBuildDependencies", list);
            state.lastBuildDependencies = std::move(list);
        }
        Take(node, "sha256", state.sha256);
        if (!BundleFile::IsSafeName(state.bundleName)) {
            engine::Log::Warning("bundle index: refused the build state \"{}\": not a plain name", state.bundleName);
            continue;
        }
        buildStates.push_back(std::move(state));
    }
    Take(configNode, "compress", settings.compress);
    Take(configNode, "deterministicBundle", settings.deterministicBundle);
    Take(configNode, "bundleSuffix", settings.bundleSuffix);
    Take(configNode, "buildOutputPath", settings.buildOutputPath);
    Take(configNode, "useCache", settings.useCache);
    Take(configNode, "useCRC", settings.useCRC);
    Take(configNode, "downloadThreadsCount", settings.downloadThreadsCount);
    Take(configNode, "downloadRetryTime", settings.downloadRetryTime);
    Take(configNode, "bmVersion", settings.bmVersion);
    // An absent suffix keeps the default and passes; an empty one is refused. The lists are
    // already filled by now, so the content counts only when Read returns true.
    if (!BundleFile::IsSafeName(settings.bundleSuffix)) {
        error = "bundle suffix refused";
        return false;
    }
    settings.downloadThreadsCount = std::max(1, settings.downloadThreadsCount);
    // A retry count of 25 becomes 10 and -1 becomes 0, just as a thread count of 0 becomes 1
    // above.
    settings.downloadRetryTime = std::clamp(settings.downloadRetryTime, 0, 10);
    return true;
}
