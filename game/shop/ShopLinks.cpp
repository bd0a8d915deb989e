// Links the results' piece rows to the guns' skin data (a won challenge's pieces go to the skin
// chosen for the challenge gun, the crossbow event's pieces to the event gun's skin).
#include <algorithm>

#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/profile/EventStatics.h"
#include "game/results/ControlResult.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/SkinData.h"

namespace {

[[maybe_unused]] const bool linked = [] {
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
    return true;
}();

} // namespace
