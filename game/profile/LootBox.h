#pragma once

#include <cstdint>

// One filled loot-box slot: the box type, when it started opening (ticks) and its status.
struct LootBox
{
    LootBox() = default;
    LootBox(int32_t type, int64_t timeopen, int32_t status) : Type_(type), TimeOpen(timeopen), Status(status) {}

    int32_t Type_ = -1;
    int64_t TimeOpen = 0;
    int32_t Status = -1;
};
