#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"
#include "game/enemies/ZombieWalkingBase.h"

namespace engine {
class Animator;
}

// The Singer: a walker that heads for the stand or follows its behaviours and strikes what it
// reaches. The first gun hit that gets through makes it howl: from then on it runs at twice its
// agent speed, every other living zombie moves at 1.5 times its base speed, and every other calm
// Singer howls in turn. It has no state manager: a phase machine drives its animator through the
// integer "State", and the clips hand control back through AttackDone and EndAnimCallback.
class ZombieSinger : public ZombieWalkingBase
{
public:
    engine::Ref<engine::Animator> animator;
    bool isAngry = false;
    bool isRun = false;
    std::unique_ptr<StateMachine> sm;

    ZombieSinger() = default;
    ZombieSinger(const ZombieSinger& other) : ZombieWalkingBase(other) {}

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Singer; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override {}
    void Idle() override { Trigger(ZombieState::Idle); }
    void Attack(engine::GameObject* obstacleObject, ZombieModel model) override;
    void AttackDone() override;
    void ChangeDestination() override { ChooseDestination(); }
    void Teleport(engine::Vector3 pos) override;
    void ObstacleDown() override;
    // The battle's howl reaches every spawned zombie through its speed factor; a Singer answers
    // it with a howl of its own instead of a faster walk.
    void SetMoveSpeedFactor(float factor) override;
    float AGENT_HEIGHT() const override { return 2.0f; }
    float AGENT_RADIUS() const override { return 0.4f; }
    int32_t AGENT_PRIORITY() const override { return 50; }
    void ChooseDestination() override;

    void Trigger(ZombieState state);
    void Angry();
    void OnBeHit(ZombiePart part, int32_t dam);
    void OnDead() { Trigger(ZombieState::Dead); }
    void OnSpeed();
    void EndAnimCallback();
    void InitStateMachine();
    // The clip events of the animator by the operation they call.
    void OnAnimEvent(const std::string& function);
    void FrameUpdate() override;

    // Every spawned zombie in play hears the howl: Singers howl in turn, the others speed up.
    static void AllZombiesAngry();

private:
    bool IsPhase(ZombieState s) const { return sm && sm->IsCurrentState(static_cast<int>(s)); }
    bool NearPlayerTarget() const;
    bool NearBehaviourTarget() const;
    void StateAppear(StateMachine& m, StateMachine::Phase p);
    void StateIdle(StateMachine& m, StateMachine::Phase p);
    void StateMove(StateMachine& m, StateMachine::Phase p);
    void StateStand(StateMachine& m, StateMachine::Phase p);
    void StateAttack(StateMachine& m, StateMachine::Phase p);
    void StateHowl(StateMachine& m, StateMachine::Phase p);
    void StateDead(StateMachine& m, StateMachine::Phase p);

    engine::Subscription dieSub_;
    engine::Subscription speedSub_;
    engine::Subscription hpSub_;
};
