// Links the results screens, the battle, the map and the central game object to the ad manager,
// the offer walls, the achievement tracker and the local notifications: the win and consolation
// videos, the consolation rule, the achievements the results count and report, the interstitial
// after a battle, the map's free-gold box and the casino's free-spin reminder.
#include <optional>
#include <string_view>

#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/MapScreens.h"
#include "game/progress/KAchievementManager.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/services/AdsManager.h"
#include "game/services/FreeGoldController.h"
#include "game/services/FyberManager.h"
#include "game/services/GetSocialManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/services/IronSourceManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/TapjoyManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/offerwall/OfferWalls.h"

namespace {

using State = AdsManager::MEDIATION_STATE;
using Type = AdsManager::MEDIATION_TYPE;

// The map's free-gold box's video: the free-gold table pays it, not the offer's amounts.
void ShowWorldMapVideo()
{
    AdsManager* ads = AdsManager::Existing();
    KSystem* system = KSystem::instance();
    if (!ads || !system)
        return;
    if (!KSystem::HasInternetStatus() || !system->isNetworkAvailable()) {
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5233),
                      [] { KMessageBox::HideExisting(); });
        return;
    }
    GuiWatchVideo2::isAdsFromPopupOffer = false;
    if (ads->Show(AdsManager::MediationStateToTag(State::WORLDMAP), Type::REWARDED_VIDEO))
        ads->SetState(State::WORLDMAP);
}

[[maybe_unused]] const bool linked = [] {
    if (!ControlResult::isRewardedVideoReady)
        ControlResult::isRewardedVideoReady = [](bool win) {
            AdsManager* ads = AdsManager::Existing();
            return ads && ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, win ? State::WINGAME : State::FAILEDBATTLE);
        };

    if (!ControlTimingGift::pushNotificationCasino)
        ControlTimingGift::pushNotificationCasino = [](int32_t seconds) {
            if (LocalNotificationManager* notifications = LocalNotificationManager::Existing())
                notifications->PushNotificationCasino(seconds);
        };
    return true;
}();

} // namespace

bool MapScreens::OpenServicesScreen(const std::string& screen, int32_t /*argument*/)
{
    // The free-gold box's three choices.
    if (screen == "OfferWall1") {
        if (TapjoyManager* wall = TapjoyManager::instance())
            wall->ShowOffers();
        return true;
    }
    if (screen == "OfferWall2") {
        if (FyberManager* wall = FyberManager::instance())
            wall->ShowOffers();
        return true;
    }
    if (screen == "RewardedVideo") {
        ShowWorldMapVideo();
        return true;
    }
    // The quest screen opening on the map after a battle may bring the interstitial that battle
    // allowed, unless the player watched a rewarded video on its results; the screen opens after.
    if (screen == "Quest") {
        AdsManager* ads = AdsManager::Existing();
        KSystem* system = KSystem::instance();
        if (ads && system && ads->isShowInterstitial && !system->needIgnoredNextAds) {
            ads->RequestShowStaticInterstitialBannerAds(system->userData.curIndexMission, 1.0f);
            ads->isShowInterstitial = false;
        }
    }
    return false;
}
