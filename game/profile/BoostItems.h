#pragma once

#include <cstdint>

// The battle boosts a player holds, buys or is given on trial.
enum class BoostItems : int32_t
{
    None = -1,
    NoLimitBullet = 0,
    NeverReload = 1,
    IncreaseDamage50 = 2,
    IncreaseFireSpeed30 = 3,
    DoubleGold = 4,
    DoubleXP = 5,
    DoubleFatalRate = 6,
    NeverRepair = 7,
    Count = 8,
};
// Why a timed boost trial was given.
enum class eBoostTrialReason : int32_t
{
    EndlessReward = 1,
    BoostTrial = 2,
};
