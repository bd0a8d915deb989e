/*
 * Turns the raw reward ids of a pass tier into what the player is shown. Ids above 9999 are split
 * into kind, gun and skin, then checked against the weapon tables and the player's data. The
 * getters and HasBigReward share that check, so their answers can change as the player gains or
 * claims skins.
 */
#include "game/data/ConfigLazyEvent4BattlePass.h"

#include <algorithm>

#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/shop/SkinData.h"

// For 20315 the parts are kind 200, gun 3 and skin 15. The outputs are written even when the
// result is false, so test the result before using them.
bool DecodeEventRewardId(int32_t id, int32_t& kind, int32_t& gun, int32_t& skin)
{
    kind = id / 10000 * 100;
    gun = (id % 10000) / 100;
    skin = id % 100;
    return kind == 100 || kind == 200 || kind == 300 || kind == 400;
}

bool ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(int32_t rewardid)
{
    if (rewardid <= 9999)
        return false;
    int32_t kind = 0;
    int32_t gun = 0;
    int32_t skin = 0;
    if (!DecodeEventRewardId(rewardid, kind, gun, skin))
        return false;
    // Gloves (300) and gun pieces (400) decode correctly but are never swapped for the box.
    if (kind != 100 && kind != 200)
        return false;
    KSystem* system = KSystem::instance();
    ConfigManager& registry = ConfigManager::instance();
    const ConfigWeapon* guns = registry.configItem();
    // Each lookup runs only if the one before it succeeded. A non-null row therefore proves that
    // weapon is set too, which the code below relies on.
    const ItemConfig* weapon = guns ? guns->GetConfigByID(gun) : nullptr;
    const ConfigWeaponSkin* skins = weapon ? registry.configItemSkin() : nullptr;
    const WeaponSkinRecord* row = skins ? skins->GetSkinRecord(weapon->picName, skin) : nullptr;
    if (!system || !row || row->inChallengeMode != 1)
        return false;
    const UserData& data = system->userData;
    // Owned skins are keyed by the weapon's picName, not by its number.
    auto found = data.gunSkinData.find(weapon->picName);
    if (found == data.gunSkinData.end() || !found->second.IsEnable(skin))
        return false;
    // The claim list holds whole compound ids. Once this one is on it the result turns false, so
    // the reward shows as the skin again instead of the box.
    const auto& claimed = data.goldenSkinClaimInEvent;
    return std::find(claimed.begin(), claimed.end(), rewardid) == claimed.end();
}

namespace {

int32_t ShownReward(int32_t id)
{
    return ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(id)
               ? ConfigLazyEvent4BattlePassRecord::BATTLE_PASS_VIP_BOX
               : id;
}

// The box id, 15, is below the limit, so a swapped reward does not count as big. Any other id
// above 9999 does, even one of an unknown kind.
bool IsBig(int32_t id)
{
    return id > 9999 && !ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(id);
}

} // namespace

int32_t ConfigLazyEvent4BattlePassRecord::GetRewardFreeId() const
{
    return ShownReward(RewardFreeId);
}
int32_t ConfigLazyEvent4BattlePassRecord::GetRewardPass1Id() const
{
    return ShownReward(RewardPass1Id);
}
int32_t ConfigLazyEvent4BattlePassRecord::GetRewardPass2Id() const
{
    return ShownReward(RewardPass2Id);
}

bool ConfigLazyEvent4BattlePassRecord::HasBigReward() const
{
    return IsBig(RewardFreeId) || IsBig(RewardPass1Id) || IsBig(RewardPass2Id);
}

void ConfigLazyEvent4BattlePass::OnDataLoaded()
{
    RebuildIndexField("RandId");
}

template class GConfigDataTable<ConfigLazyEvent4BattlePassRecord>;
