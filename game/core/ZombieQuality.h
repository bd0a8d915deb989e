#pragma once

#include <cstdint>

// The zombies' mesh quality the player chose (KSystem::zombieQuality); a change reloads the map.
enum class ZombieQuality : int32_t
{
    None = 0,
    High = 1,
    Mid = 2,
    Low = 3,
};
