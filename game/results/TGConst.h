#pragma once

#include <array>
#include <cstdint>

// Spin-wheel constants.
struct TGConst
{
    // Free spins each of the three wheels can hold (a new player starts with them).
    static constexpr std::array<int32_t, 3> maxFreeSpin = {1, 1, 1};
    // Refill wait of a used free spin, by wait step.
    static constexpr std::array<int32_t, 7> timeToReSpin_normal = {120, 120, 300, 300, 600, 600, 1200};
    // The same in developer builds only: no stored or server-set flag shortens the waits.
    static constexpr std::array<int32_t, 7> timeToReSpin_cheat = {30, 30, 30, 30, 30, 30, 30};
    // Gold price of a spin, per wheel.
    static constexpr std::array<int32_t, 3> cost = {3, 3, 3};
    static constexpr float maxSpeed = 2000.0f;
    static constexpr int32_t scrollMin = 22;
    static constexpr int32_t scrollMax = 30;
    static constexpr int32_t scrollLimit = 18;

    static const std::array<int32_t, 7>& timeToReSpin()
    {
#ifdef SP_DEVELOPER_BUILD
        return timeToReSpin_cheat;
#else
        return timeToReSpin_normal;
#endif
    }
};
