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
};
