#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/player/BulletHit.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What a shot's hit record reaches of the zombie it struck: the body-part detector on the hit bone
// (ZombiePartDetectOnHit) and the zombie on its root (ZombieBase). A bone without a detector or a
// root without a zombie answers the neutral value (no part, no zombie, not dead).
struct ShotTargets
{
    // The zombie on a root: whether there is one, its death flags, model and whether it is a troll.
    struct ZombieState
    {
        bool exists = false;
        bool isDeadAlready = false;
        bool isDead = false;
        int32_t zombieType = 0;
        bool isTroll = false;
    };

    // ZombieBase.IsBulletHit on the zombie whose coarse collider is on `object` (or above it):
    // inserts its part records, advances `count` and trims the list to the limit. False when the
    // object carries no zombie (the caller then records a scene hit).
    static bool ZombieIsBulletHit(engine::GameObject& object, const engine::Vector3& lineStart,
                                  const engine::Vector3& lineEnd, float radius, std::vector<BulletHit>& bulletHits,
                                  int32_t penetrateLimit, bool isArmorPiercing, int32_t& count);
    // The ZombiePart of the detector on the bone; None (0) when it carries none.
    static int32_t PartOf(engine::Transform* bone);
    static engine::GameObject* RootOf(engine::Transform* bone);
    // ZombiePartDetectOnHit.BeHit: false when the zombie refused the hit (immune) or there is none.
    static bool PartBeHit(engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir,
                          bool freeze);
    static ZombieState StateOf(engine::GameObject& root);
    // An arrow that struck a part sticks in it, or clears the part's arrows when it is blown off.
    static void StickArrow(engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit);
    // OBThrowByZombie.Behit on the thrown object the part belongs to: false when there is none.
    static bool HitThrownObject(engine::Transform& part, const engine::Vector3& point, int32_t damage, bool isCrit);
    // The lightning's chain from the first part struck: the zombie pool's list (the first part,
    // then up to count - 1 further zombies, each the nearest not yet struck within `range` of the
    // previous link), or the first part alone without a pool or a detector on it.
    static std::vector<engine::Transform*> LightningChain(engine::Transform& first, int32_t count, float range);
};
