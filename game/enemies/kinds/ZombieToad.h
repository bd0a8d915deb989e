#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/AnimationCurve.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalkingBase.h"

// The Toad's manager on the Toad family; it plays no hit reactions.
class ZombieToadStateManager : public ZombieStateManager
{
public:
    void InitCurrentLayer() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;
    void Idle() override;
    void Move() override;
    void Attack(AnimAttackType atType) override;
    void BeHit(ZombiePart /*part*/, AnimSkill /*skill*/, bool /*isExplode*/) override {}
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    std::optional<AnimGlobalState> Family() const override { return AnimGlobalState::Toad; }
};

// The Toad: a small zombie that hops straight to the stand and blows itself up there; its body
// rises and falls along a hop curve while its shadow stays on the ground. Every removal explodes,
// hurting the player only within its range of the target point. It bites fences in its way. A
// Toad that is stuck on its way stops for a moment and tries again.
class ZombieToad : public ZombieWalkingBase
{
public:
    static constexpr float MOVE_DELAY_PERIOD = 0.5f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;

    float alphaDistance = 0.0f;
    float rangeExplore = 3.0f;
    std::string boomExplore;
    engine::Ref<engine::ParticleSystem> EffBeginDead;
    // The hop profile as time and height pairs (the template's curve).
    std::vector<float> curveKeys;
    engine::AnimationCurve curve;
    float timeJump = 0.0f;
    float height = 1.0f;
    engine::Ref<engine::Transform> myShadow;
    float moveDelay = 0.0f;
    float stopDelay = -3.4028235e38f;
    engine::Vector3 stopMarker;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Toad; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override;
    void DeadDone(float timeLength) override;
    void BeHitDelay(engine::Vector3 pointHit, engine::Vector3& dir, ShowHPType showHpType,
                    std::vector<ZombiePart>& beHitPart) override;
    void BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, engine::Vector3 pointHit, engine::Vector3 dir,
                    Skill_Type _Skill_Type, bool isRagdoll, ShockWave* shockWave, Flame* flame, Arrow* arrow,
                    bool freezeBySkin) override;
    void ReduceHPBySkill(AnimSkill skill, int32_t damage) override;
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    void Despawn(bool force) override;
    void ObstacleDown() override;
    float AGENT_HEIGHT() const override { return 0.5f; }
    float AGENT_RADIUS() const override { return 0.4f; }
    int32_t AGENT_PRIORITY() const override { return 40; }
    bool SetNavigationMaxSpeed(float speed) override;
    void ChooseDestination() override;
    void AttackObstacle(engine::Component* obs) override;

    void OnCreated() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;
    void OnPlayerReached();
    bool IsStopable();
    void BoomExplore();
    void AutoDestroy(float time);

private:
    void PlaceHop(float hopHeight);
};
