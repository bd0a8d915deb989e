/*
 * Turns a physics sphere query into a list of distinct damage targets. TargetsInSphere runs the
 * query and drops repeats, Apply runs a callback over its result, and ZombiesInSphere reuses it
 * with an owner rule that looks for a zombie above the collider.
 */
#include "game/battle/fx/AreaDamage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/enemies/ZombieBase.h"

std::vector<engine::GameObject*> AreaDamage::TargetsInSphere(const engine::Vector3& center, float radius,
                                                             int32_t layerMask, const OwnerOf& ownerOf)
{
    std::vector<engine::GameObject*> targets;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(center, radius, layerMask, engine::QueryTriggerInteraction::Collide)) {
        engine::GameObject* owner = ownerOf ? ownerOf(*collider) : collider->transform()->root()->gameObject();
        // A null owner drops the collider. With three colliders of one object in the sphere, the
        // first adds it and the other two find it already listed.
        if (owner && std::find(targets.begin(), targets.end(), owner) == targets.end())
            targets.push_back(owner);
    }
    return targets;
}

int32_t AreaDamage::Apply(const engine::Vector3& center, float radius, int32_t layerMask,
                          const std::function<void(engine::GameObject& target)>& damage, const OwnerOf& ownerOf)
{
    // The list is complete before the first callback runs, so nothing `damage` does can change who
    // is reached. The count is returned even when `damage` is empty.
    const std::vector<engine::GameObject*> targets = TargetsInSphere(center, radius, layerMask, ownerOf);
    if (damage) {
        for (engine::GameObject* target : targets)
            damage(*target);
    }
    return static_cast<int32_t>(targets.size());
}

std::vector<ZombieBase*> AreaDamage::ZombiesInSphere(const engine::Vector3& center, float radius, int32_t layerMask)
{
    std::vector<ZombieBase*> zombies;
    const OwnerOf zombieOf = [](engine::Collider& collider) -> engine::GameObject* {
        ZombieBase* zombie = collider.GetComponentInParent<ZombieBase>(true);
        return zombie ? zombie->gameObject() : nullptr;
    };
    for (engine::GameObject* owner : TargetsInSphere(center, radius, layerMask, zombieOf))
        zombies.push_back(owner->GetComponent<ZombieBase>());
    return zombies;
}
