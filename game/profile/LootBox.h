#pragma once

#include <cstdint>

// One filled loot-box slot: the box type, when it started opening (ticks) and its status.
struct LootBox
{
    LootBox() = default;
    LootBox(int32_t type_, int64_t timeopen, int32_t status_) : type(type_), openingTime(timeopen), status(status_) {}

    int32_t type = -1;
    int64_t openingTime = 0;
    int32_t status = -1;
};
