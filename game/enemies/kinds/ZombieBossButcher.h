#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/enemies/kinds/ZombieChief.h"

namespace engine {
class Animator;
}
namespace engine {
class GameObject;
} // namespace engine

// A table-driven manager for the Butcher family, on the Chief's requests: its hits play only for
// the Butcher's own hit skills, and its howl leads into a run. The Butcher drives its animator and
// binds no manager; this one serves a Butcher built on the Butcher family's tables.
class ZombieButcherStateManager : public ZombieChiefStateManager
{
public:
    void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

protected:
    const Names& names() const override;
};

// The Butcher: an arena boss that never walks. It leaps between the arena's check points (three
// random ones, then home), and after each landing slashes with its knife when near the stand or
// throws a poison bottle when far. Its armour staggers it when it breaks, its head is weak during
// the slash, and a leap kills the ordinary zombies it crashes into. It drives its animator
// directly; a phase machine follows the animator's state.
class ZombieBossButcher : public ZombieWalkingBase
{
public:
    static constexpr float NORMAL_SPEED = 4.5f;
    static constexpr int32_t NUMBER_OF_POISON = 3;
    static constexpr const char* kPoisonPrefab = "Prefab/ObjectThrow/Z_Boss_Butcher_Attack_Poison";

    engine::Ref<engine::GameObject> leftHand;
    std::vector<engine::Ref<engine::GameObject>> goPoisons;
    int32_t indexPoison = 0;
    bool hasPoison = false;
    float moveDelay = 0.0f;
    AnimAttackType curAttackType = static_cast<AnimAttackType>(8);
    int32_t jumpIndex = -1;
    engine::Ref<engine::GameObject> Knife;
    engine::Ref<engine::Animator> animator;
    std::unique_ptr<StateMachine> sm;
    bool jumpTrigged = false;
    engine::Vector3 jump_from;
    engine::Vector3 jump_to;
    float jump_height = 3.0f;
    int32_t jump_inarow = 0;
    int32_t jumpStep = 0;
    bool jump_landing = false;
    float WeakPointMultiplier = 5.0f;

    ZombieBossButcher() = default;
    ZombieBossButcher(const ZombieBossButcher& other);

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Butcher; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    // The death clip's end removes nothing: the death sequence removes the body itself.
    void DeadDone(float timeLength) override { timeDestroying = timeLength; }
    void CacheStateManager() override {}
    void AttackDone() override;
    bool isImmune() const override;
    void SetSlowMotion(float speed) override;
    void ResumeSlowMotion() override;
    void FreezeZombie() override;
    void UnfreezeZombie() override;
    float ANGULARSPEED() const override { return 120.0f; }
    float AGENT_HEIGHT() const override { return 2.75f; }
    float AGENT_RADIUS() const override { return 1.25f; }
    int32_t AGENT_PRIORITY() const override { return 0; }
    void ChooseDestination() override {}
    void RotateTowardsPlayer(float deltaTime, bool useRigidbody) override;

    void Trigger(ZombieState state);
    void OnDead();
    void OnSpeed();
    void OnEnterZombie(ZombieBase* zombie);
    bool CanKillZombieCreep(ZombieBase* zombie) const;
    void InitStateMachine();
    void UpdateState();
    void TriggerAttackMove();
    // The next leap's target: three random check points, never the same twice in a row, then
    // the home point 0. With fewer than three points it leaps home.
    void CalculateJumpPosition();
    void PreparePoison();
    void ShootPoison();
    void AppearCamEffect(float time);
    void ActiveKnife();
    void FrameUpdate() override;
    void OnDestroyed() override;

private:
    void StateAppear(StateMachine& m, StateMachine::Phase p);
    void StateIdle(StateMachine& m, StateMachine::Phase p);
    void StateJump(StateMachine& m, StateMachine::Phase p);
    void StateBeHit(StateMachine& m, StateMachine::Phase p);
    void StateAttack(StateMachine& m, StateMachine::Phase p);
    void StateDead(StateMachine& m, StateMachine::Phase p);
    void PoisonSpeed(float speed);
    void PlaySound(int32_t id, float delay);

    engine::Subscription dieSub_;
    engine::Subscription speedSub_;
};
