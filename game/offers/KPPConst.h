#pragma once

#include <cstdint>

// Constants of the offers' packs.
struct KPPConst
{
    // Bullets that come with a gun a pack gives.
    static constexpr int32_t numOfBullet = 1000;
};
