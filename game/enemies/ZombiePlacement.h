#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/ZombieEnums.h"

namespace engine {
class Transform;
}

// A zombie spawn point of a battle scene: how zombies appear there, which way they face, whether
// they attack from range, and the first destinations it hands out.
class ZombiePlacement : public engine::Component
{
public:
    AppearanceType appearanceType = AppearanceType::Normal;
    float zombieRotate = 0.0f;
    std::vector<engine::Ref<engine::Transform>> Target;
    bool longRangeAttack = false;
    std::vector<int32_t> TargetCheckedList;
    int32_t CurrentCheck = 0;

    // Every target once, in random order, before any target again.
    engine::Transform* GetTargetShouldBeGo();
    float GetHalfWidth() const;
    float GetHalfLength() const;
    void InitCheckList();
};
