/*
 * Builds open-mission records and keeps their map position equal to the battle table's: both
 * factories find the battle through FindBattle, and the stored path then corrects the position in
 * RecheckID.
 */
#include "game/profile/MisssionInfo.h"

#include "game/core/Current.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/map/Missions.h"

namespace {

// The battle record of the current mission kind, or none.
const BattleConfig* FindBattle(int32_t battleInfoID)
{
    if (const KSystem* system = System())
        return GetConfigByID(*system, battleInfoID, MissionType::None);
    ConfigBattle* table = ConfigManager::instance().configBattle();
    return table ? table->GetConfigByID(battleInfoID) : nullptr;
}

} // namespace

MisssionInfo MisssionInfo::FromBattle(int32_t battleInfoID)
{
    MisssionInfo info;
    info.battleInfoID = battleInfoID;
    const BattleConfig* battle = FindBattle(battleInfoID);
    info.idPosition = battle ? battle->idPosition : 0;
    return info;
}

MisssionInfo MisssionInfo::FromStored(int32_t battleInfoID, uint8_t iconID, uint8_t idPosition)
{
    MisssionInfo info{battleInfoID, iconID, idPosition};
    info.RecheckID();
    return info;
}

void MisssionInfo::RecheckID()
{
    // A battle the table does not know keeps its stored position, whereas FromBattle falls back to
    // 0.
    if (const BattleConfig* battle = FindBattle(battleInfoID); battle && battle->idPosition != idPosition)
        idPosition = battle->idPosition;
}
