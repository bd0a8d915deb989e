#pragma once

#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

// One hit of a shot: the bone of the capsule set that was hit (or the engine collider's transform
// for a scene hit), the world point and its distance from the shot's start. A shot's hit list
// stays sorted by distance; it lives for the one call that resolves the shot.
struct BulletHit
{
    engine::Transform* hitObject = nullptr;
    engine::Vector3 hitPosition;
    float distance = 0.0f;
};
