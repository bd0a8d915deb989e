#pragma once

#include "engine/core/Component.h"

// Daily tasks: the play-time counter fed every frame and the check on entering the game.
class DailyQuestManager : public engine::Component
{
public:
    // Real time since start at which the play-time task started counting.
    static inline float StartGameTime = 0.0f;
    // Task counter 14 (PlayGame) receives whole minutes played.
    static void Counter(int questType, int value)
    {
        if (questType == 14)
            playGameMinutes = value;
    }
    static inline int playGameMinutes = 0;

    void CheckValidDailyQuest() {}
};
