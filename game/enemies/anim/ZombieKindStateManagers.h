#pragma once

// The state managers of three walking kinds with the same shape: Rocky (Boss family), the Boomer
// and the Dog. Each names its idle, move, attack (and for Rocky throw) states and its hit and
// death layers; requests, locks and the state reactions are shared.

#include <string_view>
#include <vector>

#include "game/enemies/ZombieStateManager.h"

class ZombieKindStateManager : public ZombieStateManager
{
public:
    struct Names
    {
        StateManagerID id;
        AnimGlobalState family;
        std::string_view idle;
        std::string_view move;
        std::vector<std::string_view> attacks;
        std::string_view throwState; // empty: the kind does not throw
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

protected:
    virtual const Names& names() const = 0;
    void AttackLike(ZombieState state, AnimAttackType atType);

private:
    void Publish(const char* name, int32_t value);
    bool InLayer(std::string_view name, std::string_view layer) const;
    bool IsAttackName(std::string_view name) const;
};

class ZombieBossStateManager : public ZombieKindStateManager
{
public:
    void Throw(AnimAttackType atType) override { AttackLike(ZombieState::Throw, atType); }

protected:
    const Names& names() const override;
};

class ZombieBoomerStateManager : public ZombieKindStateManager
{
protected:
    const Names& names() const override;
};

class ZombieDogStateManager : public ZombieKindStateManager
{
protected:
    const Names& names() const override;
};
