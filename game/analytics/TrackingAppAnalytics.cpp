// The app-analytics events: the service's standard events and the game's own "fba_" events, all
// through the one gate LogFirebase_PushLog.
#include <string>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/map/Missions.h"
#include "game/profile/EventStatics.h"

namespace {

// The service's own names for its standard events and parameters.
constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
// These texts are what the service recognises as its standard events and parameters; a changed
// letter would make the entry a custom one.
constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
constexpr const char* kLevelUp = "level_up";
constexpr const char* kTutorialBegin = "tutorial_begin";
constexpr const char* kTutorialComplete = "tutorial_complete";
constexpr const char* kUnlockAchievement = "unlock_achievement";
constexpr const char* kVirtualCurrencyName = "virtual_currency_name";
constexpr const char* kValue = "value";
constexpr const char* kLevel = "level";
constexpr const char* kAchievementId = "achievement_id";

// Widens the integers to 64 bits, so each integer parameter in these events is built from an
// int64_t whatever type its source has.
int64_t Long(int64_t v)
{
    return v;
}

// The rank, the timed event's name, the highest open mission and the battle-pass tier.
AnalyticsParams EventContext(const KSystem& system)
{
    // The order matters to LogFirebase_BattlePassOpenNormalBox, which inserts a field at position
    // 3, between the mission and the tier. Callers must have checked the system for null, as only
    // a reference arrives here.
    return AnalyticsParams{{kLevel, Long(system.userData.level)},
                           {"fba_event_name", EventStatics::currentEventLogName},
                           {"fba_mission_id", Long(GetHighestMissionID(system))},
                           {"fba_tier", Long(system.userData.battlePassTier)}};
}

} // namespace

// Drops the event without a word to the caller when there is no KSystem or its fibaseInst is not
// set, so senders without needs of their own can call it unchecked. An absent parameter list is
// sent as an empty one: nullopt means "no parameters", not "no event".
void TrackingManager::LogFirebase_PushLog(const std::string& eventName, std::optional<AnalyticsParams> fbParams)
{
    const KSystem* system = System();
    if (!system || !system->fibaseInst)
        return;
    AnalyticsLog::Send("appanalytics", eventName, fbParams ? std::move(*fbParams) : AnalyticsParams{});
}

// Reports the amount gained, with type naming the currency; LogFirebase_SpendVirtualCurrency is
// its counterpart and uses the same two parameters.
void TrackingManager::LogFirebase_ReceiveVirtualCurrency(const std::string& type, int32_t value)
{
    LogFirebase_PushLog(kEarnVirtualCurrency, AnalyticsParams{{kVirtualCurrencyName, type}, {kValue, Long(value)}});
}

// The value goes out with the sign the caller gives it; the event name alone marks it as spending.
void TrackingManager::LogFirebase_SpendVirtualCurrency(const std::string& type, int32_t value)
{
    LogFirebase_PushLog(kSpendVirtualCurrency, AnalyticsParams{{kVirtualCurrencyName, type}, {kValue, Long(value)}});
}

// The level comes from the argument and not from userData, so the report doesn't depend on whether
// the profile has been updated yet.
void TrackingManager::LogFirebase_LevelUp(int32_t crtLevel)
{
    LogFirebase_PushLog(kLevelUp, AnalyticsParams{{kLevel, Long(crtLevel)}});
}

void TrackingManager::LogFirebase_TutorialBegin()
{
    LogFirebase_PushLog(kTutorialBegin, std::nullopt);
}

// Nothing here checks that LogFirebase_TutorialBegin was sent first; the order of the pair is up
// to the callers.
void TrackingManager::LogFirebase_TutorialComplete()
{
    LogFirebase_PushLog(kTutorialComplete, std::nullopt);
}

void TrackingManager::LogFirebase_UnlockAchievement(const std::string& achievementId)
{
    LogFirebase_PushLog(kUnlockAchievement, AnalyticsParams{{kAchievementId, achievementId}});
}

// Only days 1, 3, 7, 14 and 30 are reported, each as an event of its own: index 7 sends
// "fba_dailyGift_7", while index 8 sends nothing.
void TrackingManager::LogFirebase_ReceiveDailyGift(int32_t index)
{
    if (index == 1 || index == 3 || index == 7 || index == 14 || index == 30)
        LogFirebase_PushLog("fba_dailyGift_" + std::to_string(index), std::nullopt);
}

void TrackingManager::LogFirebase_ShopOpen()
{
    LogFirebase_PushLog("fba_shop_open", std::nullopt);
}

void TrackingManager::LogFirebase_PressBuyGoldWhenShopGun(const std::string& gunName)
{
    LogFirebase_PushLog("fba_press_buy_gold", AnalyticsParams{{"fba_gunName", gunName}});
}

// The float is widened to a double before it is stored, so the parameter is a floating-point
// number and keeps its fraction.
void TrackingManager::LogFirebase_TimeInShop(float time)
{
    LogFirebase_PushLog("fba_time_in_shop", AnalyticsParams{{"fba_time", static_cast<double>(time)}});
}

// The price is passed on as the caller's text, without parsing or rounding, and its currency
// travels beside it. Only timelifesuccess is sent as a number.
void TrackingManager::LogFirebase_InitiatedCheckout(const std::string& currency, const std::string& value,
                                                    const std::string& sku, int32_t timelifesuccess)
{
    LogFirebase_PushLog("fba_intiated_checkout", AnalyticsParams{{"fba_currency", currency},
                                                                 {"fba_price", value},
                                                                 {"fba_content_id", sku},
                                                                 {"fba_timelifesuccess", Long(timelifesuccess)}});
}

// Covers both outcomes: isSuccess doesn't decide whether the event is sent, it only fills
// fba_success with the text "true" or "false". Whether this really is the first purchase is for
// the caller to know.
void TrackingManager::LogFirebase_FirstPurchase(const std::string& currency, const std::string& value,
                                                const std::string& sku, bool isSuccess,
                                                const std::string& description)
{
    LogFirebase_PushLog("fba_purchase_first_time", AnalyticsParams{{"fba_currency", currency},
                                                                   {"fba_price", value},
                                                                   {"fba_content_id", sku},
                                                                   {"fba_success", isSuccess ? "true" : "false"},
                                                                   {"fba_description", description}});
}

// Carries the fields of LogFirebase_FirstPurchase except fba_success, since the event name already
// states the outcome.
void TrackingManager::LogFirebase_PurchaseFail(const std::string& currency, const std::string& value,
                                               const std::string& sku, const std::string& description)
{
    LogFirebase_PushLog("fba_purchase_fail", AnalyticsParams{{"fba_currency", currency},
                                                             {"fba_price", value},
                                                             {"fba_content_id", sku},
                                                             {"fba_description", description}});
}

void TrackingManager::LogFirebase_AdsView(const std::string& location, const std::string& adType)
{
    LogFirebase_PushLog("fba_ad_view",
                        AnalyticsParams{{"fba_location_show_ads", location}, {"fba_adrev_ad_type", adType}});
}

// The system is checked here although LogFirebase_PushLog checks it too: the arguments are
// evaluated before that call, so the level and the mission would otherwise be read through a null
// pointer.
void TrackingManager::LogFirebase_UIEventButtonClick(int32_t eventForm, const std::string& eventName)
{
    const KSystem* system = System();
    if (!system)
        return;
    LogFirebase_PushLog("fba_click_icon_event", AnalyticsParams{{kLevel, Long(system->userData.level)},
                                                                {"fba_mission_id", Long(GetHighestMissionID(*system))},
                                                                {"fba_event_name", eventName},
                                                                {"fba_event_form", Long(eventForm)}});
}

// The event's name goes under fba_description here and in the claim and loot-box events, whereas
// the button click above sends it as fba_event_name. A query across these events has to read both
// keys.
void TrackingManager::LogFirebase_PlayEvent(int32_t eventForm, const std::string& eventName)
{
    LogFirebase_PushLog("fba_play_event",
                        AnalyticsParams{{"fba_description", eventName}, {"fba_event_form", Long(eventForm)}});
}

// The milestone is reported under the key fba_event_rank.
void TrackingManager::LogFirebase_ClaimEvent(int32_t mileStone, const std::string& eventName)
{
    LogFirebase_PushLog("fba_claim_event",
                        AnalyticsParams{{"fba_description", eventName}, {"fba_event_rank", Long(mileStone)}});
}

void TrackingManager::LogFirebase_OpenLootbox(const std::string& lootboxType, const std::string& eventName)
{
    LogFirebase_PushLog("fba_openlootbox_event",
                        AnalyticsParams{{"fba_description", eventName}, {"fba_lootbox_type", lootboxType}});
}

// Other missions send nothing; mission 10, for example, matches no branch. No earlier win is
// remembered here, so each call for one of the three missions sends its event again.
void TrackingManager::LogFirebase_CompleteMission(int32_t missionId)
{
    // Battle 22's name lacks the "m" the other two carry.
    if (missionId == 9)
        LogFirebase_PushLog("fba_win_m9", std::nullopt);
    else if (missionId == 22)
        LogFirebase_PushLog("fba_win_22", std::nullopt);
    else if (missionId == 39)
        LogFirebase_PushLog("fba_win_m39", std::nullopt);
}

// Sends the general purchase event first and may then send a second one through
// LogFirebase_RealPurchase, with the same product, currency and revenue. Both read the revenue as
// the caller's text.
void TrackingManager::LogFirebase_Purchase(const std::string& sku, const std::string& localCurrency,
                                           const std::string& revenue)
{
    const KSystem* system = System();
    if (!system)
        return;
    LogFirebase_PushLog("fba_purchase", AnalyticsParams{{kLevel, Long(system->userData.level)},
                                                        {"fba_mission_id", Long(GetHighestMissionID(*system))},
                                                        {"fba_sku_name", sku},
                                                        {"fba_currency", localCurrency},
                                                        {"fba_revenue", revenue},
                                                        {"fba_playing_time", Long(system->playingTimeInMin)}});
    bool battlePass = false;
    // Comparing the std::string sku with a const char* compares the characters, so an entry counts
    // only if it matches the whole product id.
    for (const char* pass : s_battlePassSkuCollections)
        battlePass = battlePass || sku == pass;
    if (!battlePass) {
        for (const EventBundleIAPInfo& product : EventStatics::iapInfos)
            battlePass = battlePass || product.iap.find("kx.event.form4") != std::string::npos;
    }
    // Such a sale is reported twice, as "fba_purchase" and as "fba_event_purchase", so revenue
    // summed over both events would count it double.
    if (battlePass)
        LogFirebase_RealPurchase(sku, localCurrency, revenue);
}

// Adds the sale to the shared event context, so the purchase can be related to the running event
// and the battle-pass tier. It is public to other callers as a method of its own and therefore
// repeats the null check.
void TrackingManager::LogFirebase_RealPurchase(const std::string& sku, const std::string& localCurrency,
                                               const std::string& revenue)
{
    const KSystem* system = System();
    if (!system)
        return;
    AnalyticsParams p = EventContext(*system);
    p.insert(p.end(), {{"fba_sku_name", sku},
                       {"fba_currency", localCurrency},
                       {"fba_revenue", revenue},
                       {"fba_playing_time", Long(system->playingTimeInMin)}});
    LogFirebase_PushLog("fba_event_purchase", std::move(p));
}

// The diamonds are read at the moment of the call, so fba_diamond_remain reflects the price only
// if the caller has already deducted it. The same holds for the tier in the context.
void TrackingManager::LogFirebase_PurchaseTier(int32_t tierBuyNumber)
{
    const KSystem* system = System();
    if (!system)
        return;
    AnalyticsParams p = EventContext(*system);
    p.insert(p.end(), {{"fba_tier_buy_number", Long(tierBuyNumber)}, {"fba_diamond_remain", Long(system->Diamond())}});
    LogFirebase_PushLog("fba_purchase_tier", std::move(p));
}

// The user type is lower case here, "free" or "paid", while the ad reports send "Free" or "Paid";
// filters on the two must not be mixed.
void TrackingManager::LogFirebase_ClaimFreePass(int32_t tierClaimed)
{
    const KSystem* system = System();
    if (!system)
        return;
    AnalyticsParams p = EventContext(*system);
    p.insert(p.end(), {{"fba_tier_claim", Long(tierClaimed)}, {"fba_user_type", system->IsFreeUser() ? "free" : "paid"}});
    LogFirebase_PushLog("fba_claim_free_pass", std::move(p));
}

// Reports the same claim key as the free pass, so the event name separates the two tracks.
// fba_tier_claim is the tier being claimed, and fba_tier from the context is the player's own
// tier.
void TrackingManager::LogFirebase_ClaimBattlePass(int32_t tierClaimed)
{
    const KSystem* system = System();
    if (!system)
        return;
    AnalyticsParams p = EventContext(*system);
    p.emplace_back("fba_tier_claim", Long(tierClaimed));
    LogFirebase_PushLog("fba_claim_battle_pass", std::move(p));
}

// Sends claimAllRewardsCounter as it stands and doesn't raise it, so whether this claim is
// included depends on when the caller counts it.
void TrackingManager::LogFirebase_BattlePassCollectAll()
{
    const KSystem* system = System();
    if (!system)
        return;
    AnalyticsParams p = EventContext(*system);
    p.insert(p.end(), {{"fba_collect_all_number", Long(system->userData.claimAllRewardsCounter)},
                       {"fba_playing_time", Long(system->playingTimeInMin)}});
    LogFirebase_PushLog("fba_collect_all", std::move(p));
}

void TrackingManager::LogFirebase_BattlePassOpenNormalBox(const std::string& rewarTypeAndValue1,
                                                          const std::string& rewarTypeAndValue2,
                                                          const std::string& rewarTypeAndValue3)
{
    const KSystem* system = System();
    if (!system)
        return;
    AnalyticsParams p = EventContext(*system);
    // Position 3 lies after level, event name and mission, so the user type lands just before
    // fba_tier. The position is valid because EventContext returns four entries; with fewer than
    // three, begin() + 3 would pass the end.
    p.insert(p.begin() + 3, {"fba_user_type", system->IsFreeUser() ? "free" : "paid"});
    p.insert(p.end(), {{"fba_reward_name_1", rewarTypeAndValue1},
                       {"fba_reward_name_2", rewarTypeAndValue2},
                       {"fba_reward_name_3", rewarTypeAndValue3}});
    LogFirebase_PushLog("fba_open_normal_box", std::move(p));
}

// Sends six numbered rewards where the normal box has three, and no user type. The keys follow the
// argument order, so fba_reward_name_1 is the first argument.
void TrackingManager::LogFirebase_BattlePassOpenVipBox(const std::string& rewarTypeAndValue1,
                                                       const std::string& rewarTypeAndValue2,
                                                       const std::string& rewarTypeAndValue3,
                                                       const std::string& rewarTypeAndValue4,
                                                       const std::string& rewarTypeAndValue5,
                                                       const std::string& rewarTypeAndValue6)
{
    const KSystem* system = System();
    if (!system)
        return;
    AnalyticsParams p = EventContext(*system);
    p.insert(p.end(), {{"fba_reward_name_1", rewarTypeAndValue1},
                       {"fba_reward_name_2", rewarTypeAndValue2},
                       {"fba_reward_name_3", rewarTypeAndValue3},
                       {"fba_reward_name_4", rewarTypeAndValue4},
                       {"fba_reward_name_5", rewarTypeAndValue5},
                       {"fba_reward_name_6", rewarTypeAndValue6}});
    LogFirebase_PushLog("fba_open_vip_box", std::move(p));
}
