#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Signs the player in to the games service once per run, a second after the start-up logo has
// gone, unless an earlier automatic sign-in was refused or the player signed out; after such a
// sign-in it asks the game server whether a copy of the profile is kept for the account and, when
// there is one, asks the player whether to load it.
class GPGSHelper : public engine::Component
{
public:
    static constexpr int32_t maxIgnoreLoginToCancelAutoLogin = 1;
    static constexpr const char* KEY_IGNORE_AUTO_LOGIN = "GPGSAutoLogin";
    static constexpr const char* KEY_IGNORE_ASK_SYNC_DATA = "SynDataAsk";

    GPGSHelper();
    GPGSHelper(const GPGSHelper&) = default;

    void FrameUpdate() override;
    void Init();
    engine::Routine AskLoadDataWaiting(float wait);
    void DetectVisibleDataAndAskLoad();
    void CallPopupAskLoadData();

    int32_t ignoredLoginCounter = 0;
    // -1 not yet scheduled, -2 done for this run, else the game time to sign in at.
    float delayInitFrameCounter = -1.0f;

private:
    void OnAutoSignIn(int32_t result);
    void OnAskUserDataReply(int32_t code, const std::vector<uint8_t>& reply);
};

// The platform game centre. Nothing initialises it here, so `IsAlreadyInitGC` stays false and the
// leaderboard buttons sign in to the games service instead.
class GameCenterMng : public engine::Component
{
public:
    GameCenterMng();
    GameCenterMng(const GameCenterMng&) = default;

    struct Outcome
    {
        bool success = false;
    };
    void Init(std::function<void(const Outcome&)> callback);
    std::string GetPlayerId() const;
    std::string GetPlayerName() const;
    bool IsPlayerAuthenticated() const;
    bool IsAlreadyInitGC() const { return isInitialized; }
    void ShowLeaderBoards();
    void ShowAchievements();
    void ReportScore(double score, const std::string& leaderboardId);
    void UpdateScore(double score);
    void UpdateScoreAR(double score);
    void SubmitAchievement(float percent, const std::string& achievementId);
    void ResetAchievements();
    // -1 unless the platform answered before the call returned (it never does: answers come on a
    // later frame).
    float GetAchievementProgress(const std::string& achievementId);
    static std::string StringBuilderReplace(const std::string& data, const std::string& textToRemove);

    // The game centre's leaderboards (settings).
    static inline std::string leaderboardMain = "standpoint.gc.main";
    static inline std::string leaderboardHighScoreAR = "standpoint.gc.ar";

    bool isInitialized = false;
    std::string playerId;
};

// The game centre's achievements as loaded after its authentication.
class GameCenterSingleton
{
public:
    static GameCenterSingleton& Instance();
    void ShowLeaderboardUI();

    struct Achievement
    {
        std::string id;
        double percent = 0.0;
    };
    std::vector<Achievement> achievements;

private:
    GameCenterSingleton();
};
