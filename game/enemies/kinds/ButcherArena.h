#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZombieBase;
namespace engine {
class Transform;
} // namespace engine

// The Butcher's arena points in its scene: where it appears, where it shoots from, the leap
// targets (index 0 the home point), its push-back direction and the target marker.
class ButcherPositionManager : public engine::Component
{
public:
    engine::Ref<engine::Transform> AppearPos;
    std::vector<engine::Ref<engine::Transform>> GunAttackPos;
    std::vector<engine::Ref<engine::Transform>> MovingCheckPoint;
    engine::Ref<engine::Transform> DrewBackDir;
    engine::Ref<engine::Transform> Target;

    // The scene's arena; nullptr in scenes without one.
    static ButcherPositionManager* instance();
};

// The Butcher's trigger collider: a zombie entering it is handed to the Butcher.
class ButcherColliderTrigger : public engine::Component
{
public:
    void OnContactEnter(engine::Collider& other) override;
};
