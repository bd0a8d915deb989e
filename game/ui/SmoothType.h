#pragma once

#include <cstdint>

// How the battle view smooths the player's turning drag.
enum class SmoothType : int32_t
{
    SMOOTH_TYPE_NORMAL = 0,
    SMOOTH_TYPE_1 = 1,
    SMOOTH_TYPE_2 = 2,
    SMOOTH_TYPE_3 = 3,
};
