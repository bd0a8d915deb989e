#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The first tutorial's steps, as the event-analytics service names them.
struct LevelUpConfig;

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

// Kinds of purchase transaction the event-analytics service is told of.
enum class DNATransactionBuy : int32_t
{
    WEAPON = 1,
    BATTLE_REBORN = 3,
    REPAIR_WEAPON = 7,
    GUN_SKIN = 8,
    UPGRADE_ARMOR = 6,
    REPAIR_ARMOR = 10,
    UPGRADE_WEAPON = 11,
    BULLETS = 12,
};
// What a quest-reward record is for.
enum class DNAAchievementType : int32_t
{
    NONE = 0,
    ACHIEVEMENT = 1,
    QUEST = 2,
    DAILY = 3,
    EVENT = 4,
};
enum class DNAPackageType : int32_t
{
    ITEM = 0,
    VIRTUAL_CURRENCIES = 2,
    VIRTUAL_ITEM = 3,
};
enum class DNAVirtualCurrency : int32_t
{
    GOLD = 1,
    GAME_CASH = 2,
};
enum class DNAItemPackageRewardType : int32_t
{
    GRIND = 0,
    PREMIUM = 1,
};

// One entry of what a transaction received or spent.
struct DNAPackageReward
{
    DNAPackageType pType = DNAPackageType::ITEM;
    std::string itName;
    std::string itType;
    int32_t itAmount = 0;

    static std::string CurrencyName(DNAVirtualCurrency currency)
    {
        return currency == DNAVirtualCurrency::GOLD ? "GOLD" : "GAME_CASH";
    }
    static std::string RewardTypeName(DNAItemPackageRewardType type)
    {
        return type == DNAItemPackageRewardType::GRIND ? "GRIND" : "PREMIUM";
    }
};

// The event-analytics manager: started by KSystem's creation step. Its sends go to AnalyticsLog.
class DeltaDNATrackingManager : public engine::Component
{
public:
    void Init()
    {
        isStarted = true;
        isInitiate = true;
    }
    bool isStarted = false;
    static inline bool isInitiate = false;

    // The enter-game event: how the cloud check ended (a DNAStatusSaveLoadWhenEntered value) and
    // where the player stands.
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
    void EnterGame(const EnterGameInfo& info);

    static void Transaction_BuySomethings(DNATransactionBuy action, int32_t userLevel, const std::string& itemID,
                                          const std::vector<DNAPackageReward>& productsReceived,
                                          const std::vector<DNAPackageReward>& productsSpent, int32_t otherParam);
    // The rewards of a rank reached: the level-up event of this service is switched off, so it
    // sends nothing.
    static void PreLevelUp(int32_t rank, const LevelUpConfig* levelUpRow)
    {
        (void)rank;
        (void)levelUpRow;
    }
    // The rewards of a claimed quest, daily task or event task: the service keeps no such record,
    // so it sends nothing.
    static void AchievementQuestRecord(const std::string& achievementId, DNAAchievementType achievementType,
                                       const std::vector<DNAPackageReward>& rewards)
    {
        (void)achievementId;
        (void)achievementType;
        (void)rewards;
    }
    // A lost battle and why it ended ("KILLED").
    static void MissionFailed(bool isTutorial, int32_t missionId, int32_t difficulty, int32_t battleId,
                              const std::string& location, int32_t level, const std::string& reason);
    static void IncreaseReviveCounter();
};
using DeltaDNATrackingMng = DeltaDNATrackingManager;
