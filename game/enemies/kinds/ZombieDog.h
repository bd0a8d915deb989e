#pragma once

#include "engine/math/Vector.h"
#include "game/enemies/ZombieWalkingBase.h"

// The Dog: a small fast walker that runs to a spot near the stand and bites, and bites a fence in
// its way until it falls. Its hits, death and gifts are the common zombie's.
class ZombieDog : public ZombieWalkingBase
{
public:
    static constexpr float MOVE_DELAY_PERIOD = 0.5f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;

    float moveDelay = 0.0f;
    float stopDelay = -3.4028235e38f;
    engine::Vector3 stopMarker;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Dog; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override;
    float AGENT_HEIGHT() const override { return 0.5f; }
    float AGENT_RADIUS() const override { return 0.4f; }
    int32_t AGENT_PRIORITY() const override { return 40; }
    void ChooseDestination() override;

    void FrameUpdate() override;
    void PhysicsUpdate() override;
    void OnPlayerReached();
    bool IsStopable();
    // The Dog stands at a fence that still stands.
    bool IsHeld() const;
};
