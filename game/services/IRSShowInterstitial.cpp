/*
 * Links the ad network's interstitial events to the game and passes load and show requests the
 * other way. Init subscribes the handlers, and a show's outcome arrives through them, not through
 * a return value. Most handlers just log; a confirmed show goes to the ad manager, while a failed
 * show, a close or a reward ends the soft pause. Init therefore has to come before the first show,
 * or that show is neither counted nor followed by the end of the pause.
 */
#include "game/services/IRSShowInterstitial.h"

#include "engine/log/Log.h"
#include "game/core/KSystem.h"
#include "game/services/AdsManager.h"
#include "platform/ads/AdMediation.h"

namespace {

// Shared by the failed, closed and rewarded events, so it can run twice for one ad when both a
// reward and a close arrive.
void EndSoftPause()
{
    if (KSystem* system = KSystem::instance())
        system->HideGamePausedBox(false);
}

void LogError(const char* what, const platform::AdError& error)
{
    engine::Log::Info("interstitial {}: {} {}", what, error.code, error.description);
}

} // namespace

void IRSShowInterstitial::Init()
{
    platform::AdMediationEvents& events = platform::AdMediation::Current().events;
    // Dropping the earlier subscriptions first keeps a repeated Init from handling each event
    // twice, which would count one show as two.
    subscriptions_.clear();
    // None of the handlers captures this component. They look up the managers when the event comes
    // and skip the work if there is none.
    subscriptions_.push_back(events.interstitialAdReady.Subscribe([] { engine::Log::Info("interstitial ready"); }));
    subscriptions_.push_back(events.interstitialAdLoadFailed.Subscribe(
        [](const platform::AdError& error) { LogError("failed to load", error); }));
    // Only a show the network confirms counts toward the caps.
    subscriptions_.push_back(events.interstitialAdShowSucceeded.Subscribe([] {
        engine::Log::Info("interstitial shown");
        if (AdsManager* ads = AdsManager::Existing())
            ads->OnInterstitialShown();
    }));
    subscriptions_.push_back(events.interstitialAdShowFailed.Subscribe([](const platform::AdError& error) {
        LogError("failed to show", error);
        // Nothing covers the game.
        EndSoftPause();
    }));
    subscriptions_.push_back(events.interstitialAdClicked.Subscribe([] { engine::Log::Info("interstitial clicked"); }));
    subscriptions_.push_back(events.interstitialAdOpened.Subscribe([] { engine::Log::Info("interstitial opened"); }));
    subscriptions_.push_back(events.interstitialAdClosed.Subscribe(&EndSoftPause));
    subscriptions_.push_back(events.interstitialAdReadyDemandOnly.Subscribe(
        [](const std::string& id) { engine::Log::Info("interstitial {} ready (demand only)", id); }));
    subscriptions_.push_back(
        events.interstitialAdLoadFailedDemandOnly.Subscribe([](const std::string& id, const platform::AdError& error) {
            engine::Log::Info("interstitial {} failed to load (demand only): {}", id, error.code);
        }));
    subscriptions_.push_back(
        events.interstitialAdShowFailedDemandOnly.Subscribe([](const std::string& id, const platform::AdError& error) {
            engine::Log::Info("interstitial {} failed to show (demand only): {}", id, error.code);
        }));
    subscriptions_.push_back(events.interstitialAdClickedDemandOnly.Subscribe(
        [](const std::string& id) { engine::Log::Info("interstitial {} clicked (demand only)", id); }));
    subscriptions_.push_back(events.interstitialAdOpenedDemandOnly.Subscribe(
        [](const std::string& id) { engine::Log::Info("interstitial {} opened (demand only)", id); }));
    subscriptions_.push_back(events.interstitialAdClosedDemandOnly.Subscribe(
        [](const std::string& id) { engine::Log::Info("interstitial {} closed (demand only)", id); }));
    subscriptions_.push_back(events.interstitialAdRewarded.Subscribe(&EndSoftPause));
}

void IRSShowInterstitial::LoadInterstitial()
{
    platform::AdMediation::Current().LoadInterstitial();
}

bool IRSShowInterstitial::IsAdsAvailable()
{
    return platform::AdMediation::Current().IsInterstitialReady();
}

// True means the network was asked to show, not that the ad appeared; that comes with the
// succeeded or failed event. False means nothing was ready and no request was made, so no event
// will follow from this call.
bool IRSShowInterstitial::ShowInterstitial()
{
    platform::IAdMediation& network = platform::AdMediation::Current();
    if (!network.IsInterstitialReady())
        return false;
    network.ShowInterstitial();
    return true;
}

void IRSShowInterstitial::LoadInterstitialButtonClicked()
{
    engine::Log::Info("interstitial: load");
    LoadInterstitial();
}

void IRSShowInterstitial::ShowInterstitialButtonClicked()
{
    if (!ShowInterstitial())
        engine::Log::Info("interstitial: none ready");
}

// Loads the same instance that ShowDemandOnlyInterstitial checks. Its events are logged and
// nothing more, so a demand-only show is not counted through these handlers and does not end the
// soft pause.
void IRSShowInterstitial::LoadDemandOnlyInterstitial()
{
    platform::AdMediation::Current().LoadISDemandOnlyInterstitial(INTERSTITIAL_INSTANCE_ID);
}

void IRSShowInterstitial::ShowDemandOnlyInterstitial()
{
    // Readiness is asked for this one instance; the ordinary interstitial being ready says nothing
    // about it.
    platform::IAdMediation& network = platform::AdMediation::Current();
    if (network.IsISDemandOnlyInterstitialReady(INTERSTITIAL_INSTANCE_ID))
        network.ShowISDemandOnlyInterstitial(INTERSTITIAL_INSTANCE_ID);
    else
        engine::Log::Info("interstitial {}: none ready (demand only)", INTERSTITIAL_INSTANCE_ID);
}
