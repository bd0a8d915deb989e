#pragma once

#include <functional>
#include <string>

#include "game/core/Hook.h"

// What KSystem's life-cycle, popups, service shortcuts and prompts reach of other subsystems
// through hooks (the battle HUD and pause screen, sound, the revive dialog, the equip screen, the
// free-gold dialog and the map's social icons, the games service's views, the social network, the
// offer wall, ads and analytics); each owner fills in its part. An empty hook does nothing, and a
// question to it is answered with the neutral value.
struct KSystemNeighbours
{
    // --- Settings of the game
    // The game's page in the platform store (the rating answer and the update prompts).
    std::string storePageAddress = "market://details?id=com.standpoint.game";
    // Where the feedback mail goes.
    std::string feedbackMailAddress = "support@standpoint.games";
    // The game's leaderboard on the games service.
    std::string leaderboardId = "standpoint_leaderboard_main";

    // --- Life-cycle
    // The ad mediation is told of every application pause notice.
    Hook<std::function<void(bool paused)>> adsPauseNotice{"adsPauseNotice"};
    // CutSceneManager: a cut scene is playing.
    Hook<std::function<bool()>> isCutScenePlaying{"isCutScenePlaying"};
    // GuiManager: hide the battle HUD and show the pause screen.
    Hook<std::function<void()>> showPauseScreen{"showPauseScreen"};
    // Back from the background: ask the game server for the time again (only when the
    // live-operations settings hold one).
    Hook<std::function<void()>> refreshServerTime{"refreshServerTime"};
    // The timing-gift wheel waited for a rewarded video: clear the wait and re-check its spin.
    Hook<std::function<void()>> resumeWheelVideo{"resumeWheelVideo"};
    // The free-gold screen was checking a page like: check it again without logging in.
    Hook<std::function<void()>> recheckPageLike{"recheckPageLike"};
    // The offer wall is connected: ask it for the currency balance.
    Hook<std::function<void()>> requestOfferWallBalance{"requestOfferWallBalance"};
    // SoundManager: pause the background sound; re-enable it after its short delay.
    Hook<std::function<void()>> pauseBackgroundSound{"pauseBackgroundSound"};
    Hook<std::function<void()>> resumeBackgroundSoundDelayed{"resumeBackgroundSoundDelayed"};
    // The revive dialog's automatic-death countdown: stopped (false) or restarted (true).
    Hook<std::function<void(bool run)>> reviveCountdown{"reviveCountdown"};
    // The equip screen's boost update of its i-th equipped-boost slot: clears the mark and
    // gives one unit of that boost back.
    Hook<std::function<void(int slot)>> returnEquippedBoost{"returnEquippedBoost"};

    // --- Free-gold dialog (GuiFreeGoldFB.Show) and the map's social icons
    struct FreeGoldRequest
    {
        bool isRewardsFromRecallNotification = false;
        bool isYesNo = false;
        bool isPageLike = false;
        std::string title;
        std::string text;
        int gold = 0;
        int cash = 0;
        bool payOnOk = false;
    };
    Hook<std::function<void(const FreeGoldRequest&)>> showFreeGold{"showFreeGold"};
    Hook<std::function<void(bool invite, bool like, bool services)>> setSocialIcons{"setSocialIcons"};
    // The leaderboard and achievement icons alone.
    Hook<std::function<void(bool show)>> setServiceIcons{"setServiceIcons"};

    // --- Games service and social network
    Hook<std::function<bool()>> isGameCenterInitialised{"isGameCenterInitialised"};
    Hook<std::function<void(const std::string& leaderboardId)>> showLeaderboard{"showLeaderboard"};
    Hook<std::function<void()>> showAchievements{"showAchievements"};
    // FacebookEventManager.AddFriend: the friend screen, logging in first when asked.
    Hook<std::function<void(bool autologin)>> addFriend{"addFriend"};
    // GetSocialManager.ShowActivities.
    Hook<std::function<void()>> showActivities{"showActivities"};

    // --- Battle set-up
    // GuiManager: show the battle screens (main, cut scene, hit overlay, shot popup, combo, gifts,
    // radar), in that order.
    Hook<std::function<void()>> showBattleScreens{"showBattleScreens"};

    // --- Screens and analytics
    // ControlMap2D.isOpenningRateAppDialog.
    Hook<std::function<void(bool open)>> setOpenningRateAppDialog{"setOpenningRateAppDialog"};

    static KSystemNeighbours& instance()
    {
        static KSystemNeighbours hooks;
        return hooks;
    }
};
