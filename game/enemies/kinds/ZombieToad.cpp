/*
 * Drives a zombie that hops to its target and destroys itself there, hurting the player if near.
 * PhysicsUpdate does the steering: it reads the manager's current state, moves the body along the
 * hop curve and, once within reach, calls OnPlayerReached, which leads to BoomExplore. That only
 * starts the death; the blast falls in Despawn, which DeadDone reaches through AutoDestroy. The
 * manager turns requests into animator states, guards them with locks and follows the animator in
 * OnStateChanged. isDeadAlready and isDespawned keep the death and the blast from being started
 * twice.
 */
#include "game/enemies/kinds/ZombieToad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/kinds/KindSteps.h"

namespace {

constexpr int32_t kSkillFireMiniGrenade = 5;

constexpr std::array<std::string_view, 14> kWords = {
    "Head",         "BodyUpper",    "BodyBelow",     "LeftArmUpper",  "LeftArmBelow", "RightArmUpper", "RightArmBelow",
    "LeftLegUpper", "LeftLegBelow", "RightLegUpper", "RightLegBelow", "Fire",         "Ice",           "Lightning"};

// "BeHitToad.Head" against "BeHitToad." leaves "Head", which is listed, so it matches; the bare
// prefix or an unlisted ending does not.
bool InLayer(std::string_view name, std::string_view layer)
{
    if (name.size() <= layer.size() || name.substr(0, layer.size()) != layer)
        return false;
    return std::find(kWords.begin(), kWords.end(), name.substr(layer.size())) != kWords.end();
}

// Casting before the division keeps the fraction: 30 of 120 gives 0.25, not 0. A total of zero
// gives 0 instead of a division by zero.
float HpFraction(const ZombieBase& z)
{
    return z.totalHP > 0 ? static_cast<float>(z.curTotalHP()) / static_cast<float>(z.totalHP) : 0.0f;
}

} // namespace

// --- The manager

void ZombieToadStateManager::InitCurrentLayer()
{
    currentStateManager = StateManagerID::Toad;
    PublishCurrentLayer(false);
}

void ZombieToadStateManager::SetMoveSpeed(float speed)
{
    if (animManager)
        animManager->SetFloat("Speed", speed);
}

void ZombieToadStateManager::Idle()
{
    RequestPlain(ZombieState::Idle);
}

void ZombieToadStateManager::Move()
{
    RequestPlain(ZombieState::Move);
}

void ZombieToadStateManager::Attack(AnimAttackType atType)
{
    if (IsLock())
        return;
    nextState = ZombieState::Attack;
    attackType = atType;
    curLock = static_cast<int32_t>(AnimLock::Attacking);
    UpdateState();
}

// Takes one of two routes. With a part or skill named and no death, appear or disappear lock, the
// request is stored as given. Under a changing, appear or disappear lock, those locks are dropped
// and the death is asked for as SpecState with no part. Anything else is ignored, such as a repeat
// while only BeingDead is held.
void ZombieToadStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    if ((IsZombiePart(part) || skill != AnimSkill::None) && !IsLock(AnimLock::BeingDead) &&
        !IsLock(AnimLock::Disappear) && !IsLock(AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionPart = part;
        actionSkill = skill;
        actionStrength = strength;
        UnLock(AnimLock::BeHitting);
        UnLock(AnimLock::Attacking);
    } else if (IsLock(AnimLock::ChangingState) || IsLock(AnimLock::Disappear) || IsLock(AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionSkill = AnimSkill::SpecState;
        actionStrength = strength;
        actionPart = ZombiePart::None;
        UnLock(AnimLock::ChangingState);
        UnLock(AnimLock::Disappear);
        UnLock(AnimLock::Appear);
    } else {
        return;
    }
    SetLock(AnimLock::BeingDead);
    UpdateState();
}

// Brings the manager into line with the state the animator has reached. Entering Idle is where
// action locks end: after an attack through WaitForAttackDone, after a hit by a direct unlock.
void ZombieToadStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const std::string_view name = current.stateName;
    auto clearAction = [this] {
        actionPart = ZombiePart::None;
        Publish("ActionPart", 0);
        Publish("ActionSkill", 0);
    };
    if (name == "Toad.Idle") {
        RecordState(ZombieState::Idle);
        if (previous.stateName == "Toad.Attack")
            WaitForAttackDone();
        else if (InLayer(previous.stateName, "BeHitToad."))
            UnLock(AnimLock::BeHitting);
    } else if (name == "Toad.Move") {
        RecordState(ZombieState::Move);
    } else if (name == "Toad.Stand") {
        RecordState(ZombieState::Stand);
    } else if (name == "Toad.ToEarth") {
        RecordState(ZombieState::Landing);
    } else if (name == "Toad.Attack") {
        RecordState(ZombieState::Attack);
        Publish("AttackType", 0);
    } else if (InLayer(name, "BeHitToad.")) {
        RecordState(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // A death asked for during the hit has already set actionPart; clearing now would wipe it
        // before the animator gets there.
        if (!IsLock(AnimLock::BeingDead))
            clearAction();
    } else if (InLayer(name, "DeadToad.")) {
        RecordState(ZombieState::Dead);
        actionSkill = AnimSkill::None;
        clearAction();
        if (zombie && zombie->zombieEquipment) {
            zombie->zombieEquipment->Remove(EquipType::Hat);
            zombie->zombieEquipment->Remove(EquipType::Shield);
        }
    }
}

// --- The Toad

void ZombieToad::OnCreated()
{
    ZombieWalkingBase::OnCreated();
    std::vector<engine::Keyframe> keys;
    // curveKeys is a flat list of time and value pairs: 0, 0, 0.5, 1, 1, 0 makes three keys. An
    // odd number left at the end is ignored.
    for (size_t i = 0; i + 1 < curveKeys.size(); i += 2)
        keys.push_back(engine::Keyframe{curveKeys[i], curveKeys[i + 1], 0.0f, 0.0f});
    curve = engine::AnimationCurve(std::move(keys));
    if (!boomExplore.empty() && EffectPoolManager::IsInstanceValid())
        EffectPoolManager::instance()->InitOneTime(boomExplore, 5);
}

void ZombieToad::CacheStateManager()
{
    SetStateManager<ZombieToadStateManager>();
}

void ZombieToad::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        moveSpeed = 1.0f;
        numOfDeadPart = 0;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieToadStateManager>();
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

// A refusal by the base class ends the start here. The appearance is requested first, and
// ZOMBIE_LIVING is set only after navigation and speed.
bool ZombieToad::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    Appear(AnimAppearType::None);
    InitNavigation();
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieToad::ChooseDestination()
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->SetDestination(OriginalDestination());
}

// Called on every moving step, so it writes to the agent only when the speed differs by at least
// 0.001, and returns whether it did. Radius and acceleration are set along with it.
bool ZombieToad::SetNavigationMaxSpeed(float speed)
{
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent || std::abs(agent->speed - speed) < 0.001f)
        return false;
    agent->speed = speed;
    agent->radius = 0.4f;
    agent->acceleration = 1010.0f;
    return true;
}

void ZombieToad::FrameUpdate()
{
    kinds::FrameStep(*this);
}

// hopHeight is the body's world height. The shadow's local height drops by the same amount to stay
// on the floor: at 1.0 the body rises to 1.0 and the shadow goes to -0.92, which is 0.08 in the
// world if it hangs from an unscaled body.
void ZombieToad::PlaceHop(float hopHeight)
{
    if (engine::Transform* shadow = myShadow.Get()) {
        engine::Vector3 local = shadow->localPosition();
        local.y = 0.08f - hopHeight;
        shadow->localPosition(local);
    }
    engine::Vector3 at = transform()->position();
    at.y = hopHeight;
    transform()->position(at);
}

void ZombieToad::PhysicsUpdate()
{
    if (!kinds::PhysicsGate(*this))
        return;
    const float dt = kinds::FixedStep();
    if (ZombieStateManager* manager = stateManager()) {
        engine::Vector3 target;
        float r = 0.0f;
        TargetPoint(target, r);
        const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
        const engine::Vector3 at = body ? body->position() : transform()->position();
        // alphaDistance extends the reach: at distance 3 with alphaDistance 0.5 and radius 2.6,
        // 2.5 is under 2.6 and the target counts as reached.
        const bool reach = engine::Vector3::Distance(at, target) - alphaDistance < r;
        switch (manager->currentState) {
        case ZombieState::Idle:
            // Overwriting prevState below makes this setup run once after appearing.
            if (manager->prevState == ZombieState::Appear) {
                ResumeNavigation();
                moveDelay = 0.0f;
                manager->prevState = ZombieState::Idle;
            }
            if (reach) {
                OnPlayerReached();
            } else if (moveDelay > 0.0f) {
                moveDelay -= dt;
            } else if (IsSafeToChangeState() && !stopbyobstacle) {
                ResumeNavigation();
                if (IsMovable()) {
                    Move();
                    // Each new walk starts the curve from zero with a fresh height between 0.5 and
                    // 1.5.
                    timeJump = 0.0f;
                    height = engine::Random::Range(0.5f, 1.5f);
                    stopDelay = -std::numeric_limits<float>::infinity();
                }
            }
            break;
        case ZombieState::Move: {
            // With the animation paused the agent's speed is zero and timeJump stands still, so
            // the hop freezes where it is and goes on from there.
            if (isAnimPause) {
                SetNavigationMaxSpeed(0.0f);
                break;
            }
            SetNavigationMaxSpeed(moveSpeed);
            timeJump += dt;
            const float ground = explorer ? explorer->position().y : 0.0f;
            // The hop repeats: the curve's time runs round its last key.
            const float span = curve.length() > 0 ? curve.keys().back().time : 0.0f;
            // With a last key at 1.0, a timeJump of 2.3 is read at 0.3, in the third hop. A curve
            // without length uses the raw time, as fmod by zero gives no number.
            PlaceHop(height * curve.Evaluate(span > 0.0f ? std::fmod(timeJump, span) : timeJump) + ground);
            if (reach) {
                OnPlayerReached();
            } else if (IsSafeToChangeState() && IsStopable()) {
                Idle();
                PauseNavigation();
                moveDelay = MOVE_DELAY_PERIOD;
            } else {
                UpdateNavigation(false, dt, true);
            }
            break;
        }
        case ZombieState::Attack:
            RotateTowardsPlayer(dt, true);
            break;
        case ZombieState::Appear:
        case ZombieState::Stand:
            PauseNavigation();
            break;
        case ZombieState::BeHit:
            PauseNavigation();
            // Set again on every step of the hit, so the 0.2 s start counting only back in Idle.
            moveDelay = 0.2f;
            break;
        case ZombieState::Dead: {
            if (engine::Component* obs = curObs.Get()) {
                zombiebattle::ObstacleStuck(*obs, *this, false);
                curObs = {};
            }
            stopbyobstacle = false;
            // prevState serves as a mark that navigation has been stopped for this death, so it is
            // done once.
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
    ZombieWalkingBase::PhysicsUpdate();
}

bool ZombieToad::IsStopable()
{
    return kinds::IsStopable(*this, stopDelay, stopMarker, STOP_DELAY_PERIOD, kinds::FixedStep());
}

// While a lock is held nothing happens; a later physics step tries again if the target is still in
// reach.
void ZombieToad::OnPlayerReached()
{
    ZombieStateManager* m = stateManager();
    if (!m || m->IsLock())
        return;
    StopNavigation();
    if (IsSafeToChangeState())
        BoomExplore();
}

// Starts the death, whether the Toad reached its target or was killed. Naming a part lets the
// manager's Dead take its normal route, which asks for a part or a skill. The damage to the player
// comes later, in Despawn.
void ZombieToad::BoomExplore()
{
    if (isDeadAlready)
        return;
    SetBodyCollider(false);
    livingState = ZombieLivingState::ZOMBIE_DYING;
    ReportKill();
    isDeadAlready = true;
    if (ZombieStateManager* m = stateManager())
        m->Dead(ZombiePart::BodyBelow, AnimSkill::None, AnimStrength::Normal);
}

// Holds the Toad at an obstacle that still stands. Its NavMeshObstacle goes on and its agent off,
// since an agent with its own active obstacle would try to avoid itself.
void ZombieToad::AttackObstacle(engine::Component* obs)
{
    if (!obs || ObstacleBase::IsDown(*obs))
        return;
    stopbyobstacle = true;
    curObs = obs;
    zombiebattle::ObstacleStuck(*obs, *this, true);
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get())
        obstacle->enabled(true);
    PauseNavigation();
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->enabled(false);
    Attack(kinds::PlayerObject(), ZombieModel::None);
    // Puts the body at the curve's first height; otherwise it would attack from mid-hop, as
    // PhysicsUpdate sets the height only in Move.
    timeJump = 0.0f;
    const float ground = explorer ? explorer->position().y : 0.0f;
    PlaceHop(height * curve.Evaluate(0.0f) + ground);
}

// In mid-attack curObs is kept. The locks go before Move so that the attack's own lock can't stand
// in its way, and clearing stopbyobstacle lets Idle start walks again.
void ZombieToad::ObstacleDown()
{
    ZombieStateManager* m = stateManager();
    if (!m || m->currentState != ZombieState::Attack)
        curObs = {};
    if (m)
        m->UnLockAll();
    Move();
    stopbyobstacle = false;
}

// BoomExplore returns at once if the base class has already set isDeadAlready.
void ZombieToad::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    ZombieWalkingBase::Dead(part, skill, strength);
    BoomExplore();
}

// Effect and damage come before the base class takes the body away, while its position still marks
// the spot. The range is inclusive: with rangeExplore 3, a target at exactly 3 is hit. The force
// flag has no say in the blast.
void ZombieToad::Despawn(bool force)
{
    if (isDespawned)
        return;
    if (!boomExplore.empty() && EffectPoolManager::IsInstanceValid()) {
        if (engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(boomExplore))
            effect->transform()->position(transform()->position());
    }
    engine::Vector3 target;
    float r = 0.0f;
    if (TargetPoint(target, r) && engine::Vector3::Distance(transform()->position(), target) <= rangeExplore)
        zombiebattle::HitPlayer(damage, ZombieModel::Toad, *this);
    ZombieWalkingBase::Despawn(force);
}

// Ignored unless the zombie is dying, the state BoomExplore sets. The length is stored, but the
// despawn is queued with a delay of zero.
void ZombieToad::DeadDone(float timeLength)
{
    if (livingState != ZombieLivingState::ZOMBIE_DYING)
        return;
    timeDestroying = timeLength;
    AutoDestroy(0.0f);
}

void ZombieToad::AutoDestroy(float time)
{
    if (engine::ParticleSystem* fade = EffBeginDead.Get())
        fade->Play();
    isDestroying = true;
    // Cancelling first leaves a single pending despawn however often this is called.
    CancelInvoke("DestroyedMe");
    Invoke("DestroyedMe", time, [this] { Despawn(false); });
}

// Takes no HP itself; it plays the outcome of hits already counted, as a reaction for each part or
// as a death.
void ZombieToad::BeHitDelay(engine::Vector3 /*pointHit*/, engine::Vector3& /*dir*/, ShowHPType showHpType,
                            std::vector<ZombiePart>& beHitPart)
{
    if (!isDead()) {
        if (!beingFrozen) {
            // The caller's list is emptied first and the parts are read from a copy. While frozen
            // the list is left alone.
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
        // Several parts may have been hit; the last one in the list names the death.
        const ZombiePart last = beHitPart.empty() ? ZombiePart::None : beHitPart.back();
        Dead(last, AnimSkill::None, AnimStrength::Normal);
        beHitPart.clear();
    }
    saveOldHPBulletHit = curTotalHP();
}

// The damage is passed in full to each body part and to the total, not shared out: 30 is handed on
// seven times.
void ZombieToad::BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, engine::Vector3 /*pointHit*/,
                            engine::Vector3 /*dir*/, Skill_Type _Skill_Type, bool /*isRagdoll*/, ShockWave* shockWave,
                            Flame* flame, Arrow* /*arrow*/, bool freezeBySkin)
{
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
        if (!isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        // Read before the death call, which can set the flag, so gifts and kill credit are given
        // once.
        const bool first = !isDeadAlready;
        // The qualified call goes to ZombieBase's own Dead with the skill type, past the Toad's
        // override.
        ZombieBase::Dead(ZombiePart::None, skill, AnimStrength::Normal, _Skill_Type);
        if (first) {
            DropGifts(false);
            if (shockWave)
                zombiebattle::ShockWaveKill(shockWave);
            if (flame)
                zombiebattle::FlameKill(flame);
        }
        return;
    }
    // A frozen Toad loses HP but shows no hit; a freezing skin starts the freeze in place of the
    // hit.
    if (!beingFrozen) {
        if (freezeBySkin) {
            kinds::StartSkinFreeze(*this);
        } else {
            if (static_cast<int32_t>(_Skill_Type) == kSkillFireMiniGrenade) {
                // Parts are single bits: a draw of 3 gives 1 << 3, the part with value 8. With the
                // skill cleared it plays as a plain hit there.
                part = static_cast<ZombiePart>(1 << engine::Random::Range(1, 11));
                skill = AnimSkill::None;
            }
            if (ZombieStateManager* m = stateManager())
                m->BeHit(part, skill, false);
        }
    }
    QueueHPBar(HpFraction(*this), ShowHPType::Total);
}

// Takes skill damage without a hit reaction or HP bar. A hat takes the head's share, yet the total
// is still charged the full amount. Death goes through the Toad's own Dead, so BoomExplore is
// called after the base class.
void ZombieToad::ReduceHPBySkill(AnimSkill skill, int32_t damage)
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

SP_REGISTER_COMPONENT(ZombieToad, "ZombieToad", engine::Field("alphaDistance", &ZombieToad::alphaDistance),
                      engine::Field("rangeExplore", &ZombieToad::rangeExplore),
                      engine::Field("boomExplore", &ZombieToad::boomExplore),
                      engine::Field("EffBeginDead", &ZombieToad::EffBeginDead),
                      engine::Field("curve", &ZombieToad::curveKeys), engine::Field("myShadow", &ZombieToad::myShadow));
