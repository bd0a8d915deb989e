#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

// Daily tasks: the play-time counter fed every frame and the check on entering the game.
class DailyQuestManager : public engine::Component
{
public:
    // Real time since start at which the play-time task started counting.
    static inline float StartGameTime = 0.0f;
    // A shot was fired before the rage of this life started, and during the running rage.
    static inline bool ShootBeforeRage = false;
    static inline bool ShootWhileRage = false;
    // Task counter 14 (PlayGame) receives whole minutes played, every frame: its value replaces
    // the progress. Every other count is kept, newest last, until the daily-task screen takes
    // them (bounded, so a long session does not grow it without end).
    static void Counter(int questType, int value)
    {
        if (questType == 14) {
            playGameMinutes = value;
            return;
        }
        if (counts.size() >= kMaxKept)
            counts.erase(counts.begin());
        counts.push_back({questType, value});
    }
    static inline int playGameMinutes = 0;
    struct Count
    {
        int questType;
        int value;
    };
    static constexpr size_t kMaxKept = 256;
    static inline std::vector<Count> counts;
    // The gold of the big reward for finishing every daily task.
    static constexpr int32_t GOLD_FINISH_ALL_QUEST() { return 15; }

    void CheckValidDailyQuest() { ++validityChecks; }
    // A task's go-to step: the quest screen closes and the casino opens.
    void Open_Casino();
    // Sets the day's tasks up; `reset` starts them over (the boot loading passes false).
    void Init(bool reset)
    {
        isInit = true;
        lastInitReset = reset;
    }
    int validityChecks = 0;
    // The player bought ammunition in this battle (set by the battle screen).
    static inline bool BuyBullet = false;
    bool isInit = false;
    bool lastInitReset = false;
};
