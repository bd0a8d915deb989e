#pragma once

#include <limits>
#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/ZombieWalkingBase.h"

// The venom zombie: walks like the common walker but spits venom at the player from a distance,
// stands longer after being stopped, never jumps at way points, and bursts when it dies, burning
// every ordinary zombie close to it and hurting the player when it dies near the stand.
class ZombieVenom : public ZombieWalkingBase
{
public:
    static constexpr float MOVE_DELAY_PERIOD = 1.0f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;

    engine::Ref<engine::Transform> mouth;
    engine::Ref<engine::GameObject> venom;
    int32_t indexStone = 0;
    // The spit projectile in the effect pool; empty: none is pre-loaded.
    std::string effectVenom;
    float distance = 4.0f;
    float explosionrange = 3.0f;
    float moveDelay = 0.0f;
    float stopDelay = std::numeric_limits<float>::lowest();
    engine::Vector3 stopMarker;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Venom; }
    float AGENT_RADIUS() const override { return 0.6f; }
    float AGENT_HEIGHT() const override { return 2.0f; }
    int32_t AGENT_PRIORITY() const override { return 25; }
    void ChooseDestination() override;
    void ChangeDestination() override { ChooseDestination(); }
    void Teleport(engine::Vector3 pos) override;
    void CacheStateManager() override;
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void SetMoveSpeed(float newSpeed) override;
    bool CanThrow() const override;
    void CallOnMissPartChange() override;
    void ThrowDone() override;

    void PhysicsUpdate() override;
    void FrameUpdate() override;
    void OnPlayerReached(float deltaTime, bool useRigidbody);
    bool IsStopable(float deltaTime);
    // The death burst.
    void DeadEffect();

private:
    // The state step; false when the common physics step is to be skipped.
    bool StateStep(float deltaTime);
    void LoopStep();
};
