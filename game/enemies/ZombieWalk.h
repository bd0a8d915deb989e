#pragma once

#include <limits>

#include "engine/routine/Routine.h"
#include "game/enemies/ZombieWalkingBase.h"

// The ordinary zombie that walks toward the player: it climbs or jumps in at its spawn point, may
// jump at a way point, attacks obstacles, victims or the player, and falls when killed. The model
// Homeless; the Machinist and the Policeman derive from it.
class ZombieWalk : public ZombieWalkingBase
{
public:
    static constexpr float MOVE_DELAY_PERIOD = 0.5f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;

    bool isUpdateColliderWhenAppear = false;
    float moveDelay = 0.0f;
    float stopDelay = std::numeric_limits<float>::lowest();
    engine::Vector3 stopMarker;
    bool justjumped = false;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    void CacheStateManager() override;
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void ChangeDestination() override { ChooseDestination(); }
    void Teleport(engine::Vector3 pos) override;
    float AGENT_HEIGHT() const override { return 2.0f; }
    float AGENT_RADIUS() const override;
    int32_t AGENT_PRIORITY() const override { return 50; }
    void ChooseDestination() override;

    void PhysicsUpdate() override;
    void FrameUpdate() override;
    void ZombieUpdate(float deltaTime, bool useRigidbody);
    void OnPlayerReached(float deltaTime, bool useRigidbody);
    bool IsStopable(float deltaTime, bool useRigidbody);
    void JumpDown(engine::Transform* wp);
    void JumpEndTransform();
    void CheckHideShadow(AppearanceType apptype);
    engine::Routine ShowShadowNextFrame();

    // The animation appear type and the box collider's size of an appearance; whether the
    // collider follows the feet during it.
    static AnimAppearType AppearAnimation(AppearanceType type);
    static engine::Vector3 AppearColliderSize(AppearanceType type);
    static bool AppearThroughOpening(AppearanceType type);

private:
    void LoopStep();
    void FollowFeet();
    void SetBoxCollider(const engine::Vector3& center, const engine::Vector3* size);
};

class ZombieMachinist : public ZombieWalk
{
public:
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Machinist; }
};

class ZombiePoliceman : public ZombieWalk
{
public:
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Policeman; }
    float AGENT_HEIGHT() const override { return 2.0f; }
    float AGENT_RADIUS() const override { return 0.5f; }
    int32_t AGENT_PRIORITY() const override { return 30; }
};

// A point of a battle scene where a walker stops and jumps before walking on.
class ZombieWayPoint : public engine::Component
{
public:
    WayPointAction ActionType = WayPointAction::JumNow;
    engine::Ref<engine::Transform> Target;
};
