#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Template;
} // namespace engine

// The gun-skin assets that a timed event brings in its downloaded data ("DataEvents"): per gun
// picture name, which skin indexes keep their trail, projectile, material, cube and sci-fi effect
// in the event data, and per skin index the bullet-burst, body-effect and light texts. Names that
// come from the download are names inside the bundle's own index: they are checked and resolved
// only through the manifest of the loaded event data, never as paths of their own.
struct SkinAssets
{
    static SkinAssets& instance();

    // A name from downloaded data that may be looked up: not empty, no "..", no absolute path, no
    // back-slash, no scheme ("http:", "file:" ...), no control characters.
    static bool IsSafeAssetName(std::string_view name);

    // Whether a gun keeps the asset of the skin index in the event data, by list.
    bool Lists(const std::map<std::string, std::vector<int>, std::less<>>& list, std::string_view picName,
               int index) const;
    // The entry of a per-index text list, or empty text.
    static std::string EntryAt(const std::map<std::string, std::vector<std::string>, std::less<>>& list,
                               std::string_view picName, int index);

    // The folder of a skin asset: "DataEvents" when the list holds the index, else `builtIn`.
    std::string Folder(const std::map<std::string, std::vector<int>, std::less<>>& list, std::string_view picName,
                       int index, const std::string& builtIn) const;

    // A template by resource path, as the bundle loader gives it: a "DataEvents/" path resolves
    // only when its name is safe and in the manifest; others load from the built-in content.
    std::shared_ptr<const engine::Template> LoadGameObject(const std::string& path) const;
    // A material the same way (BundleUtil.LoadMaterial).
    std::shared_ptr<const engine::Material> LoadMaterial(const std::string& path) const;
    // The resource path a "DataEvents/" name resolves to, or empty text when it is refused.
    std::string Resolve(const std::string& path) const;
    // The resolved path of an asset to load: empty, too, for a built-in one the content lacks.
    std::string Present(const std::string& path) const;

    std::map<std::string, std::vector<int>, std::less<>> TrailBulletInfo;
    std::map<std::string, std::vector<int>, std::less<>> FlameBulletInfo;
    std::map<std::string, std::vector<int>, std::less<>> MaterialPathInfo;
    std::map<std::string, std::vector<int>, std::less<>> CubeBulletInfo;
    std::map<std::string, std::vector<int>, std::less<>> CifiEffectInfo;
    std::map<std::string, std::vector<std::string>, std::less<>> BulletEffectInfo;
    std::map<std::string, std::vector<std::string>, std::less<>> BodyEffectInfo;
    std::map<std::string, std::vector<std::string>, std::less<>> SoundBreakerLightInfo;
    // The names the loaded event data holds (its own index).
    std::set<std::string, std::less<>> manifest;
};
