#pragma once

#include "game/enemies/ZombieStateManager.h"

// The manager of a walking zombie that carries a shield. An explosive hit on the shield hands the
// zombie to the walk manager, one on a leg to the crawl manager; the shield's own clips follow the
// body's states.
class ZombieShieldStateManager : public ZombieStateManager
{
public:
    void InitCurrentLayer() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;
    void Idle() override;
    void Move() override;
    void Attack(AnimAttackType atType) override;
    void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
    void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) override;
    std::optional<AnimGlobalState> Family() const override { return AnimGlobalState::BringShield; }
};
