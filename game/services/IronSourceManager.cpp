/*
 * Starts the ad mediation network and routes the game's requests by ad type. Init hands over
 * consent, user id and segment, starts the two ad units and then lets the two adapters subscribe
 * to their events. Availability is asked of the network directly, while shows and fetches go
 * through the adapters, whose handlers deal with the outcome. Pauses and frame time are passed on
 * to the network for as long as the game runs.
 */
#include "game/services/IronSourceManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/profile/PlayerDefaults.h"
#include "game/services/IRSShowInterstitial.h"
#include "game/services/IRSShowRewardVideo.h"

namespace {

bool Online()
{
    KSystem* system = KSystem::instance();
    return system && HasInternetStatus() && system->isNetworkAvailable();
}

} // namespace

void IronSourceManager::Init()
{
    KSystem* system = KSystem::instance();
    engine::Log::Info("ad mediation: advertising id \"{}\"", system ? system->advertisingId : std::string());
    // An empty id leaves uniqueUserId as it was, so the network is not given a blank user.
    if (system && !system->advertisingId.empty())
        uniqueUserId = system->advertisingId;
    // Consent, user id and segment all go in ahead of the Init calls, so they are already in place
    // when the ad units start.
    SetGDPRConsent(isUserConsent);
    platform::IAdMediation& network = platform::AdMediation::Current();
    network.SetUserId(uniqueUserId);
    InitUserProperties();
    network.Init(APP_KEY, "rewardedvideo");
    network.Init(APP_KEY, "interstitial");
    // An adapter that is not set is skipped; its events are then not handled and Show returns
    // false for its type.
    if (IRSShowRewardVideo* videos = irsShowRewardVideo.Get())
        videos->Init();
    if (IRSShowInterstitial* interstitials = irsShowInterstitial.Get())
        interstitials->Init();
    network.ValidateIntegration();
    isStarted = true;
}

void IronSourceManager::SetGDPRConsent(bool isConsent)
{
    platform::AdMediation::Current().SetConsent(isConsent);
}

void IronSourceManager::InitUserProperties()
{
    KSystem* system = KSystem::instance();
    // Starts from a blank segment so that a repeated call carries nothing over. Without a system
    // just the name is sent.
    segment = platform::AdUserSegment();
    segment.segmentName = "KorvaxSegment";
    if (system) {
        const UserData& data = system->userData;
        segment.isPaying = system->IsFreeUser() ? 0 : 1;
        segment.iapTotal = static_cast<double>(data.purchasedMoney());
        // The first start is a local tick count; both ends are read as local times.
        const int64_t sinceEpoch = data.firstStartTime - engine::DateTime::UnixEpochTicks;
        // Ticks since 1970 become whole milliseconds; the remainder is dropped.
        segment.userCreationDate = sinceEpoch / engine::TimeSpan::TicksPerMillisecond;
        // Counts full spans of 24 hours, and the 1 added below makes the first day day 1. Thirty
        // hours after the first start this gives 1, and "2" is sent.
        const int64_t days = (engine::Clock::Now().Ticks() - data.firstStartTime) / engine::TimeSpan::TicksPerDay;
        segment.customs = {{"retention_days", std::to_string(days + 1)},
                           {"charging_times", std::to_string(data.lifeIAPCounter)},
                           {"no_of_sessions", std::to_string(system->playingSession)}};
    }
    platform::AdMediation::Current().SetSegment(segment);
}

bool IronSourceManager::IsAdsAvailable(AdsManager::MEDIATION_TYPE mType)
{
    // Being offline answers no before the network is asked, even if it holds a loaded ad.
    if (!Online())
        return false;
    switch (mType) {
    case AdsManager::MEDIATION_TYPE::REWARDED_VIDEO:
        return platform::AdMediation::Current().IsRewardedVideoAvailable();
    case AdsManager::MEDIATION_TYPE::INTERSTITIAL:
        return platform::AdMediation::Current().IsInterstitialReady();
    // These types have no ad unit here, so they fall through to the final false.
    case AdsManager::MEDIATION_TYPE::NONE:
    case AdsManager::MEDIATION_TYPE::VIDEO:
        break;
    }
    return false;
}

bool IronSourceManager::Show(AdsManager::MEDIATION_TYPE mType)
{
    engine::Log::Info("ad mediation: show {}", static_cast<int>(mType));
    if (mType == AdsManager::MEDIATION_TYPE::REWARDED_VIDEO) {
        IRSShowRewardVideo* videos = irsShowRewardVideo.Get();
        // False covers both a missing adapter and no video being ready.
        return videos && videos->ShowRewardedVideo();
    }
    if (mType == AdsManager::MEDIATION_TYPE::INTERSTITIAL) {
        IRSShowInterstitial* interstitials = irsShowInterstitial.Get();
        if (!interstitials)
            return false;
        // The result is kept because the next load is requested before returning; it reports the
        // show, not the load.
        const bool shown = interstitials->ShowInterstitial();
        // The next one loads whatever became of this one.
        interstitials->LoadInterstitial();
        return shown;
    }
    return false;
}

void IronSourceManager::Fetch(AdsManager::MEDIATION_TYPE mType)
{
    // The network loads rewarded videos by itself.
    if (mType == AdsManager::MEDIATION_TYPE::INTERSTITIAL)
        if (IRSShowInterstitial* interstitials = irsShowInterstitial.Get())
            interstitials->LoadInterstitial();
}

void IronSourceManager::OnApplicationPause(bool paused)
{
    platform::AdMediation::Current().OnApplicationPause(paused);
}

void IronSourceManager::FrameUpdate()
{
    // Unscaled time keeps the network moving while game time is slowed or stopped.
    platform::AdMediation::Current().Step(engine::Time::unscaledDeltaTime());
}
