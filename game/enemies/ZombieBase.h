#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/data/ConfigZombie.h"
#include "game/enemies/PosShowHP.h"
#include "game/enemies/ZombieEnums.h"

class Arrow;
class FastCollider;
class Flame;
class ObstacleBase;
class ShockWave;
class Victim;
class ZombieEquipment;
class ZombiePartDetectOnHit;
class ZombieRagdoll;
class ZombieSbApEffControl;
class ZombieStateManager;
class AnimationManager;
struct BulletHit;
struct ConfigZombieBehaviorRecord;
struct RagdollEffect;
enum class Skill_Type : int32_t;
enum class GunType : int32_t;
enum class ePopup : int32_t;

namespace engine {
class Renderer;
class Texture;
class Transform;
} // namespace engine

// A multicast event that a copied zombie starts without subscribers (pooled copies of a template
// get their own listeners).
template <typename... Args> class ZombieEvent : public engine::Event<Args...>
{
public:
    ZombieEvent() = default;
    ZombieEvent(const ZombieEvent&) : engine::Event<Args...>() {}
    ZombieEvent& operator=(const ZombieEvent&) { return *this; }
};

// An owned part of a zombie that a copy of the zombie does not share: the copy starts without one.
template <typename T> class ZombieOwned
{
public:
    ZombieOwned() = default;
    ZombieOwned(const ZombieOwned&) {}
    ZombieOwned& operator=(const ZombieOwned&) { return *this; }
    ZombieOwned& operator=(std::unique_ptr<T> value)
    {
        ptr_ = std::move(value);
        return *this;
    }
    T* get() const { return ptr_.get(); }
    T* operator->() const { return ptr_.get(); }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return static_cast<bool>(ptr_); }
    void reset() { ptr_.reset(); }
    std::unique_ptr<T> release() { return std::move(ptr_); }

    // For a part a zombie makes again each time it dies: Drop lets go of it but keeps its room and
    // Renew starts a new value there (or makes one), so that a pooled zombie killed again
    // allocates none.
    void Drop()
    {
        if (ptr_)
            spare_ = std::move(ptr_);
    }
    T& Renew()
    {
        if (!ptr_) {
            ptr_ = spare_ ? std::move(spare_) : std::make_unique<T>();
        }
        *ptr_ = T{};
        return *ptr_;
    }

private:
    std::unique_ptr<T> ptr_;
    std::unique_ptr<T> spare_;
};

class ZombieBase;

// The zombie buff's settings from parameters 2, 3 and 4 of the zombie-buff parameter table. Kept
// for the buff animation events; nothing in the battle reads them.
class ZombieBuffParam
{
public:
    static inline float BUFF_TIME_LENGTH = 0.0f;
    static inline float SPEED_UP = 0.0f;
    static inline float TIME_EFFECTIVE = 0.0f;
    // Reads the three values; one absent from the table keeps its value.
    static void LoadParam();
};

// The common enemy: hit points per body group, its row of the zombie table, the staged set-up, the
// queue of part hits, status effects, the behaviour script, death with its counters and gifts, the
// hand-off to the ragdoll and the return to the pool. Every zombie and boss kind derives from it.
// Pooled objects are re-used: every field is reset by Init and the set-up steps, not by
// construction.
class ZombieBase : public engine::Component
{
public:
    // Regenerating armour of some bosses: it swallows whole hits until it breaks, then comes back
    // after its cooldown.
    class Protector
    {
    public:
        static constexpr int32_t STATE_PROTECT = 0;
        static constexpr int32_t STATE_REGEN = 1;
        static constexpr int32_t STATE_BROKEN = 2;

        Protector(ZombieBase* zombie, float hp, float kd, bool autoRegen);

        // The damage that gets through: 0 while protecting (the breaking hit included).
        float Take(float dam, ZombiePart part = ZombiePart::None);
        void setMaxArmor(float max);
        float getKooldownPercent() const { return kooldown > 0.0f ? curKd / kooldown : 0.0f; }
        float getHpPercent() const { return maxHp > 0.0f ? curHp / maxHp : 0.0f; }
        void RegenImmediate();
        bool IsBroken() const { return state_ == STATE_BROKEN; }
        bool IsProtected() const { return state_ == STATE_PROTECT; }
        void StartRegen();
        int32_t sm() const { return state_; }
        // One step of the machine with the zombie's frame time.
        void Update(float deltaTime);

        float curHp = 0.0f;
        float curKd = 0.0f;
        bool autoRegen = false;
        float maxHp = 0.0f;
        float kooldown = 0.0f;
        ZombieBase* zombie = nullptr;

    private:
        void Switch(int32_t state);
        void StateProtect(int32_t phase);
        void StateRegen(int32_t phase, float deltaTime);
        void StateBroken(int32_t phase);

        int32_t state_ = -1;
    };

    // The parts whose gun hits are multiplied, and the marker that follows the weak part.
    class WeakPoints
    {
    public:
        void SetDisplay(engine::Transform* t, ZombieBase* z);
        void SetWeakPoints(float mul, const std::vector<ZombiePart>& parts);
        bool HasWeak(ZombiePart part) const;
        void Update();

        std::vector<ZombiePart> weakPoints;
        float weakPointMulti = 2.0f;
        bool dynamic_position = true;
        engine::Ref<engine::Transform> weakpoint_indicator;
        engine::Ref<ZombiePartDetectOnHit> hit;
        engine::Ref<ZombieBase> zombie;
    };

    static constexpr float IMMORTAL_TIME = 4.0f;
    // The fiery burst of a zombie that blows up as it dies.
    static constexpr const char* kBoomExplosion = "Effects/Ef_ZombieBoomExplosion_orange";
    static inline int32_t curZombieId = 0;

    ZombieBase();
    ZombieBase(const ZombieBase& other);
    ~ZombieBase() override;

    // --- Hit points and stats (plain properties over their fields)
    int32_t uuid = 0;
    int32_t totalHP = 0;
    int32_t _curTotalHP = 0;
    int32_t curTotalHP() const { return _curTotalHP; }
    void curTotalHP(int32_t value) { _curTotalHP = value; }
    int32_t saveOldHPBulletHit = 0;
    int32_t curHeadHP = 0;
    int32_t curBodyHP = 0;
    int32_t curLArmHP = 0;
    int32_t curRArmHP = 0;
    int32_t curLLegHP = 0;
    int32_t curRLegHP = 0;
    int32_t damage = 0;
    float moveSpeed = 0.0f;
    int32_t attackSpeed = 0;
    int32_t armor = 0;
    float speedRegenArmor = 0.0f;
    float rightAimBoss = 0.0f;
    bool lighting = false;
    engine::Ref<ZombiePartDetectOnHit> headPart;
    engine::Ref<ZombiePartDetectOnHit> bodyPart;
    engine::Ref<ZombieEquipment> zombieEquipment;
    engine::Ref<ZombieSbApEffControl> zombieSbApEffControl;
    ZombieOwned<Protector> protector;
    WeakPoints weakpoints;
    int32_t numOfDeadPart = 0;
    ZombieRecord zombieConfig;
    bool giftDropEnabled = true;
    ZombieOwned<ZombieRagdoll> myRagdoll;
    RagdollState myRagdollState = RagdollState::All;
    ZombieOwned<RagdollEffect> myRagdollEff;
    ZombieStateManager* stateManager() const { return stateManager_.get(); }
    std::vector<engine::Ref<engine::GameObject>> skinnedMesh;
    AnimationManager* animManager() const { return animManager_.get(); }
    bool isAnimPause = false;
    ZombieEvent<> OnZombieDie;
    ZombieEvent<> OnZombieDestroyed;
    ZombieEvent<> OnSpeedChanged;
    ZombieEvent<ZombiePartDetectOnHit*, int32_t> OnZombiePartHit;
    ZombiePart misspart = ZombiePart::None;
    ZombieEvent<> OnZombieInit;
    ZombieEvent<> OnMissPartChange;
    engine::Ref<engine::Transform> shadow;
    engine::Ref<engine::Renderer> shadowRenderer;
    bool isStartedAction = false;
    bool isDeadAlready = false;
    bool isDespawned = false;
    bool isDestroying = false;
    float timeDestroying = 0.0f;
    bool beingSlow = false;
    bool beingFrozen = false;
    bool beingFire = false;
    engine::Ref<FastCollider> headCollider;
    std::vector<engine::Ref<FastCollider>> fastColliders;
    InitState initZombieState = InitState::INIT_NONE;
    bool willStartAction = false;
    AppearanceType zombieAppType = AppearanceType::Normal;
    engine::Vector3 zombieStartPos;
    float zombieRotateY = 0.0f;
    bool attackAfterAppear = false;
    std::vector<std::string> customTextures; // texture resource paths
    bool ForceDead = false;
    float timeDead = 0.0f;
    ZombieLivingState livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
    bool isHeadshot = false;
    bool hasPumpkin = false;
    bool isInitPumpkin = false;
    float onFireTime = -1.0f;
    float onFireTakeDamageDelay = 0.2f;
    int32_t onFireDamage = 0;
    // The flame that last set the zombie burning; only compared and handed on, never kept past
    // the zombie's next spawn.
    Flame* currentflame = nullptr;
    int32_t baseScore = 0;
    bool isARBonus = false;
    float immortal_Timer = 0.0f;
    std::vector<PosShowHP> listHpShow;
    int32_t indexShowHPBar = 0;
    // The obstacle being attacked (an ObstacleBase component).
    engine::Ref<engine::Component> curObs;
    ZombieEvent<ZombiePart, int32_t> OnHpDecreased;
    engine::Vector3 _pointHit;
    engine::Vector3 _dir;
    ShowHPType _showHpType = static_cast<ShowHPType>(0);
    std::vector<ZombiePart> _beHitPart;
    bool isDeadByIceExplosion = false;
    bool isDeadImmediate = false;
    engine::Vector3 posEffexplore;
    ZombiePart partDead = ZombiePart::None;
    engine::Ref<engine::Transform> weak_indicator;
    float originalSpeed = 0.0f;
    std::vector<int32_t> listActionId;
    std::vector<int32_t> curTriggerId;
    ZombieBehavior curBehavior = ZombieBehavior::None;
    const ConfigZombieBehaviorRecord* curBehaviorDetail = nullptr;
    engine::Vector3 CurTargetPos;
    float curTargetPosRadius = 0.0f;
    engine::Ref<Victim> curVictim;
    float timeStartBehavior = 0.0f;
    int32_t hearShotCount = 0;
    int32_t behitCount = 0;
    bool hasEscape = false;
    std::vector<std::string> loopPos;
    float timemovetonextpos = 0.0f;

    // Whether the current spawn's kill has been reported to the battle. Both roads of a kill (the
    // common death and the immediate death of a body blown apart) test and set it, so that one
    // spawn counts once toward the battle's totals.
    bool killReported = false;

    // --- Virtual operations, in their order.
    virtual ZombieModel ZOMBIE_TYPE() const = 0;
    virtual void InitMeshes();
    virtual void Init(int32_t zombieid, float biasHealth);
    virtual void UpdateInit();
    virtual bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate);
    virtual void CacheStateManager() = 0;
    virtual void Idle();
    virtual void Move();
    virtual void Attack(engine::GameObject* obstacleObject, ZombieModel model);
    virtual void AttackDone();
    virtual void ThrowDone() {}
    virtual void PowHitDone() {}
    virtual void DeadDone(float timeLength);
    virtual void ChangeStateDone(float /*timeLength*/) {}
    // The animation component calls the clip-event handlers by name; these read the event's
    // float argument (the clip length) for the two handlers that take one.
    void DeadDoneEvent(const engine::MessageArg& arg);
    void ChangeStateDoneEvent(const engine::MessageArg& arg);
    virtual void BeHit(int32_t damage, ZombiePart beHitPart, engine::Vector3 pointHit, engine::Vector3 dir, bool isCrit,
                       bool isForcedDead, bool byFlameThrower, bool freezeBySkin);
    virtual void BeHitDelay(engine::Vector3 pointHit, engine::Vector3& dir, ShowHPType showHpType,
                            std::vector<ZombiePart>& beHitPart);
    virtual void BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, engine::Vector3 pointHit,
                            engine::Vector3 dir, Skill_Type _Skill_Type, bool isRagdoll, ShockWave* shockWave,
                            Flame* flame, Arrow* arrow, bool freezeBySkin);
    virtual void ReduceHPBySkill(AnimSkill skill, int32_t damage);
    // A hit of a gun whose skin freezes: the ice ability's effect for the skin's freeze time.
    void FreezeBySkin(engine::Vector3 pointHit);
    virtual void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength);
    virtual void OnAnimationChanged(const std::string& /*anim*/, const std::string& /*prev*/) {}
    virtual void PlayShieldAnimation(ShieldAnimation anim, float speed);
    virtual void Despawn(bool force);
    virtual bool isImmune() const { return false; }
    virtual bool CanThrow() const;
    virtual void SetSlowMotion(float animSp);
    virtual void ResumeSlowMotion();
    virtual void FreezeZombie();
    virtual void UnfreezeZombie();
    virtual void ChangeDestination() {}
    virtual void Teleport(engine::Vector3 /*pos*/) {}
    virtual void SetMoveSpeedFactor(float factor);
    virtual void SetMoveSpeed(float newSpeed);
    virtual void CallOnMissPartChange();
    virtual void DropPart(ZombiePart part, engine::Vector3 dir);
    virtual void SlowDown();
    virtual void ObstacleDown() {}
    virtual void OnWeaponCancel() {}

    // --- Hits
    bool IsBulletHit(engine::Vector3 fromPoint, engine::Vector3 toPoint, float radius,
                     std::vector<BulletHit>& bulletHits, int32_t penetrateLimit, bool isArmorPiercing,
                     int32_t& penetrateCount);
    bool CheckHeadShot(engine::Vector3 fromPoint, engine::Vector3 toPoint, float radius,
                       std::vector<BulletHit>& bulletHits, bool isArmorPiercing, int32_t& localPenetrate);
    bool CheckBodyShot(engine::Vector3 fromPoint, engine::Vector3 toPoint, float radius,
                       std::vector<BulletHit>& bulletHits, bool isArmorPiercing, int32_t& localPenetrate,
                       ZombiePart part);
    void RefreshFastColliders();
    bool SubHeadHP(int32_t damage, bool deadByHead);
    bool isExplore(ZombiePart part) const;
    void RigibodyDropPart(engine::GameObject* partObj, engine::Vector3 vel);
    // The speed a severed limb flies off at: 10 log10(dameTaken / distance x 100), never below 0.
    static float DropPartSpeed(int32_t dameTaken, float distance);
    void ThrowZombiePartHitEvent(ZombiePartDetectOnHit* part, int32_t dam);
    void AddShotEffectForSniper(const std::string& ep);
    // The head shot's after-effects, shown at the end of the frame (and after the sniper's last
    // bullet has landed), only in the battle state.
    engine::Routine ShotEffectDelay(std::string ep);
    engine::Routine SoundHeadshotDelay();
    engine::Routine HeadshotEffectDelay(std::string popup, engine::Vector3 pos, int32_t gold);
    engine::Routine HeadShotEquipmentDelay();
    void CreateArrow(ZombiePartDetectOnHit* part, engine::Transform* arrow, const BulletHit& bulletHit);
    void RemoveAllArrow();
    void RemoveAllArrowOnPart(ZombiePart part);
    // The hit zones under the zombie, those of its worn items included, in hierarchy order
    // (inactive ones too: check activeInHierarchy). Kept between calls and walked again only
    // after HitZonesChanged, so that shots and kills look them up without allocating.
    const std::vector<engine::Ref<ZombiePartDetectOnHit>>& HitZones();
    // To be called whenever zones come or go under the zombie: an item put on or taken off, the
    // capsule sets rebuilt.
    void HitZonesChanged() { hitZonesStale_ = true; }
    // The first zone of `part` active in the hierarchy, or nullptr.
    ZombiePartDetectOnHit* ActiveHitZone(ZombiePart part);

    // --- Set-up and frame step
    void InitShadow();
    engine::Transform* GenerateMissingMesh(int32_t index);
    void RandomTexture();
    void ShowHeadPumpkin(bool value, bool setHasPumpkin);
    bool GetHasPumpkin() const { return hasPumpkin; }
    void ShowEffDeadPumpkin();
    void ShowEffDeadHeadshotNoelHat();
    bool canAttachPumpkinHead() const;
    // The event dresses hats or shields; the zombie's own item of that kind, 0 for none.
    int32_t EventBaseItem() const;
    // The event item drawn for this pooled object at its first set-up under the event, else 0.
    uint16_t EventItemForThisSpawn();
    // The zombie counts for the timed event's tasks: it wears the event's item, or the event dresses none.
    bool CountsForEventQuests() const;
    void SetHighlightColor(const std::string& color);
    void SetBaseScore(int32_t score) { baseScore = score; }
    void SetARBonus(bool isBonus) { isARBonus = isBonus; }
    void Appear(AnimAppearType apType);
    void Jump();
    void Throw();
    void Buff();
    bool CanAttackByStick() const;
    void UnlockBeHit();
    // The common per-frame and physics steps; each kind's own steps gate them and call them.
    void FrameUpdate() override;
    void PhysicsUpdate() override;

    // --- Behaviour and status
    void SetAction(const std::string& action);
    void ApplyNextBehavior();
    void UpdateChangeBehavior();
    void HearShot();
    void MoveNextPos();
    void EndActionEffect();
    void SetAnimationSpeed(float factor);
    void SetOriginalSpeed(float speed) { originalSpeed = speed; }
    bool HaveBehaviorTrigger(TriggerBehavior condition) const;
    float GetConditionParam(TriggerBehavior condition) const;
    // One frame of burning: a tick every 0.2 s lowers the total hit points by onFireDamage.
    void UpdateBurning(float deltaTime);
    void RotateTowards(engine::Vector3 dir, float rot_speed, float minAngle);
    // No head capsule, or scenery of the ground layer between the eye and the head.
    bool isBehindWall(const engine::Transform& eye) const;

    // --- Death and removal
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType);
    void DeadImmediate(engine::Vector3 pos, ZombiePart part);
    void DestroyedMe(float waitingTime);
    void ZombieDisappear();
    void ApplyRagdoll(RagdollBoneType boneType);
    static bool ApplyRagdollForGun(GunType guntype);
    void RemoveRagdoll();
    void AddEventScore();
    void AddFrankensteinScore();
    void AddCrossbowTrialScoreStep2();
    // The boss's last explosion after the wait: the player's special fire at the body, the battle won.
    void PlayBoomEffect(float waitingTime);
    // The dead zombie bursts, burning the living zombies strictly nearer than the radius, then leaves.
    void ExploseAfterDead(float damAsPercent, float radius);
    // The fiery burst of a death explosion, from the effect pool at a point.
    void SpawnBoomExplosion(const engine::Vector3& at);

    // --- State-manager binding
    template <typename T> void SetStateManager();
    template <typename T> void ChangeStateManager() { SetStateManager<T>(); }
    // The zombie takes over a machine made for it by its state manager (or lets it go).
    void SetAnimManager(std::unique_ptr<AnimationManager> manager);
    std::unique_ptr<AnimationManager> ReleaseAnimManager();

    // --- Type predicates and small queries
    ZombieLivingState GetLivingState() const { return livingState; }
    ZombieModel GetZombieType() const { return ZOMBIE_TYPE(); }
    static bool IsBossModel(ZombieModel type);
    bool IsBoss() const;
    bool CanEffectByFlame() const;
    static int32_t GetStringNameId(int32_t zombietype);
    bool isDead() const;
    bool isCrawl() const { return curLLegHP < 1 || curRLegHP < 1; }
    bool IsInitialized() const { return !isDespawned && initZombieState == InitState::INIT_END; }
    bool IsSafeToChangeState() const;
    bool isSpecicalState() const;
    bool hitByArrow() const;
    static bool isJumpWindowAppear(AppearanceType appType);
    bool isDeadHeadShot() const;
    bool CanBuff() const;
    void SetHasPumpkin(bool value) { hasPumpkin = value; }

    void OnCreated() override;

protected:
    // The body's own box collider (on the zombie's root object), switched off while not in play.
    void SetBodyCollider(bool enabled);
    // The position of the player, when there is one.
    static bool PlayerPosition(engine::Vector3& pos);
    // Reports this spawn's kill to the battle unless it already was.
    void ReportKill();
    // The drops of a kill: gifts, event tokens and scores, the combo.
    void DropGifts(bool checkEventMap);
    void QueueHPBar(float value, ShowHPType type) { listHpShow.push_back({value, type}); }
    // Removal timers are started and stopped by name: a restart replaces the running one.
    void StartRemoval(float seconds);

    ZombieOwned<ZombieStateManager> stateManager_;
    // Managers and machines replaced while one of their own notifications runs (a state change
    // that switches the manager) live until the next frame step.
    struct Retired
    {
        std::vector<std::unique_ptr<ZombieStateManager>> managers;
        std::vector<std::unique_ptr<AnimationManager>> machines;
    };
    void Retire(std::unique_ptr<ZombieStateManager> manager);
    void ReleaseRetired();
    ZombieOwned<Retired> retired_;
    ZombieOwned<AnimationManager> animManager_;
    float behaviorTimer_ = 0.0f;
    // The animation component a ragdoll switched off (it would pose the bones over the bodies and
    // keep them from ever resting), switched on again when the ragdoll is taken apart.
    engine::Ref<engine::Component> stilledAnimation_;
    void StillAnimation();
    void WakeAnimation();
    std::vector<engine::Ref<ZombiePartDetectOnHit>> hitZones_;
    bool hitZonesStale_ = true;
};

#include "game/enemies/ZombieStateManager.h"

template <typename T> void ZombieBase::SetStateManager()
{
    static_assert(std::is_base_of_v<ZombieStateManager, T>);
    if (stateManager_ && typeid(*stateManager_.get()) == typeid(T)) {
        stateManager_->ReuseHandler(this);
        return;
    }
    if (stateManager_) {
        stateManager_->Deactive();
        Retire(stateManager_.release());
    }
    stateManager_ = std::make_unique<T>();
    stateManager_->SetHandler(this);
}

template <typename T> void ZombieStateManager::ChangeStateManager()
{
    if (zombie)
        zombie->ChangeStateManager<T>();
}
