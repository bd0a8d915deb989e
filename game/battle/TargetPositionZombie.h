#pragma once

#include "engine/math/Vector.h"
#include "game/core/SingletonMono.h"

// The point the zombies of a battle walk to; its object moves with it.
class TargetPositionZombie : public SingletonMono<TargetPositionZombie>
{
public:
    void SetPos(float x, float y, float z);
    engine::Vector3 GetPos() const;
};
