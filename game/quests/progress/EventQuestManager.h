#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct EventQuestData;
struct EventQuestRecord;

// What an event task counts.
enum class EventQuestType : int32_t
{
    HeadshotEventZombies = 0,
    KillEventZombies = 1,
    Complete2EventQuest = 2, // another event task completed
    Destroy = 3,             // object 1 fuel tank, 2 liquid-nitrogen tank, 3 event object
    GetGoldInCasino = 4,     // object: the least gold of one casino payout
    Multikill = 5,
    RemoveHat = 6,
};

enum class EventQuestDifficulty : int32_t
{
    DEFAULT = 0,
    EASY = 1,
    NORMAL = 2,
    HARD = 3,
    TOTAL = 4,
};

enum class EventQuestStatus : int32_t
{
    NEW = 0,
    DONE = 1, // objective reached, claim pending
    CLAIMED = 2,
};

// The go button of an event task (the numbers of the daily tasks' actions they share).
enum class EventQuestAction : int32_t
{
    NONE = 0,
    ENTER_ANY_MISSION_SKIP_ACCEPT = 1,
    ENTER_ANY_MISSION = 2,
    ENTER_EASY_MISSION = 3,
    ENTER_MEDIUM_MISSION = 4,
    ENTER_HARD_MISSION = 5,
    ENTER_BOSS_MISSION = 6,
    GOTO_CASINO = 7,
};

// The tasks of a running box event (form 1): one per row of the event's task table, in table
// order, rebuilt on each new login day and whenever the table's row count changes. Progress is
// counted only while the event is valid and its bundle loaded, outside the tutorial; a task
// matches a report by its type and its object (-1 for the reports that carry none); a claim pays
// event tokens, twice with the double-token item.
class EventQuestManager
{
public:
    enum EventQuestConfig : int32_t
    {
        NUM_QUEST_TO_CLAIM_GOLD_DEFAULT = 6,
        GOLD_FINISH_ALL_QUEST_DEFAULT = 15,
    };

    // Rebuilds the set when `force` is set or there is none; then a done task with nothing to pay
    // becomes claimed.
    static void Init(bool force);
    // Re-applies the task table to the saved tasks after the table was reloaded: another row count
    // rebuilds the set; otherwise each saved task takes the objective and rewards of the row of its
    // own type and object (wherever the tab's sort has put it), keeping its progress.
    // `isDataObsolete`: the tables do not come from a bundle; nothing to do.
    static void UpdateQuestInfo(bool isDataObsolete);
    // The counting entry point (idObject -1 for reports that carry no object).
    static void Counter(EventQuestType type, int32_t counter, int32_t idObject = -1);
    static void _Counter(EventQuestType type, int32_t counter, int32_t idObject);
    static void ShowNotifySuccess(const EventQuestData& quest);
    // Claims a done task: it pays its event tokens once and becomes claimed; nothing for any other.
    static void Claim(EventQuestData& quest);
    static void Claim(int32_t index);
    static int32_t CountFinishedQuest();
    static int32_t CountFinishedQuestButNotClaimed();
    static int32_t GetIndexQuestCompleteButNotClaimed();
    static std::vector<EventQuestData> GetIncompleteQuest();
    // The smaller of 6 and the number of tasks (6 with none).
    static int32_t NUM_QUEST_TO_CLAIM_GOLD();
    static int32_t GOLD_FINISH_ALL_QUEST() { return GOLD_FINISH_ALL_QUEST_DEFAULT; }
    static bool CanClaimBigReward();
    static void ClaimBigReward();

    // The type's go-to action (the first one possible now) and whether it skips the mission box.
    static std::pair<EventQuestAction, bool> GetQuestAction(EventQuestType type);
    static bool CanExecuteQuest(EventQuestAction action);
    static bool HasQuestAction(const EventQuestData& quest);
    static void ExecuteQuest(const EventQuestData& quest);
    static void Open_Mission(EventQuestAction action, bool skipAccept);
    static void Open_Casino();
    static const std::map<EventQuestType, std::vector<EventQuestAction>>& ActionDictionary();

    // Every report received by type, whether or not a running event counts it.
    static inline std::map<EventQuestType, int32_t> counts;
    static inline bool isInit = false;
    static inline bool lastInitReset = false;
};
