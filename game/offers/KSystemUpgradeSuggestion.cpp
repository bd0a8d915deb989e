// The gun-upgrade suggestion: a lost normal mission still open on the map remembers its battle,
// and the world map offers the upgrade once for it.
#include <algorithm>

#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/offers/Offers.h"

void UpdateBattleResultForUpgradeGunSuggestion(KSystem& system)
{
    if (!KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP || system.missiontype != MissionType::Normal || system.IsWin())
        return;
    const std::map<int32_t, MisssionInfo>& open = system.userData.dicMission();
    const auto mission = open.find(system.curMissionSelect);
    if (mission == open.end())
        return;
    const int32_t battle = mission->second.battleInfoID;
    std::vector<int32_t>& failed = KSystem::failBattleIdList;
    if (failed.empty())
        failed.push_back(-1);
    if (failed[0] == -1 && std::find(failed.begin(), failed.end(), battle) == failed.end())
        failed[0] = battle;
}
