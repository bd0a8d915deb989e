#pragma once

#include <cstdint>

// One rank quest of the current quest stage, with its progress.
struct QuestData
{
    int32_t questId = -1;
    int32_t questType = -1;
    int32_t counterObjective = -1;
    int32_t currCounter = -1;
    int32_t oldCounter = -1;
    int32_t idObject = -1;
    int32_t rewardPaymentMoney = -1;
    bool rewarded = false;
    int32_t oneTimeOffer = -1;
};
