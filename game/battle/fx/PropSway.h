#pragma once

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

// The sway of the breakable props: along a direction at a speed, turning back each time it has
// gone `distance` one way.
inline void SwayStep(engine::Transform& transform, const engine::Vector3& direction, float& speed, float distance,
                     float& movedistance, float deltaTime)
{
    transform.Translate(direction * speed * deltaTime);
    movedistance += speed * deltaTime;
    if (std::abs(movedistance) > distance) {
        movedistance = 0.0f;
        speed = -speed;
    }
}
