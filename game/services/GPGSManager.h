#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The games service. The game core asks whether the player is signed in and starts a sign-in
// whose answer (1 = SUCCESS) arrives later: headless, the answer is the scripted one (none: no
// answer). What the game reports to the service (scores, achievement steps) is kept in the order
// it was posted; a signed-out player posts nothing.
class GPGSManager
{
public:
    using Answer = std::function<void(int result)>;
    // The service's answer to a posted score or achievement step (true: accepted).
    using ResultAction = std::function<void(bool success)>;

    // The mission-progress leaderboard the results screen reports to.
    static constexpr const char* kLeaderboardMissionProgress = "CgkI2sLL3ZEcEAIQAQ";
    // The AR high-score leaderboard.
    static constexpr const char* kLeaderboardHighScoreAR = "CgkI2sLL3ZEcEAIQAg";

    bool isSignedIn() const { return signedIn; }
    bool IsSignedIn() const { return isSignedIn(); }
    void SignIn(Answer answer)
    {
        ++signIns;
        if (scriptedSignIn && answer) {
            signedIn = *scriptedSignIn == 1;
            answer(*scriptedSignIn);
        }
    }

    // --- options dialog: signing out of the games service
    void SignOut()
    {
        signedIn = false;
        ++signOuts;
    }
    int signOuts = 0;
    // --- end options dialog

    // Posts a score when signed in; the answer comes at once headless.
    void ReportScoreLeaderboard(const std::string& leaderboardId, int64_t score, const ResultAction& action);
    // The AR high score never reaches the service: this only asks whether the player is signed in.
    void ReportScoreLeaderboardAR(const std::string& leaderboardId, float score, const ResultAction& action);
    // The service's state of an achievement. The service gives none headless, so the incremental
    // achievements are never stepped from here.
    struct AchievementState
    {
        bool unlocked = false;
        int32_t currentSteps = 0;
        int32_t totalSteps = 0;
    };
    std::optional<AchievementState> GetAchievement(const std::string& achievementId) const
    {
        (void)achievementId;
        return std::nullopt;
    }
    void UnlockAchievement2(const std::string& achievementId, const ResultAction& action);
    // Reports 100 % progress of an achievement, when signed in.
    void UnlockAchievement(const std::string& achievementId, const ResultAction& action);
    // GameCenterMng.GetAchievementProgress: the percent the service last told of an achievement;
    // -1 while it has not answered (headless it never does).
    float GetAchievementProgress(const std::string& achievementId) const
    {
        (void)achievementId;
        return -1.0f;
    }
    // Steps of an incremental achievement, when signed in.
    void IncrementAchievement(const std::string& achievementId, int32_t steps, const ResultAction& action);

    struct Posted
    {
        std::string id;
        int64_t value = 0;
    };
    std::vector<Posted> reportedScores;
    std::vector<Posted> incrementedAchievements;
    std::vector<std::string> unlockedAchievements;
    // Achievements reported at 100 % progress.
    std::vector<std::string> completedAchievements;

    bool signedIn = false;
    std::optional<int> scriptedSignIn;
    int signIns = 0;
};
