#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "game/enemies/AnimationManager.h"
#include "game/enemies/ZombieEnums.h"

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
    // The family of animation tables this manager's class plays (Walk, Crawl, BringShield ...).
    virtual const char* Family() const = 0;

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

private:
    void ResetFields();
    void Subscribe();

    engine::Subscription stateChanged_;
    engine::Subscription attackHit_;
    // Counts WaitForAttackDone starts, so that only the latest wait frees the lock.
    std::shared_ptr<int32_t> attackWait_ = std::make_shared<int32_t>(0);
};
