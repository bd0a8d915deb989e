#pragma once

#include "game/enemies/ZombieStateManager.h"

// The state manager of the common walker and the venom zombie: idle, move, attack, throw, be hit,
// die and climb become controller variables under animation locks, and every change of the
// playing state comes back as the zombie's ZombieState. It also ends the walker's way-point jump,
// and at the death animation takes off the zombie's hat and shield.
class ZombieWalkStateManager : public ZombieStateManager
{
public:
    void InitCurrentLayer() override;
    void Appear(AnimAppearType apType) override;
    void Throw(AnimAttackType atType) override;
    void Buff(AnimAttackType atType) override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;
    void SetMoveType() override;
    void Idle() override;
    void Move() override;
    void Jump() override;
    void Attack(AnimAttackType atType) override;
    void BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) override;
    void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) override;
    void ClimbUp() override;
    void ClimbDown() override;
    std::optional<AnimGlobalState> Family() const override { return AnimGlobalState::Walk; }

    // The state names of the walk family, as the animation tables give them.
    static bool IsMoveState(std::string_view name);
    static bool IsAttackState(std::string_view name);
    static bool IsBeHitState(std::string_view name);
    static bool IsDeadState(std::string_view name);
    static bool IsAppearState(std::string_view name);
    static bool IsJumpMove(std::string_view name);

private:
    void PlainRequest(ZombieState state);
    void AttackRequest(ZombieState state, AnimAttackType atType);
};
