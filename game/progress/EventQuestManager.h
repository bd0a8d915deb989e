#pragma once

#include <cstdint>
#include <map>

struct EventQuestData;

// What an event task counts.
enum class EventQuestType : int32_t
{
    HeadshotEventZombies = 0,
    KillEventZombies = 1,
    GetGoldInCasino = 4,
    RemoveHat = 6,
};

// The tasks of the running timed event, as far as the boot loading and the quest screen's event
// tab use them; the boot loading sets them up (without a reset).
class EventQuestManager
{
public:
    static void Init(bool reset)
    {
        isInit = true;
        lastInitReset = reset;
    }
    // Counts for the event's tasks of that type (idObject -1: any object).
    static void Counter(EventQuestType type, int32_t counter, int32_t idObject = -1)
    {
        (void)idObject;
        counts[type] += counter;
    }
    // Event tasks done or claimed; done and not claimed yet.
    static int32_t CountFinishedQuest();
    static int32_t CountFinishedQuestButNotClaimed();
    // Claims a done task: it becomes claimed and pays its gold and its event tokens (twice with the
    // double-token item) once, then the profile is saved.
    static void Claim(EventQuestData& quest);
    // The event tasks have no go-to shortcut yet: false, nothing to run.
    static bool HasQuestAction(const EventQuestData& quest);
    static void ExecuteQuest(const EventQuestData& quest) { (void)quest; }
    static inline std::map<EventQuestType, int32_t> counts;
    // Done tasks that open the big reward.
    static constexpr int32_t NUM_QUEST_TO_CLAIM_GOLD = 6;
    // The gold of the big reward for finishing every event task.
    static constexpr int32_t GOLD_FINISH_ALL_QUEST = 15;
    static inline bool isInit = false;
    static inline bool lastInitReset = false;
};
