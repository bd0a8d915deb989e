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

    static QuestData createQuestData(int32_t questId, int32_t questType, int32_t counterObjective, int32_t currCounter,
                                     int32_t oldCounter, int32_t idObject, int32_t rewardPaymentMoney, bool rewarded,
                                     int32_t oneTimeOffer)
    {
        return QuestData{questId,  questType,          counterObjective, currCounter, oldCounter,
                         idObject, rewardPaymentMoney, rewarded,         oneTimeOffer};
    }
};
