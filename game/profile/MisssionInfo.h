#pragma once

#include <cstdint>

// One open mission on the world map: the battle it plays, its icon and its map position.
struct MisssionInfo
{
    int32_t battleInfoID = 0;
    uint8_t iconID = 0;
    uint8_t idPosition = 0;
};
