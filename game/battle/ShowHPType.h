#pragma once

#include <cstdint>

// Which hit points a floating health bar shows.
enum class ShowHPType : int32_t
{
    Total = 0,
    Hat = 1,
    Shield = 2,
    Victim = 3,
};
