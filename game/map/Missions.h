#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/core/MissionType.h"
#include "game/profile/MisssionInfo.h"

class KSystem;
struct BattleConfig;
class ConfigZombie;

// The open missions of the world map (userData.dicMission, listed by position in
// listCurPosMission) and the battle the current selection (missiontype, curMissionSelect) means.

// The battle record an id means for a mission kind (None: the current kind). Campaign look-ups
// are cached in dicBattleConfig, emptied once it holds more than 10 entries.
const BattleConfig* GetConfigByID(const KSystem& system, int32_t p, MissionType missionType = MissionType::None);
const BattleConfig* GetMainMissionBattleConfigById(const KSystem& system, int32_t battleId);
// The mission about to be played.
MisssionInfo GetCurMissionSelect(const KSystem& system);
// The battle record the current selection plays, as the battle scene will take it; nullptr when
// the selection names no battle (an expired gun trial, say).
const BattleConfig* GetSelectedBattleRecord(const KSystem& system);
// Every battle start asks this first: true when the selection has its battle record. Without one
// the start is refused: the refusal is logged and the player is told the mission is gone.
bool CanStartSelectedBattle(const KSystem& system);
// The text of that refusal.
inline constexpr int32_t kTextMissionGone = 9880;
// Opens a mission (battle 0 is ignored). The map and the taken positions always change
// together: the mission is keyed by its rechecked position, and that same position is listed.
void AddMissionToData(KSystem& system, int32_t battleId, int32_t iconId, int32_t positionId);
// Removes a won mission with its bookkeeping (rating prompt, previewed zombies, boss count).
void RemoveMission(KSystem& system, int32_t key);
// Drops an open mission without the bookkeeping of a won one (its icon could not be placed).
void DropMission(KSystem& system, int32_t key);
// Marks a played bonus mission (icon 255); the next icon rebuild drops it.
void RemoveAfterEndMission(KSystem& system, int32_t key);
// listCurPosMission rebuilt from the keys of the open missions, in their order.
void SyncListCurPosMission(KSystem& system);
bool IsBossMission(const KSystem& system, const MisssionInfo& mission);
bool IsBossMissionCur(const KSystem& system);
bool IsGunTrainMissionCur(const KSystem& system);
int32_t GetHighestMissionID(const KSystem& system);
int32_t GetCrtHighestMainMissionID(const KSystem& system);
int32_t GetIDBattleTutorial(const KSystem& system);
std::string GetMissionType(const KSystem& system);
ConfigZombie* GetConfigZombie(const KSystem& system);
bool IsPlayLongRangeMap(const KSystem& system);
inline bool IsUseNew100LevelDesign(const KSystem&)
{
    return false;
}
// Rebuilds the open missions after the tables were reloaded, each on its battle's position.
void ReloadConfigMissions(KSystem& system);
void ReCheckTutorial(const KSystem& system);
void FillDataMissionToDic(const std::string& text, std::map<int32_t, MisssionInfo>* target);
void FillDataMissionToString(std::string& text, const std::map<std::string, MisssionInfo>& missions);
// (challenge mode's missions: game/map/Challenge.h)
