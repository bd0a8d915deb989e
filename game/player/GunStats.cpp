/*
 * Collects, afresh at each call, the profile state that changes a level row's stats, and lets
 * GunStatBonus::For turn it into the bonuses the header's getters apply.
 */
#include "game/player/GunStats.h"

#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Guns.h"

GunStatBonus GunStats::BonusOf(const UpgradeWeaponRecord& row)
{
    const KSystem* found = KSystem::instance();
    if (!found)
        return {};
    const KSystem& system = *found;
    const UserData& data = system.userData;
    // Stays 0 when the weapon table, the gun's entry or its skin record is absent. Skin records
    // are keyed by the gun's picName, not by its id.
    int32_t skinIndex = 0;
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    if (const ItemConfig* gun = guns ? guns->GetConfigByID(row.idItem) : nullptr) {
        auto skin = data.gunSkinData.find(gun->picName);
        if (skin != data.gunSkinData.end())
            skinIndex = skin->second.CurrentIndex;
    }
    const auto boost = [&](BoostItems item) { return system.curBoostItemUsed[static_cast<size_t>(item)]; };
    return GunStatBonus::For(row.idItem, skinIndex, data.curHandSkin, system.missiontype == MissionType::Challenge,
                             boost(BoostItems::IncreaseDamage50), boost(BoostItems::IncreaseFireSpeed30),
                             OwnedGunLevel(system, row.idItem));
}
