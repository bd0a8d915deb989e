#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

#include "game/core/MissionType.h"
#include "game/data/ConfigMission.h"
#include "game/quests/QuestManager.h"

struct BattleConfig;
struct ConfigChallengeModeRecord;
class ConfigZombie;

// The battle data the battle flow, the zombies, the guns, the results and the map read: the
// battle row of the selection for a mission kind, the battle's zombie table and challenge, and
// the quest, analytics and event hand-overs of a battle. The hand-overs are hooks that their
// owners fill in; an empty hook does nothing.
class BattleData
{
public:
    struct Hooks
    {
        // Analytics of the battle: an event name and its details.
        Hook<std::function<void(const std::string& event, const std::string& detail)>> track{"track"};
        // The timed event is valid and downloaded, and its data came from the bundle (the map
        // decorations need both, beside EventStatics::EVENT_DECOR_FOR_MAP).
        Hook<std::function<bool()>> eventDecorOn{"eventDecorOn"};
        // The timed event's mission rows of a wave set, and its boss battles' health factor.
        Hook<std::function<std::vector<ConfigMissionRecord>(int32_t mission)>> eventMissionRows{"eventMissionRows"};
        Hook<std::function<float()>> eventBossBiasHealth{"eventBossBiasHealth"};
        // KSystem.crtPassedMissionId: the battle just finished.
        Hook<std::function<void(int32_t battleId)>> setPassedMission{"setPassedMission"};
        // KSystem.UpdateBattleResultForPromoTrigger.
        Hook<std::function<void(int32_t missionId, bool won)>> promoTrigger{"promoTrigger"};
    };
    static Hooks& hooks()
    {
        static Hooks instance;
        return instance;
    }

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
