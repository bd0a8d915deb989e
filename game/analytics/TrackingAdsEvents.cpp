// The ad reports of the ad manager and the world map's video offer. Like every sender, each
// writes what it would send to AnalyticsLog.
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/services/AdsManager.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Turns the player's state into text fields, so a level of 12 becomes "12". Gold comes from
// payMoney and cash from gameMoney. Without a KSystem the list is empty, and the events below
// still go out, just without player fields.
Params Player()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return {};
    return Params{{"UserLevel", std::to_string(system->userData.level)},
                  {"UserType", system->IsFreeUser() ? "Free" : "Paid"},
                  {"UserGolds", std::to_string(system->userData.payMoney)},
                  {"UserCash", std::to_string(system->userData.gameMoney)}};
}

} // namespace

// TriggerType is appended last, so it is the only parameter when there is no KSystem.
void TrackingManager::LogFBTrackingInterstitialAds(const std::string& triggerType)
{
    Params params = Player();
    params.emplace_back("TriggerType", triggerType);
    AnalyticsLog::Send("social", FBEvent::INTERSTITIAL_ADS, std::move(params));
}

void TrackingManager::LogFirebase_AdsView(const std::string& location, const std::string& adType)
{
    AnalyticsLog::Send("analytics", "fba_ad_view",
                       {{"fba_location_show_ads", location}, {"fba_adrev_ad_type", adType}});
}

// This and the two reports after it differ only in the event name; the player fields are read
// afresh at each call.
void TrackingManager::LogFBWMVideoOfferShowing()
{
    AnalyticsLog::Send("social", FBEvent::EVENT_WM_VIDEO_SHOWING, Player());
}

void TrackingManager::LogFBWMVideoOfferClicked()
{
    AnalyticsLog::Send("social", FBEvent::EVENT_WM_VIDEO_CLICKED, Player());
}

void TrackingManager::LogFBWMVideoOfferIgnored()
{
    AnalyticsLog::Send("social", FBEvent::EVENT_WM_VIDEO_IGNORED, Player());
}

// Sends the channel as the text ServiceName gives for it, not as a number. The cast does no range
// check, so channelAds should be a MEDIATION_SERVICE value.
void AppsflyerEventTracking::TrackEventWatchVideoAds(const std::string& locationShowAds, int32_t channelAds)
{
    AnalyticsLog::Send(
        "attribution", "af_watch_videos",
        {{"af_location_show_ads", locationShowAds},
         {"af_channel_ads", AdsManager::ServiceName(static_cast<AdsManager::MEDIATION_SERVICE>(channelAds))}});
}

// Takes the network as a plain number and compares it with the enumerator's value. Each accepted
// call reports a quantity of one, so call it once per watched ad.
void AppsflyerEventTracking::TrackEventAdsWatched(int32_t network)
{
    // Only the networks with an event of their own report it; an unknown one sends nothing.
    if (network != static_cast<int32_t>(AdsManager::MEDIATION_SERVICE::IRONSOURCE))
        return;
    AnalyticsLog::Send("attribution", "af_IRS_AdWatched", {{"af_quantity", "1"}});
}
