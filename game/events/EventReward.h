#pragma once

#include <cstdint>
#include <string>

#include "game/events/LazyEventRewardEnum.h"

// One event reward to show and grant: its reward id, kind, amount and, for the compound ids, the
// item (a gun or a glove) and the skin index.
struct EventReward
{
    int32_t id = 0;
    int32_t type = 0; // a LazyEventRewardEnum
    int32_t number = 0;
    int32_t itemId = 0;
    int32_t itemValue = 0;

    EventReward() = default;
    EventReward(int32_t rewardId, int32_t rewardType, int32_t amount, int32_t item, int32_t value)
        : id(rewardId), type(rewardType), number(amount), itemId(item), itemValue(value)
    {}
    // From a reward id and an amount: an id below 1000 is the kind itself; a larger one is split
    // into kind, item and skin by LazyEventController::GetRewardDetail (the one decoder of reward
    // ids), and one that names no known kind is left as cash (all zero).
    EventReward(int32_t rewardId, int32_t amount);

    // A gun skin whose skin row marks it as a challenge-mode golden skin.
    bool IsGodenSkin() const;
    // "GOLD;80": the kind's name and the amount, as the analytics reports want it.
    std::string ToFirebaseLogStr() const { return LazyEventRewardName(type) + ";" + std::to_string(number); }
};
