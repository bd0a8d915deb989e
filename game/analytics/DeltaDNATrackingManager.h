#pragma once

// The game's reporting interface toward the A/B analytics service. Reporting to that service is
// switched off: it is never started and nothing is sent to it, so nearly every operation returns
// at once. The callers still build the argument records defined here; the few operations that do
// something keep state that nothing reads.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct LevelUpConfig;

// The first tutorial's steps, as the A/B analytics service names them.
enum class DNATutorialStep : int32_t
{
    TUTORIAL_START = 1,
    NPC_GIRL_SPEAK_1_ON_FIRST_BATTLE = 2,
    NPC_GIRL_SPEAK_2_ON_FIRST_BATTLE = 3,
    MOVE_HINT = 4,
    SHOT_HINT = 5,
    VERY_FIRST_SHOT_ZOMBIES = 6,
    BUY_BULLETS_HINT = 7,
    RELOAD_HINT = 8,
    USE_AIDKIT_HINT = 9,
    USE_GRENADE_HINT = 10,
    NPC_GIRL_SPEAK_3_ON_WORLDMAP = 11,
    WEAPONS_BUTTON_HINT = 12,
    GUN_MP5_HINT = 13,
    BUY_GUN_MP5_HINT = 14,
    CONFIRM_BUY_GUN_MP5 = 15,
    UPGRADE_GUN_MP5_HINT = 16,
    CONFIRM_UPGRADE_GUN_MP5 = 17,
    BUY_MP5_BULLETS_HINT = 18,
    EQUIP_MP5_HINT = 19,
    BACK_TO_WORLDMAP = 20,
    NPC_GIRL_SPEAK_4_ON_WORLDMAP = 21,
    NPC_GIRL_SPEAK_5_ON_WORLDMAP = 22,
    MISSION_2_HINT = 23,
    CONFIRM_GO_TO_MISSION_2 = 24,
    FIGHT_MISSION_2 = 25,
    LOAD_TO_MISSION_2 = 26,
    TURN_AROUND_BUTTON_HINT = 27,
    NPC_GIRL_SPEAK_6_ON_WORLDMAP = 28,
    CASINO_HINT = 29,
    GOTO_CASINO = 30,
    NPC_GIRL_SPEAK_7_ON_WORLDMAP = 31,
    NPC_GIRL_SPEAK_8_ON_WORLDMAP = 32,
    END_TUTORIAL = 33,
};

enum class DNAPackageType : int32_t { ITEM, REAL_CURRENCY, VIRTUAL_CURRENCIES, VIRTUAL_ITEM };
enum class DNAVirtualCurrency : int32_t { NONE, GOLD, GAME_CASH };
enum class DNAItemPackageRewardType : int32_t { GRIND, PREMIUM, PREMIUM_GRIND };
enum class DNATimeSpinType : int32_t { FREE, VIDEO_ADS, GOLD };
enum class DNATransactionBuy : int32_t
{
    NONE,
    WEAPON,
    ITEMS_GRENADES,
    ITEMS_AIDKIT,
    BOOST,
    CASINO,
    UPGRADE_ARMOR,
    REPAIR_WEAPON,
    BATTLE_REBORN,
    QUEST,
    REPAIR_ARMOR,
    UPGRADE_WEAPON,
    BULLETS,
    SPECIAL_OFFER,
    CASINO_ADS,
    CASINO_FREE,
    EVENT_CLAIM_MILESTONE,
    EVENT_OPEN_CRATE,
    GUN_SKIN,
};
enum class DNATransactionType : int32_t { PURCHASE, SALE, TRADE };
enum class DNATransactionServer : int32_t { NONE, AMAZON, APPLE, GOOGLE, VALVE };
enum class DNAUIAction : int32_t { NONE, CLICK, SLIDE, AUTO };
enum class DNAUILocation : int32_t { NONE, WORLDMAP, SHOP_WEAPON, STORE_ITEMS, SETTING, LEADERBOARD };
enum class DNAUIType : int32_t { NONE, BUTTON, LABEL, SCROLLBAR, SPRITE };
enum class DNAAchievementType : int32_t { NONE, ACHIEVEMENT, QUEST, DAILY, EVENT };
enum class DNASocialPlatform : int32_t { FACEBOOK, TWITTER };
enum class DNASocialAction : int32_t
{
    LOGIN,
    SHARE_PICTURE,
    OPEN_FANPAGE,
    LIKE_FANPAGE,
    INVITE_FRIENDS,
    FEED_SCORE,
    FEED_ACHIEVEMENT,
};
enum class DNASocialActionReason : int32_t { NONE, LEVEL_UP, KILL_BOSS, ACHIEVEMENT, ENDLESS };
enum class DNABattleStatus : int32_t { WIN, LOSE };
enum class DNABattleTerminalReason : int32_t { NONE, KILLED, OBJECTIVE_FAILED, RETRY, QUIT, ABANDON };
enum class DNASpecialOfferEventType : int32_t { AUTO_GEN, USER_BUY };
enum class DNAPowerupName : int32_t { GRENADE, HEALING };

// One row of what a player received or spent.
struct DNAPackageReward
{
    DNAPackageType packageType = DNAPackageType::ITEM;
    std::string itemName;
    std::string itemType;
    int32_t itemAmount = 0;

    static std::string CurrencyName(DNAVirtualCurrency currency);
    static std::string RewardTypeName(DNAItemPackageRewardType type);
};

// A store purchase in progress.
struct DNATransactionPurcahseInfos
{
    std::string userId;
    std::optional<std::string> token;
    std::optional<std::string> signature;
    std::string receipt;
    std::string productId;
    std::string transactionId;
};

// The kind and cost of the current spin of one casino wheel.
struct DNAObjectTrackTimeSpin
{
    int32_t timeSpinType = 0; // a DNATimeSpinType value
    int32_t goldSpent = 0;
};

// A reward list as the service takes it: currencies and items by their kind.
struct DNAProductList
{
    struct Entry
    {
        std::string kind; // "realCurrency", "virtualCurrency" or "item"
        std::string name;
        std::string type;
        int32_t amount = 0;
    };
    std::vector<Entry> entries;
};

class DeltaDNATrackingManager : public engine::Component
{
public:
    std::optional<DNATransactionPurcahseInfos> purchaseInfos;
    // Nothing sets it: the enter-game trigger, which reports only when it is set, never does.
    bool isInitiate = false;
    int32_t grenadeUsed = 0;
    int32_t aidKitUsed = 0;
    int32_t reviveCounter = 0;

    // The splash scene's manager; null where none was built.
    static DeltaDNATrackingManager* Current();

    // What the enter-game report carries: how the cloud check ended (a
    // DNAStatusSaveLoadWhenEntered value) and where the player stands.
    struct EnterGameInfo
    {
        int32_t loadStatus = 0;
        int32_t level = 0;
        int32_t experience = 0;
        int32_t cash = 0;
        int32_t offerWallCurrency = 0;
        int32_t gold = 0;
        int32_t grenades = 0;
        int32_t aidKits = 0;
        int32_t bossMissionLevel = 0;
        int32_t missionIndex = 0;
    };

    using Rewards = std::vector<DNAPackageReward>;

    void Init(const std::string& = {}) {}
    void RecordEvent(const std::string&, const std::map<std::string, std::string>&) {}
    static DNAProductList ParseProductRewards(const Rewards& rewards);
    // The level-up row's rewards, handed to LevelUp.
    static Rewards PreLevelUp(int32_t userLevel, const LevelUpConfig* levelConfig);
    static void LevelUp(int32_t, const Rewards&) {}
    static bool canPushLogPerDay(const std::string&, int32_t) { return false; }
    static void MissionStarted(bool, int32_t, int32_t, int32_t, const std::string&) {}
    static void MissionCompleted(bool, int32_t, const std::string&, int32_t, const std::string&, int32_t,
                                 const Rewards&, DNABattleStatus, const std::string&, const std::string&)
    {}
    static void MissionFailed(bool, int32_t, int32_t, int32_t, const std::string&, int32_t, const std::string&) {}
    static void SocialConnect(const std::string&, const std::string&, const std::string&, DNASocialAction,
                              DNASocialActionReason)
    {}
    static void Transaction(const std::string&, const std::string&, int32_t, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, DNATransactionServer,
                            DNATransactionType, const Rewards&, const Rewards&, bool, const std::string&,
                            const std::string&, const std::string&)
    {}
    // A store purchase starts (Android and iOS keep its record) and ends (the record goes).
    static void Transaction_StartIAPMonitor(const std::string& pId, const std::string& pReceipt);
    static void Transaction_EndIAPMonitor(const Rewards& productsReceived, const Rewards& productsSpent);
    static void Transaction_DoPurchaseGoogle(int32_t, const std::string&, const std::string&, const std::string&,
                                             const std::string&, const std::string&, const Rewards&, const Rewards&)
    {}
    static void Transaction_DoPurchaseApple(int32_t, const std::string&, const std::string&, const std::string&,
                                            const std::string&, const std::string&, const Rewards&, const Rewards&)
    {}
    static void Transaction_DoPurchaseAmazon(const std::string&, const std::string&, int32_t, const std::string&,
                                             const std::string&, const std::string&, const std::string&,
                                             const std::string&, const Rewards&, const Rewards&)
    {}
    static void Transaction_SellSomethings(int32_t, const std::string&, const Rewards&, const Rewards&) {}
    static void Transaction_BuySomethings(DNATransactionBuy, int32_t, const std::string&, const Rewards&,
                                          const Rewards&, int32_t)
    {}
    // Four groups of eleven letters or digits joined by "-".
    static std::string GenerateDNATransactionID();
    static void UiInteraction(int32_t, DNAUIAction, DNAUILocation, const std::string&, DNAUIType) {}
    static void SpecialOfferSummary(DNASpecialOfferEventType, const std::string&, const std::string&,
                                    const std::string&, int32_t)
    {}
    static void AchievementQuestRecord(const std::string&, DNAAchievementType, const Rewards&) {}
    static void PowerupUsed(DNAPowerupName, int32_t, int32_t, int32_t) {}
    static void EnterGame(const EnterGameInfo&) {}
    static void TutorialTrack(const std::string&, const std::string&) {}
    static void RegisterABTestingType(const std::string&, const std::string&) {}
    static void LazyEventViewUI(const std::string&, int32_t) {}
    static void LazyEventGotoMiniGame(const std::string&, int32_t, int32_t) {}
    static void LazyEventStartMiniBattle(const std::string&, int32_t, int32_t) {}
    static void LazyEventEndMiniBattle(const std::string&, int32_t, int32_t, int32_t) {}
    static void LazyEventBuyTickets(const std::string&, int32_t, int32_t, int32_t, int32_t, bool, const std::string&) {}
    static void LazyEventOpenLootbox(const std::string&, int32_t, int32_t, const std::string&, int32_t) {}
    static void LazyEventBulleyesShotTarget(const std::string&, int32_t, int32_t, const std::string&) {}
    static void UseGrenade();
    static void UseAidKit();
    static void IncreaseReviveCounter();
};
using DeltaDNATrackingMng = DeltaDNATrackingManager;
