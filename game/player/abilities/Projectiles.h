#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine
class GunController;
class ZombiePartDetectOnHit;

// One burst of the flame gun: flies straight for its life and burns or hits at most two things
// it touches.
class Flame : public engine::Component
{
public:
    static inline float DAMAGE_PERCENT_ONFIRE = 0.4f;
    static inline float HITSHOT_PERCENT = 0.1f;
    static inline std::array<int32_t, 3> ONFIRE_ANIM_PERCENT = {33, 66, 100};

    void Init(const engine::Vector3& des, int32_t damage, bool isCrit, bool freezebyskin);
    void AddKill() { ++kills; }

    void OnEnabled() override;
    void OnDisabled() override;
    void FrameUpdate() override;
    void OnContactEnter(engine::Collider& other) override;

    engine::Vector3 fromPoint;
    engine::Vector3 toPoint;
    engine::Vector3 direction;
    float currentTime = 0.0f;
    float lifeTime = 0.5f;
    float speed = 2.0f;
    int32_t damage = 0;
    bool isCrit = false;
    int32_t hitcounter = 0;
    bool freezeBySkin = false;
    int32_t kills = 0;

private:
    bool counted_ = false;
};

// The wave of the sound gun: flies straight for its life and hits everything it passes.
class ShockWave : public engine::Component
{
public:
    enum class eShockWave : int32_t
    {
        Init = 0,
        Move = 1,
        Destroy = 2,
        None = 3,
    };

    void Init(const engine::Vector3& des, int32_t damage, bool isCrit, bool freezebyskin);
    void AddKill() { ++kills; }

    void FrameUpdate() override;
    void OnContactEnter(engine::Collider& other) override;

    eShockWave state = eShockWave::None;
    engine::Vector3 move;
    float currentTime = 0.0f;
    float lifeTime = 0.5f;
    float speed = 2.0f;
    int32_t damage = 0;
    bool isCrit = false;
    bool freezeBySkin = false;
    int32_t kills = 0;
};

// The visible homing shot of the auto-aim gun: arcs to a body part and hands the hit over when it
// arrives.
class MyTrail : public engine::Component
{
public:
    enum class TrailState : int32_t
    {
        None = 0,
        Start = 1,
        Move = 2,
        Stop = 3,
        Finish = 4,
    };

    void Init(GunController* gun, ZombiePartDetectOnHit* part, const engine::Vector3& des, bool freezebyskin);
    void FinishMove();

    void FrameUpdate() override;

    engine::Ref<GunController> gunController;
    engine::Vector3 randomMin;
    engine::Vector3 randomMax;
    float speed = 60.0f;
    float minDuration = 0.0f;
    float duration = 0.0f;
    engine::AnimationCurve curve;
    engine::Ref<engine::Transform> child;
    float height = 0.0f;
    engine::Ref<ZombiePartDetectOnHit> part;
    bool freezeBySkin = false;
    TrailState currentState = TrailState::None;
    float timeMove = 0.0f;
};
