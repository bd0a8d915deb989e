#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/player/BulletHit.h"
#include "game/player/GunNeighbours.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What a shot's hit record reaches of the zombie it struck: the body-part detector on the hit bone
// (ZombiePartDetectOnHit) and the zombie on its root (ZombieBase), or the hooks that stand in for
// them.
struct ShotTargets
{
    // The ZombiePart of the detector on the bone; None (0) when it carries none.
    static int32_t PartOf(engine::Transform* bone);
    static engine::GameObject* RootOf(engine::Transform* bone);
    // ZombiePartDetectOnHit.BeHit: false when the zombie refused the hit (immune) or there is none.
    static bool PartBeHit(engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir,
                          bool freeze);
    static GunNeighbours::ZombieState StateOf(engine::GameObject& root);
    // An arrow that struck a part sticks in it, or clears the part's arrows when it is blown off.
    static void StickArrow(engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit);
    // OBThrowByZombie.Behit on the thrown object the part belongs to: false when there is none.
    static bool HitThrownObject(engine::Transform& part, const engine::Vector3& point, int32_t damage, bool isCrit);
};
