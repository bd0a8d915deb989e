#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

// A person of a sniper mission that the zombies attack, on the empty scene object named after it
// that the battle places for it. Its hit points falling below 1 lose the battle, once.
class Victim : public engine::Component
{
public:
    void SetUp(engine::Vector3 pos, std::string name, float radius, int32_t hp);
    // Loses the damage (without a floor), shows the bar, and at below 1 loses the battle.
    void DecreaseHP(int32_t damage);
    float GetPercentHPRemain() const
    {
        return TotalHP != 0 ? static_cast<float>(CurHP) / static_cast<float>(TotalHP) : 0.0f;
    }

    engine::Vector3 Pos;
    std::string Name;
    float Radius = 1.0f;
    int32_t TotalHP = 0;
    engine::Ref<engine::GameObject> victimObj;
    int32_t CurHP = 0;
};
