// The attribution service: its start-up and the rich in-app events. Every sender empties the one
// value map, fills it in order (all values as text) and hands it over with the event's name.
#include <string>

#include "game/analytics/AFInAppEvents.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/Missions.h"
#include "game/services/AdsManager.h"
#include "game/ui/PriceType.h"

namespace {

using AF = AFInAppEvents;

std::string N(int64_t value)
{
    return std::to_string(value);
}

// Read from the profile at the moment of sending. Without a running system it is "0", so the
// parameter is still present in the event.
std::string Level()
{
    const KSystem* system = KSystem::instance();
    return N(system ? system->userData.level : 0);
}

// Replaces the shared map's whole content; clearing first keeps parameters of the previous event
// out of this one. The map is a sequence: entries stay in the order listed, and a key given twice
// would stay twice.
void Fill(std::initializer_list<std::pair<std::string, std::string>> values)
{
    auto& map = AppsflyerEventTracking::eventValue;
    map.clear();
    map.insert(map.end(), values);
}

// Copies the shared map into the event and leaves it filled, so one Fill can serve several Track
// calls in a row. Each value is boxed as a text, which means a level of 12 appears in the JSON as
// "12" in quotes. No value to sum is passed.
void Track(const std::string& name)
{
    AnalyticsParams params;
    for (const auto& [key, value] : AppsflyerEventTracking::eventValue)
        params.emplace_back(key, value);
    AnalyticsLog::Send("attribution", name, std::move(params));
}

// Taken from the running system, with "Main" as the answer when there is none.
std::string MissionTypeText()
{
    const KSystem* system = KSystem::instance();
    return system ? GetMissionType(*system) : std::string("Main");
}

} // namespace

// May be called repeatedly: the launch event goes out on the first call only, the customer id on
// every call that brings one. A first call without an id and a second with "u1" give one launch
// and then one customer_user_id. An id that is present but empty is still sent. The shared value
// map is not used here.
void AppsFlyerManager::Init(const std::optional<std::string>& customerId)
{
    if (!isInited) {
        // The developer key, the application id and the push sender number are settings of the
        // build; the service's start, its conversion-data request and the launch report follow.
        AnalyticsLog::Send("attribution", "launch");
        isInited = true;
    }
    if (customerId)
        AnalyticsLog::Send("attribution", "customer_user_id", AnalyticsParams{{AF::CUSTOMER_USER_ID, *customerId}});
}

// The argument is ignored; the level comes from the profile.
void AppsflyerEventTracking::TrackEventEnterGame(int32_t)
{
    Fill({{AF::LEVEL, Level()}});
    Track(AF::EVENT_ENTER_GAME);
}

void AppsflyerEventTracking::TrackEventStartBattle(int32_t battleid, int32_t leveldesignid, int32_t diff,
                                                   const std::string& locationname)
{
    // Battle, level design and difficulty come from the caller, but mission type and level are
    // read from the running system, so they show its state at the time of the call.
    Fill({{AF::PARAM_BATTLE_ID, N(battleid)},
          {AF::PARAM_LEVEL_DESIGN_ID, N(leveldesignid)},
          {AF::PARAM_MISSION_TYPE, MissionTypeText()},
          {AF::PARAM_MISSION_DIFF, KUtil::getMissionDifficulty(diff)},
          {AF::LEVEL, Level()},
          {AF::PARAM_LOCATION_NAME, locationname}});
    Track(AF::EVENT_ENTER_BATTLE);
}

void AppsflyerEventTracking::TrackEventEndBattle(bool iswin, int32_t battleid, int32_t leveldesignid, int32_t diff,
                                                 const std::string& locationname)
{
    // The result is spelled "True" or "False" with a capital, unlike the "true" sent under
    // AF::SUCCESS by the tutorial and login events.
    Fill({{AF::PARAM_BATTLE_WIN, iswin ? "True" : "False"},
          {AF::PARAM_BATTLE_ID, N(battleid)},
          {AF::PARAM_LEVEL_DESIGN_ID, N(leveldesignid)},
          {AF::PARAM_MISSION_TYPE, MissionTypeText()},
          {AF::PARAM_MISSION_DIFF, KUtil::getMissionDifficulty(diff)},
          {AF::LEVEL, Level()},
          {AF::PARAM_LOCATION_NAME, locationname}});
    Track(AF::EVENT_END_BATTLE);
    // A win in battle 9, 22 or 39 sends a second event. It carries the same parameters because the
    // map is still filled from above, so no Fill may come in between. Winning battle 22 sends
    // EVENT_END_BATTLE and then EVENT_WIN_BATTLE_22; losing it, or winning battle 23, sends only
    // the first.
    if (!iswin)
        return;
    if (battleid == 9)
        Track(AF::EVENT_WIN_BATTLE_9);
    else if (battleid == 22)
        Track(AF::EVENT_WIN_BATTLE_22);
    else if (battleid == 39)
        Track(AF::EVENT_WIN_BATTLE_39);
}

void AppsflyerEventTracking::TrackEventStartTutorial(int32_t step)
{
    // AF::SUCCESS is a constant here, also for a step that has only started; the step number
    // travels as the content id.
    Fill({{AF::SUCCESS, "true"}, {AF::CONTENT_ID, N(step)}});
    Track(AF::EVENT_START_TUTORIAL);
}

void AppsflyerEventTracking::TrackEventCompleteTutorial(int32_t step)
{
    Fill({{AF::SUCCESS, "true"}, {AF::CONTENT_ID, N(step)}});
    Track(AF::TUTORIAL_COMPLETION);
}

// The level sent is the profile's, not the argument, so the event shows the new rank only when the
// profile was raised before this call.
void AppsflyerEventTracking::TrackEventRankUp(int32_t)
{
    Fill({{AF::LEVEL, Level()}});
    Track(AF::LEVEL_ACHIEVED);
}

void AppsflyerEventTracking::TrackEventRatingGame(int32_t star, int32_t maxstar)
{
    // Both numbers go out as given, with no check that star lies within maxstar.
    Fill({{AF::RATING_VALUE, N(star)},
          {AF::CONTENT_TYPE, "Application"},
          {AF::CONTENT_ID, "Korvax"},
          {AF::MAX_RATING_VALUE, N(maxstar)}});
    Track(AF::RATE);
}

void AppsflyerEventTracking::TrackEventLoginFB()
{
    Fill({{AF::SUCCESS, "true"}, {AF::DESCRIPTION, "Facebook"}});
    Track(AF::LOGIN);
}

void AppsflyerEventTracking::TrackEventInvite(int32_t numberofinvite)
{
    Fill({{AF::QUANTITY, N(numberofinvite)}});
    Track(AF::INVITE);
}

void AppsflyerEventTracking::TrackEventPlayGameFromInvite()
{
    Fill({{AF::QUANTITY, "1"}});
    Track(AF::EVENT_PLAY_GAME_FROM_INVITE);
}

void AppsflyerEventTracking::TrackEventPlayEvent(const std::string& eventname, int32_t form)
{
    Fill({{AF::DESCRIPTION, eventname}, {AF::PARAM_EVENT_FORM, N(form)}});
    Track(AF::EVENT_PLAY_EVENT);
}

void AppsflyerEventTracking::TrackEventClaimEvent(const std::string& eventname, int32_t rank)
{
    Fill({{AF::PARAM_EVENT_RANK, N(rank)}, {AF::DESCRIPTION, eventname}});
    Track(AF::EVENT_CLAIM_EVENT);
}

void AppsflyerEventTracking::TrackEventOpenEventBox(const std::string& eventname, LazyEventCrate crate)
{
    // Every crate kind other than EPIC is reported as "Cheap", so a new kind would be counted
    // there too.
    Fill({{AF::PARAM_EVENT_BOX, crate == LazyEventCrate::EPIC ? "Epic" : "Cheap"}, {AF::DESCRIPTION, eventname}});
    Track(AF::EVENT_OPEN_EVENT_BOX);
}

// The price type decides both the label and the unit. PriceCanNotBuy marks a real-money price: 499
// becomes "4.99" with "$". PriceTypeGame gives "Cash", and any other type keeps "Gold" with the
// price unchanged. The price is a by-value parameter, so the division does not reach the caller.
void AppsflyerEventTracking::TrackEventBuyGun(const std::string& gunname, float price, PriceType pricetype,
                                              const std::string& pos, const std::string& pack, bool issaleoff)
{
    std::string kind = "Gold";
    if (pricetype == PriceType::PriceCanNotBuy) {
        // A real-money price, in US cents.
        price /= 100.0f;
        kind = "$";
    } else if (pricetype == PriceType::PriceTypeGame) {
        kind = "Cash";
    }
    // A gun on sale that is paid with PriceTypePay reports "GunTrial" as its origin and pos is
    // lost; a sale under another price type keeps pos. The price goes through AnalyticsValue to
    // get the shortest form, where std::to_string would write "4.990000".
    Fill({{AF::PARAM_GUN_NAME, gunname},
          {AF::PARAM_PRICE, AnalyticsValue(price).Text()},
          {AF::PARAM_PRICE_TYPE, kind},
          {AF::PARAM_BUY_GUN_FROM, issaleoff && pricetype == PriceType::PriceTypePay ? std::string("GunTrial") : pos},
          {AF::PARAM_PACK_ID, pack}});
    Track(AF::EVENT_BUY_GUN);
}

void AppsflyerEventTracking::TrackEventOpenNotification(const std::string& notifyMessage)
{
    Fill({{AF::PARAM_NOTIFY_MESSAGE, notifyMessage}});
    Track(AF::OPENED_FROM_PUSH_NOTIFICATION);
}

void AppsflyerEventTracking::TrackEventFirstPurchase(const std::string& value, const std::string& currency,
                                                     const std::string& purchaseId, bool success,
                                                     const std::string& failReason)
{
    // The outcome is "success" or "fail" here, not "true" or "false". The fail reason is sent for
    // a successful purchase as well, with whatever text the caller gave.
    Fill({{AF::SUCCESS, success ? "success" : "fail"},
          {AF::DESCRIPTION, failReason},
          {AF::CONTENT_TYPE, "wallets"},
          {AF::CONTENT_ID, purchaseId},
          {AF::CURRENCY, currency},
          {AF::PRICE, value}});
    Track(AF::EVENT_PURCHASE_FIRST_TIME);
}

void AppsflyerEventTracking::TrackEventPurchaseFail(const std::string& value, const std::string& currency,
                                                    const std::string& purchaseId, const std::string& failReason)
{
    // There is no AF::SUCCESS entry, as the event name already tells the outcome. The price
    // arrives as text and is passed on without conversion.
    Fill({{AF::CONTENT_TYPE, "wallets"},
          {AF::CONTENT_ID, purchaseId},
          {AF::CURRENCY, currency},
          {AF::PRICE, value},
          {AF::DESCRIPTION, failReason}});
    Track(AF::EVENT_PURCHASE_FAIL);
}

void AppsflyerEventTracking::TrackEventLoginRewards(int32_t loginDay, const std::string& rewardName,
                                                    int32_t rewardValue)
{
    Fill({{AF::LOGIN_REWARDS_DAYLOGIN, N(loginDay)},
          {AF::LOGIN_REWARDS_REWARD_NAME, rewardName},
          {AF::LOGIN_REWARDS_REWARD_VALUE, N(rewardValue)}});
    Track(AF::EVENT_LOGIN_REWARDS);
}

void AppsflyerEventTracking::TrackEventABTest(const std::string& campaignName, const std::string& campignType)
{
    Fill({{AF::ABTEST_CAMPAIGN_NAME, campaignName}, {AF::ABTEST_CAMPAIGN_TYPE, campignType}});
    Track(AF::EVENT_ABTEST);
}

// Only 1, 3, 7, 14 and 30 have an event. Index 7 sends EVENT_DAILYGIFT_7, while index 8 returns
// before Fill, so nothing is sent and the shared map keeps the previous event's values.
void AppsflyerEventTracking::TrackEventDailyGift(int32_t index)
{
    const char* name = nullptr;
    switch (index) {
    case 1:
        name = AF::EVENT_DAILYGIFT_1;
        break;
    case 3:
        name = AF::EVENT_DAILYGIFT_3;
        break;
    case 7:
        name = AF::EVENT_DAILYGIFT_7;
        break;
    case 14:
        name = AF::EVENT_DAILYGIFT_14;
        break;
    case 30:
        name = AF::EVENT_DAILYGIFT_30;
        break;
    default:
        return;
    }
    // The empty Fill is needed: without it Track would send the previous event's parameters under
    // this name.
    Fill({});
    Track(name);
}

void AppsflyerEventTracking::TrackEventShopOpen()
{
    Fill({});
    Track(AF::EVENT_SHOP_OPEN);
}

void AppsflyerEventTracking::TrackEventPressBuyGoldWhenShopGun(const std::string& gunName)
{
    Fill({{AF::GUN_NAME, gunName}});
    Track(AF::EVENT_PRESS_BUY_GUN);
}

void AppsflyerEventTracking::TrackEventTimeInShop(float timeInShop)
{
    Fill({{AF::RECORD_TIME, AnalyticsValue(timeInShop).Text()}});
    Track(AF::EVENT_TIME_IN_SHOP);
}

void AppsflyerEventTracking::TrackEventWatchVideoAds(const std::string& locationShowAds, int32_t channelAds)
{
    // channelAds is the number of a MEDIATION_SERVICE value, the same numbering that
    // NetworkAdsToEvent reads.
    Fill({{AF::ADS_SHOW_LOCATION, locationShowAds},
          {AF::ADS_CHANNEL, AdsManager::ServiceName(static_cast<AdsManager::MEDIATION_SERVICE>(channelAds))}});
    Track(AF::EVENT_WATCH_VIDEOS);
}

// Gives the event name for one ad service, or nullopt for a service without one. A service added
// to the enum goes unreported by TrackEventAdsWatched until it gets a case here.
std::optional<std::string> AppsflyerEventTracking::NetworkAdsToEvent(int32_t network)
{
    using S = AdsManager::MEDIATION_SERVICE;
    switch (static_cast<S>(network)) {
    case S::HEYZAP:
        return AF::EVENT_HZP_ADS_WATCHED;
    case S::ADCOLONY:
        return AF::EVENT_ADC_ADS_WATCHED;
    case S::ADMOB:
        return AF::EVENT_ADM_ADS_WATCHED;
    case S::APPLOVIN:
        return AF::EVENT_ALV_ADS_WATCHED;
    case S::FACEBOOK_AUDIENCE_NETWORK:
        return AF::EVENT_FAN_ADS_WATCHED;
    case S::UNITYADS:
        return AF::EVENT_UNI_ADS_WATCHED;
    case S::VUNGLE:
        return AF::EVENT_VGL_ADS_WATCHED;
    case S::MOPUB:
        return AF::EVENT_MOP_ADS_WATCHED;
    case S::IRONSOURCE:
        return AF::EVENT_IRS_ADS_WATCHED;
    case S::FYBER_EXCHANGE:
        return AF::EVENT_FYB_ADS_WATCHED;
    default:
        return std::nullopt;
    }
}

void AppsflyerEventTracking::TrackEventAdsWatched(int32_t network)
{
    // The name is looked up before the map is touched, so a service without an event changes
    // nothing.
    const std::optional<std::string> name = NetworkAdsToEvent(network);
    if (!name)
        return;
    Fill({{AF::QUANTITY, "1"}});
    Track(*name);
}
