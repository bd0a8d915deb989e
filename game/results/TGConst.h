#pragma once

#include <array>
#include <cstdint>

// Spin-wheel constants.
struct TGConst
{
    // Free spins of each of the three wheels a day (and of a new player).
    static constexpr std::array<int32_t, 3> maxFreeSpin = {2, 2, 2};
};
