#include "game/services/GPGSManager.h"

#include "engine/log/Log.h"

void GPGSManager::ReportScoreLeaderboard(const std::string& leaderboardId, int64_t score, const ResultAction& action)
{
    if (!isSignedIn())
        return;
    engine::Log::Info("Reporting score {} on leaderboard {}", score, leaderboardId);
    reportedScores.push_back({leaderboardId, score});
    if (action)
        action(true);
}

void GPGSManager::ReportScoreLeaderboardAR(const std::string& leaderboardId, float score, const ResultAction& action)
{
    (void)leaderboardId;
    (void)score;
    (void)action;
    (void)isSignedIn();
}

void GPGSManager::IncrementAchievement(const std::string& achievementId, int32_t steps, const ResultAction& action)
{
    if (!isSignedIn())
        return;
    incrementedAchievements.push_back({achievementId, steps});
    if (action)
        action(true);
}

void GPGSManager::UnlockAchievement2(const std::string& achievementId, const ResultAction& action)
{
    if (!isSignedIn())
        return;
    unlockedAchievements.push_back(achievementId);
    if (action)
        action(true);
}

void GPGSManager::UnlockAchievement(const std::string& achievementId, const ResultAction& action)
{
    if (!isSignedIn())
        return;
    completedAchievements.push_back(achievementId);
    if (action)
        action(true);
}
