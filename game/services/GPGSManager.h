#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {
struct GamesScore;
}

// The games service's answer to a call. Every boolean answer of the service becomes one of these.
enum GPGSResult : int32_t
{
    FAILED = 0,
    SUCCESS = 1,
};

// The one wrapper through which the game reaches the games service: sign-in and sign-out, the
// account, achievements and leaderboards, and a saved-game interface that stores nothing (the
// profile's server copy goes through the game server). Every call that needs the service does
// nothing at all, and never calls back, while the player is not signed in.
class GPGSManager
{
public:
    using GPGSSigninCallback = std::function<void(GPGSResult)>;
    using GPGSSaveCloudCallback = std::function<void(GPGSResult)>;
    using GPGSLoadCloudCallback = std::function<void(GPGSResult, const std::string&)>;
    using GPGSUnlockAchievementCallback = std::function<void(GPGSResult)>;
    using GPGSIncrementAchievementCallback = std::function<void(GPGSResult)>;
    using GPGSReportScoreCallback = std::function<void(GPGSResult)>;
    // The answer of a sign-in: GPGSResult's value (1 = SUCCESS).
    using Answer = GPGSSigninCallback;

    // The mission-progress leaderboard the results screen reports to.
    static constexpr const char* kLeaderboardMissionProgress = "CgkI2sLL3ZEcEAIQAQ";
    // The AR high-score leaderboard.
    static constexpr const char* kLeaderboardHighScoreAR = "CgkI2sLL3ZEcEAIQAg";

    GPGSManager();

    // Asks the service to authenticate the player; on its answer the account is recorded in the
    // profile and `callback` gets the result, once. A service that says yes without telling the
    // account is a failed sign-in: nothing is recorded and the callback gets FAILED.
    void SignIn(GPGSSigninCallback callback);
    // Stops automatic sign-in for good ("GPGSAutoLogin" = 10) and signs out of the service.
    void SignOut();
    bool isSignedIn() const;
    bool IsSignedIn() const { return isSignedIn(); }
    // The signed-in account; none (never an empty text) when not signed in.
    std::optional<std::string> GetUserID() const;
    std::optional<std::string> GetUserName() const;
    // The signed account token the server copy is kept under; none when not signed in.
    std::optional<std::string> GetUserToken() const;

    void UnlockAchievement(const std::string& achievementId, GPGSUnlockAchievementCallback callback);
    void UnlockAchievement2(const std::string& achievementId, GPGSUnlockAchievementCallback callback);
    void IncrementAchievement(const std::string& achievementId, int32_t steps,
                              GPGSIncrementAchievementCallback callback);
    // The service's state of an achievement. The service's records are not looked up, so this is
    // always none and the achievement tracker's incremental walk reports nothing.
    struct AchievementState
    {
        bool unlocked = false;
        int32_t currentSteps = 0;
        int32_t totalSteps = 0;
    };
    std::optional<AchievementState> GetAchievement(const std::string& achievementId) const;
    // GameCenterMng.GetAchievementProgress: the percent the game centre told of an achievement,
    // -1 while it has not answered (its answer always comes after the call returns).
    float GetAchievementProgress(const std::string& achievementId) const;

    void ShowAchievementsUI();
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAllLeaderboardUI();
    void LoadMetaDataLeaderBoard(const std::string& leaderboardId,
                                 std::function<void(const std::vector<platform::GamesScore>&)> callback);
    void ReportScoreLeaderboard(const std::string& leaderboardId, int64_t score, GPGSReportScoreCallback callback);
    // The AR high score never reaches the service: this only asks whether the player is signed in.
    void ReportScoreLeaderboardAR(const std::string& leaderboardId, float score, GPGSReportScoreCallback callback);

    void SaveToCloud(const std::string& data, GPGSSaveCloudCallback callback);
    void LoadFromCloud(GPGSLoadCloudCallback callback);
    void OnStateLoaded(bool success, int32_t slot, const std::vector<uint8_t>& data);
    void OnStateSaved(bool success, int32_t slot);
    std::vector<uint8_t> OnStateConflict(int32_t slot, const std::vector<uint8_t>& local,
                                         const std::vector<uint8_t>& server);

    engine::Event<GPGSResult> saveCloudCallback;
    engine::Event<GPGSResult, const std::string&> loadCloudCallback;

private:
    engine::Subscription saveListener_;
    engine::Subscription loadListener_;
};
