#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/enemies/ZombieEnums.h"

class FastCollider;
class ZombieBase;
namespace engine {
class Rigidbody;
class Transform;
class Tween;
} // namespace engine

// Something a zombie throws at the player: a stone, a poison bottle, an anchor or a container.
// Its thrower readies it in the hand, launches it at the player's target point and may retire it
// early. In flight it can be shot down (its hit points, with damage numbers); when it arrives it
// hurts the player and disappears. The visible body (obThrow) carries the shot collider, the
// spin and the rigid body of a fall; the object itself carries the ground movement.
class OBThrowByZombie : public engine::Component
{
public:
    enum class ObjectThrowType : int32_t
    {
        Stone = 1,
        Poison = 2,
        Anchor = 3,
        Container = 4,
    };

    OBThrowByZombie() = default;
    // A copy is a fresh object of the same template: no thrower, no flight.
    OBThrowByZombie(const OBThrowByZombie& other);
    OBThrowByZombie& operator=(const OBThrowByZombie&) = delete;
    ~OBThrowByZombie() override;

    void OnFirstFrame() override;
    void FrameUpdate() override;

    void Create(ZombieBase* attacker, int32_t health);
    void ZombieThrow(engine::Vector3 fromPoint, engine::Vector3 toPoint);
    void ZombieThrow();
    void OnUpdateParam1();
    void OnComplete1();
    void OnComplete1_1();
    void OnUpdateParam2();
    void ReachPlayer();
    void ReachPlayerAndMakeDamage();
    void Behit(engine::Vector3 pointHitFast, int32_t damage, bool isCrit);
    void OBDead();
    void OBDead2();
    void DeadImmediate();
    void DestroyByPhysic();
    void Drop();
    bool Destroyed() const { return currentHealth < 1; }
    void SlowMotion(float speed) { speedTweener = speed; }
    void DestroyMe();
    engine::Vector3 RandomPos(engine::Vector3 target) const;

    int32_t damage = 100;
    float amountY = 0.0f;
    float amouttYDown = 0.0f;
    float speed = 1.0f;
    engine::Ref<engine::GameObject> obThrow;
    engine::Ref<engine::Transform> posEffect;
    std::string nameEffectDestroyed;
    engine::Vector3 localPos;
    engine::Ref<engine::GameObject> goEff;
    int32_t health = 0;
    int32_t currentHealth = 0;
    ObjectThrowType type = ObjectThrowType::Stone;
    float forceDrop = 100.0f;
    float forceDrop2 = 500.0f;
    engine::Ref<engine::Transform> markpoint;
    engine::Ref<FastCollider> fast;
    std::shared_ptr<engine::Tween> tweener3;
    std::shared_ptr<engine::Tween> tweener1;
    std::shared_ptr<engine::Tween> tweener2;
    std::shared_ptr<engine::Tween> tweener4;
    float tempYRecord = 0.0f;
    float saveY = 0.0f;
    float timeThrow = 0.0f;
    engine::Vector3 desP;
    float time1 = 0.0f;
    float timeUp = 0.0f;
    float timeStill = 0.0f;
    float timeDown = 0.0f;
    bool cankill = false;
    ZombieModel model = ZombieModel::None;
    engine::Ref<ZombieBase> zombie;
    float speedTweener = 1.0f;
    bool reach = false;
    bool isActive = false;
    bool isDead = false;
    engine::Vector3 lastPointBeHit;

private:
    engine::Rigidbody* Body() const;
    void ShowMarker(bool show);
    void SetBodyHeight(float y);
    void KillTweens(bool complete);
    void HurtPlayer();
};
