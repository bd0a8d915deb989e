/*
 * Takes reports about battles, purchases, ads, shops and timed events from game code through
 * static calls, and declares the state and the names behind them. Timer and counter calls write
 * fields of the object that Hub() returns, so a start call has to come before code that reads the
 * time it leaves, and StartMission has to come before the battle whose records it empties. Enum
 * values become report text through the Name overloads, which rely on the enum numbers.
 * Attribution events go through a separate class, whose senders share one value list and so must
 * use it in turn.
 */
#pragma once

// The analytics hub: one component beside KSystem in the splash scene (KSystem::trackingManager).
// It keeps the little state the reports need (the analytics user id, the session id, activity
// start times, per-battle counters) and its senders turn each report into a named event for one
// of the services: social-network app events (FBEvent names), app-analytics events (through
// LogFirebase_PushLog, only while KSystem::fibaseInst is held), game-analytics events (LogGA_)
// and, through AppsflyerEventTracking, attribution events. Every event goes to AnalyticsLog.
//
// The senders are class operations: they reach the hub's state through Hub(), the splash scene's
// hub (a stand-alone one where no start-up scene was built). They never fail toward the caller,
// keep nothing but the counters named here, and send once.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/analytics/AnalyticsValue.h"
#include "game/analytics/FBEvent.h"
#include "game/core/GameState.h"
#include "game/core/SceneID.h"
#include "game/data/ConfigGiftReward.h"
#include "game/ui/PriceType.h"

// A declaration is enough for a type used here by reference or pointer, as InfoArmor and
// PackConfig are. A source file that reads their fields has to include the header that defines
// them.
struct InfoArmor;
struct UpgradeWeaponRecord;
struct PackConfig;
struct QuestRecord;
struct AchievementRecord;
enum class PriceType : int32_t;
// The fixed underlying type makes the enum complete without its members, so BoostItemEquiped can
// take it by value. It must match the type in the full definition, or the build fails.
enum class BoostItems : int32_t;

// A stopwatch kept with the hub: seconds since start-up on the real-time clock.
struct DurationEvent
{
    // In seconds, unlike msDuration. Pausing and resuming both move it, so it marks the start of
    // the current span and not of the whole measurement.
    float startTime = 0.0f;
    // The sum of the spans closed by a pause or an end, in milliseconds. Time still running is not
    // in it, so read it after one of those calls.
    float msDuration = 0.0f;
    // The order is start, then pause and resume in pairs as needed, then end. A pause needs its
    // resume before the end, or the paused time is counted too.
    void StartTracking();
    void EndTracking();
    void PauseTracking();
    void ResumeTracking();
};

// The state lives in an object so that the splash scene can own it, while the reporting methods
// are static so that callers need no pointer. A static method here has no object of its own and
// must go through Hub() to reach a field such as userId.
class TrackingManager : public engine::Component
{
public:
    // The number is the index of the text in the matching Name overload, so a new member needs its
    // string at the same place in that table. The same rule holds for the other enums that have a
    // Name overload.
    enum class PurchaseResult : int32_t { SUCCEEDED = 0, FAILED = 1, CANCELLED = 2 };
    // Has no Name overload, so its members have no report text here. StartIAPSession takes one but
    // does not keep it.
    enum class PaymentStore : int32_t
    {
        GOOGLE_PLAY = 0,
        APPLE_APP_STORE = 1,
        WINDOWS_PHONE_STORE = 2,
        KOREA_T_STORE = 3,
        KOREA_N_STORE = 4,
    };
    // Has no Name overload. StartBuyWeapon notes the same start time whichever action it is given.
    enum class WeaponAction : int32_t { UNLOCK = 0, BUY = 1, UPGRADE = 2 };
    enum class BattleResult : int32_t { WON = 0, LOST = 1, CANCELLED = 2 };
    // Kept per slot in spinningCosts. FREE is zero, so an element without an initialiser would
    // also read as FREE.
    enum class SpinningCost : int32_t { FREE = 0, GOLD = 1, VIDEO = 2 };
    enum class UserAction : int32_t { SPENT_GOLD = 0, REAL_PURCHASE = 1 };
    // The numbers are implicit and run from CASINO at 0 to SPECIAL_OFFERS at 21. Adding at the end
    // leaves the existing numbers alone; adding in the middle shifts the later ones, and the name
    // table has to shift with them.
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
    // The online and offline outcomes stand in the same order, three apart: ONLINE_CANCEL is 2 and
    // OFFLINE_CANCEL is 5. Keep that order in the name table as well.
    enum class PaymentStatus : int32_t
    {
        ONLINE_SUCCESS = 0,
        ONLINE_ERROR = 1,
        ONLINE_CANCEL = 2,
        OFFLINE_SUCCESS = 3,
        OFFLINE_ERROR = 4,
        OFFLINE_CANCEL = 5,
    };
    // Goes with a PaymentStatus in LogFBPaymentStatus. NO_ERROR is a member with its own text, so
    // a payment without an error still has a value to pass.
    enum class PaymentError : int32_t
    {
        NO_ERROR = 0,
        ERROR_GOOGLE_TIMEOUT = 1,
        ERROR_PAYLOAD_TIMEOUT = 2,
        ERROR_VERIFY_TIMEOUT = 3,
        ERROR_OTHERS = 4,
    };
    enum class TOKEN_RECEIVESOURCE : int32_t { BATTLE = 0, QUEST = 1, IAPSHOP = 2, GIFTCODE = 3 };
    // TOTAL equals the number of bundles before it, which is four. It also has a string in the
    // name table, so a new bundle goes before TOTAL in both places and moves TOTAL to 5.
    enum class OBJ_CDN_DOWNLOADNAME : int32_t
    {
        EVENT_BUNDLE = 0,
        SNIPER_BUNDLE = 1,
        ENDLESS_BUNDLE = 2,
        MONKEY_EVENT_BUNDLE = 3,
        TOTAL = 4,
    };
    enum class GAVirtualCurrency : int32_t { GOLD = 0, CASH = 1, OTHER = 2 };
    using GACurrency = GAVirtualCurrency;
    // With a single member, Name gives "SHOP" for 0 and an empty string for other numbers.
    enum class GACartType : int32_t { SHOP = 0 };
    // The values run from 0 to 10 and match eleven strings in the name table. LogGA_Purchase takes
    // this type, so a purchase has to be sorted into one of these kinds by the caller.
    enum class GAItemType : int32_t
    {
        GOLDPACK = 0,
        CASHPACK = 1,
        SKINPACK = 2,
        GUN_PIECE = 3,
        BOOSTER = 4,
        PROMOPACK = 5,
        EVENT_TOKEN = 6,
        EVENT_POINT = 7,
        EVENT_TICKET = 8,
        EVENT_GLOVES = 9,
        EVENT_SUPPORT = 10,
    };
    enum class GAResoureType : int32_t { GUN = 0, ITEM = 1, BOOST = 2 };
    // NONE is a member whose text is "NONE"; an empty string from Name means instead that the
    // number lies outside 0 to 14.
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

    // The member names the reports send.
    static const char* Name(PurchaseResult v);
    // The overload is chosen by the enum type, so equal numbers give different texts: 0 is "WON"
    // for a BattleResult and "SUCCEEDED" for a PurchaseResult. A plain integer has to be cast to
    // the right enum first.
    static const char* Name(BattleResult v);
    static const char* Name(UserAction v);
    static const char* Name(GoldReceivedSource v);
    static const char* Name(PaymentStatus v);
    static const char* Name(PaymentError v);
    static const char* Name(TOKEN_RECEIVESOURCE v);
    static const char* Name(OBJ_CDN_DOWNLOADNAME v);
    static const char* Name(GAVirtualCurrency v);
    static const char* Name(GACartType v);
    static const char* Name(GAItemType v);
    static const char* Name(GAGameLocation v);
    // Gives the same text as Name, with the enum spelled out in the method's name:
    // GoldReceivedSource::IAP, number 19, gives "IAP". The two methods below do the same for their
    // own types, so a changed table reaches them without an edit here.
    static const char* GoldReceivedSourceName(GoldReceivedSource v) { return Name(v); }
    static const char* GAGameLocationName(GAGameLocation v) { return Name(v); }
    static const char* GAVirtualCurrencyName(GAVirtualCurrency v) { return Name(v); }

    // --- the hub's fields
    std::string userId;
    // Becomes true in OnCreated, after sessionId has been filled.
    bool isSessionStarted = false;
    // Empty until OnCreated runs, then 32 hexadecimal digits. The same text is handed to
    // AnalyticsLog there, so changing this field alone would leave the log with the former id.
    std::string sessionId;
    bool isGunTrainMission = false;
    // The real-time clock in seconds at the latest StartSceneLoading. Zero before the first call,
    // which a reader can't tell from a load begun at start-up.
    float sceneLoadingTime = 0.0f;
    // The game state as it was when loading began, so it has to be noted before the state moves on
    // to the new scene.
    GameState oldState = GameState::GAME_STATE_NONE;
    // Map is the starting value, so it can mean either that scene or that no load has been noted
    // yet.
    SceneID loadingScene = SceneID::Map;
    // Made by the same generator as sessionId but replaced at each StartIAPSession, so it tells
    // one purchase attempt from the next within a session.
    std::string iapSessionId;
    // Holds one start time, not one per step: StartTutorial ignores the step number and overwrites
    // this field. The weapon and item times below work the same way, so a second start replaces
    // the first.
    float tutorialTime = 0.0f;
    float buyWeaponTime = 0.0f;
    float buyItemTime = 0.0f;
    // Total of the clip sizes bought, under the weapon's idItem. AmmoPurchased writes this map and
    // the next together and StartMission clears both, so they hold the same keys as long as other
    // code leaves them alone.
    std::map<int32_t, int32_t> ammountsOfPurchasedAmmo;
    // Counts purchases, not rounds. Dividing the total above by this count gives the average size:
    // 60 rounds in 2 purchases is 30.
    std::map<int32_t, int32_t> timesOfPurchasingAmmo;
    int32_t timesOfUsingGrenade = 0;
    int32_t timesOfUsingAidKit = 0;
    // Survives StartMission, unlike the grenade and aid-kit counts. Code that wants a count per
    // battle has to call ResetTrackingVariable between battles.
    int32_t timesOfRevive = 0;
    // Grows by one record per GiftReceived, in the order of the calls and with repeats kept, until
    // StartMission empties it.
    std::vector<ConfigGiftRewardRecord> receivedGifts;
    // Indexed by spinning slot, 0 to 2. StartSpining checks against size(), so a longer array
    // widens the accepted range without a change there.
    std::array<SpinningCost, 3> spinningCosts{SpinningCost::FREE, SpinningCost::FREE, SpinningCost::FREE};
    static constexpr const char* USER_BUY_SPECIAL_PACK = "BuyTrackingPack";
    // The weapon shop names the gun it lacked gold for; the central object's gold spending counts
    // the failed payments (AddPayMoney, game/profile/Currencies.h).
    static inline std::string suggestGoldPackFromShopGunName;
    // Class-wide and not part of a hub, so it is the same counter whichever hub Hub() returns, and
    // StartMission and ResetTrackingVariable leave it as it is. The inline keyword gives the whole
    // program one copy without a definition in a source file.
    static inline int32_t suggestGoldPackCounter = 0;
    // The size is written out, so a fourth id needs the 3 changed or the build fails. Removing an
    // id without lowering the size would leave a null pointer at the end.
    static constexpr std::array<const char*, 3> s_battlePassSkuCollections = {
        "kx.event.form4.diamond", "kx.event.form4.diamondbig", "kx.event.form4.diamondroyale"};
    float timeStartToDownload = 0.0f;
    // Holds one time per key, so downloads under different names can overlap without overwriting
    // each other's start.
    std::map<std::string, float> timeStartDownloadCDNs;
    // A single stopwatch for the whole hub, so two activities can't be measured with it at once: a
    // second StartTracking discards the first one's time.
    DurationEvent duration;

    // The splash scene's hub; a stand-alone one where none was built (tools, small tests).
    static TrackingManager& Hub();

    // --- life cycle
    void OnCreated() override;
    // Runs through the component's life cycle. Hub() calls OnCreated by hand for the stand-alone
    // hub but not this method, so Hub() does not start the game-analytics service there.
    void OnFirstFrame() override;
    // Empty, so quitting sends nothing from here. The stop event is a separate call,
    // SendStopEvent.
    void OnAppQuit() override {}

    // --- user id, ids and the time stamp
    static void SetUserId(const std::string& id);
    // Returns a copy, so changing the result does not change the hub. After OnCreated it gives
    // "Unknown_User" until another id is set.
    static std::string GetUserId();
    // 32 lower-case hexadecimal digits of a random 128-bit identifier.
    static std::string NewSessionId();
    // Reads isGunTrainMission from the current hub, which is false until some code sets that
    // field.
    static bool isMissionGunTrain();
    // Tells which clock a stamp from GetNow follows. The answer can change during a run, so ask
    // for it together with the stamp it describes.
    static bool IsTimeFromServer();
    // "yyyy/MM/dd HH:mm:ss" of the server clock when the server gave its time, else of the local
    // clock (analytics::Now).
    static std::string GetNow();

    // --- timers and records (none sends an event)
    static void StartSceneLoading();
    // Has an empty body, so it neither stops a clock nor clears sceneLoadingTime, which keeps the
    // start of the latest load. The other End methods in this group are empty too.
    static void EndSceneLoading();
    // Uses neither argument; the new id is its whole effect. A second call before the first
    // purchase ends replaces the id that the first one was given.
    static void StartIAPSession(const std::string& item, PaymentStore store);
    static void StartTutorial(int32_t step);
    static void EndTutorial(int32_t step);
    static void StartBuyWeapon(WeaponAction action, int32_t weaponID, int32_t curLevel, int32_t price,
                               PriceType priceType, bool isSaleOff);
    static void EndBuyWeapon(WeaponAction action, PurchaseResult result, int32_t weaponID, int32_t curLevel,
                             int32_t price, PriceType priceType, bool isSaleOff);
    static void StartBuyItem(int32_t itemID, int32_t amount, int32_t price, PriceType priceType);
    static void EndBuyItem(PurchaseResult result, int32_t itemID, const std::string& itemName, int32_t amount,
                           int32_t price, PriceType priceType);
    // Has to be called at the time of the spin, since the hub keeps the latest cost per slot and
    // no history.
    static void StartSpining(int32_t spinningSlot, SpinningCost spinningCost);
    // Needs the full UpgradeWeaponRecord, because it reads idItem as the key. clipSize is added as
    // given, so a negative number would lower the total.
    static void AmmoPurchased(const UpgradeWeaponRecord& curWeaponConfig, int32_t clipSize);
    static void GrenadeUsed();
    static void AidKitUsed();
    static void ReviveIncrease();
    // Resets revives as well as grenades and aid kits, which makes it different from StartMission
    // and not a part of it. Neither method calls the other.
    static void ResetTrackingVariable();
    static void GiftReceived(const ConfigGiftRewardRecord& randomReward);
    // Empties the previous battle's records, so whatever reports them has to run first. Called in
    // mid-battle, it would drop what has been counted so far.
    static void StartMission();
    static void BoostItemEquiped(BoostItems boostItems);
    static void RevivePurchased();

    // --- battles, gun trials, endless battles and daily tasks (TrackingBattle.cpp)
    static void LogStartBattle();
    static void LogStartGameplay();
    // Takes the result as an enum with three outcomes, so a cancelled battle can be told from a
    // lost one.
    static void EndMission(BattleResult result);
    // The userId parameter hides the hub's field of the same name inside this method. battleStatus
    // is free text and not a BattleResult, so the compiler can't check its spelling.
    static void LogEndBattle(const std::string& battleStatus, const std::string& userId, int32_t battleId,
                             int32_t battleDiff);
    static void LogFBEnterGuntrialBattle(int32_t battleID, const std::string& gunName);
    static void LogFBEndGuntrialBattle(BattleResult result, int32_t battleID, const std::string& gunName);
    static void LogFBBuyGuntrial(const std::string& gunName, int32_t goldPrice, int32_t minuteRemainSaleoff);
    static void LogFBStartMissionEndless(int32_t playPerDay, bool hasBoostNoReload, bool hasNoLitmitBullet);
    static void LogFBEndlessReborn(const std::string& rebornBy, int32_t currentWave, int32_t rebornCounterPerMatch);
    static void LogFBProgressMissionEndless(int32_t crtWave);
    static void LogFBMissionEndlessLuckyGift(int32_t deadWave, int32_t payMoneyReceive, int32_t gameMoneyReceive,
                                             const std::string& itemReceiveName, int32_t itemReceiveValue);
    static void LogFBDailyQuestComplete(int32_t type, int32_t rewardMoney, int32_t rewardGold,
                                        int32_t numQuestFinished);
    static void LogFBDailyQuestGetBigReward(int32_t rewardGold, int32_t numQuestFinished);
    static void LogFBUIQuestClick(const std::string& location, bool isMainQuest);
    // Reports the services keep no record of: they accept their arguments and send nothing.
    static void ArmorUpgraded(const InfoArmor&, int32_t, PriceType) {}
    // The unnamed parameters keep call sites compiling without warnings about unused names. As the
    // body is empty, InfoArmor need not be defined to call it.
    static void ArmorRepaired(int32_t, const InfoArmor&, int32_t, PriceType) {}
    static void EndSpinning(int32_t, const std::string&, int32_t) {}
    static void QuestReceived(int32_t) {}
    static void QuestCompleted(int32_t, bool, float, PriceType) {}
    static void AchievementCompleted() {}
    static void AchievementRewarded() {}
    static void AchievementFeeded(int32_t, int32_t) {}
    static void RankUp() {}
    static void RecommendationFollowed(const std::string&, const std::string&, const std::string&) {}

    // --- economy, purchases and ads (TrackingEconomy.cpp)
    static void SpentGold(const std::string& spentGroup, const std::string& spentName, int32_t spentValue);
    // Takes the source as an enum, so a new way of earning gold needs a member in
    // GoldReceivedSource and a string in its table before it can be reported.
    static void LogFBReceiveGold(GoldReceivedSource from, int32_t value);
    // Four neighbouring parameters are strings, so the compiler won't catch two of them being
    // swapped. The gold value is text while the purchase value is a number.
    static void LogFBTrackingUserBuySpecialStarter(UserAction action, const std::string& spentGoldGroup,
                                                   const std::string& spentGoldName,
                                                   const std::string& spentGoldValue,
                                                   const std::string& purchaseCode, int32_t purchaseValue);
    static void LogFBTrackingUserBuyStarter1USD(AnalyticsParams parameters);
    static void LogFBTrackingUserBuyStarter5USD(AnalyticsParams parameters);
    static void ShowPromoPack(int32_t promoID);
    static void LogFBCreateRoleABTestingPromoPack(const std::string& function, const std::string& abType);
    static void LogFBTrackingBuyPromoPack(const std::string& promoType, const std::string& promoPack, int32_t price,
                                          const std::string& remainTime);
    // itemID and result are plain values, but config is a pointer to a type that is only declared
    // here, so the implementation has to include the definition of PackConfig to read it.
    static void EndIAPSession(PurchaseResult result, const std::string& itemID, const PackConfig* config,
                              PaymentStore store);
    static void LogFBPaymentStatus(PaymentStatus status, PaymentError errorDetail, const std::string& paymentFlow);
    // The optional lets a caller say that there are no parameters, which differs from passing an
    // empty set. LogFirebase_PushLog takes its parameters the same way.
    static void LogPurchase(float purchaseValue, std::optional<AnalyticsParams> parameters);
    // Four text arguments come before the numbers and a fifth stands between them, so mind the
    // order: the compiler accepts them in a wrong one.
    static void TrackingAds(const std::string& format, const std::string& feature, const std::string& placement,
                            const std::string& reward, double realAmount, double divValue,
                            const std::string& adProvider, double forceConvertedValue);
    static double convertVirtualItemToRealMoney(double amount, double divValue);
    static void LogFBTrackingInterstitialAds(const std::string& triggerType);
    // The stop event of a quit: no value, no parameters.
    static void SendStopEvent();

    // --- game entry and diagnostics (TrackingEntry.cpp)
    static void LogFBForceKillZomebie();
    static void LogFBInviteFBFriends(int32_t numfriendInvited);
    static void LogFBBoostItemProblem(const std::string& desc);
    static void BoostItemMonitor(const std::string& action, const std::string& boostname, const std::string& reason);
    static void NewRegisterUser();
    static void EnterGameTrigger();

    // --- downloads and game time (TrackingEntry.cpp)
    static void LogFBGameTimeFirstTimeWorldMap();
    static void LogFBGameTimeBeginDownloadGameData();
    static void LogFBGameTimeEndDownloadGameData(bool isError, const std::string& errorMsg);
    static void LogFBGameTimeBeginDownloadCDN(const std::string& objDownloadName);
    // Pass the same objDownloadName that was given to the begin call; the name is what ties the
    // two reports to one download.
    static void LogFBGameTimeEndDownloadCDN(const std::string& objDownloadName, bool isError,
                                            const std::string& errorMsg);
    static void LogFBAskTimeFrom3rdPartyWebService(const std::string& place, float deltaTimeWaitToAsk,
                                                   bool isSuccess, const std::string& error);

    // --- game-analytics events (TrackingGameAnalytics.cpp)
    static void LogGA_SourceGold(int32_t amount, GAGameLocation location);
    static void LogGA_SourceCash(int32_t amount, GAGameLocation location);
    static void LogGA_BuyGun(GAVirtualCurrency buyCurrency, int32_t buyAmount, const std::string& gunName,
                             int32_t skinIdx);
    static void LogGA_OwnGun(const std::string& gunName, int32_t gunSkinIdx);
    static void LogGA_BuyItem(GAVirtualCurrency buyCurrency, int32_t buyAmount, const std::string& itemName,
                              int32_t itemAmount, GAGameLocation location);
    static void LogGA_OwnItem(const std::string& itemName, const std::string& location);
    // Start, win, lose and abandon take the same two arguments. Use the same values for the
    // outcome as for the start, so that the two can be matched.
    static void LogGA_StartBattle(const std::string& mapName, int32_t missionId);
    static void LogGA_WinBattle(const std::string& mapName, int32_t missionId);
    static void LogGA_LoseBattle(const std::string& mapName, int32_t missionId);
    static void LogGA_AbandonBattle(const std::string& mapName, int32_t missionId);
    static void LogGA_EndlessWave(int32_t crtWave);
    // The store receipt's detail: the signed purchase data and its signature.
    struct DetailPayload
    {
        // Optional, so a receipt without this part differs from one whose text is empty. The
        // signature below follows the same rule, and either can be absent without the other.
        std::optional<std::string> json;
        std::optional<std::string> signature;
    };
    static void LogGA_Purchase(const std::string& currency, int32_t amount, GAItemType itemType,
                               const std::string& iapSku, GACartType cartType, const DetailPayload& receipt);

    // --- app-analytics events (TrackingAppAnalytics.cpp)
    static void LogFirebase_PushLog(const std::string& eventName, std::optional<AnalyticsParams> fbParams);
    static void LogFirebase_ReceiveVirtualCurrency(const std::string& type, int32_t value);
    static void LogFirebase_SpendVirtualCurrency(const std::string& type, int32_t value);
    static void LogFirebase_LevelUp(int32_t crtLevel);
    static void LogFirebase_TutorialBegin();
    static void LogFirebase_TutorialComplete();
    // Empty, so a skipped tutorial sends no event through this call, while beginning and
    // completing one have senders of their own.
    static void LogFirebase_TutorialSkip() {}
    static void LogFirebase_UnlockAchievement(const std::string& achievementId);
    static void LogFirebase_ReceiveDailyGift(int32_t index);
    static void LogFirebase_ShopOpen();
    static void LogFirebase_PressBuyGoldWhenShopGun(const std::string& gunName);
    static void LogFirebase_TimeInShop(float time);
    static void LogFirebase_InitiatedCheckout(const std::string& currency, const std::string& value,
                                              const std::string& sku, int32_t timelifesuccess);
    // Carries success and failure in one call through isSuccess, whereas LogFirebase_PurchaseFail
    // has no such flag because its name fixes the outcome.
    static void LogFirebase_FirstPurchase(const std::string& currency, const std::string& value,
                                          const std::string& sku, bool isSuccess, const std::string& description);
    static void LogFirebase_PurchaseFail(const std::string& currency, const std::string& value,
                                         const std::string& sku, const std::string& description);
    static void LogFirebase_AdsView(const std::string& location, const std::string& adType);
    static void LogFirebase_UIEventButtonClick(int32_t eventForm, const std::string& eventName);
    static void LogFirebase_PlayEvent(int32_t eventForm, const std::string& eventName);
    static void LogFirebase_ClaimEvent(int32_t mileStone, const std::string& eventName);
    static void LogFirebase_OpenLootbox(const std::string& lootboxType, const std::string& eventName);
    static void LogFirebase_CompleteMission(int32_t missionId);
    static void LogFirebase_Purchase(const std::string& sku, const std::string& localCurrency,
                                     const std::string& revenue);
    // Has the same parameters as LogFirebase_Purchase, so a call to the wrong one of the two still
    // compiles.
    static void LogFirebase_RealPurchase(const std::string& sku, const std::string& localCurrency,
                                         const std::string& revenue);
    static void LogFirebase_PurchaseTier(int32_t tierBuyNumber);
    static void LogFirebase_ClaimFreePass(int32_t tierClaimed);
    static void LogFirebase_ClaimBattlePass(int32_t tierClaimed);
    static void LogFirebase_BattlePassCollectAll();
    // Takes exactly three rewards, one string each, and the VIP version below takes six. The order
    // of the strings is up to the caller, and a box with fewer rewards still needs a string for
    // each place.
    static void LogFirebase_BattlePassOpenNormalBox(const std::string& rewarTypeAndValue1,
                                                    const std::string& rewarTypeAndValue2,
                                                    const std::string& rewarTypeAndValue3);
    static void
    LogFirebase_BattlePassOpenVipBox(const std::string& rewarTypeAndValue1, const std::string& rewarTypeAndValue2,
                                     const std::string& rewarTypeAndValue3, const std::string& rewarTypeAndValue4,
                                     const std::string& rewarTypeAndValue5, const std::string& rewarTypeAndValue6);

    // --- gun shop (TrackingShop.cpp)
    static void LogFBBuyGun(const std::string& gunName, const std::string& buyFrom, const std::string& buyBy,
                            int32_t price, bool isTrialGun);
    static void LogFBUpgradeGun(const std::string& gunName, int32_t upgradePrice, int32_t gunNewLevel);
    static void LogFBSellingSkin(const std::string& skinName, int32_t goldToBuy, const std::string& place,
                                 const std::string& skinType);

    // --- timed events and the crossbow mini-event (TrackingEvents.cpp)
    enum class LazyEventCrate : int32_t { CHEAP = 0, EPIC = 1 };
    // A separate numbering from GAItemType, so the same number means different things: 5 is
    // SkinPackOffer2 here and PROMOPACK there. It has no Name overload.
    enum class LazyEventPackage : int32_t
    {
        PileOfTokens = 0,
        BagOfTokens = 1,
        SkinPack1 = 2,
        SkinPack2 = 3,
        SkinPackOffer1 = 4,
        SkinPackOffer2 = 5,
        X2Token = 6,
        GunPiece = 7,
        EventPoint = 8,
        GachaTicket = 9,
        BullseyeTicket = 10,
        Glove = 11,
    };
    static void LazyEvent_OpenCrate(LazyEventCrate crate, int32_t pumpkinCost, int32_t goldReceive,
                                    bool haveRewardIsMagnum, bool haveRewardIsAS50);
    // The reward number is text while the milestone level is a number. The event is described by
    // the last four arguments, in the order name, code, form, mini-game id.
    static void LazyEvent_ClaimMileStones(int32_t milestoneLevel, const std::string& rewardName,
                                          const std::string& rewardNumber, const std::string& currentEventName,
                                          int32_t currentEventCode, int32_t currentEventForm,
                                          int32_t currentEventMinigameId);
    static void LogFBLazyEventPurchase(LazyEventPackage package, int32_t pumpkinReceive, float realPrice,
                                       const std::string& currentEventName, int32_t currentEventCode,
                                       int32_t currentEventForm, int32_t currentEventMinigameId);
    static void LogFBLazyEventQuestComplete(int32_t questID, int32_t objId, int32_t rewardPumpkins,
                                            int32_t numQuestFinished);
    static void LogFBLazyEventQuestGetBigReward(int32_t pumpkinsReceived, int32_t numQuestFinished);
    // Code, form and mini-game id are three neighbouring integers, so swapping them compiles. The
    // mini-game senders below begin with the same four event arguments.
    static void LogFBLazyEventViewUI(const std::string& currentEventName, int32_t currentEventCode,
                                     int32_t currentEventForm, int32_t currentEventMinigameId);
    static void LogFBLazyEventGotoMiniGame(const std::string& currentEventName, int32_t currentEventCode,
                                           int32_t currentEventForm, int32_t currentEventMinigameId);
    static void LogFBLazyEventStartMiniGameBattle(const std::string& currentEventName, int32_t currentEventCode,
                                                  int32_t currentEventForm, int32_t currentEventMinigameId);
    static void LogFBLazyEventEndMiniGameBattle(const std::string& currentEventName, int32_t currentEventCode,
                                                int32_t currentEventForm, int32_t currentEventMinigameId,
                                                int32_t totalPointReceive);
    static void LogFBLazyEventBuyTicket(const std::string& currentEventName, int32_t currentEventCode,
                                        int32_t currentEventForm, int32_t currentEventMinigameId,
                                        int32_t spentGolds, int32_t ticketReceive, bool buyTicketSuccess,
                                        const std::string& failReason);
    static void LogFBLazyEventOpenLootbox(const std::string& currentEventName, int32_t currentEventCode,
                                          int32_t currentEventForm, int32_t currentEventMinigameId,
                                          const std::string& lootboxType, int32_t zombieRequired);
    static void LogFBLazyEventBulleyesShotTarget(const std::string& currentEventName, int32_t currentEventCode,
                                                 int32_t currentEventForm, int32_t currentEventMinigameId,
                                                 const std::string& colorOfTargetToShot);
    // Takes the token source as an enum shared with the weekly and crossbow senders, so a new
    // source is added once, with its string, for the three of them.
    static void LogFBLazyEventReceiveTokens(const std::string& currentEventType, const std::string& currentEventName,
                                            int32_t currentEventCode, int32_t currentEventForm,
                                            int32_t tokenReceived, TOKEN_RECEIVESOURCE receiveSource);
    static void LogFBWeeklyEventReceiveTokens(int32_t tokenAmount, TOKEN_RECEIVESOURCE source);
    static void LogFBCrossbowEventReceiveTokens(int32_t miniGameId, int32_t tokenAmount, TOKEN_RECEIVESOURCE source);
    // The store key of a mini-game battle counter: event name, code and mini-game id; null when
    // the downloaded event name is not one a key may carry.
    static std::optional<std::string> EventBattleCounterKey(const std::string& eventName, int32_t eventCode,
                                                            int32_t minigameId);

    // --- video offer, challenge, social and survey (TrackingEvents.cpp)
    static void LogFBWMVideoOfferShowing();
    static void LogFBWMVideoOfferClicked();
    static void LogFBWMVideoOfferIgnored();
    static void LogFBChallengeModeStartBattle(const std::string& battleDifficulty, const std::string& whatGunBattle,
                                              int32_t freeTurnRemain, int32_t playedCounterPerDay,
                                              int32_t curGunPieces);
    static void LogFBChallengeModeEndBattle(const std::string& battleDifficulty, const std::string& whatGunBattle,
                                            const std::string& battleResult, int32_t battleId);
    static void LogFBChallengeModeClaimGun(const std::string& whatNameOfGun);
    static void LogFBChallengeBuyTurn(int32_t playedCounterPerDay, int32_t boughtThisPerDay);
    static void LogFBEventHalloweenFrankensteinClaimReward(int32_t recordID);
    static void LogFBGetSocialInviteFriends(int32_t numOfInvited);
    static void LogFBGetSocialOpenGameWithInvited(const std::string& provider);
    static void LogFBGetSocialManualCaptureClick();
    static void LogFBGetSocialManualCaptureSave();
    static void LogFBGetSocialAutoCaptureAtTheEnd(const std::string& curTriggerName);
    static void LogFBGetSocialAutoCaptureSave(const std::string& curTriggerName);
    static void LogFBSurveySniper(const std::vector<int>& answerValues, const std::string& comment);
    static void LogFBDeleteAccount(bool isDeleteCloudData);
};

// The attribution service: its start-up and the rich events (game/analytics/Appsflyer.cpp).
class AppsFlyerManager
{
public:
    // Belongs to the class and is not saved here, so each run starts with false.
    static inline bool isInited = false;
    // Starts the SDK once per run; a customer id, when given, is passed on every call.
    static void Init(const std::optional<std::string>& customerId = std::nullopt);
};

// Its senders are static and work on one eventValue list, so one must finish handing it over
// before the next empties it. Calls from two threads at once would mix their values. The list is a
// vector of pairs: it keeps the order of insertion and does not merge repeated keys.
class AppsflyerEventTracking
{
public:
    // A different type from TrackingManager::LazyEventCrate although the names and numbers agree.
    // Passing one where the other is expected needs a cast, and a new crate has to be added to
    // both.
    enum class LazyEventCrate : int32_t { CHEAP = 0, EPIC = 1 };
    // The one value map every sender empties, fills and hands over.
    static inline std::vector<std::pair<std::string, std::string>> eventValue;

    static void TrackEventEnterGame(int32_t level);
    static void TrackEventStartBattle(int32_t battleid, int32_t leveldesignid, int32_t diff,
                                      const std::string& locationname);
    // The outcome is a bool, so a caller holding a BattleResult has to reduce its three values to
    // two first.
    static void TrackEventEndBattle(bool iswin, int32_t battleid, int32_t leveldesignid, int32_t diff,
                                    const std::string& locationname);
    static void TrackEventStartTutorial(int32_t step);
    static void TrackEventCompleteTutorial(int32_t step);
    static void TrackEventRankUp(int32_t level);
    static void TrackEventRatingGame(int32_t star, int32_t maxstar);
    static void TrackEventLoginFB();
    static void TrackEventInvite(int32_t numberofinvite);
    static void TrackEventPlayGameFromInvite();
    static void TrackEventPlayEvent(const std::string& eventname, int32_t form);
    static void TrackEventClaimEvent(const std::string& eventname, int32_t rank);
    static void TrackEventOpenEventBox(const std::string& eventname, LazyEventCrate crate);
    // The price is a float here but an int32_t in LogFBBuyGun, so the same sale can pass through
    // both calls with a conversion.
    static void TrackEventBuyGun(const std::string& gunname, float price, PriceType pricetype, const std::string& pos,
                                 const std::string& pack, bool issaleoff);
    static void TrackEventOpenNotification(const std::string& notifyMessage);
    // Value comes before currency here, while LogFirebase_FirstPurchase takes currency first. Both
    // are strings, so copying a call from one class to the other compiles with the two swapped.
    static void TrackEventFirstPurchase(const std::string& value, const std::string& currency,
                                        const std::string& purchaseId, bool success, const std::string& failReason);
    static void TrackEventPurchaseFail(const std::string& value, const std::string& currency,
                                       const std::string& purchaseId, const std::string& failReason);
    static void TrackEventLoginRewards(int32_t loginDay, const std::string& rewardName, int32_t rewardValue);
    static void TrackEventABTest(const std::string& campaignName, const std::string& campignType);
    static void TrackEventDailyGift(int32_t index);
    static void TrackEventShopOpen();
    static void TrackEventPressBuyGoldWhenShopGun(const std::string& gunName);
    static void TrackEventTimeInShop(float timeInShop);
    static void TrackEventWatchVideoAds(const std::string& locationShowAds, int32_t channelAds);
    // The network is a plain number, so a value without an event can arrive. The optional result
    // of NetworkAdsToEvent covers that case, and its caller has to test it before use.
    static void TrackEventAdsWatched(int32_t network);
    // The ad network's watched event; none for a network that has none.
    static std::optional<std::string> NetworkAdsToEvent(int32_t network);
};
