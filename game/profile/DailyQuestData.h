/*
 * Defines the plain record of a daily task and a factory that fills all its fields in one call.
 */
#pragma once

#include <cstdint>

// One daily task of today, with its progress and reward.
struct DailyQuestData
{
    // Each field starts at -1, so an unfilled task differs from one whose counters or rewards are
    // 0.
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

    static DailyQuestData createDailyQuestData(int32_t questType, int32_t descriptionId, int32_t objectId,
                                               int32_t counterObjective, int32_t curCounter, int32_t oldCounter,
                                               int32_t rewardMoney, int32_t rewardGold, int32_t difficulty,
                                               int32_t status)
    {
        // Values are matched by position, so this order must follow the field declarations; as all
        // are int32_t, a swapped pair would still compile.
        return DailyQuestData{questType,  descriptionId, objectId,   counterObjective, curCounter,
                              oldCounter, rewardMoney,   rewardGold, difficulty,       status};
    }
};
