#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/StateMachine.h"
#include "game/enemies/ZombieBase.h"

namespace engine {
class Animator;
}
class ZombieGiantSnake;
class ZombiePartDetectOnHit;

// One head of the giant snake: it rises out of the ground, strikes or spits poison, shows a weak
// spot while it attacks (two hits on it knock the head back down) and sinks again. Its phase
// follows its animator's state; it dies on its own when its share of the hit points runs out.
class ZombieGiantSnakeHead : public engine::Component
{
public:
    static constexpr const char* kMarkPrefab = "Prefab/Zombie/Zombie_MarkPoint";
    static constexpr const char* kPoisonPrefab = "Prefab/ObjectThrow/Z_Boss_Butcher_Attack_Poison";
    static constexpr const char* kDeathEffect = "Effects/Ef_ZombieBoomExplosion_01";

    engine::Ref<ZombieGiantSnake> snake;
    int32_t hp = 0;
    int32_t knockback = 0;
    engine::Ref<engine::Animator> anim;
    std::map<ZombiePart, engine::Ref<ZombiePartDetectOnHit>> colliders;
    engine::Ref<engine::GameObject> poison;
    std::unique_ptr<StateMachine> sm;
    bool isPreview = false;
    engine::Ref<engine::Transform> mark_point;
    float timer = 0.0f;

    ZombieGiantSnakeHead() = default;
    ZombieGiantSnakeHead(const ZombieGiantSnakeHead& other) : engine::Component(other), isPreview(other.isPreview) {}

    void SetState(int32_t state);
    void RandomAnim(int32_t p, int32_t s);
    bool isReadyToAttack() const;
    void setAttack();
    void setBeHit();
    void setDead();
    void setCollider(bool b);
    void OnHit(const std::string& attackName);
    void PreparePoison();
    void ShootPoison();
    void UpdateSpeed();
    bool IsPhase(ZombieState s) const { return sm && sm->IsCurrentState(static_cast<int>(s)); }

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;

private:
    void UpdatePhaseFromAnimator();
    void StateClimbDown(StateMachine& m, StateMachine::Phase p);
    void StateIdle(StateMachine& m, StateMachine::Phase p);
    void StateAttack(StateMachine& m, StateMachine::Phase p);
    void StateBeHit(StateMachine& m, StateMachine::Phase p);
    void StateDead(StateMachine& m, StateMachine::Phase p);
    void StatePreview(StateMachine& m, StateMachine::Phase p);
};

// The giant snake: a boss of one body that never moves and several heads that share its hit
// points. Every hit on a head is a hit on the snake; whenever no head is up, up to three rise
// again; every 3 s one idle head above the ground attacks.
class ZombieGiantSnake : public ZombieBase
{
public:
    static constexpr float ATTACK_TIMER = 3.0f;

    std::unique_ptr<StateMachine> sm;
    float timer = 0.0f;
    std::vector<engine::Ref<ZombieGiantSnakeHead>> heads;
    std::vector<engine::Ref<ZombieGiantSnakeHead>> hidingHeads;
    std::vector<engine::Ref<ZombieGiantSnakeHead>> attackingHeads;
    engine::Ref<ZombieGiantSnakeHead> lastHeadGotDam;

    ZombieGiantSnake() = default;
    // A pooled copy finds its own heads at its appearance.
    ZombieGiantSnake(const ZombieGiantSnake& other) : ZombieBase(other) {}

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::GiantSnake; }
    void InitMeshes() override {}
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override {}
    bool isImmune() const override;

    void InitStateMachine();
    void InitHeads(bool show);
    ZombieGiantSnakeHead* popHead();
    void UpdateHeadHp();
    void UpdateHeadCollider();
    void OnHeadStateChanged(ZombieGiantSnakeHead& head, StateMachine& headSm);
    void OnPartHit(ZombiePartDetectOnHit* part, int32_t damage);
    void KillAllHeads();
    void FrameUpdate() override;

    bool IsPhase(ZombieState s) const { return sm && sm->IsCurrentState(static_cast<int>(s)); }

private:
    void StateAppear(StateMachine& m, StateMachine::Phase p);
    void StateIdle(StateMachine& m, StateMachine::Phase p);
    void StateDead(StateMachine& m, StateMachine::Phase p);
    // The heads in a fresh random order, drawn from the game's seedable generator.
    void Shuffle(std::vector<engine::Ref<ZombieGiantSnakeHead>>& list);

    engine::Subscription partHitSub_;
    std::vector<engine::Subscription> headSubs_;
};
