/*
 * Declares a swaying tank that can be broken at once or after a delay, with separate steps for its
 * burst and its smoke.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

// A glass tank of poison water that sways and bursts shortly after a zombie touches it.
class ObjTube : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Obj;
    engine::Ref<engine::GameObject> ShowObj;
    engine::Ref<engine::GameObject> EffectRoot;
    engine::Ref<engine::GameObject> PoisonWaterEffect;
    engine::Vector3 moveDirection;
    float speed = 0.0f;
    float distance = 0.0f;
    float movedistance = 0.0f;
    // Both indices are static and so shared by all tanks: a change made through one tank is seen
    // by the next, and they outlive each single tank.
    static inline int32_t curEffectIndex = 0;
    static inline int32_t curWaterEffectIndex = 0;

    void Broken(engine::Transform* zombie);
    void Broken(engine::Transform* zombie, float delay);
    // The zombie is held by Ref because it may be gone by the time the delay ends.
    engine::Routine BrokenDelay(engine::Ref<engine::Transform> zombie, float delay);
    void PlayBrokenEffect(engine::Transform* zombie);
    void PlaySmokeEffect();

    void OnFirstFrame() override;
    void FrameUpdate() override;
};
