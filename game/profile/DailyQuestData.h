#pragma once

#include <cstdint>

// One daily task of today, with its progress and reward.
struct DailyQuestData
{
    int32_t questType = -1;
    int32_t descriptionId = -1;
    int32_t objectId = -1;
    int32_t counterObjective = -1;
    int32_t curCounter = -1;
    int32_t oldCounter = -1;
    int32_t rewardMoney = -1;
    int32_t rewardGold = -1;
    int32_t difficulty = -1;
    int32_t status = -1;
};
