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

    // Each gun's materials that a skin of it replaces: gun name -> ";"-list of material names (a
    // skin's material is the name with "_" and the skin's own suffix).
    static const std::map<std::string, std::string, std::less<>>& gunMaterialDefine()
    {
        static const std::map<std::string, std::string, std::less<>> materials = {
            {"M1911", "Guns_M1911_Tex00"},  {"AC12", "AS50_Diff;Mat_EF_AC13"},
            {"AK47", "AK47_Diff"},          {"FlameThrower", "Texture"},
            {"Laser", "M73A2_Diff"},        {"M249", "Guns_009_Tex00"},
            {"M3S90", "Guns_012_Tex00"},    {"Magnum", "Guns_002_Tex00"},
            {"McMilanCS5", "McMilanCS5_Diff"}, {"MGL", "MGL_Diff"},
            {"Minigun", "MiniGuns_0001"},   {"MP5", "MP5_Diff"},
            {"P90", "P90_Diff"},            {"SoundBreaker", "SoundBreaker_Diff"},
            {"XM1014", "Guns_011_Tex00"},
        };
        return materials;
    }

    // The default glove atlas, and the offer, event-quest and decoration tables that come with the
    // bundles; the boot loading runs both before the shop and the map are built.
    static void LoadGloveDefault() { gloveDefaultLoaded = true; }
    static void LoadDefaultConfig() { defaultConfigLoaded = true; }
    static inline bool gloveDefaultLoaded = false;
    static inline bool defaultConfigLoaded = false;
};
