/*
 * Drives a walker that heads for its target point and detonates on arrival. PhysicsUpdate acts on
 * the state manager's current state, and arrival leads through OnPlayerReached to BoomExplore,
 * which marks the death and starts the burst clip. Deaths from hits or skills reach the same clip
 * through PlayBurst. DeadDone then schedules Despawn through AutoDestroy, and only Despawn spawns
 * the explosion and hurts the player. The flags isDeadAlready and isDespawned keep the death and
 * the blast from happening twice.
 */
#include "game/enemies/kinds/ZombieBoomer.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/anim/ZombieKindStateManagers.h"
#include "game/enemies/kinds/KindSteps.h"

namespace {

constexpr int32_t kSkillFireEnvir = 4;
constexpr int32_t kSkillFireMiniGrenade = 5;

float HpFraction(const ZombieBase& z)
{
    // A total of 0 gives an empty bar instead of a division by zero.
    return z.totalHP > 0 ? static_cast<float>(z.curTotalHP()) / static_cast<float>(z.totalHP) : 0.0f;
}

// The arrival test in PhysicsUpdate measures from here, preferring the physics body, while the
// blast range in Despawn is measured from the transform.
engine::Vector3 BodyPosition(const ZombieBase& z)
{
    if (const engine::Rigidbody* body = z.GetComponent<engine::Rigidbody>())
        return body->position();
    return z.transform()->position();
}

} // namespace

void ZombieBoomer::OnCreated()
{
    ZombieWalkingBase::OnCreated();
    // Prepares the effect in the pool under the same name that Despawn later spawns it by.
    if (!boomExplore.empty() && EffectPoolManager::IsInstanceValid())
        EffectPoolManager::instance()->InitOneTime(boomExplore, 5);
}

void ZombieBoomer::CacheStateManager()
{
    SetStateManager<ZombieBoomerStateManager>();
}

// Each call runs one stage and names the next, and PhysicsGate makes one call per physics step.
// Stages not listed here belong to the base class.
void ZombieBoomer::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        numOfDeadPart = 0;
        moveSpeed = 1.0f;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieBoomerStateManager>();
        // Without a waiting start the zombie parks here: PhysicsGate returns early in this state,
        // so the model stage runs only after the state changes or a start comes in.
        if (!willStartAction)
            livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
        initZombieState = InitState::INIT_STEP_SUB_3;
        break;
    case InitState::INIT_STEP_SUB_3:
        ZombieModelData::ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
        livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
        initZombieState = InitState::INIT_END;
        break;
    default:
        ZombieWalkingBase::UpdateInit();
        break;
    }
}

// When the base class refuses the start, nothing here is changed, and PhysicsGate tries again as
// long as willStartAction stays set.
bool ZombieBoomer::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    Appear(AnimAppearType::None);
    InitNavigation();
    // Replaces the speed of 1 that the first set-up stage put in.
    SetMoveSpeed(originalSpeed);
    selfExplore = false;
    // Without clearing this flag, PhysicsGate would start the zombie again in every step.
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieBoomer::ChooseDestination()
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->SetDestination(OriginalDestination());
}

void ZombieBoomer::FrameUpdate()
{
    kinds::FrameStep(*this);
}

void ZombieBoomer::PhysicsUpdate()
{
    if (!kinds::PhysicsGate(*this))
        return;
    const float dt = kinds::FixedStep();
    if (ZombieStateManager* manager = stateManager()) {
        engine::Vector3 target;
        float r = 0.0f;
        TargetPoint(target, r);
        // alphaDistance widens the arrival radius: at a distance of 3 with alphaDistance 0.5, d is
        // 2.5, which counts as arrived for a radius of 2.6.
        const float d = engine::Vector3::Distance(BodyPosition(*this), target) - alphaDistance;
        switch (manager->currentState) {
        case ZombieState::Idle:
            // Runs once after the appearance. Overwriting prevState keeps later idle steps from
            // clearing moveDelay again.
            if (manager->prevState == ZombieState::Appear) {
                ResumeNavigation();
                moveDelay = 0.0f;
                manager->prevState = ZombieState::Idle;
            }
            if (d < r) {
                OnPlayerReached();
            } else if (moveDelay > 0.0f) {
                moveDelay -= dt;
                RotateTowardsPlayer(dt, true);
            } else if (IsSafeToChangeState() && !stopbyobstacle) {
                ResumeNavigation();
                if (IsMovable()) {
                    Move();
                    // Negative infinity is in the not-started range of kinds::IsStopable, so each
                    // new walk gets a full stop period before it can count as stuck.
                    stopDelay = -std::numeric_limits<float>::infinity();
                }
            }
            break;
        case ZombieState::Move:
            SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
            // Arrival is tested before the stuck check, so a zombie that stands still because it
            // has arrived detonates instead of going idle.
            if (d < r) {
                OnPlayerReached();
            } else if (IsSafeToChangeState() && IsStopable()) {
                Idle();
                PauseNavigation();
                // The idle state counts this down while turning to the player, then lets the
                // zombie walk again.
                moveDelay = MOVE_DELAY_PERIOD;
            } else {
                UpdateNavigation(false, dt, true);
            }
            break;
        case ZombieState::Attack:
            RotateTowardsPlayer(dt, true);
            break;
        case ZombieState::BeHit:
        case ZombieState::Appear:
            PauseNavigation();
            // Set anew in each step of these states, so after a hit the full 0.2 s runs from the
            // return to idle. After an appearance the idle branch sets it to 0.
            moveDelay = 0.2f;
            break;
        case ZombieState::Dead: {
            // The obstacle is told that the zombie no longer presses on it. Clearing curObs makes
            // this happen once, although the dead state lasts many steps.
            if (engine::Component* obs = curObs.Get()) {
                zombiebattle::ObstacleStuck(*obs, *this, false);
                curObs = {};
            }
            stopbyobstacle = false;
            // prevState marks that navigation was already stopped for this death.
            if (manager->prevState != ZombieState::Dead) {
                StopNavigation();
                manager->prevState = ZombieState::Dead;
            }
            kinds::DespawnIfBlownApart(*this);
            break;
        }
        default:
            break;
        }
    }
    // The common step runs last, so it sees the state and navigation changes made above.
    ZombieWalkingBase::PhysicsUpdate();
}

// While the manager is locked or the state may not change, ArriveAtPlayer gives false and the next
// step tries again.
void ZombieBoomer::OnPlayerReached()
{
    if (kinds::ArriveAtPlayer(*this))
        BoomExplore(true);
}

bool ZombieBoomer::IsStopable()
{
    return kinds::IsStopable(*this, stopDelay, stopMarker, STOP_DELAY_PERIOD, kinds::FixedStep());
}

// The self flag is kept for Despawn, where it makes the blast hit the player regardless of
// distance.
void ZombieBoomer::BoomExplore(bool self)
{
    if (isDeadAlready)
        return;
    selfExplore = self;
    SetBodyCollider(false);
    livingState = ZombieLivingState::ZOMBIE_DYING;
    ReportKill();
    // Has to be set before PlayBurst, which does nothing for a zombie not marked as dead.
    isDeadAlready = true;
    PlayBurst();
}

// Whatever killed it, a Boomer bursts: a death without a hit part or an ability (a skill's kill, a
// shot the hit queue had already taken) leaves the state manager idle, and only the burst clip's
// event ends the dying.
void ZombieBoomer::PlayBurst()
{
    ZombieStateManager* m = stateManager();
    // The BeingDead lock shows that a death clip is already running, so several death paths can
    // call this without restarting it.
    if (isDeadAlready && m && !m->IsLock(AnimLock::BeingDead))
        m->Dead(ZombiePart::BodyBelow, AnimSkill::None, AnimStrength::Normal);
}

// Turns the zombie from a moving agent into a standing obstacle. The idle state will not resume
// walking while stopbyobstacle is set, but it still detonates if the target is within reach.
void ZombieBoomer::AttackObstacle(engine::Component* obs)
{
    if (!obs || ObstacleBase::IsDown(*obs))
        return;
    stopbyobstacle = true;
    curObs = obs;
    zombiebattle::ObstacleStuck(*obs, *this, true);
    // The obstacle shape takes over from the agent, which is switched off below. The two should
    // not be active on one body, since the agent would try to avoid its own obstacle.
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get())
        obstacle->enabled(true);
    PauseNavigation();
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->enabled(false);
    Idle();
}

void ZombieBoomer::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    // The base class goes first, because PlayBurst acts only once isDeadAlready is set.
    ZombieWalkingBase::Dead(part, skill, strength);
    PlayBurst();
}

// The early return keeps a second call from spawning another explosion or hitting the player
// again.
void ZombieBoomer::Despawn(bool force)
{
    if (isDespawned)
        return;
    if (!boomExplore.empty() && EffectPoolManager::IsInstanceValid()) {
        if (engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(boomExplore))
            effect->transform()->position(transform()->position());
    }
    engine::Vector3 target;
    float r = 0.0f;
    const bool hasTarget = TargetPoint(target, r);
    // With a range of 5, a zombie removed 4 away from the target hurts the player. One removed 6
    // away does so only if it detonated by itself.
    const bool inRange = hasTarget && engine::Vector3::Distance(transform()->position(), target) <= rangeExplore;
    if (inRange || selfExplore)
        zombiebattle::HitPlayer(damage, ZombieModel::Boomer, *this);
    ZombieWalkingBase::Despawn(force);
}

// Ignored outside the dying state, so a late clip event cannot schedule a removal.
void ZombieBoomer::DeadDone(float timeLength)
{
    if (livingState != ZombieLivingState::ZOMBIE_DYING)
        return;
    timeDestroying = timeLength;
    // In slow motion the removal waits for the rest of the effect: a full time of 5 with 2 elapsed
    // adds 3. Nothing is added when the effect has just begun or is over.
    float extra = 0.0f;
    if (beingSlow) {
        const float pow = zombiebattle::TimePow();
        const float left = pow - zombiebattle::CurrentTimePow();
        if (left > 0.0f && left < pow)
            extra = left;
    }
    AutoDestroy(timeLength + extra);
}

void ZombieBoomer::AutoDestroy(float time)
{
    if (engine::ParticleSystem* fade = EffBeginDead.Get())
        fade->Play();
    isDestroying = true;
    // Cancelling first means a repeated call replaces the pending removal instead of adding a
    // second one.
    CancelInvoke("DestroyedMe");
    Invoke("DestroyedMe", time, [this] { Despawn(false); });
}

// Works off the parts collected from bullet hits after their damage was applied. It either plays
// the reactions or turns the last hit into the death.
void ZombieBoomer::BeHitDelay(engine::Vector3 /*pointHit*/, engine::Vector3& /*dir*/, ShowHPType showHpType,
                              std::vector<ZombiePart>& beHitPart)
{
    if (!isDead()) {
        if (!beingFrozen) {
            // The list is copied and emptied before the reactions start, so each part is played
            // once. A frozen zombie skips this and its parts stay queued.
            const std::vector<ZombiePart> parts = beHitPart;
            beHitPart.clear();
            for (ZombiePart part : parts) {
                if (ZombieStateManager* m = stateManager())
                    m->BeHit(part, AnimSkill::None, isExplore(part));
            }
        }
        if (showHpType == ShowHPType::Total)
            QueueHPBar(HpFraction(*this), ShowHPType::Total);
    } else if (!isDeadByIceExplosion) {
        if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
            effects->DeActiveEffect();
        if (showHpType == ShowHPType::Total && !isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        // The most recent part decides the death, and an empty list gives None.
        const ZombiePart last = beHitPart.empty() ? ZombiePart::None : beHitPart.back();
        Dead(last, AnimSkill::None, AnimStrength::Normal);
        beHitPart.clear();
    }
    saveOldHPBulletHit = curTotalHP();
}

// Unlike a bullet, a skill damages the body and the total at once. A flame leaves the head and
// limbs alone, so it cannot take off a part.
void ZombieBoomer::BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, engine::Vector3 /*pointHit*/,
                              engine::Vector3 /*dir*/, Skill_Type _Skill_Type, bool /*isRagdoll*/, ShockWave* shockWave,
                              Flame* flame, Arrow* /*arrow*/, bool freezeBySkin)
{
    if (!flame)
        kinds::LoseFloor(curHeadHP, damage);
    kinds::LoseFloor(curBodyHP, damage);
    if (!flame) {
        kinds::LoseLimb(curLArmHP, damage, numOfDeadPart);
        kinds::LoseLimb(curRArmHP, damage, numOfDeadPart);
        kinds::LoseLimb(curLLegHP, damage, numOfDeadPart);
        kinds::LoseLimb(curRLegHP, damage, numOfDeadPart);
    }
    kinds::LoseFloor(_curTotalHP, damage);
    if (isDead()) {
        if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
            effects->DeActiveEffect();
        if (!isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        // Read before the death call, which can set isDeadAlready. Gifts and the kill credit must
        // come only from the hit that killed.
        const bool first = !isDeadAlready;
        // This overload carries the skill type and bypasses the Dead override above, so PlayBurst
        // has to be called separately.
        ZombieBase::Dead(ZombiePart::None, skill, AnimStrength::Normal, _Skill_Type);
        PlayBurst();
        if (first) {
            DropGifts(false);
            if (shockWave)
                zombiebattle::ShockWaveKill(shockWave);
            if (flame)
                zombiebattle::FlameKill(flame);
        }
        return;
    }
    if (!beingFrozen) {
        if (freezeBySkin) {
            kinds::StartSkinFreeze(*this);
        } else {
            const auto kind = static_cast<int32_t>(_Skill_Type);
            if (kind == kSkillFireEnvir)
                kinds::SetBurning(*this, damage);
            if (kind == kSkillFireMiniGrenade) {
                // Picks one random part bit for the reaction, for example 1 << 3 = 8, in place of
                // the part passed in.
                part = static_cast<ZombiePart>(1 << engine::Random::Range(1, 11));
                skill = AnimSkill::None;
            }
            if (ZombieStateManager* m = stateManager())
                m->BeHit(part, skill, false);
        }
    }
    QueueHPBar(HpFraction(*this), ShowHPType::Total);
}

// A hat takes the damage in place of the head, but the total loses the full amount either way.
void ZombieBoomer::ReduceHPBySkill(AnimSkill skill, int32_t damage)
{
    ZombieEquipment* equipment = zombieEquipment.Get();
    if (equipment && equipment->hasHat())
        equipment->BeHit(damage, EquipType::Hat);
    else
        kinds::LoseFloor(curHeadHP, damage);
    kinds::LoseFloor(curBodyHP, damage);
    kinds::LoseLimb(curLArmHP, damage, numOfDeadPart);
    kinds::LoseLimb(curRArmHP, damage, numOfDeadPart);
    kinds::LoseLimb(curLLegHP, damage, numOfDeadPart);
    kinds::LoseLimb(curRLegHP, damage, numOfDeadPart);
    kinds::LoseFloor(_curTotalHP, damage);
    if (isDead()) {
        if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
            effects->DeActiveEffect();
        Dead(ZombiePart::None, skill, AnimStrength::Normal);
    }
}

// Only these four fields are registered. The delays, the stop marker and selfExplore are run-time
// state.
SP_REGISTER_COMPONENT(ZombieBoomer, "ZombieBoomer", engine::Field("alphaDistance", &ZombieBoomer::alphaDistance),
                      engine::Field("rangeExplore", &ZombieBoomer::rangeExplore),
                      engine::Field("boomExplore", &ZombieBoomer::boomExplore),
                      engine::Field("EffBeginDead", &ZombieBoomer::EffBeginDead));
