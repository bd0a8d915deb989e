// The reports of the rank quests, the daily tasks and the achievements.
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Parameter values travel as strings, so numbers become plain decimal text here. The int64_t
// parameter takes the int32_t arguments below without narrowing, and a negative value keeps its
// sign: N(-1) gives "-1".
std::string N(int64_t value)
{
    return std::to_string(value);
}

} // namespace

void TrackingManager::LogFirebase_LevelUp(int32_t rank)
{
    AnalyticsLog::Send("analytics", "level_up", Params{{"level", N(rank)}});
}

void TrackingManager::LogFBUIQuestClick(const std::string& location, bool isMainQuest)
{
    // The flag is written as a word because Params holds only strings; the keys are part of the
    // sent report, so renaming one changes what the receiver sees.
    AnalyticsLog::Send("social", "UI_QUEST_CLICK",
                       Params{{"location", location}, {"isMainQuest", isMainQuest ? "true" : "false"}});
}

void TrackingManager::LogFBDailyQuestComplete(int32_t questType, int32_t cash, int32_t gold, int32_t finished)
{
    AnalyticsLog::Send(
        "social", "DAILY_QUEST_COMPLETE",
        Params{{"questType", N(questType)}, {"cash", N(cash)}, {"gold", N(gold)}, {"finished", N(finished)}});
}

void TrackingManager::LogFBDailyQuestGetBigReward(int32_t gold, int32_t finished)
{
    AnalyticsLog::Send("social", "DAILY_QUEST_GET_BIG_REWARD", Params{{"gold", N(gold)}, {"finished", N(finished)}});
}

void TrackingManager::LogFirebase_UnlockAchievement(const std::string& title)
{
    AnalyticsLog::Send("analytics", "unlock_achievement", Params{{"achievement_name", title}});
}

void AppsflyerEventTracking::TrackEventRankUp(int32_t rank)
{
    // The same rank goes out under "level" in LogFirebase_LevelUp; the two reports share no key or
    // event name.
    AnalyticsLog::Send("attribution", "af_level_achieved", Params{{"af_level", N(rank)}});
}
