#pragma once

#include <memory>

#include "game/core/StateMachine.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/enemies/kinds/CrawlLikeStateManager.h"

// The Chief's manager: the crawl manager's requests on the Chief family; only the armour's
// break staggers it.
class ZombieChiefStateManager : public CrawlLikeStateManager
{
public:
    void InitCurrentLayer() override;
    void Appear(AnimAppearType apType) override;
    void Howl() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;

    // A state name is the Chief family's name when it is the name itself, its group (before the
    // full stop) or its leaf (after it).
    static bool IsNamed(std::string_view state, std::string_view name);

protected:
    const Names& names() const override;
};

// The Chief: a boss that jumps in, walks to the stand and strikes, behind a regenerating armour
// that staggers it back when it breaks; its right forearm is a weak point while it attacks. A
// phase machine mirrors the manager's state in the physics step.
class ZombieChief : public ZombieWalkingBase
{
public:
    float WeakPointMultiplier = 8.0f;
    std::unique_ptr<StateMachine> sm;
    float KNOCK_BACK_DISTANCE = 3.0f;

    ZombieChief() = default;
    ZombieChief(const ZombieChief& other);

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Chief; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    // The death clip's end removes nothing: the death sequence removes the body itself.
    void DeadDone(float timeLength) override { timeDestroying = timeLength; }
    void CacheStateManager() override;
    bool isImmune() const override;
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    float AGENT_HEIGHT() const override { return 3.0f; }
    float AGENT_RADIUS() const override { return 1.0f; }
    int32_t AGENT_PRIORITY() const override { return 0; }
    void ChooseDestination() override;

    void InitStateMachine();
    void StateAppear(StateMachine& machine, StateMachine::Phase phase);
    void StateIdle(StateMachine& machine, StateMachine::Phase phase);
    void StateMove(StateMachine& machine, StateMachine::Phase phase);
    void StateBeHit(StateMachine& machine, StateMachine::Phase phase);
    void StateAttack(StateMachine& machine, StateMachine::Phase phase);
    void StateDead(StateMachine& machine, StateMachine::Phase phase);
    void OnPlayerReached();
    bool IsInReach() const;
    void CreateGift(float waittime);
    void FrameUpdate() override;
    void PhysicsUpdate() override;
};
