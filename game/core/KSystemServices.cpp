// The world map's and the results screen's shortcuts to outside services: the games service's
// leaderboard, achievements and sign-in, the social network's page like, friends and activity
// feed, and the visibility of the map's social icons. Everything that needs the network goes
// through one check that explains itself when the network is missing.
#include <fmt/format.h>

#include "engine/device/DeviceSettings.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/GameAddresses.h"
#include "game/core/KUtil.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GPGSHelper.h"
#include "game/services/GPGSManager.h"
#include "game/services/GetSocialManager.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/ui/KMessageBox.h"

namespace {

// Turns button taps into calls on the games service, the social managers and the message box. The
// leaderboard and achievements handlers run inside the network check, use an existing sign-in if
// there is one, and otherwise sign in behind a waiting box and open their screen from the answer
// callback. That answer may come later, so the code that opens the screen looks the system up
// again instead of holding a pointer.
constexpr int kNoticeTitle = 5178;
constexpr int kNoNetwork = 5352;
constexpr int kSignInFailed = 5222;
constexpr int kGameCenterSignedOut = 5246;
constexpr int kLikeTitle = 5077;
constexpr int kLikeText = 5076;
// Compared with the result given to the sign-in callbacks; every other value takes the failure
// branch.
constexpr int kGpgsSuccess = 1;

// A notice with only OK, which closes it.
void ShowNotice(std::string caption)
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kNoticeTitle), std::move(caption),
                  [] { KMessageBox::HideExisting(); });
}

const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}

// Signs in to the games service behind a waiting box; `answer` gets the result (1 success).
void SignInWithWaitingBox(GPGSManager& service, std::function<void(int)> answer)
{
    // The box goes up before the sign-in starts, so an answer that comes at once can still close
    // it. In the reverse order the waiting box would appear after the answer.
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Blank, KUtil::GetString(kNoticeTitle), "Please wait");
    service.SignIn(std::move(answer));
}

} // namespace

// Online, the callback runs before this returns; offline it is dropped, not queued, so the player
// has to tap again.
void KSystem::ExecuteFunctionWithNetworkStatus(std::function<void()> callback)
{
    // Both must hold: the game's own flag and the platform's reachability.
    if (isNetworkAvailable_private && engine::Device::Current().isInternetReachable()) {
        // Calling an empty std::function would throw, so an empty callback does nothing.
        if (callback)
            callback();
        return;
    }
    ShowNotice(KUtil::GetString(kNoNetwork));
}

// Signed in opens the board, and neither service ready starts a sign-in. With the games service
// signed out but Game Center initialised, the log reads "OpenLeaderBoard False/True" and, when
// online, the player gets a notice with no sign-in attempt.
void KSystem::OpenLeaderBoard()
{
    const bool signedIn = gPGSManager && gPGSManager->IsSignedIn();
    const bool gameCenter = gamecenterMng && gamecenterMng->IsAlreadyInitGC();
    CDebug::Log(fmt::format("OpenLeaderBoard {}/{}", TrueFalse(signedIn), TrueFalse(gameCenter)));
    ExecuteFunctionWithNetworkStatus([this] {
        auto open = [] {
            KSystem* system = KSystem::instance();
            if (system && system->gPGSManager)
                system->gPGSManager->ShowLeaderboard(std::string(gameaddress::kLeaderboard));
        };
        if (gPGSManager && gPGSManager->IsSignedIn()) {
            open();
        } else if (!(gamecenterMng && gamecenterMng->IsAlreadyInitGC())) {
            if (!gPGSManager)
                return;
            // `open` is captured by copy because the local lambda is gone by the time a later
            // answer arrives.
            SignInWithWaitingBox(*gPGSManager, [open](int result) {
                if (result == kGpgsSuccess) {
                    CDebug::Log("Show leaderboard: Sign in successful.");
                    KMessageBox::HideExisting();
                    open();
                } else {
                    CDebug::Log("Show leaderboard: Sign in failed.");
                    ShowNotice(KUtil::GetString(kSignInFailed));
                }
            });
        } else {
            ShowNotice(KUtil::GetString(kGameCenterSignedOut));
        }
    });
}

void KSystem::OpenAchievement()
{
    CDebug::LogWarning("OpenAchievement");
    ExecuteFunctionWithNetworkStatus([this] {
        auto open = [] {
            KSystem* system = KSystem::instance();
            if (system && system->gPGSManager)
                system->gPGSManager->ShowAchievementsUI();
        };
        // Tested inside the network check, so an offline player gets the network notice even when
        // there is no manager.
        if (!gPGSManager)
            return;
        if (gPGSManager->IsSignedIn()) {
            open();
            return;
        }
        SignInWithWaitingBox(*gPGSManager, [open](int result) {
            if (result == kGpgsSuccess) {
                KMessageBox::HideExisting();
                open();
            } else {
                ShowNotice(KUtil::GetString(kSignInFailed));
            }
        });
    });
}

void KSystem::SignInGoogle()
{
    CDebug::Log("GPlusClick");
    if (!gPGSManager)
        return;
    // The callback captures nothing, so it does not depend on this object when the answer arrives.
    SignInWithWaitingBox(*gPGSManager, [](int result) {
        ShowNotice(result == kGpgsSuccess ? std::string("Login Google Play Game successful.")
                                          : KUtil::GetString(kSignInFailed));
    });
}

void KSystem::FBLikeClick()
{
    GuiFreeGoldFB::Request request;
    request.isYesNo = true;
    request.isPageLike = true;
    request.title = KUtil::GetString(kLikeTitle);
    request.text = KUtil::GetString(kLikeText);
    // The gold amount comes from receiveGoldLiked; this method only describes the request and
    // changes no balance itself.
    request.gold = receiveGoldLiked;
    request.cash = 0;
    request.payOnOk = false;
    GuiFreeGoldFB::ShowRequest(request);
}

void KSystem::FBGetFriendClick()
{
    FBAddFriendClick(true);
}

// `autologin` is true from FBGetFriendClick and false from the friend button, and is passed on
// unchanged.
void KSystem::FBAddFriendClick(bool autologin)
{
    CDebug::Log("FBAddFriendClick");
    ExecuteFunctionWithNetworkStatus([autologin] {
        if (FacebookEventManager* social = FacebookEventManager::Existing())
            social->AddFriend(autologin);
    });
}

void KSystem::FBAddFriendBtnClick()
{
    // Raised before the network check, so listeners hear of the tap even when offline.
    NewFriendNotifications.Invoke();
    FBAddFriendClick(false);
}

void KSystem::ActivityBtnClick()
{
    CDebug::Log("ActivityBtnClick");
    ExecuteFunctionWithNetworkStatus([] {
        GetSocialManager::Instance().ShowActivities();
    });
}

void KSystem::LoginFBSuccessCB()
{
    AppsflyerEventTracking::TrackEventLoginFB();
}

// EndSceneLoading calls this after each scene load, so the icons follow the new scene.
void KSystem::ShowIconFacebookAndGoogle()
{
    if (curSceneID != SceneID::Map || !IsFirstTutorialDone()) {
        GuiFreeGoldFB::SetSocialIcons(false, false, false);
        return;
    }
    // Only the middle flag depends on the profile: once isReceiveGoldLiked is set, the call
    // becomes (true, false, true).
    GuiFreeGoldFB::SetSocialIcons(true, !userData.isReceiveGoldLiked, true);
}

// Does not test the scene or tutorial as ShowIconFacebookAndGoogle does; the caller decides.
void KSystem::ShowGoogleServiceOnMap(bool isShow)
{
    GuiFreeGoldFB::SetServiceIcons(isShow);
}
