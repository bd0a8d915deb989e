#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

// What the world map reaches of screens that live in other subsystems (the equip screen, the
// screens it opens by name). Each owner fills in its part; an empty hook does nothing.
struct MapNeighbours
{
    // In place of BattleEquip.ShowMe on the screen manager's equip screen (tests stand in for it).
    Hook<std::function<void()>> battleEquipShowMe{"battleEquipShowMe"};
    // Screens of subsystems the map opens by name ("Quest", "Achievement", "Bank", "Casino",
    // "GiftCode", "Leaderboard", "EventScreen" ...), with an argument such as a tab.
    Hook<std::function<void(const std::string& screen, int32_t argument)>> openScreen{"openScreen"};

    static MapNeighbours& instance()
    {
        static MapNeighbours hooks;
        return hooks;
    }
};
