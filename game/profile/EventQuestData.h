#pragma once

#include "game/profile/DailyQuestData.h"

// One task of the timed event; it has the daily task's fields and is stored the same way.
struct EventQuestData : DailyQuestData
{
    static EventQuestData createEventQuestData(int32_t questType, int32_t descriptionId, int32_t objectId,
                                               int32_t counterObjective, int32_t curCounter, int32_t oldCounter,
                                               int32_t rewardMoney, int32_t rewardGold, int32_t difficulty,
                                               int32_t status)
    {
        EventQuestData task;
        static_cast<DailyQuestData&>(task) =
            createDailyQuestData(questType, descriptionId, objectId, counterObjective, curCounter, oldCounter,
                                 rewardMoney, rewardGold, difficulty, status);
        return task;
    }
};
