#pragma once

#include <cstdint>

// The kind of the selected battle: picks its table, waves, scene, rules and results view.
enum class MissionType : int32_t
{
    None = -1,
    Normal = 0,
    Trial = 1,
    Endless = 2,
    Challenge = 3,
    Sniper = 4,
    AR = 5,
    Frankenstein = 6,
    CrossbowEventTrialTarget = 7,
    CrossbowEventTrialZombie = 8,
    CrossbowEventTrialBullseye = 9,
};
