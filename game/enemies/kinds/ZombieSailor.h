#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"
#include "game/enemies/ZombieWalkingBase.h"

class JumpPos;
namespace engine {
class Animator;
}
class OBThrowByZombie;

enum class SailorJumpType : int32_t
{
    JumpOnContainerForThrow = 0,
    JumpToPlayer = 1,
    JumpBack = 2,
};

// The Sailor: a boss that never walks. It leaps between the scene's jump positions: it picks up a
// container at its start, leaps one position forward and throws it, howls and leaps back position
// by position for the next one; after a knock-down it throws its anchor. Below half of its hit
// points it rages for good: it leaps to the position nearest the player, strikes three times with
// changing weak points, leaps one back and throws its anchor again and again. A phase machine sets
// the animator's "State"; the clips call back into it.
class ZombieSailor : public ZombieWalkingBase
{
public:
    static constexpr const char* kJumpPointPrefab = "Prefab/SetUpScene/SailorJumpPoint";

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Transform> containerRoot;
    engine::Vector3 containerPos;
    engine::Ref<OBThrowByZombie> obThrow;
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<OBThrowByZombie> obAnchor;
    std::vector<engine::Ref<JumpPos>> jumppos;
    engine::Ref<JumpPos> curpos;
    engine::Ref<JumpPos> nextpos;
    SailorJumpType jumpType = SailorJumpType::JumpOnContainerForThrow;
    bool rageMode = false;
    engine::Ref<engine::Animator> animator;
    ZombieState nextAction = ZombieState::None;
    float timeHurt = 0.0f;
    std::unique_ptr<StateMachine> sm;
    int32_t meleattacktype = 0;
    int32_t rageAttackCount = 0;
    int32_t jumpStep = 0;
    bool jump_landing = false;
    float jumptime = 0.0f;

    ZombieSailor() = default;
    ZombieSailor(const ZombieSailor& other) : ZombieWalkingBase(other), container(other.container), anchor(other.anchor)
    {}

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Sailor; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override {}
    void AttackDone() override;
    // The death clip's end removes nothing: the death sequence removes the body itself.
    void DeadDone(float timeLength) override { timeDestroying = timeLength; }
    bool isImmune() const override;
    void OnWeaponCancel() override;
    float AGENT_HEIGHT() const override { return 6.5f; }
    float AGENT_RADIUS() const override { return 2.5f; }
    int32_t AGENT_PRIORITY() const override { return 50; }
    void ChooseDestination() override {}

    void Trigger(ZombieState state);
    void OnDead() { Trigger(ZombieState::Dead); }
    void OnSpeed();
    void OnBeHit(ZombiePart part, int32_t dam);
    void OnProtectorStateChanged();
    void JumpNextPos();
    bool RandomNextJumpPos();
    void PickContainer();
    void MeleAttack();
    void LongRangeAttack();
    void OnPickContainerDone();
    void OnThrowContainer();
    void OnThrowAnchor();
    void OnAnchorReachPlayer();
    void EndAnimCallback();
    void AppearCamEffect(float time);
    void InitStateMachine();
    void OnAnimEvent(const std::string& function);
    void FrameUpdate() override;
    void OnDestroyed() override;

    bool IsPhase(ZombieState s) const { return sm && sm->IsCurrentState(static_cast<int>(s)); }

private:
    bool HaveContainer() const;
    void HaveContainer(bool value);
    bool HasForward(const JumpPos* p) const;
    void Place(const engine::Vector3& at);
    void StartNextAction();
    void StateAppear(StateMachine& m, StateMachine::Phase p);
    void StateIdle(StateMachine& m, StateMachine::Phase p);
    void StateJump(StateMachine& m, StateMachine::Phase p);
    void StateBeHit(StateMachine& m, StateMachine::Phase p);
    void StateAttack(StateMachine& m, StateMachine::Phase p);
    void StateHowl(StateMachine& m, StateMachine::Phase p);
    void StateDead(StateMachine& m, StateMachine::Phase p);

    engine::Ref<engine::GameObject> jumpPoints_;
    int32_t protectorState_ = -1;
    engine::Subscription dieSub_;
    engine::Subscription speedSub_;
    engine::Subscription hpSub_;
};
