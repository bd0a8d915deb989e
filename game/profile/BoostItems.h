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
// The boost a battle reward row of kind Boost grants (the row's value).
enum class eTypeBoost : int32_t
{
    Damage = 0,              // IncreaseDamage50
    Critical = 1,            // DoubleFatalRate
    FireRate = 2,            // IncreaseFireSpeed30
    NoReloadLimited = 3,     // trial plays of NeverReload
    InfityBulletLimited = 4, // trial plays of NoLimitBullet
};
// Why a timed boost trial was given.
enum class eBoostTrialReason : int32_t
{
    EndlessReward = 1,
    BoostTrial = 2,
};
