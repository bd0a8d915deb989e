// The world map's and the results screen's shortcuts to outside services: the games service's
// leaderboard, achievements and sign-in, the social network's page like, friends and activity
// feed, and the visibility of the map's social icons. Everything that needs the network goes
// through one check that explains itself when the network is missing.
#include <fmt/format.h>

#include "engine/device/DeviceSettings.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KSystemNeighbours.h"
#include "game/core/KUtil.h"
#include "game/services/GPGSManager.h"
#include "game/ui/KMessageBox.h"

namespace {

constexpr int kNoticeTitle = 5178;
constexpr int kNoNetwork = 5352;
constexpr int kSignInFailed = 5222;
constexpr int kGameCenterSignedOut = 5246;
constexpr int kLikeTitle = 5077;
constexpr int kLikeText = 5076;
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
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Blank, KUtil::GetString(kNoticeTitle), "Please wait");
    service.SignIn(std::move(answer));
}

} // namespace

void KSystem::ExecuteFunctionWithNetworkStatus(std::function<void()> callback)
{
    // Both must hold: the game's own flag and the platform's reachability.
    if (isNetworkAvailable_private && engine::Device::Current().isInternetReachable()) {
        if (callback)
            callback();
        return;
    }
    ShowNotice(KUtil::GetString(kNoNetwork));
}

void KSystem::OpenLeaderBoard()
{
    const KSystemNeighbours& hooks = KSystemNeighbours::instance();
    const bool signedIn = gPGSManager && gPGSManager->IsSignedIn();
    const bool gameCenter = hooks.isGameCenterInitialised && hooks.isGameCenterInitialised();
    CDebug::Log(fmt::format("OpenLeaderBoard {}/{}", TrueFalse(signedIn), TrueFalse(gameCenter)));
    ExecuteFunctionWithNetworkStatus([this] {
        const KSystemNeighbours& services = KSystemNeighbours::instance();
        auto open = [] {
            const KSystemNeighbours& h = KSystemNeighbours::instance();
            if (h.showLeaderboard)
                h.showLeaderboard(h.leaderboardId);
        };
        if (gPGSManager && gPGSManager->IsSignedIn()) {
            open();
        } else if (!(services.isGameCenterInitialised && services.isGameCenterInitialised())) {
            if (!gPGSManager)
                return;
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
            if (const auto& show = KSystemNeighbours::instance().showAchievements)
                show();
        };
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
    SignInWithWaitingBox(*gPGSManager, [](int result) {
        ShowNotice(result == kGpgsSuccess ? std::string("Login Google Play Game successful.")
                                          : KUtil::GetString(kSignInFailed));
    });
}

void KSystem::FBLikeClick()
{
    const auto& show = KSystemNeighbours::instance().showFreeGold;
    if (!show)
        return;
    KSystemNeighbours::FreeGoldRequest request;
    request.isYesNo = true;
    request.isPageLike = true;
    request.title = KUtil::GetString(kLikeTitle);
    request.text = KUtil::GetString(kLikeText);
    request.gold = receiveGoldLiked;
    request.cash = 0;
    request.payOnOk = false;
    show(request);
}

void KSystem::FBGetFriendClick()
{
    FBAddFriendClick(true);
}

void KSystem::FBAddFriendClick(bool autologin)
{
    CDebug::Log("FBAddFriendClick");
    ExecuteFunctionWithNetworkStatus([autologin] {
        if (const auto& addFriend = KSystemNeighbours::instance().addFriend)
            addFriend(autologin);
    });
}

void KSystem::FBAddFriendBtnClick()
{
    NewFriendNotifications.Invoke();
    FBAddFriendClick(false);
}

void KSystem::ActivityBtnClick()
{
    CDebug::Log("ActivityBtnClick");
    ExecuteFunctionWithNetworkStatus([] {
        if (const auto& show = KSystemNeighbours::instance().showActivities)
            show();
    });
}

void KSystem::LoginFBSuccessCB()
{
    AppsflyerEventTracking::TrackEventLoginFB();
}

void KSystem::ShowIconFacebookAndGoogle()
{
    const auto& setIcons = KSystemNeighbours::instance().setSocialIcons;
    if (!setIcons)
        return;
    if (curSceneID != SceneID::Map || !IsFirstTutorialDone()) {
        setIcons(false, false, false);
        return;
    }
    setIcons(true, !userData.isReceiveGoldLiked, true);
}

void KSystem::ShowGoogleServiceOnMap(bool isShow)
{
    if (const auto& setIcons = KSystemNeighbours::instance().setServiceIcons)
        setIcons(isShow);
}
