#pragma once

// The rank quests: the player holds up to three quests drawn from the quest table; gameplay, shop
// and profile code feed them through the counters; a completed quest is announced once by a toast
// and claimed for cash, an optional item and skulls; a full skull bar moves the rank up. The whole
// state lives in the profile (questMissionData, questReceivedStatus, questLoopCount,
// levelQuestMission, currSkull); the tracker keeps only the table's repeatable rows.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/QuestData.h"
#include "game/quests/progress/DailyQuestManager.h"

struct QuestRecord;

// What a rank quest counts (the quest table's questType column).
enum class QuestType : int32_t
{
    Payment = 1, // nothing reports it: such a quest completes only by paying
    Draw = 2,
    LuckyDraw = 3, // a spin-wheel prize, by the prize's kind number
    FreeGold = 4,
    GunAcquired = 5,
    GunUp = 6,
    AmmoGun = 7,
    GameMoney = 8,
    TakeBattle = 9, // a battle starts
    WinBattle = 10,
    Rampage = 11, // a battle lost
    KillZombies = 12,
    Headshot = 13,
    Combo = 14,
    Accuracy = 15,
    ZombieArms = 16,
    ZombieLegs = 17,
    KillingZombie_Type = 18,
    KillingZombie_Type_Head = 19,
    KillingFree_ByGun = 20,
    KillingFree_ByGrenades = 21,
    KillingFree_Boss_Grenades = 22,
    BossKiller = 23,
    LordOfWard = 24, // bullets fired
    Reload = 25,
    ChangeGun = 26,
    UpgradeArmor = 27,
    RepairArmor = 28,
    Bonus = 29, // gifts dropped in battle
    ConsWin = 30,
    KillZombieInRageMode = 31,
    KillZombieByDrumExplosed = 32,
    FreezeZombie = 33,
    KillZombieConcByDrumExplosed = 34,
    FreezeZombieConc = 35,
    WinWithoutZombieAttacked = 36,
    HeadshotZBByGunId = 37,
    HeadshotPerBattle = 38, // head hits in the current battle
    KillZombieConcByGenerades = 39,
    KillZB_LowHP = 40,
    MultiKillCount = 41,
    WinOnlyUseGrenades = 42,
    WinWithoutHeadShot = 43,
    WinOnlyHeadShot = 44,
    OneShotKillZBCount = 45,
    WinWithXXBullet = 46, // an upper limit: a win with at most that many bullets
    UseBoostCount = 47,   // a boost taken into a battle, by boost
    ShotOffShield = 48,
    ShotOffHat = 49,
    UseAID = 50,
};

// The quest type of a name of the enumeration ("WinBattle"); none for another text.
std::optional<QuestType> QuestTypeByName(std::string_view name);

class QuestManager
{
public:
    // --- set-up and the draw
    // Prepares the quest state after the profile is loaded: a returning player's quests are
    // refreshed from the table, a new player starts at rank 1 with three quests.
    static void Init();
    static inline bool isInit = false;
    // The quest to hand out next: the first row of the table not handed out yet that no active
    // quest duplicates (type and object), else a repeatable row drawn at random; nothing when
    // neither is left.
    static const QuestRecord* GetNextQuest();
    // An active quest counts the same type and object as that row.
    static bool IsExistedQuestType(int32_t questId);
    // The active quest of that id, or nothing.
    static QuestData* GetQuestData(int32_t questId);

    // A new quest from its table row (nothing for an id without a row): the objective fixed now,
    // the cash reward the current rank shares out for its skulls.
    static std::optional<QuestData> createQuestData(int32_t questId);
    // Refreshes type, objective and object from the row; false when the row is gone.
    static bool checkQuestData(QuestData& quest);

    // --- the counters
    // Adds `counter` (1 when left out) to the quests of `type` on `idObject` (-1: any object).
    static void Counter(QuestType type, int32_t idObject = -1, int32_t counter = 1);
    static void _Counter(QuestType type, int32_t idObject, int32_t counter);
    // Raises the progress of the quests of `type` to a measured value.
    static void CheckProperty(QuestType type, int32_t value);
    // Completes the quests of `type` whose objective is an upper limit that `value` keeps.
    static void CheckProperty2(QuestType type, int32_t value);
    // Sets the progress of the unfinished quests of `type` on object `id` to `value`.
    static void CheckProperty(QuestType type, int32_t id, int32_t value);
    // Announces a completed quest: its toast and QuestComplete.
    static void Notification(int32_t questId);

    // --- battles
    // A battle starts: head-shot-per-battle quests not yet complete count from 0 again.
    static void ResetQuestBattle();
    // A battle starts: every active quest counts one more battle toward its skip offer.
    static void ProcessOneTimeOffer();
    // The first active quest, not complete, whose battles reached its row's skip offer (its
    // count starts over); nothing when none has.
    static std::optional<int32_t> TakeOneTimeOffer();

    // --- claiming and the rank
    // Pays a complete quest's cash and item once. True only when this call paid it (rewarded
    // went from false to true); false for a quest not active, not complete or paid before.
    static bool GrantQuestReward(int32_t questId);
    // The skulls of a claim land: they count only for a claim that paid (`paid`, the answer of
    // GrantQuestReward), then the quest makes room for the next one.
    static void CollectQuestSkulls(int32_t questId, bool paid);
    // A whole claim at once (reward, skulls, replacement, rank-up check); true when it paid.
    static bool ClaimQuest(int32_t questId);
    // Replaces a claimed quest by the next one; nothing is found: the old one stays.
    static void ReceiveQuest(int32_t oldQuest, const QuestRecord*& newquest);
    // The rank-up once the skulls suffice and the next rank has a level-up row.
    static void FinishQuest();
    // Every active quest's cash for the current rank.
    static void QuestManagerUpdateReward();
    // The paid completion of the skip dialog: the objective reached, no toast.
    static void SetCompletedQuest(int32_t questId);

    // Active quests complete and not claimed yet (the badges' count).
    static int32_t NumberOfQuestComplete();
    // The badge of the map's quest button and point: "New" while the daily tasks are new to a
    // player of their rank, else the rank quests and daily tasks waiting for their claim ("" for 0).
    static std::string QuestBadge();

    // The description of a quest row: its text with the objective and the object's name.
    static std::string QuestDescription(const QuestRecord& row);

    // The repeatable rows of the quest table by id, in table order (built on the first Init; ids,
    // so that a reloaded table leaves nothing dangling).
    static inline std::vector<int32_t> listQuestLoop;

    // The last reports, newest last and bounded, for the developer panel: every Counter and the
    // highest value each CheckProperty type was given.
    struct Count
    {
        QuestType type;
        int32_t idObject;
        int32_t counter;
    };
    static constexpr size_t kMaxKept = 256;
    static inline std::deque<Count> counts;
    static inline std::map<int32_t, int32_t> properties;

    // The cash of shooting off a zombie's shield or hat, before the battle's reward bias.
    static inline int32_t shotOffShieldGold = 2;
    static inline int32_t shotOffHatGold = 2;

private:
    static void PayShotOffBonus(QuestType type);
};
