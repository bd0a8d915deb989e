#pragma once

#include <cstdint>

// One open mission on the world map: the battle it plays, its icon and its map position.
struct MisssionInfo
{
    int32_t battleInfoID = 0;
    uint8_t iconID = 0;
    uint8_t idPosition = 0;

    // --- open mission record: the position checked against the battle table of the current
    // mission kind (MisssionInfo.cpp)
    // A record for a battle alone: icon 0, the battle's map position (0 for an unknown battle).
    static MisssionInfo FromBattle(int32_t battleInfoID);
    // A record from stored values, its position brought into line with the battle table.
    static MisssionInfo FromStored(int32_t battleInfoID, uint8_t iconID, uint8_t idPosition);
    // Takes the battle's map position when the battle table knows the battle.
    void RecheckID();
    // --- end open mission record
};
