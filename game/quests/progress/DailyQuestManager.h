#pragma once

// The daily tasks: every day a few tasks are drawn from the four task tables (one per
// difficulty); gameplay and screens feed them through Counter; a task that reaches its objective
// is done, toasts and is claimed for its cash and gold; enough done tasks open a big reward of 15
// gold once a day. Tasks exist only from rank KDefine.MAX_DAILY_MISSION_SHOW on. The tasks and
// both flags live in the profile; the day of the last draw is kept under "dailyQuestDay".

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/profile/DailyQuestData.h"

class UserData;
struct DailyQuestRecord;
class ConfigDailyQuest;

// What a daily task counts (the task tables' questType column).
enum class DailyQuestType : int32_t
{
    MakeGold = 1,
    BuyBulletInBattle = 2,
    KillZombieNoHeadshot = 3,
    KillZombieLeg = 4,
    KillZombieArm = 5,
    NoShootBeforeRage = 6,
    NoShootWhileRage = 7, // a rage ended with no shot fired during it
    EnterBattleWithSomeBullets = 8,
    EnterStore = 9,
    Recommend = 10, // entered a battle with the suggested gun
    RepairArmor = 11,
    Critical = 12,
    BuyBulletInShop = 13,
    PlayGame = 14,  // whole minutes played: replaces the progress
    Sensitive = 15, // aim sensitivity at either end of its range
    BurstZombie = 16,
    FreezeZombie = 17,
    PlayCasino = 18,
    RepairGun = 19,
    Multikill = 20,
    ContinuousWin = 21, // the win streak: replaces the progress
    WinHard = 22,
    WinNormal = 23,
    WinEasy = 24,
    MakeGoldFromCasino = 25, // one payout: the progress becomes amount - 1
    CompleteAnyMission = 26,
    NotLostHealth = 27,
    MultiHeadshot = 28, // head-shot kills of one shot: replaces the progress
    NotBuyBullet = 29,
    Megakill = 30,
    UseBoostDamage = 31,
    UseBoostFirerate = 32,
    UseBoostX2Money = 33,
    UseBoostX2Critical = 34,
    WinBattle = 35,
    PlayVideo = 36,
    KillBoss = 37,
    UpgradeGun = 38,
    UseGrenade = 39,
    RestoreHealth = 40,
    RestoreLife = 41, // the player was revived
    ShareAchievement = 42,
    WinWithoutHeadshot = 43,
    InviteFriend = 44,
    FreeGold = 45,
    UpRank = 46, // the new rank: replaces the progress
    KillZombies = 47,
    Headshot = 48,
};

// The daily-task type of a name of the enumeration ("WinHard"); none for another text.
std::optional<DailyQuestType> DailyQuestTypeByName(std::string_view name);

enum class DailyQuestDifficulty : int32_t
{
    DEFAULT = 0,
    EASY = 1,
    NORMAL = 2,
    HARD = 3,
    TOTAL = 4,
};

enum class DailyQuestStatus : int32_t
{
    NEW = 0,
    DONE = 1, // objective reached, not claimed yet
    CLAIMED = 2,
};

// Where a task's go button sends the player.
enum class DailyQuestAction : int32_t
{
    NONE = 0,
    ENTER_ANY_MISSION_SKIP_ACCEPT = 1,
    ENTER_ANY_MISSION = 2,
    ENTER_EASY_MISSION = 3,
    ENTER_MEDIUM_MISSION = 4,
    ENTER_HARD_MISSION = 5,
    ENTER_BOSS_MISSION = 6,
    OPEN_CASINO = 7,
    OPEN_WEAPON = 8,
    OPEN_STORE = 9,
    OPEN_ACHIEVEMENT = 10,
    OPEN_QUEST = 11,
    OPEN_SETTING = 12,
    INVITE_FRIEND = 13,
    USE_FREE_GOLD = 14,
};

class DailyQuestManager : public engine::Component
{
public:
    // --- battle flags other subsystems set and the counting callers read
    // The gun the selected map battle suggests.
    static inline int32_t SuggestGunID = 0;
    // A shot was fired before the rage of this life started, and during the running rage.
    static inline bool ShootBeforeRage = false;
    static inline bool ShootWhileRage = false;
    // The player bought ammunition in this battle (set by the battle screen).
    static inline bool BuyBullet = false;
    // Real time since start at the last set-up: PlayGame counts the minutes since.
    static inline float StartGameTime = 0.0f;

    // Tasks drawn from each table a day (default, easy, normal, hard).
    static constexpr std::array<int32_t, 4> DailyQuestPerDifficulty{3, 2, 2, 1};
    // Done tasks that open the big reward: 6, or fewer on a day of fewer tasks.
    static int32_t NUM_QUEST_TO_CLAIM_GOLD();
    // The gold of the big reward for finishing the day's tasks.
    static constexpr int32_t GOLD_FINISH_ALL_QUEST() { return 15; }
    // The go-to actions of each task type.
    static const std::map<DailyQuestType, std::vector<DailyQuestAction>>& ActionDictionary();

    // --- the day
    // Draws the day's tasks when `force` is set or the profile has none.
    void Init(bool force);
    // Redraws the day when a task's table row has been switched off (rate below 1).
    void CheckValidDailyQuest();
    // The day number of the server's date (whole days since 2011-01-01, UTC), the same number the
    // login bonus counts; -1 without a server date.
    static int32_t Today();
    // The tasks of this day number were drawn already.
    static bool DrawnOn(int32_t day);
    // A new day redraws the tasks (once per application start, at the first map show).
    void CheckNewDay();

    // --- counting
    static void Counter(DailyQuestType type, int32_t amount = 1);
    static void Counter(int32_t questType, int32_t amount) { Counter(static_cast<DailyQuestType>(questType), amount); }
    static void _Counter(DailyQuestType type, int32_t amount);
    static void ShowNotifySuccess(const DailyQuestData& quest);
    // The task's description: its text with the objective and the object's name.
    static std::string Description(const DailyQuestData& quest);

    // --- claims
    // Claims a done task: its cash and gold paid once.
    static void Claim(int32_t index);
    static void Claim(DailyQuestData& quest);
    static int32_t CountFinishedQuest();
    static int32_t CountFinishedQuestButNotClaimed();
    static int32_t GetIndexQuestCompleteButNotClaimed();
    static std::vector<DailyQuestData> GetIncompleteQuest();
    static bool CanClaimBigReward();
    static void ClaimBigReward();

    // --- go-to actions
    static std::pair<DailyQuestAction, bool> GetQuestAction(DailyQuestType type);
    static bool CanExecuteQuest(DailyQuestAction action);
    static void ExecuteQuest(const DailyQuestData& quest);
    static void Open_Mission(DailyQuestAction action, bool skipAccept);
    static void Open_Casino();
    static void Open_Weapon();
    static void Open_Store();
    static void Open_Achievement();
    static void Open_Quest();
    static void Open_Setting();
    static void Open_FreeGold();
    static void Invite_Friend();

    // --- tasks from rows (the DailyQuestData constructors of the tables)
    // The task made from a row of a difficulty's table; nothing for a missing row.
    static std::optional<DailyQuestData> createDailyQuestData(const UserData& u, DailyQuestDifficulty difficulty,
                                                              int32_t index);
    static std::optional<DailyQuestData> createDailyQuestData(const UserData& u, DailyQuestDifficulty difficulty,
                                                              const DailyQuestRecord* row);
    // Copies type and objective from a row; false for a missing row.
    static bool checkDailyQuestData(DailyQuestData& quest, int32_t difficulty, int32_t index);
    // Orders by quest type, ascending.
    static int CompareTo(const DailyQuestData& a, const DailyQuestData& b);
    static void PrintDebug(const DailyQuestData& quest);

    // The table of a difficulty, or nothing.
    static ConfigDailyQuest* Table(DailyQuestDifficulty difficulty);

    // The last reports, newest last and bounded, for the developer panel (PlayGame keeps only its
    // last value).
    static inline int playGameMinutes = 0;
    struct Count
    {
        int questType;
        int value;
    };
    static constexpr size_t kMaxKept = 256;
    static inline std::vector<Count> counts;
    int validityChecks = 0;
    bool isInit = false;
    bool lastInitReset = false;

private:
    // The rank gate: below the threshold nothing is drawn and nothing counts.
    static bool RankOpen();
};
