#pragma once

#include <cstdint>

// One filled loot-box slot: the box type, when it started opening (ticks) and its status.
struct LootBox
{
    int32_t type = -1;
    int64_t openingTime = 0;
    int32_t status = -1;
};
