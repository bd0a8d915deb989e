/*
 * Gives static access to battle configuration and passes battle events on to quests and analytics.
 * The class keeps no state of its own: each call reads the current KSystem or ConfigManager
 * instance, so results follow the present selection. Lookups return pointers to rows or tables, or
 * nullptr, and callers must check them. Starting a battle resolves its location name once and
 * sends it to several trackers.
 */
#include "game/battle/BattleData.h"

#include "game/map/Challenge.h"

#include "game/analytics/AnalyticsLog.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"
#include "game/data/ConfigZombie.h"
#include "game/map/Missions.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/tutorial/KTutorialManager.h"

const BattleConfig* BattleData::GetConfigByID(int32_t battleId, MissionType kind)
{
    // With a running KSystem the free function of the same name decides; the switch below is
    // reached only without one. The leading :: is needed, since the plain name would find this
    // member instead.
    if (KSystem* system = KSystem::instance())
        return ::GetConfigByID(*system, battleId, kind);
    ConfigManager& config = ConfigManager::instance();
    // Turns a missing table into a missing row, so callers have a single nullptr case to handle.
    auto rowOf = [battleId](ConfigBattle* table) -> const BattleConfig* {
        return table ? table->GetConfigByID(battleId) : nullptr;
    };
    switch (kind) {
    case MissionType::Trial:
        // The gun trial table has its own type, so it can't go through rowOf and repeats the null
        // check.
        if (ConfigGunTrainBattle* table = config.configGunTrainBattle())
            return table->GetConfigByID(battleId);
        return nullptr;
    case MissionType::Challenge:
        return rowOf(config.configBattleChallengeMode());
    case MissionType::Sniper:
        return rowOf(config.configBattleSniper());
    case MissionType::CrossbowEventTrialTarget:
        return rowOf(config.configBattleCrossbowTrialTarget());
    case MissionType::CrossbowEventTrialZombie:
        return rowOf(config.configBattleCrossbowTrialZombie());
    case MissionType::CrossbowEventTrialBullseye:
        return rowOf(config.configBattleCrossbowTrialBullseye());
    default:
        if (KSystem* system = KSystem::instance())
            if (const BattleConfig* row = GetMainMissionBattleConfigById(*system, battleId))
                return row;
        return rowOf(config.configBattle());
    }
}

const ConfigChallengeModeRecord* BattleData::GetCurChallenge()
{
    const KSystem* system = KSystem::instance();
    return system ? ::GetCurChallenge(*system) : nullptr;
}

int32_t BattleData::GetCurChallengeBiasHealth()
{
    const KSystem* system = KSystem::instance();
    // Without a KSystem the bias is 0.
    return system ? ::GetCurChallengeBiasHealth(*system) : 0;
}

const ConfigZombie* BattleData::GetConfigZombie()
{
    return ConfigManager::instance().configZombie();
}

std::string BattleData::LocationName(const BattleConfig& battle)
{
    ConfigPosition* table = ConfigManager::instance().configPosition();
    // The position row is found through the battle's idPosition; a missing table or row yields an
    // empty name, and the reports are still sent with it.
    const PositionConfig* position = table ? table->GetConfigByID(battle.idPosition) : nullptr;
    return position ? KUtil::GetLogString(position->nameIDAtPos) : std::string();
}

void BattleData::Track(const std::string& event, const std::string& detail)
{
    AnalyticsLog::Send("battle", event, {{"detail", detail}});
}

void BattleData::TrackStartBattle(const BattleConfig& battle)
{
    // Resolved once so that the three reports below carry the same location text.
    const std::string location = LocationName(battle);
    TrackingManager::StartMission();
    AppsflyerEventTracking::TrackEventStartBattle(battle.battleInfoID, battle.missionID, battle.difficultInfo, location);
    TrackingManager::LogGA_StartBattle(location, battle.battleInfoID);
    DeltaDNATrackingMng::MissionStarted(KTutorialManager::isTutorialPlay, battle.missionID, battle.difficultInfo,
                                        battle.battleInfoID, location);
}

void BattleData::QuestCounter(QuestType questType, int32_t idObject, int32_t count)
{
    QuestManager::Counter(questType, idObject, count);
}

void BattleData::DailyQuestCounter(DailyQuestType dailyType, int32_t count)
{
    // The daily manager takes a plain int, so the enumerator's number is what identifies the task;
    // renumbering DailyQuestType would count towards a different one.
    DailyQuestManager::Counter(static_cast<int>(dailyType), count);
}
