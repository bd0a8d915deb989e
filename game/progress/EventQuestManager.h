#pragma once

#include <cstdint>
#include <map>

// What an event task counts.
enum class EventQuestType : int32_t
{
    HeadshotEventZombies = 0,
    KillEventZombies = 1,
    RemoveHat = 6,
};

// The tasks of the running timed event; the boot loading sets them up (without a reset).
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
    static inline std::map<EventQuestType, int32_t> counts;
    // The gold of the big reward for finishing every event task.
    static constexpr int32_t GOLD_FINISH_ALL_QUEST = 15;
    static inline bool isInit = false;
    static inline bool lastInitReset = false;
};
