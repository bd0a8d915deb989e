#include "game/events/GunTrainManager.h"

#include "game/core/KSystem.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigManager.h"
#include "game/profile/MisssionInfo.h"

bool GunTrainManager::IsGunTrainMission(const MisssionInfo& mission)
{
    ConfigGunTrainBattle* table = ConfigManager::instance().configGunTrainBattle();
    const BattleConfig* row = table ? table->FindRecordByIndex("battleInfoID", mission.battleInfoID) : nullptr;
    return row && row->type == "T";
}

void GunTrainManager::RemoveGunTrialMission()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    system->userData.MissionTrialId = 0;
    system->userData.GunTrialSkin = 0;
    system->userData.HaveTrialMissionInDay = 0;
    system->userData.DateTriggerMission = 0;
    system->isGameResourceChanged = true;
    system->SaveGame();
}
