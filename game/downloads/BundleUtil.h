#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class Atlas;
}

// What the bundle layer keeps of downloaded skins: the skin atlases by sprite name, the skins'
// effect atlases when their bundle had one, and the material descriptions the bundles held, by
// material name.
struct BundleUtil
{
    static inline std::map<std::string, std::shared_ptr<const engine::Atlas>, std::less<>> allSkinFromCDN;
    static inline std::map<std::string, std::shared_ptr<const engine::Atlas>, std::less<>> allSkinEffectFromCDN;
    static inline std::map<std::string, std::string, std::less<>> allMaterialFromCDN;

    // The default glove atlas, and the offer, event-quest and decoration tables that come with the
    // bundles; the boot loading runs both before the shop and the map are built.
    static void LoadGloveDefault() { gloveDefaultLoaded = true; }
    static void LoadDefaultConfig() { defaultConfigLoaded = true; }
    static inline bool gloveDefaultLoaded = false;
    static inline bool defaultConfigLoaded = false;
};
