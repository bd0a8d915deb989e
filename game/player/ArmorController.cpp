#include "game/player/ArmorController.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigUpgradeArmor.h"

void ArmorController::Init()
{
    KSystem* system = KSystem::instance();
    IDArmor = system ? system->userData.curArmor : 0;
    configPlayerArmorRecord = nullptr;
    upgradeArmorInfo = nullptr;
    baseArmor = 0;
    totalArmor = 0;
    currentArmor = 0;
    if (IDArmor == 0 || !system)
        return;
    ConfigPlayerArmor* table = ConfigManager::instance().configPlayerArmor();
    configPlayerArmorRecord = table ? table->GetConfigPlayerRecordByID(IDArmor) : nullptr;
    // A worn armour the tables do not know, or without an upgrade row for its level, is worn as
    // none: every hit is taken in full and the profile's points stay as they are.
    if (!configPlayerArmorRecord)
        return;
    const auto owned = system->userData.armor.find(IDArmor);
    const int32_t level = owned != system->userData.armor.end() ? owned->second.level : 1;
    upgradeArmorInfo = configPlayerArmorRecord->GetInfoUpgradeArmor(level);
    if (!upgradeArmorInfo)
        return;
    baseArmor = configPlayerArmorRecord->armor;
    totalArmor = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(baseArmor) + upgradeArmorInfo->valueArmor, INT32_MAX));
    currentArmor = owned != system->userData.armor.end() ? owned->second.durability : 0;
}

int32_t ArmorController::ReduceDame(int32_t dame)
{
    if (totalArmor < 1 || !upgradeArmorInfo)
        return 0;
    const int32_t share = static_cast<int32_t>(static_cast<int64_t>(dame) * upgradeArmorInfo->percentReduce / 100);
    KSystem* system = KSystem::instance();
    InfoArmor* kept = nullptr;
    if (system) {
        const auto owned = system->userData.armor.find(IDArmor);
        if (owned != system->userData.armor.end())
            kept = &owned->second;
    }
    if (share < currentArmor) {
        currentArmor -= share;
        if (kept)
            kept->durability = currentArmor;
        return share;
    }
    // The hit that uses up the rest breaks the armour and is not reduced.
    currentArmor = 0;
    if (kept)
        kept->durability = 0;
    return 0;
}

SP_REGISTER_COMPONENT(ArmorController, "ArmorController");
