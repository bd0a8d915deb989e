#pragma once

// The rank-quest tracker as the profile operations feed it. Quest rows and their progress
// belong to the quest screens; until those read the counts, the tracker keeps every count it
// is given (newest last, bounded) so the feeding can be followed.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

// What a rank quest counts (the quest table's questType column).
enum class QuestType : int32_t
{
    LuckyDraw = 3, // a spin-wheel prize, by the prize's kind number
    GunAcquired = 5, // a gun bought or unlocked in the shop, by gun
    GunUp = 6,       // a gun upgraded to its top level, by gun
    AmmoGun = 7,
    GameMoney = 8,
    TakeBattle = 9, // a battle starts
    Combo = 14,
    UpgradeArmor = 27,
    RepairArmor = 28,
    HeadshotPerBattle = 38, // head hits in the current battle
    UseBoostCount = 47,     // a boost taken into a battle, by boost
    ShotOffShield = 48,
    ShotOffHat = 49,
};

// What a daily task counts (the daily-task tables' questType column).
enum class DailyQuestType : int32_t
{
    MakeGold = 1,
    NoShootWhileRage = 7, // a rage ended with no shot fired during it
    EnterBattleWithSomeBullets = 8,
    Recommend = 10, // entered a battle with the suggested gun
    RepairArmor = 11,
    Critical = 12,
    BuyBulletInShop = 13, // a clip bought in the weapon shop
    PlayGame = 14,
    Sensitive = 15, // aim sensitivity at either end of its range
    Multikill = 20,
    Megakill = 30,
    UseBoostDamage = 31,
    UseBoostFirerate = 32,
    UseBoostX2Money = 33,
    UseBoostX2Critical = 34,
    UpgradeGun = 38,  // a gun upgrade confirmed in the shop
    RestoreLife = 41, // the player was revived
};

class QuestManager
{
public:
    struct Count
    {
        QuestType type;
        int32_t idObject;
        int32_t counter;
    };
    static constexpr size_t kMaxKept = 256;

    // Counts `counter` (1 when left out) for the quests of `type` on `idObject` (-1: any
    // object). Nothing once the player holds the top rank.
    static void Counter(QuestType type, int32_t idObject = -1, int32_t counter = 1);
    // Raises the progress of the quests of `type` to `value` when higher; the highest value
    // given is kept per type.
    static void CheckProperty(QuestType type, int32_t value)
    {
        int32_t& kept = properties[static_cast<int32_t>(type)];
        if (value > kept)
            kept = value;
    }
    static inline std::map<int32_t, int32_t> properties;
    // Sets the tracker up for the player's rank quest; the boot loading runs it once per start.
    static void Init() { isInit = true; }
    // A battle starts: head-shot-per-battle quests not yet complete count from 0 again.
    static void ResetQuestBattle();
    // A battle starts: every active quest counts one more battle toward its skip offer.
    static void ProcessOneTimeOffer();
    static inline bool isInit = false;

    static inline std::deque<Count> counts;
};
