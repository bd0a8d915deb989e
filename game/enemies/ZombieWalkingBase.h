#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/enemies/ZombieBase.h"

namespace engine {
class Collider;
class NavMeshAgent;
class NavMeshObstacle;
class Rigidbody;
class Transform;
} // namespace engine

// The base of every zombie that walks on the navigation mesh. The agent moves a separate proxy,
// the explorer, taken from the explorer pool; the body follows it on every physics step and turns
// as it turns, so the body lags a little behind the agent. Where the zombie is to stand, the agent
// is paused, or switched off with the obstacle on so that the others walk round it.
class ZombieWalkingBase : public ZombieBase
{
public:
    // Where zombies and explorers out of play are parked (Gameplay.ZOMBIE_HIDDEN_PLACE).
    static constexpr float kHiddenPlace = 1000.0f;

    ZombieWalkingBase() = default;
    ZombieWalkingBase(const ZombieWalkingBase& other);

    engine::Ref<engine::Transform> explorer;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::NavMeshObstacle> navObstacle;
    bool isNavMoving = false;
    engine::Ref<engine::Transform> curWayPoint;
    bool stopbyobstacle = false;

    // --- Virtual operations appended after those of ZombieBase.
    virtual float STOPPING_DISTANCE() const { return 0.01f; }
    virtual float ANGULARSPEED() const { return 120.0f; }
    virtual float AGENT_HEIGHT() const = 0;
    virtual float AGENT_RADIUS() const = 0;
    virtual int32_t AGENT_PRIORITY() const = 0;
    virtual void InitNavigation();
    virtual bool SetNavigationMaxSpeed(float maxSpeed);
    virtual void PauseNavigation();
    virtual void ResumeNavigation();
    virtual void ChooseDestination() = 0;
    virtual void UpdateNavigationPosition(bool forceUpdate, float deltaTime, bool useRigidbody);
    virtual void UpdateNavigation(bool forceUpdate, float deltaTime, bool useRigidbody);
    virtual void RotateTowardsVictim(float deltatime, bool userigidbody);
    virtual void RotateTowardsPlayer(float deltaTime, bool useRigidbody);
    // obs: the ObstacleBase component that blocks the way.
    virtual void AttackObstacle(engine::Component* obs);

    // --- Overrides of the common zombie.
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    void Despawn(bool force) override;
    void SetMoveSpeed(float newSpeed) override;
    void DropPart(ZombiePart part, engine::Vector3 dir) override;
    void ObstacleDown() override;

    void SetWayPoint(engine::Transform* t) { curWayPoint = t; }
    engine::Transform* GetCurWayPoint() const { return curWayPoint.Get(); }
    bool IsOnNavMesh() const;
    bool IsMovable() const;
    void StopNavigation();
    engine::Vector3 OriginalDestination() const;
    engine::Vector3 ShuffledDestination() const;
    engine::Vector3 ShuffledTarget() const;
    bool CheckAndRotateToWayPoint(engine::Transform* dir, float deltaTime, bool useRigidbody);
    void OnContactEnter(engine::Collider& other) override;

    // The point the zombies walk to and its reach radius (TargetPositionZombie).
    static bool TargetPoint(engine::Vector3& pos, float& radius);

protected:
    // Turns the body toward a direction by a spherical step of deltaTime x 10.
    void TurnToward(const engine::Vector3& direction, float deltaTime, bool useRigidbody);
    void MoveBody(const engine::Vector3& position, bool useRigidbody);
    // The body's rigidbody, looked up once: the body moves through it on every physics step.
    engine::Rigidbody* Body();

private:
    engine::Ref<engine::Rigidbody> body_;
};
