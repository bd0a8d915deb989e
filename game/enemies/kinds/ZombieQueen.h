#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/StateMachine.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/enemies/kinds/ZombieChief.h"

namespace engine {
class Animator;
}
class QueenRootBase;

// A table-driven manager for the Queen family, on the Chief's requests: the howl, its loop and the
// stun loop besides the Chief's states. The Queen animates through its animator and binds no
// manager; this one serves a Queen built on the Queen family's tables.
class ZombieQueenStateManager : public ZombieChiefStateManager
{
public:
    void Howl() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

protected:
    const Names& names() const override;
};

// The Queen: a flying boss tied to the scene's root. It flies between the root's flight points,
// strikes the player with a lightning beam five times, then flies to its howl point and howls for
// 10 s, calling the next servants. Breaking its armour drops it to the ground, stunned for 3 s.
// The phase follows its animator: the Queen sets triggers, and the state the animator plays
// selects the phase.
class ZombieQueen : public ZombieWalkingBase
{
public:
    static constexpr float STUN_DURATION = 3.0f;
    static constexpr int32_t ATTACK_IN_ROW = 5;
    static constexpr float HOWL_DURATION = 10.0f;
    // The layer whose colliders take the beam in the player's place (mask 1024).
    static constexpr int32_t kBeamBlockLayer = 10;

    engine::Ref<QueenRootBase> rootBase;
    engine::Ref<engine::ParticleSystem> howlEff;
    engine::Ref<engine::Animator> animator;
    bool triggerCalled = false;
    std::unique_ptr<StateMachine> sm;
    engine::Vector3 mov_beg;
    engine::Vector3 mov_end;
    float mov_time = 0.0f;
    float mov_dur = 0.0f;
    int32_t fallingStep = 0;
    int32_t attack_counter = 0;
    float howlTime = 0.0f;

    ZombieQueen() = default;
    ZombieQueen(const ZombieQueen& other) : ZombieWalkingBase(other), howlEff(other.howlEff) {}

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Queen; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override {}
    void Move() override;
    void AttackDone() override;
    // The death clip's end removes nothing: the death sequence removes the body itself.
    void DeadDone(float timeLength) override { timeDestroying = timeLength; }
    bool isImmune() const override;
    float AGENT_HEIGHT() const override { return 3.0f; }
    float AGENT_RADIUS() const override { return 3.0f; }
    int32_t AGENT_PRIORITY() const override { return 40; }
    void ChooseDestination() override {}
    void RotateTowardsPlayer(float deltaTime, bool useRigidbody) override;

    void Trigger(ZombieState state);
    void UpdateState();
    void OnDead() { Trigger(ZombieState::Dead); }
    void OnSpeed();
    void OnProtectorStateChanged();
    void DoFalling();
    void InitStateMachine();
    void OnAnimEvent(const std::string& function);
    void FrameUpdate() override;

private:
    bool IsPhase(ZombieState s) const { return sm && sm->IsCurrentState(static_cast<int>(s)); }
    void Place(const engine::Vector3& at);
    void StateAppear(StateMachine& m, StateMachine::Phase p);
    void StateIdle(StateMachine& m, StateMachine::Phase p);
    void StateMove(StateMachine& m, StateMachine::Phase p);
    void StateHowl(StateMachine& m, StateMachine::Phase p);
    void StateHowlBack(StateMachine& m, StateMachine::Phase p);
    void StateBeHit(StateMachine& m, StateMachine::Phase p);
    void StateWaiting(StateMachine& m, StateMachine::Phase p);
    void StateDead(StateMachine& m, StateMachine::Phase p);

    int32_t protectorState_ = -1;
    engine::Subscription dieSub_;
    engine::Subscription speedSub_;
};
