#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "game/enemies/ZombieEnums.h"
#include "game/enemies/anim/AnimationStateMachine.h"

class ZombieBase;

// The animation state manager of one zombie, base of every kind's manager. The zombie asks it for
// states; it turns a request into controller variables of the zombie's AnimationManager, guards
// requests with lock bits, and follows the state the machine actually plays (OnStateChanged).
class ZombieStateManager
{
public:
    ZombieStateManager() = default;
    virtual ~ZombieStateManager();
    ZombieStateManager(const ZombieStateManager&) = delete;
    ZombieStateManager& operator=(const ZombieStateManager&) = delete;

    // --- Virtual operations, in their order.
    virtual void InitCurrentLayer() = 0;
    virtual void Appear(AnimAppearType apType);
    virtual void Throw(AnimAttackType /*atType*/) {}
    virtual void Buff(AnimAttackType /*atType*/) {}
    virtual void Howl() {}
    virtual void WaitingToAttack() {}
    virtual void HowlBack() {}
    virtual void Run() {}
    virtual void Increase() {}
    virtual void PowHit() {}
    virtual void MoveBack() {}
    virtual void ResetRoute() {}
    virtual void PowFail() {}
    virtual void UpdateState();
    virtual void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) = 0;
    virtual void SetMoveSpeed(float speed) = 0;
    virtual void SetMoveType() {}
    virtual void Idle() = 0;
    virtual void Move() = 0;
    virtual void Jump() {}
    virtual void Attack(AnimAttackType atType) = 0;
    virtual void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) = 0;
    virtual void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) = 0;
    virtual void ClimbUp() {}
    virtual void ClimbDown() {}
    // The family of animation tables this manager's class plays (Walk, Crawl, BringShield ...);
    // none for a manager whose rebinding keeps the zombie's machine as it is.
    virtual std::optional<AnimGlobalState> Family() const = 0;

    // Asks the zombie to change its manager to a new T (the current one is deactivated).
    template <typename T> void ChangeStateManager();

    // --- Binding.
    // A new manager for the zombie: the zombie gets a fresh animation machine of this manager's
    // family, the state and the locks start over.
    void SetHandler(ZombieBase* z);
    // The same manager for a re-spawned zombie: its machine goes back to the family's first state.
    void ReuseHandler(ZombieBase* z);
    // The zombie's animation machine is released.
    void Deactive();
    void SetAnimationSpeed(float speed);

    // --- Locks.
    void SetLock(AnimLock bits) { curLock |= static_cast<int32_t>(bits); }
    void UnLock(AnimLock bits) { curLock = (curLock & ~static_cast<int32_t>(bits)) & 127; }
    bool IsLock(AnimLock bits) const { return (curLock & static_cast<int32_t>(bits)) != 0; }
    bool IsLock() const { return curLock != 0; }
    void LockAll() { curLock = 127; }
    void UnLockAll() { curLock = 0; }

    // The family a zombie of that model plays under a manager whose own family is given; none for
    // a model without tables.
    static std::optional<AnimGlobalState> FamilyOfModel(ZombieModel model, std::optional<AnimGlobalState> own);

    static bool IsZombiePart(ZombiePart part) { return (static_cast<int32_t>(part) & ~2048) != 0; }
    // floor(log2(part)) + 1; 0 for none.
    static int32_t GetPartNum(ZombiePart part);

    // Waits the zombie's attack period, then frees the Attacking lock (started on the zombie).
    void WaitForAttackDone();

    ZombieBase* zombie = nullptr;
    AnimationManager* animManager = nullptr;
    bool BeHitByFire = false;
    StateManagerID currentStateManager = StateManagerID::None;
    StateManagerID nextStateManager = StateManagerID::None;
    ZombieState prevState = ZombieState::None;
    ZombieState currentState = ZombieState::None;
    ZombieState nextState = ZombieState::None;
    AnimAttackType attackType = AnimAttackType::None;
    AnimAppearType appearType = AnimAppearType::None;
    AnimMoveType moveType = AnimMoveType::None;
    AnimDeadType deadType = AnimDeadType::None;
    AnimationInfo currentAnimationInfo;
    int32_t curLock = 0;
    ZombiePart actionPart = ZombiePart::None;
    AnimSkill actionSkill = AnimSkill::None;
    AnimStrength actionStrength = AnimStrength::Normal;

protected:
    // The common shape of a kind's manager, for the kinds that follow it.
    // Publishes the bound state and the manager's id, then SetMoveSpeed with the zombie's speed.
    void PublishCurrentLayer(bool withDeadType);
    // Idle, Move, Jump and the climbs: only with no lock and nothing pending.
    void RequestPlain(ZombieState state);
    // Attack, Throw, Buff: only with no lock; takes Attacking.
    void RequestAttack(ZombieState state, AnimAttackType atType);
    // A hit animation: refused without a skill or a body part, or under a hit-blocking lock.
    void RequestBeHit(ZombiePart part, AnimSkill skill);
    // The common death, or the special-state death while changing, appearing or disappearing.
    void RequestDead(ZombiePart part, AnimSkill skill, AnimStrength strength);
    // prevState takes currentState, which becomes the state.
    void RecordState(ZombieState state)
    {
        prevState = currentState;
        currentState = state;
    }
    void Publish(const char* name, int32_t value);

private:
    void ResetFields();
    void Subscribe();

    engine::Subscription stateChanged_;
    // Counts WaitForAttackDone starts, so that only the latest wait frees the lock.
    std::shared_ptr<int32_t> attackWait_ = std::make_shared<int32_t>(0);
};
