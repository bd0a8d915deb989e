// The economy, ad, challenge, event-token and tutorial reports. Like every sender, each writes
// what it would send to AnalyticsLog.
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

std::string N(int64_t value)
{
    return std::to_string(value);
}

std::string D(double value)
{
    std::string text = std::to_string(value);
    // "100.000000" reads as "100", "0.500000" as "0.5".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

// The player's attributes sent with the social-network events of the challenge mode.
Params UserGroup()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return {};
    return Params{{"UserRank", N(system->userData.level)},
                  {"UserGolds", N(system->userData.payMoney)},
                  {"UserCash", N(system->userData.gameMoney)}};
}

} // namespace

const char* TrackingManager::GoldReceivedSourceName(GoldReceivedSource from)
{
    static constexpr const char* kNames[] = {
        "CASINO",
        "NORMAL_MISSION_WIN",
        "NORMAL_MISSION_LOSE",
        "ENDLESS_MISSION",
        "DAILY_QUEST",
        "DAILY_QUEST_BIGREWARDS",
        "RANK_UP",
        "PROMO_PACK",
        "LOGIN_BONUS",
        "FREE_GOLDS",
        "INVITE_FRIENDS",
        "LIKE_FACEBOOK",
        "SHARE_FACEBOOK",
        "ACHIEVEMENT",
        "RECALL_USER",
        "GIFT_CODE",
        "WATCH_VIDEOS",
        "DAILY_IAP_PACK",
        "FIRST_PURCHASE_PACK",
        "IAP",
        "IAP_EVENT_PACK",
        "SPECIAL_OFFERS",
    };
    const auto index = static_cast<size_t>(from);
    return index < std::size(kNames) ? kNames[index] : "";
}

const char* TrackingManager::GAGameLocationName(GAGameLocation location)
{
    static constexpr const char* kNames[] = {"NONE",     "SHOP",     "BATTLE",   "DAILYGIFT",   "WORLDMAP_ADS",
                                             "CASINO",   "LOOTBOX",  "QUEST",    "DAILYQUEST",  "EVENT",
                                             "GUNTRIAL", "FREEGOLD", "GIFTCODE", "ACHIEVEMENT", "OTHERS"};
    const auto index = static_cast<size_t>(location);
    return index < std::size(kNames) ? kNames[index] : "NONE";
}

const char* TrackingManager::GAVirtualCurrencyName(GAVirtualCurrency currency)
{
    switch (currency) {
    case GAVirtualCurrency::GOLD:
        return "GOLD";
    case GAVirtualCurrency::CASH:
        return "CASH";
    case GAVirtualCurrency::OTHER:
        break;
    }
    return "OTHER";
}

void TrackingManager::LogGA_SourceGold(int32_t amount, GAGameLocation location)
{
    AnalyticsLog::Send("analytics", "ResourceSource",
                       Params{{"currency", "GOLD"},
                              {"amount", N(amount)},
                              {"itemType", "GOLD"},
                              {"itemId", GAGameLocationName(location)}});
}

void TrackingManager::LogGA_SourceCash(int32_t amount, GAGameLocation location)
{
    AnalyticsLog::Send("analytics", "ResourceSource",
                       Params{{"currency", "CASH"},
                              {"amount", N(amount)},
                              {"itemType", "CASH"},
                              {"itemId", GAGameLocationName(location)}});
}

void TrackingManager::LogGA_BuyItem(GAVirtualCurrency currency, int32_t currencyAmount, const std::string& itemName,
                                    int32_t itemAmount, GAGameLocation location)
{
    AnalyticsLog::Send("analytics", "BuyItem",
                       Params{{"currency", GAVirtualCurrencyName(currency)},
                              {"currencyAmount", N(currencyAmount)},
                              {"item", itemName},
                              {"itemAmount", N(itemAmount)},
                              {"location", GAGameLocationName(location)}});
}

void TrackingManager::StartSpining(int32_t spinningSlot, SpinningCost spinningCost)
{
    if (spinningSlot >= 0 && spinningSlot < static_cast<int32_t>(std::size(spinningCosts)))
        spinningCosts[spinningSlot] = spinningCost;
}

double TrackingManager::convertVirtualItemToRealMoney(double amount, double divValue)
{
    return amount * 1000.0 / divValue;
}

void TrackingManager::TrackingAds(const std::string& format, const std::string& feature, const std::string& placement,
                                  const std::string& reward, double realAmount, double divValue,
                                  const std::string& adProvider, double forceConvertedValue)
{
    const double estimate =
        forceConvertedValue != -1.0 ? forceConvertedValue : convertVirtualItemToRealMoney(realAmount, divValue);
    const KSystem* system = KSystem::instance();
    AnalyticsLog::Send("social", FBEvent::GAME_ADS,
                       Params{{"UserLevel", N(system ? system->userData.level : 0)},
                              {"Format", format},
                              {"VideoAdsWathecCounter", N(system ? system->adsWatchedCounter : 0)},
                              {"Features", feature},
                              {"Placement", placement},
                              {"Reward", reward},
                              {"EstValue", D(estimate)},
                              {"Provider", adProvider}});
}

void TrackingManager::LogFBChallengeModeStartBattle(const std::string& battleDifficulty,
                                                    const std::string& whatGunBattle, int32_t freeTurnRemain,
                                                    int32_t playedCounterPerDay, int32_t curGunPieces)
{
    Params params = UserGroup();
    params.insert(params.end(), {{"challengeDifficulty", battleDifficulty},
                                 {"challengeGun", whatGunBattle},
                                 {"freeTurnRemain", N(freeTurnRemain)},
                                 {"playedCounterPerDay", N(playedCounterPerDay)},
                                 {"curGunPieces", N(curGunPieces)}});
    AnalyticsLog::Send("social", FBEvent::EVENT_CHALLENGE_START_BATTLE, std::move(params));
}

void TrackingManager::LogFBChallengeModeEndBattle(const std::string& battleDifficulty, const std::string& whatGunBattle,
                                                  const std::string& battleResult, int32_t battleId)
{
    Params params = UserGroup();
    params.insert(params.end(), {{"challengeDifficulty", battleDifficulty},
                                 {"challengeGun", whatGunBattle},
                                 {"battleResult", battleResult},
                                 {"battleId", N(battleId)}});
    AnalyticsLog::Send("social", FBEvent::EVENT_CHALLENGE_END_BATTLE, std::move(params));
}

void TrackingManager::LogFBChallengeModeClaimGun(const std::string& whatNameOfGun)
{
    Params params = UserGroup();
    params.emplace_back("GunClaimed", whatNameOfGun);
    AnalyticsLog::Send("social", FBEvent::EVENT_CHALLENGE_CLAIM_GUN, std::move(params));
}

void TrackingManager::LogFBEventHalloweenFrankensteinClaimReward(int32_t recordID)
{
    Params params = UserGroup();
    const KSystem* system = KSystem::instance();
    params.insert(params.end(), {{"RecordRewardId", N(recordID)},
                                 {"UserFrankScore", N(system ? system->userData.lazyEventFrankensteinScore : 0)}});
    AnalyticsLog::Send("social", FBEvent::EVENT_FRANK_CLAIM_REWARD, std::move(params));
}

void TrackingManager::LogFBWeeklyEventReceiveTokens(int32_t tokenAmount, TOKEN_RECEIVESOURCE source)
{
    static constexpr const char* kSources[] = {"BATTLE", "QUEST", "IAPSHOP", "GIFTCODE"};
    const auto index = static_cast<size_t>(source);
    AnalyticsLog::Send("social", FBEvent::LAZY_EVENT_RECEIVE_TOKENS,
                       Params{{"EventType", "Weekly"},
                              {"EventName", EventStatics::currentEventCodeName},
                              {"EventCode", N(EventStatics::currentEventCodeNumer)},
                              {"TokenReceived", N(tokenAmount)},
                              {"ReceiveSource", index < std::size(kSources) ? kSources[index] : ""}});
}

void TrackingManager::LogFBLazyEventBulleyesShotTarget(const std::string& eventName, int32_t eventCode,
                                                       int32_t eventForm, int32_t minigameId,
                                                       const std::string& colorOfTarget)
{
    Params params = UserGroup();
    params.insert(params.end(), {{"EventName", eventName},
                                 {"EventCode", N(eventCode)},
                                 {"EventForm", N(eventForm)},
                                 {"MinigameId", N(minigameId)},
                                 {"ColorOfTargetCircle", colorOfTarget},
                                 {"CurrentTicket", N(currentMiniEventTicket)}});
    AnalyticsLog::Send("social", FBEvent::LAZY_EVENT_SHOT_TARGET, std::move(params));
}

void TrackingManager::LogFirebase_TutorialBegin()
{
    AnalyticsLog::Send("analytics", "tutorial_begin");
}

void TrackingManager::LogFirebase_TutorialComplete()
{
    AnalyticsLog::Send("analytics", "tutorial_complete");
}

void TrackingManager::LogFirebase_TutorialSkip()
{
    // The analytics platform has no skip event: a skipped tutorial reports nothing here.
}

void AppsflyerEventTracking::TrackEventStartTutorial(int32_t step)
{
    AnalyticsLog::Send("attribution", "kx_start_tutorial", Params{{"af_success", "true"}, {"af_content_id", N(step)}});
}

void AppsflyerEventTracking::TrackEventCompleteTutorial(int32_t step)
{
    AnalyticsLog::Send("attribution", "af_tutorial_completion",
                       Params{{"af_success", "true"}, {"af_content_id", N(step)}});
}
