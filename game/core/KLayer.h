#pragma once

// The game's physics layers. The engine's layer table is named after them when the game's
// library loads, so look-ups by name ("Zombie", "Fence", "Equipment" ...) give these numbers.
enum class KLayer : int
{
    Default = 0,
    UI = 8,
    StaticObject = 9,
    DynamicObject = 10,
    Fence = 11,
    Zombie = 12,
    Bullet = 13,
    Ground = 14,
    Equipment = 15,
    Bip = 16,
    ZombiePart = 17,
    UILoading = 31,
};

constexpr int LayerOf(KLayer layer)
{
    return static_cast<int>(layer);
}
