/*
 * Loads JSON manifests and caches the assets built from them. Manifests::Load asks Cached first;
 * on a miss it notes Generation, reads through LoadJson and ParseJson, and hands the finished
 * asset to Store with that number. The number ties the cache to the current resource sources: once
 * it moves on, old entries are dropped and late arrivals are not kept.
 */
#include "engine/resources/Manifest.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

struct Cache
{
    std::mutex mutex;
    // The type in the key lets one path hold assets of different types, and it is what makes the
    // cast from void back to T in Manifests::Load valid.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
    uint64_t generation = 0; // Resources::Generation() the assets were loaded under
};

Cache& GetCache()
{
    static Cache cache;
    return cache;
}

} // namespace

std::optional<nlohmann::json> Manifests::ParseJson(std::string_view text, std::string_view kind, std::string& error)
{
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "a manifest is a JSON object";
        return std::nullopt;
    }
    if (auto it = json.find("kind"); it != json.end()) {
        if (!it->is_string()) {
            error = "\"kind\" must be a text";
            return std::nullopt;
        }
        if (!kind.empty() && it->get_ref<const std::string&>() != kind) {
            error = "kind \"" + it->get<std::string>() + "\" where \"" + std::string(kind) + "\" was expected";
            return std::nullopt;
        }
    }
    return json;
}

std::optional<nlohmann::json> Manifests::LoadJson(std::string_view path, std::string_view kind, std::string& error)
{
    // Resources::Load refuses such a path too, but testing here lets the error tell a bad path
    // from a missing asset.
    if (!Resources::IsValidPath(path)) {
        error = "invalid resource path";
        return std::nullopt;
    }
    auto text = Resources::Load(path, Resources::kJsonEndings);
    if (!text) {
        error = "not found";
        return std::nullopt;
    }
    return ParseJson(*text, kind, error);
}

std::shared_ptr<const void> Manifests::Cached(const Key& key)
{
    Cache& cache = GetCache();
    std::lock_guard lock(cache.mutex);
    // Where resources come from changed: what was loaded may be replaced now.
    if (cache.generation != Resources::Generation()) {
        cache.assets.clear();
        cache.generation = Resources::Generation();
    }
    auto it = cache.assets.find(key);
    return it == cache.assets.end() ? nullptr : it->second;
}

void Manifests::Store(const Key& key, std::shared_ptr<const void> asset, uint64_t generation)
{
    Cache& cache = GetCache();
    std::lock_guard lock(cache.mutex);
    // Say Cached left the cache at 5 and a provider is added during the read.
    // Resources::Generation() is then 6, and so is cache.generation if another thread has called
    // Cached since; either way the asset loaded under 5 is dropped here, though its caller still
    // receives it.
    if (generation != cache.generation || generation != Resources::Generation())
        return; // loaded from what may have been replaced meanwhile: not kept
    cache.assets[key] = std::move(asset);
}

uint64_t Manifests::Generation()
{
    return Resources::Generation();
}

void Manifests::ClearCache()
{
    Cache& cache = GetCache();
    std::lock_guard lock(cache.mutex);
    cache.assets.clear();
}

void Manifests::LogFailure(std::string_view path, std::string_view error)
{
    Log::Error("Resources: cannot load \"{}\": {}", path, error);
}

} // namespace engine
