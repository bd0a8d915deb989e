/*
 * Reads and writes the target point straight through the object's transform, so no second copy
 * needs keeping in step.
 */
#include "game/battle/TargetPositionZombie.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

void TargetPositionZombie::SetPos(float x, float y, float z)
{
    transform()->position(engine::Vector3{x, y, z});
}

engine::Vector3 TargetPositionZombie::GetPos() const
{
    return transform()->position();
}

SP_REGISTER_COMPONENT(TargetPositionZombie, "TargetPositionZombie");
