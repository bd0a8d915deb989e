#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine
class ZombieBase;

// What an explosion reaches: every target with a hit volume inside the sphere, once each, however
// many of its volumes (a zombie has one per body part) are inside.
class AreaDamage
{
public:
    // The object that takes the damage for a collider; by default the root of its tree.
    using OwnerOf = std::function<engine::GameObject*(engine::Collider& collider)>;

    static std::vector<engine::GameObject*> TargetsInSphere(const engine::Vector3& center, float radius,
                                                            int32_t layerMask = engine::Physics::AllLayers,
                                                            const OwnerOf& ownerOf = {});
    // The zombies with a part inside the sphere, each once.
    static std::vector<ZombieBase*> ZombiesInSphere(const engine::Vector3& center, float radius,
                                                    int32_t layerMask = engine::Physics::AllLayers);
    // Calls `damage` once for each target; answers how many it reached.
    static int32_t Apply(const engine::Vector3& center, float radius, int32_t layerMask,
                         const std::function<void(engine::GameObject& target)>& damage, const OwnerOf& ownerOf = {});
};
