#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
class FastCollider;
class MainUIEvent;
class ZombiePartDetectOnHit;

// One on-screen marker of an auto-aim target (or of an AR first-wave zombie).
class AutoTargetCrosshair : public engine::Component
{
public:
    void SetTarget(FastCollider* target, int32_t zOrder);
    void DisableTarget(FastCollider* target);
    void UpdateTargetPosition();
    void Visible();
    bool isFree() const { return !myTarget; }
    void AutoDisable();

    void OnFirstFrame() override;
    void FrameUpdate() override;

    engine::Ref<engine::GameObject> crosshair;
    engine::Ref<FastCollider> myTarget;
    engine::TweenPtr tweener1;
    int32_t zOrder = 0;
    engine::Vector3 temp;
};

// The auto-aim search of the battle HUD: ten times a second the cone in front of the player is
// searched for body parts, items and boss objects, up to the gun's bullet count are kept as
// targets and each is marked by a crosshair; a fired auto-aim shot sends homing trails to them.
// It sits beside MainUIEvent on the HUD's object.
class AutoAimTargeting : public engine::Component
{
public:
    // The targeting of the HUD, added to its object when missing.
    static AutoAimTargeting* Of(MainUIEvent& hud);

    void UpdateAutoAim();
    void FireDoneAutoAim(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool freezebyskin);
    void VisibleAllTarget();
    void AddTargetCrosshair(int32_t uuid, FastCollider* fc);
    // The part one projectile to the target's zombie goes to: the head with the head chance,
    // else a drawn capsule set that is not the head (the head when the zombie has no other set).
    ZombiePartDetectOnHit* DrawPart(FastCollider& target);

    void FrameUpdate() override;

    std::vector<engine::Ref<FastCollider>> listTarget;
    std::vector<engine::Ref<FastCollider>> headParts;
    std::map<FastCollider*, float> dicIndexDistance;
    engine::Ref<FastCollider> autoTarget;
    float myTime = 0.0f;
    engine::Ref<ZombiePartDetectOnHit> hit;
    std::vector<engine::Ref<AutoTargetCrosshair>> autoTargetCrosshair;
    std::map<int32_t, engine::Ref<AutoTargetCrosshair>> zombieListWithTargetCrosshair;
    engine::Ref<engine::GameObject> targetCrosshairTemplate;
    engine::Ref<engine::GameObject> targetCrosshairParent;

private:
    void Search();
    void Release(FastCollider* target);
    MainUIEvent* Hud() const;
};
