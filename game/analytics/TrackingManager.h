#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

struct InfoArmor;
struct UpgradeWeaponRecord;
enum class PriceType : int32_t;

// The analytics manager of the splash scene. Every sender is write-only: what it sends goes to
// AnalyticsLog (game/analytics/AnalyticsLog.h).
class TrackingManager : public engine::Component
{
public:
    void StartSceneLoading() { ++sceneLoadsStarted; }
    void EndSceneLoading() { ++sceneLoadsEnded; }
    void EnterGameTrigger() { ++enterGames; }
    void NewRegisterUser() {}
    void LogStartGameplay() {}
    void SetUserId(const std::string& id) { userId = id; }
    std::string userId;

    // --- dialogs: what the options, rank-up and feedback dialogs report
    void LogFBDeleteAccount(bool serverDeleted) { deletedAccounts.push_back(serverDeleted); }
    void LogFBReceiveGold(int gold, int source) { goldReceived.push_back({gold, source}); }
    void LogFBSurveySniper(const std::vector<int>& scores, const std::string& comment)
    {
        sniperSurveys.push_back({scores, comment});
    }
    void RecommendationFollowed(const std::string&, const std::string&, const std::string&) {}
    std::vector<bool> deletedAccounts;
    std::vector<std::pair<int, int>> goldReceived;
    std::vector<std::pair<std::vector<int>, std::string>> sniperSurveys;
    // --- end dialogs

    // --- profile reports: currencies, ammunition, armour, boosts and downloads
    // Where a "Receive gold" report says the gold came from; the report sends the member's name.
    enum class GoldReceivedSource : int32_t
    {
        CASINO,
        NORMAL_MISSION_WIN,
        NORMAL_MISSION_LOSE,
        ENDLESS_MISSION,
        DAILY_QUEST,
        DAILY_QUEST_BIGREWARDS,
        RANK_UP,
        PROMO_PACK,
        LOGIN_BONUS,
        FREE_GOLDS,
        INVITE_FRIENDS,
        LIKE_FACEBOOK,
        SHARE_FACEBOOK,
        ACHIEVEMENT,
        RECALL_USER,
        GIFT_CODE,
        WATCH_VIDEOS,
        DAILY_IAP_PACK,
        FIRST_PURCHASE_PACK,
        IAP,
        IAP_EVENT_PACK,
        SPECIAL_OFFERS,
    };
    static const char* GoldReceivedSourceName(GoldReceivedSource from);
    // Where event tokens came from.
    enum class TOKEN_RECEIVESOURCE : int32_t
    {
        BATTLE = 0,
        QUEST = 1,
        IAPSHOP = 2,
        GIFTCODE = 3,
    };
    // The game-analytics currency of a gain or a purchase (OTHER: given without a price) and the
    // place it happened, sent as the item id of currency sources.
    enum class GAVirtualCurrency : int32_t
    {
        GOLD = 0,
        CASH = 1,
        OTHER = 2,
    };
    enum class GAGameLocation : int32_t
    {
        NONE = 0,
        SHOP = 1,
        BATTLE = 2,
        DAILYGIFT = 3,
        WORLDMAP_ADS = 4,
        CASINO = 5,
        LOOTBOX = 6,
        QUEST = 7,
        DAILYQUEST = 8,
        EVENT = 9,
        GUNTRIAL = 10,
        FREEGOLD = 11,
        GIFTCODE = 12,
        ACHIEVEMENT = 13,
        OTHERS = 14,
    };
    static const char* GAGameLocationName(GAGameLocation location);
    static const char* GAVirtualCurrencyName(GAVirtualCurrency currency);
    static void LogGA_SourceGold(int32_t amount, GAGameLocation location);
    static void LogGA_SourceCash(int32_t amount, GAGameLocation location);
    static void LogGA_BuyItem(GAVirtualCurrency currency, int32_t currencyAmount, const std::string& itemName,
                              int32_t itemAmount, GAGameLocation location);
    // What the last spin of each casino wheel cost (by TGItemPanel: cash 0, gold 1, consumable 2).
    enum class SpinningCost : int32_t
    {
        FREE = 0,
        GOLD = 1,
        VIDEO = 2,
    };
    static inline SpinningCost spinningCosts[3] = {SpinningCost::FREE, SpinningCost::FREE, SpinningCost::FREE};
    static void StartSpining(int32_t spinningSlot, SpinningCost spinningCost);
    // A money equivalent of virtual items for the ad reports: amount × 1000 / divValue.
    static double convertVirtualItemToRealMoney(double amount, double divValue);
    // A watched video's reward ("Game Ads"): the estimate is forceConvertedValue when it is not -1,
    // else realAmount × 1000 / divValue.
    static void TrackingAds(const std::string& format, const std::string& feature, const std::string& placement,
                            const std::string& reward, double realAmount, double divValue,
                            const std::string& adProvider, double forceConvertedValue);
    // The ad reports: an interstitial asked for (its trigger), an ad viewed (where, and its kind),
    // and the world map's video offer shown, tapped and put off for the day.
    static void LogFBTrackingInterstitialAds(const std::string& triggerType);
    static void LogFirebase_AdsView(const std::string& location, const std::string& adType);
    static void LogFBWMVideoOfferShowing();
    static void LogFBWMVideoOfferClicked();
    static void LogFBWMVideoOfferIgnored();
    // Challenge mode: a battle's start (free turns left, -1 without turns; challenge battles started
    // today, this one included; pieces of the gun's skin 1), a battle's end ("Won", "Lose",
    // "Cancelled") and a challenge gun whose skin is complete.
    static void LogFBChallengeModeStartBattle(const std::string& battleDifficulty, const std::string& whatGunBattle,
                                              int32_t freeTurnRemain, int32_t playedCounterPerDay,
                                              int32_t curGunPieces);
    static void LogFBChallengeModeEndBattle(const std::string& battleDifficulty, const std::string& whatGunBattle,
                                            const std::string& battleResult, int32_t battleId);
    static void LogFBChallengeModeClaimGun(const std::string& whatNameOfGun);
    // A claimed reward row of the Frankenstein event's score ladder, with the player's score.
    static void LogFBEventHalloweenFrankensteinClaimReward(int32_t recordID);
    // Event tokens received from a battle, a quest, the shop or a gift code.
    static void LogFBWeeklyEventReceiveTokens(int32_t tokenAmount, TOKEN_RECEIVESOURCE source);
    // A crossbow bullseye shot at a target ring of that colour.
    static void LogFBLazyEventBulleyesShotTarget(const std::string& eventName, int32_t eventCode, int32_t eventForm,
                                                 int32_t minigameId, const std::string& colorOfTarget);
    // The gun-trial screen's tickets, sent with the bullseye report.
    static inline int32_t currentMiniEventTicket = 0;
    // The tutorial's steps and its ends.
    static void LogFirebase_TutorialBegin();
    static void LogFirebase_TutorialComplete();
    static void LogFirebase_TutorialSkip();
    // The gold-spend event; the caller's success flag (KSystem::isSpentGoldSuccess) is cleared
    // once reported, so a later failed spend cannot pass for this one.
    static void SpentGold(const std::string& spentGroup, const std::string& spentName, int32_t spentValue);
    // The analytics platform's earn and spend events ("GOLD" or "CASH"); a spend passes its
    // negative value. Skipped while the platform's app handle is not held (KSystem::fibaseInst).
    static void LogFirebase_ReceiveVirtualCurrency(const std::string& type, int32_t value);
    static void LogFirebase_SpendVirtualCurrency(const std::string& type, int32_t value);
    static void LogFirebase_PressBuyGoldWhenShopGun(const std::string& gunName);
    // A battle-pass box opened: its first three (normal box) or six (VIP box) rewards, each as
    // the kind's name and the amount ("GOLD;80").
    static void LogFirebase_BattlePassOpenNormalBox(const std::string& rewarTypeAndValue1,
                                                    const std::string& rewarTypeAndValue2,
                                                    const std::string& rewarTypeAndValue3);
    static void
    LogFirebase_BattlePassOpenVipBox(const std::string& rewarTypeAndValue1, const std::string& rewarTypeAndValue2,
                                     const std::string& rewarTypeAndValue3, const std::string& rewarTypeAndValue4,
                                     const std::string& rewarTypeAndValue5, const std::string& rewarTypeAndValue6);
    // The shop's gun screen notes the gun it suggested gold for; failed gold spends count it.
    static inline std::string suggestGoldPackFromShopGunName;
    static inline int32_t suggestGoldPackCounter = 0;
    // Running totals of bullets bought and purchases, by gun id.
    static void AmmoPurchased(const UpgradeWeaponRecord& record, int32_t clipSize);
    static inline std::map<int32_t, int32_t> bulletsBought, ammoPurchases;
    static void ArmorUpgraded(const InfoArmor& armor, int32_t price, PriceType priceType);
    static void ArmorRepaired(int32_t oldDurability, const InfoArmor& armor, int32_t price, PriceType priceType);
    // The boost-monitor event; the user is the games-service id when set, else the device id.
    static void BoostItemMonitor(const std::string& action, const std::string& boostname, const std::string& reason);
    static void LogFBBoostItemProblem(const std::string& text);
    // The start of a content download, once per name.
    static void LogFBGameTimeBeginDownloadCDN(const std::string& objDownloadName);
    static inline std::map<std::string, int64_t> downloadStartTimes;
    // Its end: "DownloadCDNDone" or "DownloadCDNFailed" with the seconds since the start.
    static void LogFBGameTimeEndDownloadCDN(const std::string& objDownloadName, bool success);
    // The social-analytics "Receive gold" event with the player's level and the source's name.
    static void LogFBReceiveGold(GoldReceivedSource from, int32_t value);
    // The social-analytics stop event of a quit (FBEvent::STOP_EVENT).
    static void SendStopEvent();
    // --- end profile reports

    // --- battle: revives and the lost battle (TrackingBattle.cpp)
    enum class BattleResult : int32_t
    {
        WIN = 0,
        LOST = 1,
    };
    static void ReviveIncrease();
    static void RevivePurchased();
    static void EndMission(BattleResult result);
    // How an endless battle went on ("PayGolds", "WatchVideoAds"), at which wave, after how many.
    static void LogFBEndlessReborn(const std::string& how, int32_t wave, int32_t rebornCount);
    static void LogGA_LoseBattle(const std::string& mapName, int32_t battleId);
    static void LogFBEndGuntrialBattle(int32_t result, int32_t battleId, const std::string& gunPicture);
    // The running battle is a gun trial.
    static bool isMissionGunTrain();
    // --- end battle

    // --- weapon shop: gun unlocks, purchases and upgrades
    enum class WeaponAction : int32_t
    {
        UNLOCK = 0,
        BUY = 1,
        UPGRADE = 2,
    };
    enum class PurchaseResult : int32_t
    {
        SUCCEEDED = 0,
        FAILED = 1,
        CANCELLED = 2,
    };
    // The currency of a gun purchase for the resource-sink event.
    enum class GACurrency : int32_t
    {
        GOLD = 0,
        CASH = 1,
        OTHER = 2,
    };
    static void StartBuyWeapon(WeaponAction action, int32_t gunId, int32_t level, int32_t price, PriceType priceType,
                               bool onSale);
    static void EndBuyWeapon(WeaponAction action, PurchaseResult result, int32_t gunId, int32_t level, int32_t price,
                             PriceType priceType, bool onSale);
    static void LogFBUpgradeGun(const std::string& gunName, int32_t price, int32_t level);
    static void LogFBBuyGun(const std::string& gunName, const std::string& boughtFrom, const std::string& boughtBy,
                            int32_t price, bool trialGun);
    static void LogFBBuyGuntrial(const std::string& gunName, int32_t goldPrice, int32_t minutesLeft);
    static void LogGA_BuyGun(GACurrency currency, int32_t amount, const std::string& gunPicture, int32_t skinIndex);
    // A skin bought for gold: its name (gun picture name "_" skin), the price, where ("ShopSkin",
    // "SkinCollection") and the kind ("GUN-SKIN").
    static void LogFBSellingSkin(const std::string& skinName, int32_t goldPrice, const std::string& place,
                                 const std::string& skinType);
    // --- end weapon shop
    // --- quests, daily tasks and achievements
    // The quest reports of the quest-reward record: the services keep none, so they send nothing.
    static void QuestReceived(int32_t questId) { (void)questId; }
    static void QuestCompleted(int32_t questId, bool isSkipped, int32_t cost, PriceType priceType)
    {
        (void)questId;
        (void)isSkipped;
        (void)cost;
        (void)priceType;
    }
    static void RankUp() {}
    static void AchievementCompleted() {}
    static void AchievementRewarded() {}
    // The standard level-up event with the new rank.
    static void LogFirebase_LevelUp(int32_t rank);
    // A tap that opens the quest screen: "QuestArea", "EventArea", "Notification", "Recommend".
    static void LogFBUIQuestClick(const std::string& location, bool isMainQuest);
    static void LogFBDailyQuestComplete(int32_t questType, int32_t cash, int32_t gold, int32_t finished);
    static void LogFBDailyQuestGetBigReward(int32_t gold, int32_t finished);
    static void LogFirebase_UnlockAchievement(const std::string& title);
    // --- end quests

    int sceneLoadsStarted = 0;
    int sceneLoadsEnded = 0;
    int enterGames = 0;
};

// Attribution events.
class AppsflyerEventTracking
{
public:
    static void TrackEventEnterGame(int32_t level);
    static void TrackEventLoginFB();
    static void TrackEventRatingGame(int32_t star, int32_t maxstar);
    static void TrackEventPressBuyGoldWhenShopGun(const std::string& gunName);
    static void TrackEventStartTutorial(int32_t step);
    static void TrackEventCompleteTutorial(int32_t step);
    static void TrackEventBuyGun(const std::string& gunName, int32_t price, PriceType priceType,
                                 const std::string& position, const std::string& pack, bool onSale);
    // "af_level_achieved" with the new rank.
    static void TrackEventRankUp(int32_t rank);
    // A watched video: where it was shown and the network that served it (a MEDIATION_SERVICE
    // value); the network's own watched event, which an unknown network does not have.
    static void TrackEventWatchVideoAds(const std::string& locationShowAds, int32_t channelAds);
    static void TrackEventAdsWatched(int32_t network);
};

struct FBEvent
{
    static constexpr const char* STOP_EVENT = "Stop game";
    static constexpr const char* EVENT_CHALLENGE_START_BATTLE = "Challenge Battle Start";
    static constexpr const char* EVENT_CHALLENGE_END_BATTLE = "Challenge Battle End";
    static constexpr const char* EVENT_CHALLENGE_CLAIM_GUN = "Challenge Claim Guns";
    static constexpr const char* EVENT_FRANK_CLAIM_REWARD = "Event Frankenstein Claim Rewards";
    static constexpr const char* LAZY_EVENT_RECEIVE_TOKENS = "LazyEvent ReceiveTokens";
    static constexpr const char* LAZY_EVENT_SHOT_TARGET = "LazyEvent ShotTarget";
    static constexpr const char* GAME_ADS = "Game Ads";
    static constexpr const char* INTERSTITIAL_ADS = "Interstitial Ads";
    static constexpr const char* EVENT_WM_VIDEO_SHOWING = "WMVideoOffer_Showing";
    static constexpr const char* EVENT_WM_VIDEO_CLICKED = "WMVideoOffer_Clicked";
    static constexpr const char* EVENT_WM_VIDEO_IGNORED = "WMVideoOffer_Ignored";
};
