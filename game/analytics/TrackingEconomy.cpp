// The economy app events: gold spent and received, the special starter packs, promo packs, store
// purchases and their outcome, rewarded videos and interstitials.
#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/FacebookEventLog.h"
#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/ProfileSave.h"
#include "game/store/PaymentController.h"

using tracking::Common;

// Sends up to two events for one spend: the gold event, then the starter-pack follow-up, which
// goes out only for players with a stored special pack. A spend of 500 appears as SpentValue 500,
// as the amount to sum 500.0, and as the text "500" in the follow-up.
void TrackingManager::SpentGold(const std::string& spentGroup, const std::string& spentName, int32_t spentValue)
{
    AnalyticsParams p{{"Group", spentGroup}, {"Name", spentName}, {"SpentValue", spentValue}};
    Common(p,
           {"UserID", "UserValue", "PaidTimes", "UserType", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion"});
    tracking::Social(FBEvent::SPENT_GOLD, std::move(p), static_cast<float>(spentValue));
    // "n/a" and 0 fill the purchase fields, as a gold spend has no purchase behind it.
    LogFBTrackingUserBuySpecialStarter(UserAction::SPENT_GOLD, spentGroup, spentName, std::to_string(spentValue), "n/a",
                                       0);
    // Cleared once reported, so a later failed spend cannot pass for this one.
    if (KSystem* system = tracking::System())
        system->isSpentGoldSuccess = false;
}

void TrackingManager::LogFBReceiveGold(GoldReceivedSource from, int32_t value)
{
    AnalyticsParams p;
    // Common is called twice around the two own parameters to keep the order level, source, value,
    // test groups, version.
    Common(p, {"UserLevel"});
    p.emplace_back("ReceiveSource", Name(from));
    p.emplace_back("ReceiveValue", value);
    Common(p, {"NRUABType", "NRUNewMissionBalanceABType", "UserVersion"});
    tracking::Social(FBEvent::RECEIVE_GOLD, std::move(p), static_cast<float>(value));
}

// Reports what an owner of a special starter pack does next, be it spending gold or purchasing.
// The stored USER_BUY_SPECIAL_PACK key is the gate: without it the call returns before building
// anything, so callers need not check for a pack themselves.
void TrackingManager::LogFBTrackingUserBuySpecialStarter(UserAction action, const std::string& spentGoldGroup,
                                                         const std::string& spentGoldName,
                                                         const std::string& spentGoldValue,
                                                         const std::string& purchaseCode, int32_t purchaseValue)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!store.HasKey(USER_BUY_SPECIAL_PACK))
        return;
    AnalyticsParams p;
    Common(p, {"UserLevel", "ABType", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion"});
    p.emplace_back("UserAction", Name(action));
    p.emplace_back("SpentGoldGroup", spentGoldGroup);
    p.emplace_back("SpentGoldName", spentGoldName);
    p.emplace_back("SpentGoldValue", spentGoldValue);
    p.emplace_back("PurchaseCode", purchaseCode);
    p.emplace_back("PurcahseValue", purchaseValue);
    // The stored number selects the event: 1 goes to the 1 USD starter, and any other value, 0
    // included, to the 5 USD one. Both receive the same parameters.
    if (store.GetInt(USER_BUY_SPECIAL_PACK) == 1)
        LogFBTrackingUserBuyStarter1USD(std::move(p));
    else
        LogFBTrackingUserBuyStarter5USD(std::move(p));
}

void TrackingManager::LogFBTrackingUserBuyStarter1USD(AnalyticsParams parameters)
{
    tracking::Social(FBEvent::USER_BUY_STARTER_1_USD, std::move(parameters));
}

void TrackingManager::LogFBTrackingUserBuyStarter5USD(AnalyticsParams parameters)
{
    tracking::Social(FBEvent::USER_BUY_STARTER_5_USD, std::move(parameters));
}

// No amount is passed, so Social's default of 1 applies and the summed value counts how often
// packs are shown.
void TrackingManager::ShowPromoPack(int32_t promoID)
{
    tracking::Social(FBEvent::SHOW_PROMOPACK, AnalyticsParams{{"PromoID", promoID}});
}

void TrackingManager::LogFBCreateRoleABTestingPromoPack(const std::string& function, const std::string& abType)
{
    const KSystem* system = tracking::System();
    // The id is the profile's udid, put in by hand because Common's "UserId" would send the hub's
    // id instead. ABType is likewise the caller's text, not the group that Common reads from the
    // profile. Without a central object the event still goes out, with an empty id.
    AnalyticsParams p{
        {"UserId", system ? system->userData.udid : std::string()}, {"Function", function}, {"ABType", abType}};
    Common(p, {"UserVersion"});
    tracking::Social(FBEvent::CREATE_ROLE_ABTESTING_PROMOPACK, std::move(p));
}

void TrackingManager::LogFBTrackingBuyPromoPack(const std::string& promoType, const std::string& promoPack,
                                                int32_t price, const std::string& remainTime)
{
    AnalyticsParams p;
    Common(p,
           {"UserLevel", "UserValue", "PaidTimes", "ABType", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion"});
    p.emplace_back("PromoType", promoType);
    p.emplace_back("PromoPack", promoPack);
    p.emplace_back("Price", price);
    p.emplace_back("RemainTime", remainTime);
    // The price is both a parameter and the amount to sum, so totals per event need no parsing of
    // parameters.
    tracking::Social(FBEvent::BUY_PROMO_PACK, std::move(p), static_cast<float>(price));
}

namespace {

// Picks the price column by store and by player generation. On the iOS store newUserVersion 0
// reads iOSPrice, while 1 or more reads iOSNewPrice. The Naver columns are converted to float to
// fit the common return type. TStore, and a store value without a case, give 0.
float PackPrice(const KSystem& system, const PackConfig& pack)
{
    const bool newUser = system.userData.newUserVersion >= 1;
    switch (system.paymentStore) {
    case ePaymentStore::GoogleStore:
        return newUser ? pack.newPrice : pack.Price;
    case ePaymentStore::iOSStore:
        return newUser ? pack.iOSNewPrice : pack.iOSPrice;
    case ePaymentStore::Winphone8Store:
        return newUser ? pack.wp8NewPrice : pack.wp8Price;
    case ePaymentStore::NaverStore:
        return static_cast<float>(newUser ? pack.nIANewPrice : pack.nIAPrice);
    case ePaymentStore::TStore:
        break;
    }
    return 0.0f;
}

// The English name of the dearest gun of the inventory (the first of equal prices).
std::string MaxWeapon(const KSystem& system)
{
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* pick = nullptr;
    bool first = true;
    for (const auto& [id, count] : system.userData.inventory) {
        const ItemConfig* row = weapons ? weapons->GetConfigByID(id) : nullptr;
        // The comparison is strict, which keeps the earlier of two equal prices: with 100, 300,
        // 300 the second item stays picked.
        if (first || (row && (!pick || row->price > pick->price)))
            pick = row;
        first = false;
    }
    return pick ? KUtil::GetLogString(pick->idName) : std::string();
}

} // namespace

// Closes a purchase attempt. Whatever the result, the hub has a session id afterwards; the payment
// events go out only for a success with a central object present. Such a success sends two events,
// the detailed record and the same data as one raw text, both with the price as the amount to sum.
void TrackingManager::EndIAPSession(PurchaseResult result, const std::string& itemID, const PackConfig* config,
                                    PaymentStore)
{
    TrackingManager& hub = Hub();
    if (hub.iapSessionId.empty())
        hub.iapSessionId = NewSessionId();
    KSystem* system = tracking::System();
    if (result != PurchaseResult::SUCCEEDED || !system)
        return;
    // Without a pack row the store's catalogue prices the product, in dollars.
    const float price = config ? PackPrice(*system, *config)
                               : static_cast<float>(PaymentController::GetRealCurrencies(itemID)) / 100.0f;
    UserData& u = system->userData;
    // The raw text below is built from this list by position, so adding, removing or reordering an
    // entry changes the raw format as well.
    AnalyticsParams record{{"Name", itemID},
                           {"Price", price},
                           {"Purchased Count", system->purchasedCount},
                           {"Playing Minutes", tracking::PlayingMinutes(*system)},
                           {"Playing Days", system->playingTimeInDay},
                           {"Playing Sessions", system->playingSession},
                           {"Purchased Money", u.purchasedMoney()},
                           {"Current Level", u.level},
                           {"User Type", u.userType == 1 ? "USER_TYPE_PAY" : "USER_TYPE_FREE"},
                           {"Current Gold", u.payMoney},
                           {"Max Weapon", MaxWeapon(*system)},
                           {"Purchased ID", KUtil::makePurchaseSkuSimple(system->prevPurchased)},
                           {"Current Missions", tracking::CurBattleIDs(*system)},
                           {"Missions Failed", system->playingFailed},
                           {"UserVersion", u.newUserVersion}};
    std::string raw;
    // Joins the values without their keys, each followed by a bar, and stops before the last
    // entry: UserVersion is in the record but not in the raw text. This has to run before the
    // record is moved into Social.
    for (size_t i = 0; i + 1 < record.size(); ++i)
        raw += record[i].second.Text() + "|";
    const char* name = FBEvent::PAYMENT_EVENT;
    // The first-purchase flag outranks the counter, so a player who still has it gets the
    // first-payment event even at a count of 2. Without the flag, counts 2 and 3 have events of
    // their own and any other count uses the general one.
    if (u.isFirstIAPSession)
        name = FBEvent::FIRST_PAYMENT_EVENT;
    else if (system->purchasedCount == 2)
        name = FBEvent::SECOND_PAYMENT;
    else if (system->purchasedCount == 3)
        name = FBEvent::THIRD_PAYMENT;
    tracking::Social(name, std::move(record), price);
    tracking::Social(FBEvent::PAYMENT_RAW_DATA, AnalyticsParams{{"Data", raw}}, price);
    // Cleared after the event name was chosen and saved at once, so that the next purchase, even
    // after a restart, is not reported as the first.
    if (u.isFirstIAPSession) {
        u.isFirstIAPSession = false;
        SaveGame(*system);
    }
}

void TrackingManager::LogFBPaymentStatus(PaymentStatus status, PaymentError errorDetail, const std::string& paymentFlow)
{
    const KSystem* system = tracking::System();
    tracking::Social(FBEvent::PAYMENT_STAT, AnalyticsParams{{"UserId", system ? system->userData.udid : std::string()},
                                                            {"Status", Name(status)},
                                                            {"PaymentFlow", paymentFlow},
                                                            {"Error", Name(errorDetail)}});
}

// UserValue and PaidTimes are added only to a list the caller supplied; a call without one reports
// the bare amount with no parameters.
void TrackingManager::LogPurchase(float purchaseValue, std::optional<AnalyticsParams> parameters)
{
    if (parameters)
        Common(*parameters, {"UserValue", "PaidTimes"});
    analytics::SocialPurchase(purchaseValue, parameters ? std::move(*parameters) : AnalyticsParams{});
}

// Scales by 1000 before dividing, so divValue is the number of items worth 1000 units of the
// result: 50 items at a divValue of 2000 give 25. A divValue of 0 yields no usable amount, so
// callers must pass another number.
double TrackingManager::convertVirtualItemToRealMoney(double amount, double divValue)
{
    return amount * 1000.0 / divValue;
}

void TrackingManager::TrackingAds(const std::string& format, const std::string& feature, const std::string& placement,
                                  const std::string& reward, double realAmount, double divValue,
                                  const std::string& adProvider, double forceConvertedValue)
{
    // Exactly -1 means "no forced value" and selects the conversion; any other number, 0 included,
    // is taken as it is. With a forced 3 the estimate is 3 and realAmount and divValue play no
    // part.
    const double estimate =
        forceConvertedValue != -1.0 ? forceConvertedValue : convertVirtualItemToRealMoney(realAmount, divValue);
    const KSystem* system = tracking::System();
    AnalyticsParams p;
    Common(p, {"UserLevel"});
    p.emplace_back("Format", format);
    p.emplace_back("VideoAdsWathecCounter", system ? system->adsWatchedCounter : 0);
    p.emplace_back("Features", feature);
    p.emplace_back("Placement", placement);
    p.emplace_back("Reward", reward);
    // The estimate is sent twice, as text in the parameters and as a float in the amount to sum.
    p.emplace_back("EstValue", AnalyticsValue(estimate).Text());
    p.emplace_back("Provider", adProvider);
    Common(p, {"UserValue", "PaidTimes", "UserType"});
    tracking::Social(FBEvent::GAME_ADS, std::move(p), static_cast<float>(estimate));
}

void TrackingManager::LogFBTrackingInterstitialAds(const std::string& triggerType)
{
    AnalyticsParams p;
    Common(p, {"UserLevel", "UserType", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion", "UserGolds",
               "UserCash"});
    p.emplace_back("TriggerType", triggerType);
    tracking::Social(FBEvent::INTERSTITIAL_ADS, std::move(p));
}

void TrackingManager::SendStopEvent()
{
    // Calls SocialEvent directly because tracking::Social would always attach an amount, 1 by
    // default; nullopt sends the event without one.
    analytics::SocialEvent(FBEvent::STOP_EVENT, std::nullopt, {});
}
