#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

// A window that sways while the battle runs and shatters when a zombie comes through it (zombies
// find it by the tag "window").
class ObjWindow : public engine::Component
{
public:
    static constexpr float kDefaultSpeed = 0.25f;

    engine::Ref<engine::GameObject> Obj;
    // Children with shard bursts, used in turn by every window.
    engine::Ref<engine::GameObject> EffectRoot;
    engine::Vector3 moveDirection;
    float speed = 0.0f;
    float distance = 0.0f;
    float movedistance = 0.0f;
    static inline int32_t curEffectIndex = 0;

    void Broken(engine::Transform* zombie);
    void PlayBrokenEffect(engine::Transform* zombie);

    void OnFirstFrame() override;
    void FrameUpdate() override;
};
