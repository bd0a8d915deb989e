// The analytics of revives and of a lost battle.
#include <string>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"

namespace {

std::string N(int32_t value)
{
    return std::to_string(value);
}

} // namespace

void TrackingManager::ReviveIncrease()
{
    AnalyticsLog::Send("analytics", "ReviveIncrease");
}

void TrackingManager::RevivePurchased()
{
    AnalyticsLog::Send("analytics", "RevivePurchased");
}

void TrackingManager::EndMission(BattleResult result)
{
    AnalyticsLog::Send("analytics", "EndMission", {{"result", result == BattleResult::WIN ? "WIN" : "LOST"}});
}

void TrackingManager::LogFBEndlessReborn(const std::string& how, int32_t wave, int32_t rebornCount)
{
    AnalyticsLog::Send("social", "EndlessReborn", {{"how", how}, {"wave", N(wave)}, {"count", N(rebornCount)}});
}

void TrackingManager::LogGA_LoseBattle(const std::string& mapName, int32_t battleId)
{
    AnalyticsLog::Send("analytics", "LoseBattle", {{"map", mapName}, {"battle", N(battleId)}});
}

void TrackingManager::LogFBEndGuntrialBattle(int32_t result, int32_t battleId, const std::string& gunPicture)
{
    AnalyticsLog::Send("social", "EndGuntrialBattle",
                       {{"result", N(result)}, {"battle", N(battleId)}, {"gun", gunPicture}});
}

bool TrackingManager::isMissionGunTrain()
{
    KSystem* system = KSystem::instance();
    return system && system->missiontype == MissionType::Trial;
}

void DeltaDNATrackingManager::MissionFailed(bool isTutorial, int32_t missionId, int32_t difficulty, int32_t battleId,
                                            const std::string& location, int32_t level, const std::string& reason)
{
    AnalyticsLog::Send("dna", "missionFailed",
                       {{"isTutorial", isTutorial ? "true" : "false"},
                        {"missionID", N(missionId)},
                        {"difficulty", N(difficulty)},
                        {"battleID", N(battleId)},
                        {"location", location},
                        {"userLevel", N(level)},
                        {"terminationReason", reason}});
}

void DeltaDNATrackingManager::IncreaseReviveCounter()
{
    AnalyticsLog::Send("dna", "reviveCounter");
}
