#pragma once

#include <cstdint>

#include "engine/core/Component.h"

enum class HoleType : int32_t
{
    None = 0,
    Down = 1,
    Up = 2,
};

// Marks a hole in a battle scene, in the floor (Down) or the ceiling (Up).
class KHole : public engine::Component
{
public:
    HoleType holeType = HoleType::None;
};
