#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// A person the zombies of a scripted battle may attack.
class Victim : public engine::Component
{
public:
    std::string Name;
    float Radius = 1.0f;
    int32_t HP = 100;

    // Loses hit points (nothing at 0).
    void DecreaseHP(int32_t damage)
    {
        if (HP <= 0)
            return;
        HP = HP > damage ? HP - damage : 0;
    }
};
