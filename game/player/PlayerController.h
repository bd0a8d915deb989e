#pragma once

#include "engine/core/Component.h"

// The player of the running battle; set up on entering the battle.
class PlayerController : public engine::Component
{
public:
    void Init() { ++inits; }
    int inits = 0;
};
