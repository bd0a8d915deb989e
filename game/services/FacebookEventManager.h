#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsValue.h"

// The social features the screens call. Headless, the social network is the player's scripted
// log-in answer (none: the log-in never answers) and the list of feed posts made.
class FacebookEventManager
{
public:
    static FacebookEventManager& instance();

    // Runs `onComplete` for a logged-in player; otherwise logs in first when `autoLogin` is set,
    // else tells the player the network could not be reached.
    void CheckLoginFaceBookAndDoAction(std::function<void()> onComplete, bool autoLogin);
    // Posts an endless battle's result (the wave reached and the zombies killed) to the feed.
    void FeedBattleEndlessResults(bool autoLogin, int32_t wave, int32_t zombieKilled);
    void OnLoginFacebookFail();
    // Opens the game's page on the social network, logging in first when asked.
    void OpenFanpage(bool autoLogin);
    // A log-in without a prompt.
    void CallQuickLogin();
    // The social network's app events and purchase records (game/analytics/FacebookEventLog.cpp).
    void LogEvent(const std::string& logEvent, std::optional<float> valueToSum, AnalyticsParams parameters);
    void LogPurchase(float purchaseValue, AnalyticsParams parameters);

    static inline std::string fanPageAddress = "https://www.facebook.com/standpointgame";

    struct Feed
    {
        std::string page;
        std::string caption;
    };
    bool loggedIn = false;
    std::optional<bool> scriptedLogin;
    std::vector<Feed> feeds;
};
