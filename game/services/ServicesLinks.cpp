// The screens the world map opens by name in the services: the free-gold box's offer walls and
// video, and the interstitial that may come with the quest screen after a battle.
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/MapScreens.h"
#include "game/profile/PlayerDefaults.h"
#include "game/services/AdsManager.h"
#include "game/services/FyberManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/services/TapjoyManager.h"
#include "game/ui/KMessageBox.h"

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
    if (!HasInternetStatus() || !system->isNetworkAvailable()) {
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5233),
                      [] { KMessageBox::HideExisting(); });
        return;
    }
    GuiWatchVideo2::isAdsFromPopupOffer = false;
    if (ads->Show(AdsManager::MediationStateToTag(State::WORLDMAP), Type::REWARDED_VIDEO))
        ads->SetState(State::WORLDMAP);
}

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
