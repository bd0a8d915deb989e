#pragma once

#include <string_view>
#include <vector>

#include "game/enemies/ZombieStateManager.h"

// The crawl manager's shape on another family's state names: the ceiling crawler, the Desmodus
// and the Chief follow it with their own idle, move and attack states and hit and death layers.
class CrawlLikeStateManager : public ZombieStateManager
{
public:
    struct Names
    {
        StateManagerID id;
        AnimGlobalState family;
        std::string_view idle;
        std::string_view move;
        std::vector<std::string_view> attacks;
        std::string_view hitLayer;
        std::string_view deadLayer;
    };

    void InitCurrentLayer() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;
    void Idle() override;
    void Move() override;
    void Attack(AnimAttackType atType) override;
    void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    std::optional<AnimGlobalState> Family() const override { return names().family; }

    static bool InLayer(std::string_view name, std::string_view layer);

protected:
    virtual const Names& names() const = 0;
    bool IsAttackName(std::string_view name) const;
};

// The ceiling crawler's manager: "CrawlCeiling.Idle", "CrawlCeiling.Move", "CrawlCeiling.Attack",
// the hit layer "BeHitCC" and the death layer "DeadCC".
class ZombieCeilingStateManager : public CrawlLikeStateManager
{
protected:
    const Names& names() const override;
};

// The Desmodus's manager: "Desmodus.Idle", "Desmodus.Move", "Desmodus.Attack" with the ceiling
// crawler's hit and death layers.
class ZombieDesmodusStateManager : public CrawlLikeStateManager
{
protected:
    const Names& names() const override;
};
