#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/MissionType.h"
#include "game/data/ConfigMission.h"
#include "game/quests/QuestManager.h"

struct BattleConfig;
struct ConfigChallengeModeRecord;
class ConfigZombie;

// The battle data the battle flow, the zombies, the guns, the results and the map read: the
// battle row of the selection for a mission kind, the battle's zombie table and challenge, and
// the quest and analytics hand-overs of a battle.
class BattleData
{
public:
    // The battle row of a battle id in the table of a mission kind (KSystem.GetConfigByID with
    // the current kind): gun trial, challenge, sniper and the crossbow kinds have their own
    // tables, every other kind reads the main battle table. nullptr when there is no row.
    static const BattleConfig* GetConfigByID(int32_t battleId, MissionType kind);
    // The selected challenge-mode row, or nullptr.
    static const ConfigChallengeModeRecord* GetCurChallenge();
    // The extra zombie health factor of the selected challenge difficulty.
    static int32_t GetCurChallengeBiasHealth();
    // The zombie table the battle's zombies come from.
    static const ConfigZombie* GetConfigZombie();
    // The location name of a battle's map position for the analytics.
    static std::string LocationName(const BattleConfig& battle);
    static void TrackStartBattle(const BattleConfig& battle);
    static void Track(const std::string& event, const std::string& detail);
    // QuestManager.Counter and DailyQuestManager.Counter.
    static void QuestCounter(QuestType questType, int32_t idObject = -1, int32_t count = 1);
    static void DailyQuestCounter(DailyQuestType dailyType, int32_t count = 1);
};
