#include "game/battle/TargetPositionZombie.h"

#include "engine/core/Transform.h"

void TargetPositionZombie::SetPos(float x, float y, float z)
{
    transform()->position(engine::Vector3{x, y, z});
}

engine::Vector3 TargetPositionZombie::GetPos() const
{
    return transform()->position();
}
