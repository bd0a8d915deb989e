#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/enemies/ZombieWalkingBase.h"

class SC_EF_LoadEF_01;
namespace engine {
class GameObject;
} // namespace engine

// Armour phase of the armoured bosses (Rocky and the Troll).
enum class eBossState : int32_t
{
    HaveArmor = 0,
    NoneArmor = 1,
    RegenArmor = 2,
    None = 3,
};

// Two tuning values of Rocky kept with its data, a moving time and an idle time (seconds); none of
// its behaviour reads them.
struct ZombieBoss1Param
{
    float timeMove = 0.0f;
    float timeIdle = 0.0f;
};

// Rocky, the first boss: a giant walker that strikes at the stand and throws stones. Its armour
// soaks whole hits and drains under fire; once drained it staggers back, regenerates and protects
// again. Its death plays a scripted sequence: the fire blast that wins the battle after 3.5 s, the
// gifts after 4 s and the removal after 8 s.
class ZombieBoss1 : public ZombieWalkingBase
{
public:
    static constexpr float MOVE_DELAY_PERIOD = 1.0f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;
    static constexpr const char* kStonePrefab = "Prefab/ObjectThrow/Zombie@Z_Boss_0001_Attack_ThowStone_0001";
    static constexpr const char* kRightHand =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 R Clavicle/"
        "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand";

    engine::Ref<SC_EF_LoadEF_01> animDead;
    bool playedAnimDead = false;
    engine::Ref<engine::GameObject> rHand;
    std::vector<engine::Ref<engine::GameObject>> stones;
    int32_t indexStone = 0;
    eBossState currentBossState = eBossState::HaveArmor;
    float currentArmor = 0.0f;
    float deltaDrewBack = 2.0f;
    engine::Vector3 drewBack;
    bool hasStone = false;
    bool enterCollider = false;
    bool beBoom = false;
    float currentTimeBoom = 0.0f;
    float TimeBoom = 3.5f;
    float moveDelay = 0.0f;
    float stopDelay = -3.4028235e38f;
    engine::Vector3 stopMarker;
    float reducedamage = 0.0f;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Rocky; }
    void Init(int32_t zombieid, float biasHealth) override;
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    // The death clip's end removes nothing: the death sequence removes the body itself.
    void DeadDone(float timeLength) override { timeDestroying = timeLength; }
    void CacheStateManager() override;
    void ThrowDone() override;
    void BeHit(int32_t damage, ZombiePart beHitPart, engine::Vector3 pointHit, engine::Vector3 dir, bool isCrit,
               bool isForcedDead, bool byFlameThrower, bool freezeBySkin) override;
    void BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, engine::Vector3 pointHit, engine::Vector3 dir,
                    Skill_Type _Skill_Type, bool isRagdoll, ShockWave* shockWave, Flame* flame, Arrow* arrow,
                    bool freezeBySkin) override;
    void ReduceHPBySkill(AnimSkill /*skill*/, int32_t /*damage*/) override {}
    void SetSlowMotion(float speed) override;
    void ResumeSlowMotion() override;
    void FreezeZombie() override;
    void UnfreezeZombie() override;
    float AGENT_HEIGHT() const override { return 3.3f; }
    float AGENT_RADIUS() const override { return 2.5f; }
    int32_t AGENT_PRIORITY() const override { return 0; }
    void ChooseDestination() override;

    void FrameUpdate() override;
    void PhysicsUpdate() override;
    void OnContactEnter(engine::Collider& other) override;
    void OnContactExit(engine::Collider& other) override;
    void OnCollide(engine::Collider& other);
    void OnCollideExit(engine::Collider& other);
    void UpdateBossState();
    void OnPlayerReached();
    bool IsStopable();
    // The part of a hit the armour soaks (counted toward its drain).
    int32_t ReduceDamage(int32_t damage);
    float GetCurrentArmorByPercent() const;
    void DestroyAllStones();
    bool EnterCollider() const { return enterCollider; }
    void EnterCollider(bool value) { enterCollider = value; }
    void CreateGift();
    void DestroyedObject();

private:
    void ReadyStone();
    void PrepareStones();
    void StoneSpeed(float speed);
};
