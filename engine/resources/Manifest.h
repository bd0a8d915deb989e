#pragma once

// Small assets described by JSON manifests (clips, atlases and the like), loaded by resource
// path and cached.
//
// A manifest is a JSON object in "<path>.json" (or held by a provider under its file name).
// It may carry "kind": "<Kind>"; when it does, it must be the kind the caller asks for, so an
// animation clip is never read as a sound. The rest of the object is the asset's own format.
//
// An asset type T provides
//     static constexpr std::string_view kKind = "AudioClip";
//     static std::optional<T> FromJson(const nlohmann::json& manifest, std::string_view path,
//                                     std::string& error);
// and is loaded with Manifests::Load<T>("Sound/Shot"). A failure is logged with the path and
// the reason and answers nullptr; it is not cached, so a later bundle may still provide it.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

class Manifests
{
public:
    // The parsed manifest at a resource path, checked to be a JSON object of the given kind
    // (an empty kind accepts any); nothing with `error` set otherwise.
    static std::optional<nlohmann::json> LoadJson(std::string_view path, std::string_view kind, std::string& error);

    template <typename T> static std::shared_ptr<const T> Load(std::string_view path);

    // Parses an asset from a manifest's text, without the cache (tests, tools); `path` is the
    // resource path it stands for.
    template <typename T>
    static std::shared_ptr<const T> Parse(std::string_view text, std::string_view path, std::string& error);

    // Forgets every cached asset; those in use stay alive. Happens by itself when a provider is
    // added or removed or the content root moves.
    static void ClearCache();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::shared_ptr<const void> Cached(const Key& key);
    // Keeps the asset unless where resources come from changed since `generation`.
    static void Store(const Key& key, std::shared_ptr<const void> asset, uint64_t generation);
    static std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view kind, std::string& error);
    static void LogFailure(std::string_view path, std::string_view error);
    static uint64_t Generation();
};

template <typename T>
std::shared_ptr<const T> Manifests::Parse(std::string_view text, std::string_view path, std::string& error)
{
    auto json = ParseJson(text, T::kKind, error);
    if (!json)
        return nullptr;
    std::optional<T> asset = T::FromJson(*json, path, error);
    if (!asset)
        return nullptr;
    return std::make_shared<const T>(std::move(*asset));
}

template <typename T> std::shared_ptr<const T> Manifests::Load(std::string_view path)
{
    const Key key{std::type_index(typeid(T)), std::string(path)};
    if (auto cached = Cached(key))
        return std::static_pointer_cast<const T>(cached);
    const uint64_t generation = Generation();
    std::string error;
    auto json = LoadJson(path, T::kKind, error);
    std::optional<T> asset;
    if (json)
        asset = T::FromJson(*json, path, error);
    if (!asset) {
        LogFailure(path, error);
        return nullptr;
    }
    auto shared = std::make_shared<const T>(std::move(*asset));
    Store(key, shared, generation);
    return shared;
}

} // namespace engine
