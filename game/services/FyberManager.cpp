/*
 * Keeps at most one offer-wall ad in hand and starts it when the player asks for offers. OnEnabled
 * subscribes handlers that write the service's answers into crtOfferwallAd,
 * allowToRequestNewOffers and counterToNextRequest, while FrameUpdate steps the service.
 * ShowOffers starts a held ad at once, or forces a request and polls through TryToShowOffer until
 * an ad arrives or the tries run out. Coins take a separate path: the currency handler hands them
 * to KSystem without touching the ad state.
 */
#include "game/services/FyberManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/offers/OfferWallCoins.h"
#include "game/services/OfferWallShared.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

platform::IDeltaOfferWall& Wall()
{
    return platform::DeltaOfferWall::Current();
}

} // namespace

void FyberManager::OnCreated()
{
    Wall().Start(FYBER_APP_ID, FYBER_SECURITY_TOKEN);
    allowToRequestNewOffers = true;
    counterToNextRequest = engine::Time::time() + DELTA_TIME_TO_NEXT_REQUEST;
}

void FyberManager::OnEnabled()
{
    using Format = platform::IDeltaOfferWall::AdFormat;
    platform::IDeltaOfferWall::Events& events = Wall().events;
    engine::Ref<FyberManager> self(this);
    // Emptied first, so enabling again does not stack a second set of handlers, which could credit
    // one reward twice.
    handlers_.clear();
    handlers_.push_back(
        events.nativeError.Subscribe([](const std::string& text) { engine::Log::Info("offer wall 2: {}", text); }));
    handlers_.push_back(events.adAvailable.Subscribe([self](const platform::IDeltaOfferWall::Ad& ad) {
        FyberManager* wall = self.Get();
        if (!wall)
            return;
        if (ad.format == Format::OFFER_WALL) {
            // Holding an ad closes the gate in RequestAd three ways: an ad is present, requests
            // are disallowed and the counter is -1.
            wall->crtOfferwallAd = ad;
            wall->allowToRequestNewOffers = false;
            wall->counterToNextRequest = -1.0f;
        } else if (ad.format == Format::REWARDED || ad.format == Format::INTERSTITIAL) {
            engine::Log::Info("offer wall 2: ad format {} is not supported", static_cast<int>(ad.format));
        }
    }));
    handlers_.push_back(events.adNotAvailable.Subscribe([self](Format format) {
        FyberManager* wall = self.Get();
        if (!wall)
            return;
        if (format == Format::OFFER_WALL) {
            // The held ad is dropped and the gate reopens after a pause: an answer at 20.0 s lets
            // RequestAd ask again from 23.0 s.
            wall->crtOfferwallAd.reset();
            wall->allowToRequestNewOffers = true;
            wall->counterToNextRequest = engine::Time::time() + DELTA_TIME_TO_NEXT_REQUEST;
        } else if (format == Format::REWARDED || format == Format::INTERSTITIAL) {
            engine::Log::Info("offer wall 2: no ad of format {}", static_cast<int>(format));
        }
    }));
    handlers_.push_back(events.adStarted.Subscribe(
        [](const platform::IDeltaOfferWall::Ad&) { engine::Log::Info("offer wall 2: started"); }));
    handlers_.push_back(events.adFinished.Subscribe(
        [self](Format format, platform::IDeltaOfferWall::AdStatus status, const std::string&) {
            FyberManager* wall = self.Get();
            if (!wall || status != platform::IDeltaOfferWall::AdStatus::OK || format != Format::OFFER_WALL)
                return;
            // StartCurrentAd emptied crtOfferwallAd but left the gate closed; it reopens here,
            // three seconds after the ad ended.
            wall->allowToRequestNewOffers = true;
            wall->counterToNextRequest = engine::Time::time() + DELTA_TIME_TO_NEXT_REQUEST;
            if (KSystem* system = KSystem::instance())
                system->HideGamePausedBox(false);
        }));
    handlers_.push_back(events.virtualCurrencyResponse.Subscribe(
        [](double delta, const std::string&, const std::string&, const std::string&) {
            if (KSystem* system = KSystem::instance())
                ApplyResponseGoldFromOfferWall(*system, "Fyber", offerwallcoins::TakeWholeCoins(delta));
        }));
    handlers_.push_back(events.virtualCurrencyError.Subscribe(
        [](const std::string& type, const std::string& code, const std::string& message) {
            engine::Log::Info("offer wall 2 currency error {} {}: {}", type, code, message);
        }));
}

void FyberManager::OnDisabled()
{
    handlers_.clear();
}

void FyberManager::FrameUpdate()
{
    // Unscaled time keeps the service's clock moving when game time is slowed or stopped.
    Wall().Step(engine::Time::unscaledDeltaTime());
}

// Precondition: crtOfferwallAd holds a value, which both callers test first. It is dropped after
// the start, so one ad is not started twice.
void FyberManager::StartCurrentAd()
{
    Wall().StartAd(*crtOfferwallAd);
    if (KSystem* system = KSystem::instance())
        system->ShowGamePausedBox();
    crtOfferwallAd.reset();
    offer_wall::HideMapLoading();
}

void FyberManager::ShowFailureBox()
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), "Failed to connect to Fyber.",
                  [] { KMessageBox::HideExisting(); });
    offer_wall::HideMapLoading();
}

void FyberManager::ShowOffers()
{
    if (!offer_wall::Online()) {
        ShowFailureBox();
        return;
    }
    if (crtOfferwallAd) {
        StartCurrentAd();
        return;
    }
    // Every show request gets its first check and up to five more, however the ones before
    // ended.
    retryCounter = 0;
    // This request bypasses RequestAd's gate. The checks follow 1.5, 2.5, 3.5, 4.5, 5.5 and 6.5
    // seconds later, and the failure box comes after the sixth.
    ForceRequestAd();
    StartRoutine(TryToShowOffer(1.5f));
}

// A check starts the ad if one has arrived, hands over to a new one-second routine, or gives up
// once the counter reaches 6.
engine::Routine FyberManager::TryToShowOffer(float wait)
{
    co_await engine::WaitSeconds(wait);
    if (crtOfferwallAd) {
        StartCurrentAd();
        co_return;
    }
    retryCounter = retryCounter < INT32_MAX ? retryCounter + 1 : retryCounter;
    if (retryCounter < 6) {
        StartRoutine(TryToShowOffer(1.0f));
        co_return;
    }
    ShowFailureBox();
}

void FyberManager::MakeManualRequestToVCSToAskPendingRewards()
{
    Wall().SendVirtualCurrencyRequest();
}

void FyberManager::ForceRequestAd()
{
    Wall().RequestOfferWallAd();
}

void FyberManager::RequestAd()
{
    // Comparing exactly with -1.0f works because the counter is assigned that literal, not
    // computed.
    if (crtOfferwallAd || !allowToRequestNewOffers || counterToNextRequest == -1.0f ||
        counterToNextRequest > engine::Time::time())
        return;
    ForceRequestAd();
    // Moved on without waiting for an answer, so frequent calls send at most one request in three
    // seconds.
    counterToNextRequest = engine::Time::time() + DELTA_TIME_TO_NEXT_REQUEST;
}

SP_REGISTER_COMPONENT(FyberManager, "FyberManager");
