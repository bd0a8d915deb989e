#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

// What the world map reaches of the equip screen, which tests stand in for; an empty hook does
// nothing.
struct MapNeighbours
{
    // In place of BattleEquip.ShowMe on the screen manager's equip screen (tests stand in for it).
    Hook<std::function<void()>> battleEquipShowMe{"battleEquipShowMe"};

    static MapNeighbours& instance()
    {
        static MapNeighbours hooks;
        return hooks;
    }
};
