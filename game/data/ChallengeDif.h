#pragma once

#include <cstdint>

// The difficulties of a challenge.
enum class ChallengeDif : int32_t
{
    Easy = 1,
    Normal = 2,
    Hard = 3,
    NightMare = 4,
};
