#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
} // namespace engine
class ZombieBase;

// The bullet of a sniper battle's last shot: the camera rides it to the zombie in slow motion,
// then watches the zombie while time runs slow before it returns to normal.
class SniperBullet : public engine::Component
{
public:
    void Init(const engine::Vector3& des, ZombieBase* z);
    void OnTouchZombie();
    engine::Routine PlaySoundEffectDelay(float delay);
    engine::Routine ChangeTimeScaleDelay(float delay);
    engine::Routine TimeScaleProcess();

    void FrameUpdate() override;
    void OnContactEnter(engine::Collider& other) override;

    engine::Vector3 fromPoint;
    engine::Vector3 toPoint;
    engine::Vector3 direction;
    float currentTime = 0.0f;
    engine::Ref<engine::Transform> Bullet;
    float bulletRotateSpeed = 720.0f;
    float bulletRotateAcc = 1440.0f;
    float lifeTime = 5.0f;
    float speed = 1.0f;
    float accelerate = 2.0f;
    float currentspeed = 0.0f;
    float currentrotatespeed = 0.0f;
    bool isTouchZombie = false;
    engine::Ref<ZombieBase> zombie;
    float backSpeed = 0.25f;
    float timeDelayActionState2 = 0.25f;
    float timeActionState2 = 0.0f;
    engine::Ref<engine::AudioSource> audioSource;

private:
    void Flight(float dt);
    void Watch(float dt);
};
