#pragma once

#include "game/enemies/ZombieStateManager.h"

// The manager of a walking zombie that lost a leg: it crawls, attacks with either hand, and never
// switches to another manager.
class ZombieCrawlStateManager : public ZombieStateManager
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
    std::optional<AnimGlobalState> Family() const override { return AnimGlobalState::Crawl; }
};
