#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"
#include "game/player/BulletHit.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What the gun, the shot tests and the shot resolvers reach of the zombies through hooks, filled by
// the zombies' own links. An empty hook does nothing, and a question to it is answered with the
// neutral value (no zombie, no part, not dead).
struct GunNeighbours
{
    // --- Zombies
    // ZombieBase.IsBulletHit on the zombie whose coarse collider is on `object`: inserts its part
    // records, advances `count` and trims the list to the limit. False when the object carries no
    // zombie (the caller then records a scene hit).
    Hook<std::function<bool(engine::GameObject& object, const engine::Vector3& lineStart,
                            const engine::Vector3& lineEnd, float radius, std::vector<BulletHit>& bulletHits,
                            int32_t penetrateLimit, bool isArmorPiercing, int32_t& count)>>
        zombieIsBulletHit{"zombieIsBulletHit"};
    // The ZombiePart of the part detector on a hit bone; 0 (None) when the bone carries none.
    Hook<std::function<int32_t(engine::Transform& bone)>> partOf{"partOf"};
    // The part detector's zombie root; none without one.
    Hook<std::function<engine::GameObject*(engine::Transform& bone)>> zombieRootOf{"zombieRootOf"};
    // ZombiePartDetectOnHit.BeHit: false when the zombie refused the hit (immune).
    Hook<std::function<bool(engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir,
                            bool freeze)>>
        partBeHit{"partBeHit"};
    // The zombie on a root: whether there is one, its death flags, model and whether it is a troll.
    struct ZombieState
    {
        bool exists = false;
        bool isDeadAlready = false;
        bool isDead = false;
        int32_t zombieType = 0;
        bool isTroll = false;
    };
    Hook<std::function<ZombieState(engine::GameObject& root)>> zombieState{"zombieState"};
    // Arrows: ZombieBase.isExplore, RemoveAllArrowOnPart and CreateArrow.
    Hook<std::function<bool(engine::GameObject& root, int32_t part)>> isExplore{"isExplore"};
    Hook<std::function<void(engine::GameObject& root, int32_t part)>> removeAllArrowOnPart{"removeAllArrowOnPart"};
    Hook<std::function<void(engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit)>>
        createArrow{"createArrow"};
    // ZombiePoolManager.GetListColliderLighting: the first part, then up to count - 1 further
    // zombies, each the nearest not yet struck within `range` of the previous link.
    Hook<std::function<std::vector<engine::Transform*>(engine::Transform& part, int32_t count, float range)>>
        listColliderLighting{"listColliderLighting"};
};

GunNeighbours& gunNeighbours();
