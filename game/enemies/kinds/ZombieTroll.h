#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieBoss1.h"

class KRoute;
class SC_EF_LoadEF_01;

// The Troll's manager on the Troll family: its route states (howls, run, charge, power hit,
// retreat) besides the common ones.
class ZombieTrollStateManager : public ZombieStateManager
{
public:
    void InitCurrentLayer() override;
    void Howl() override;
    void WaitingToAttack() override;
    void HowlBack() override;
    void Run() override;
    void Increase() override;
    void PowHit() override;
    void MoveBack() override;
    void ResetRoute() override;
    void PowFail() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;
    void Idle() override;
    void Move() override;
    void Attack(AnimAttackType atType) override;
    void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    std::optional<AnimGlobalState> Family() const override { return AnimGlobalState::Troll; }

private:
    // A request refused under any lock.
    void Request(ZombieState state);
};

// The Troll's routes in its scene: the routes below the manager's object.
class TrollRouteManager : public engine::Component
{
public:
    std::vector<engine::Ref<KRoute>> routes;

    static TrollRouteManager* instance();
    void Init();
    KRoute* GetRoute(int32_t number) const;
};

// Plays the step sound on the foot events of the Troll's run clip.
class TrollRunStepEffect : public engine::Component
{
public:
    engine::Ref<engine::ParticleSystem> ParticlesRun;
    engine::Ref<engine::GameObject> RightFoot;
    engine::Ref<engine::GameObject> LeftFoot;
    uint32_t parColor = 0;

    void OnFirstFrame() override;
    void setEventNow();
    void EmitLeftFoot();
    void EmitRightFoot();
};

// The Troll: a boss that runs along one of the scene's two routes to the player, pounds with its
// fists behind an armour bar, is knocked back when the armour breaks, charges a power hit that
// enough right-arm damage cancels, retreats howling for servants and comes again on the other
// route. It cannot be hurt while it walks in, howls or runs.
class ZombieTroll : public ZombieBase
{
public:
    engine::Ref<KRoute> route;
    float routeFactor = 0.0f;
    bool targetReached = false;
    engine::Ref<engine::Transform> positionBossTrollAttack;
    engine::Ref<SC_EF_LoadEF_01> animDead;
    bool playedAnimDead = false;
    engine::Ref<engine::ParticleSystem> effectIncrease;
    engine::Ref<engine::ParticleSystem> effectIncreaseEnd;
    int32_t currentRoute = 0;
    eBossState currentBossState = eBossState::HaveArmor;
    float currentArmor = 0.0f;
    bool beBoom = false;
    float currentTimeBoom = 0.0f;
    float TimeBoom = 3.5f;
    bool howlBack = false;
    float timeResetRoute = 0.0f;
    float reducedamage = 0.0f;
    float damageAimTake = 0.0f;
    float timeIncrease = 0.0f;
    bool trollIncrease = false; // the charge sound is playing
    bool playSoundIncrease = false;
    bool playEffectIncrease = false;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Troll; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override;
    void AttackDone() override;
    void PowHitDone() override;
    // The death clip's end removes nothing: the death sequence removes the body itself.
    void DeadDone(float timeLength) override { timeDestroying = timeLength; }
    void BeHit(int32_t damage, ZombiePart beHitPart, engine::Vector3 pointHit, engine::Vector3 dir, bool isCrit,
               bool isForcedDead, bool byFlameThrower, bool freezeBySkin) override;
    void BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, engine::Vector3 pointHit, engine::Vector3 dir,
                    Skill_Type _Skill_Type, bool isRagdoll, ShockWave* shockWave, Flame* flame, Arrow* arrow,
                    bool freezeBySkin) override;

    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    // A killed Troll also drops the event's boss tokens while an event drops them in battle.
    void DropBossClover();

    void SetRoute(int32_t number);
    void ResetRoute();
    // The armour's drain and break, and the death blast, by the frame's time.
    void UpdateBossState(float deltaTime);
    int32_t ReduceDamage(int32_t damage);
    bool IsProtected() const;
    void OnPlayerReached();
    void DestroyedObject();
    float GetCurrentArmorByPercent() const;
    void PlayEffectIncrease();
    void StopEffectIncrease();
    void FrameUpdate() override;

private:
    void RouteStep(float factor, float deltaTime);
    void HowlActions();
    void Charge(float deltaTime);
    void StopChargeSound();
    void PlaySound(int32_t id, float delay);
};
