#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/ZombieWalkingBase.h"

// The Boomer: a small walker that runs to the stand and blows itself up there. One that is shot
// dead explodes too when its body is removed, hurting the player only within its range of the
// target point. A standing fence stops it: it waits instead of attacking.
class ZombieBoomer : public ZombieWalkingBase
{
public:
    static constexpr float MOVE_DELAY_PERIOD = 0.5f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;

    float alphaDistance = 0.0f;
    float rangeExplore = 5.0f;
    std::string boomExplore;
    engine::Ref<engine::ParticleSystem> EffBeginDead;
    float moveDelay = 0.0f;
    float stopDelay = -3.4028235e38f;
    engine::Vector3 stopMarker;
    bool selfExplore = false;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Boomer; }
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
    float AGENT_HEIGHT() const override { return 0.5f; }
    float AGENT_RADIUS() const override { return 0.4f; }
    int32_t AGENT_PRIORITY() const override { return 40; }
    void ChooseDestination() override;
    void AttackObstacle(engine::Component* obs) override;

    void OnCreated() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;
    void OnPlayerReached();
    bool IsStopable();
    void BoomExplore(bool self);
    void PlayBurst();
    void AutoDestroy(float time);
};
