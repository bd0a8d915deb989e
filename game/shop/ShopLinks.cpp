// Links the results' piece rows to the guns' skin data (a won challenge's pieces go to the skin
// chosen for the challenge gun, the crossbow event's pieces to the event gun's skin), and opens
// the weapon shop from the map, the mission panel, the equip screen and the dialogs.
#include <algorithm>

#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/map/MapNeighbours.h"
#include "game/profile/EventStatics.h"
#include "game/results/ControlResult.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/SkinData.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    // The shop opens on a gun, or (0, -1) on the gun it showed last.
    auto openShop = [](int32_t gunId) { ControlShop::Open(gunId); };
    if (!MapNeighbours::instance().showShop)
        MapNeighbours::instance().showShop = openShop;
    // A battle pass's golden skin the player already wears (and has not claimed in this event)
    // is shown as a VIP box instead.
    if (!ConfigLazyEvent4BattlePassRecord::ownsUnclaimedGoldenSkin)
        ConfigLazyEvent4BattlePassRecord::ownsUnclaimedGoldenSkin = [](int32_t rewardId, int32_t gunId, int32_t skin) {
            KSystem* system = KSystem::instance();
            ConfigManager& registry = ConfigManager::instance();
            const ConfigWeapon* guns = registry.configItem();
            const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
            const ConfigWeaponSkin* skins = gun ? registry.configItemSkin() : nullptr;
            const WeaponSkinRecord* row = skins ? skins->GetSkinRecord(gun->picName, skin) : nullptr;
            if (!system || !row || row->inChallengeMode != 1)
                return false;
            const UserData& data = system->userData;
            auto found = data.gunSkinData.find(gun->picName);
            if (found == data.gunSkinData.end() || !found->second.IsEnable(skin))
                return false;
            const auto& claimed = data.goldenSkinClaimInEvent;
            return std::find(claimed.begin(), claimed.end(), rewardId) == claimed.end();
        };
    // Whether the player can wear that skin of a gun (its pieces are complete, or it is bought).
    MapNeighbours& map = MapNeighbours::instance();
    if (!map.isSkinEnabled.filled())
        map.isSkinEnabled = [](int32_t gunId, int32_t skinIndex) {
            KSystem* system = KSystem::instance();
            const ConfigWeapon* guns = ConfigManager::instance().configItem();
            const std::string* picName = guns ? guns->GetPicNameFromID(gunId) : nullptr;
            if (!system || !picName)
                return false;
            auto found = system->userData.gunSkinData.find(*picName);
            return found != system->userData.gunSkinData.end() && found->second.IsEnable(skinIndex);
        };
    return true;
}();

} // namespace
