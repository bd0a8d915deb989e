#pragma once

#include <cstdint>

// One owned armour.
struct InfoArmor
{
    int32_t level = 0;
    int32_t durability = 0;
};
