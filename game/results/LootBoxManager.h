#pragma once

#include <cstdint>

// Loot boxes dropped after battles.
class LootBoxManager
{
public:
    // The kind of a dropped box: each kind of the loot-box table, in file order, gets a draw
    // from what is left of 100 and wins below its drop rate; kind 2 when none wins.
    static int32_t DropLootBox();
};
