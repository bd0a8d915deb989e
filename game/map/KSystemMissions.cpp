// The mission look-ups of KSystem that belong to the world map.
#include "game/core/KSystem.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"

const BattleConfig* KSystem::GetMainMissionBattleConfigById(int32_t battleId) const
{
    ConfigBattle* table = ConfigManager::instance().configBattle();
    return table ? table->GetConfigByID(battleId) : nullptr;
}

void KSystem::ReloadConfigMissions()
{
    // The rows may have changed with an A/B group, so every open mission reads its row again.
    dicBattleConfig.clear();
    for (const auto& [position, mission] : userData.dicMission()) {
        (void)position;
        if (const BattleConfig* row = GetMainMissionBattleConfigById(mission.battleInfoID))
            dicBattleConfig[mission.battleInfoID] = row;
    }
}
