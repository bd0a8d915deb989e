/*
 * Runs a walking zombie that spits at the player from a distance, attacks at close range and
 * bursts when it dies, burning zombies around it and hurting the player. PhysicsUpdate drives it:
 * a waiting StartAction comes first, then one step of UpdateInit per call until the set-up is
 * done, and from then on StateStep, which picks the next action from the current state and tells
 * whether the base class's step should follow. Waits are carried between steps in moveDelay,
 * stopDelay and timemovetonextpos.
 */
#include "game/enemies/body/ZombieVenom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/core/Current.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalk.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/player/PlayerController.h"

namespace {

engine::GameObject* PlayerObject()
{
    const PlayerController* player = Player();
    return player ? player->gameObject() : nullptr;
}

// Squared distance, so callers compare it with a squared range and need no root.
float Dist2(const engine::Vector3& a, const engine::Vector3& b)
{
    const engine::Vector3 d = a - b;
    return engine::Vector3::Dot(d, d);
}

} // namespace

void ZombieVenom::CacheStateManager()
{
    SetStateManager<ZombieWalkStateManager>();
}

// Does one stage per call, which spreads the set-up over several physics steps. Stages not listed
// here go to the base class.
void ZombieVenom::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        if (!effectVenom.empty()) {
            if (EffectPoolManager* pool = EffectPoolManager::instance())
                pool->InitEff(effectVenom);
        }
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        numOfDeadPart = 0;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieWalkStateManager>();
        // While the state is pending, PhysicsUpdate and FrameUpdate return early, so the model is
        // not activated until the state changes, as it does when StartAction succeeds. With a
        // start already waiting, the set-up runs straight on.
        if (!willStartAction)
            livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
        initZombieState = InitState::INIT_STEP_SUB_3;
        break;
    case InitState::INIT_STEP_SUB_3:
        ZombieModelData::ActivateModel(ZombieModel::Venom, ModelStatus::Full, this);
        livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
        initZombieState = InitState::INIT_END;
        break;
    default:
        ZombieWalkingBase::UpdateInit();
        break;
    }
}

// The base class may refuse the start, and then nothing here is changed. PhysicsUpdate calls this
// again on each step for as long as willStartAction is set.
bool ZombieVenom::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    // The container jump plays the tube's clip.
    const AppearanceType shown = appType == AppearanceType::Jump_Container ? AppearanceType::Jump_Tube : appType;
    moveDelay = 0.0f;
    Appear(ZombieWalk::AppearAnimation(shown));
    // Comes before SetMoveSpeed, which hands the speed on to the navigation.
    InitNavigation();
    SetMoveSpeed(originalSpeed);
    ApplyNextBehavior();
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

// The agent has a speed limit of its own, which must follow the zombie's.
void ZombieVenom::SetMoveSpeed(float newSpeed)
{
    ZombieWalkingBase::SetMoveSpeed(newSpeed);
    SetNavigationMaxSpeed(newSpeed);
}

void ZombieVenom::ChooseDestination()
{
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent)
        return;
    agent->SetDestination(curBehavior == ZombieBehavior::Move ? ShuffledTarget() : ShuffledDestination());
}

// The agent keeps its own position, so it is moved along with the transform; otherwise it would
// carry on from the old place.
void ZombieVenom::Teleport(engine::Vector3 pos)
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->Warp(pos);
    transform()->position(pos);
}

// A zombie that has lost any part no longer spits, however near the player is.
bool ZombieVenom::CanThrow() const
{
    const engine::GameObject* player = PlayerObject();
    if (!player || misspart != ZombiePart::None)
        return false;
    return Dist2(transform()->position(), player->transform()->position()) < distance * distance;
}

void ZombieVenom::CallOnMissPartChange()
{
    ResumeNavigation();
    ZombieWalkingBase::CallOnMissPartChange();
}

// Spawns the projectile once the throw is done. Without a pool, an effect name or a spawned
// object, the throw ends with nothing in the air.
void ZombieVenom::ThrowDone()
{
    ZombieWalkingBase::ThrowDone();
    EffectPoolManager* pool = EffectPoolManager::instance();
    engine::GameObject* spit = pool && !effectVenom.empty() ? pool->SpawnEff(effectVenom) : nullptr;
    if (!spit)
        return;
    OBThrowByZombie* thrown = spit->GetComponent<OBThrowByZombie>();
    if (thrown)
        thrown->Create(this, 0);
    // A model with no mouth set spits from its own position.
    const engine::Vector3 from = mouth ? mouth->position() : transform()->position();
    spit->transform()->position(from);
    engine::Vector3 target;
    float radius = 0.0f;
    TargetPoint(target, radius);
    if (const engine::GameObject* player = PlayerObject()) {
        const engine::Vector3 look = player->transform()->position() - transform()->position();
        // A zero direction has no rotation to look along.
        if (look.sqrMagnitude() > 0.0f)
            spit->transform()->rotation(engine::Quaternion::LookRotation(look));
    }
    if (thrown) {
        thrown->damage = damage;
        // Aims one unit above the target point. The damage is set first, so that it is in place
        // when the flight starts.
        thrown->ZombieThrow(spit->transform()->position(), target + engine::Vector3{0.0f, 1.0f, 0.0f});
    }
}

// The order matters: a waiting start may take the zombie out of the pending state, which the next
// check would otherwise stop at.
void ZombieVenom::PhysicsUpdate()
{
    if (willStartAction)
        StartAction(zombieAppType, zombieStartPos, zombieRotateY);
    if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return;
    if (!IsInitialized()) {
        UpdateInit();
        return;
    }
    if (!isStartedAction)
        return;
    if (stateManager()) {
        // StateStep despawns a dead zombie, and the base step must not run on it after that.
        if (!StateStep(engine::Time::fixedDeltaTime()) || isDespawned)
            return;
    }
    ZombieWalkingBase::PhysicsUpdate();
}

void ZombieVenom::FrameUpdate()
{
    if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return;
    if (!IsInitialized() || !isStartedAction)
        return;
    ZombieWalkingBase::FrameUpdate();
    if (AnimationManager* m = animManager())
        m->FrameUpdate(engine::Time::deltaTime());
}

// Rests at the reached position for five seconds, then heads for the next one. Zero in
// timemovetonextpos means that no rest is running: a call at 12 s sets it to 17 and idles, and the
// first call after 17 s clears it and moves on. With no positions left the next behaviour takes
// over.
void ZombieVenom::LoopStep()
{
    if (loopPos.empty()) {
        EndActionEffect();
        ApplyNextBehavior();
        return;
    }
    const float now = engine::Time::time();
    if (timemovetonextpos == 0.0f) {
        timemovetonextpos = now + 5.0f;
        Idle();
        PauseNavigation();
    } else if (now > timemovetonextpos) {
        timemovetonextpos = 0.0f;
        MoveNextPos();
    }
}

// Decides one physics step of the zombie's behaviour. It returns false only for a zombie that
// stands idle on purpose, which makes the caller skip the base class's step.
bool ZombieVenom::StateStep(float dt)
{
    ZombieStateManager* manager = stateManager();
    engine::Vector3 target;
    float r = 0.0f;
    TargetPoint(target, r);
    engine::Transform* proxy = explorer.Get();
    // Distances are taken from the navigation proxy. Without one the target counts as out of
    // reach, so the zombie does not attack at close range by mistake.
    const float d = proxy ? engine::Vector3::Distance(proxy->position(), target) : 1e9f;
    const bool atTarget = curBehavior == ZombieBehavior::Move && proxy &&
                          engine::Vector3::Distance(proxy->position(), CurTargetPos) < curTargetPosRadius * 1.1f;
    const bool obstacleStanding = curObs && !ObstacleBase::IsDown(*curObs.Get());

    switch (manager->currentState) {
    case ZombieState::Idle:
        // Overwriting prevState makes this happen once, on the first idle step after appearing.
        if (manager->prevState == ZombieState::Appear) {
            ResumeNavigation();
            manager->prevState = ZombieState::Idle;
        }
        // A standing behaviour skips the common step too.
        if (curBehavior == ZombieBehavior::Stand)
            return false;
        if (isARBonus)
            return true;
        // An obstacle in the way or a chosen victim comes before anything to do with the player.
        // While the state is locked the zombie just waits.
        if (obstacleStanding || (curBehavior == ZombieBehavior::Attack && curVictim)) {
            if (!manager->IsLock())
                Attack(PlayerObject(), ZombieModel::None);
            return true;
        }
        // The order of these branches is their priority. Throwing is tested before the delay, so a
        // zombie that is waiting to move can still spit.
        if (atTarget) {
            LoopStep();
        } else if (d < r) {
            OnPlayerReached(dt, true);
        } else if (IsSafeToChangeState() && CanThrow()) {
            Throw();
            UpdateNavigation(true, dt, true);
            PauseNavigation();
        } else if (moveDelay > 0.0f) {
            moveDelay -= dt;
            RotateTowardsPlayer(dt, true);
        } else if (IsSafeToChangeState()) {
            ResumeNavigation();
            if (IsMovable())
                Move();
        }
        break;
    case ZombieState::Move:
        // A paused animation stops the agent as well, so that the zombie does not slide along
        // without walking.
        SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
        if (d < r) {
            OnPlayerReached(dt, true);
        } else if (IsSafeToChangeState() && (CanThrow() || IsStopable(dt))) {
            Idle();
            PauseNavigation();
            moveDelay = MOVE_DELAY_PERIOD;
        } else if (atTarget) {
            LoopStep();
        } else {
            UpdateNavigation(false, dt, true);
        }
        break;
    case ZombieState::Attack:
        if (!obstacleStanding && !(curBehavior == ZombieBehavior::Attack && curVictim))
            RotateTowardsPlayer(dt, true);
        if (curVictim)
            RotateTowardsVictim(dt, true);
        break;
    case ZombieState::BeHit:
    case ZombieState::Appear:
        PauseNavigation();
        // Set again on every step of these states, so the 0.2 s count from their end, when Idle
        // begins to run them down.
        moveDelay = 0.2f;
        break;
    case ZombieState::Dead:
        // The first dead step lets go of the obstacle and stops the agent; prevState then marks
        // this as done. ObstacleStuck needs the obstacle, so curObs is cleared after it.
        if (manager->prevState != ZombieState::Dead) {
            if (engine::Component* obs = curObs.Get()) {
                zombiebattle::ObstacleStuck(*obs, *this, false);
            }
            curObs = {};
            stopbyobstacle = false;
            StopNavigation();
        }
        manager->prevState = ZombieState::Dead;
        // Death by ice explosion brings neither blast nor sound. An immediate death shows an
        // effect only, while any other death also harms what is near through DeadEffect.
        if (!isDeadByIceExplosion) {
            if (isDeadImmediate) {
                ZombieEffect::instance().PlayEffectExplosionZombie(posEffexplore);
            } else {
                DeadEffect();
                SpawnBoomExplosion(transform()->position());
            }
            if (SoundManager::IsInstanceValid())
                SoundManager::instance()->ZombieExplosivePart(partDead);
        }
        Despawn(false);
        break;
    case ZombieState::ChangeState:
        if (manager->currentStateManager == StateManagerID::Crawl) {
            if (engine::BoxCollider* box = GetComponent<engine::BoxCollider>())
                box->size(engine::Vector3{1.0f, 2.0f, 2.5f});
        }
        break;
    case ZombieState::Throw:
        RotateTowardsPlayer(dt, true);
        StopNavigation();
        break;
    default:
        break;
    }
    return true;
}

// Stops and attacks a player within reach. The agent is halted even when the state may not change
// yet, so the zombie does not walk on while it finishes its current action.
void ZombieVenom::OnPlayerReached(float deltaTime, bool /*useRigidbody*/)
{
    ZombieStateManager* manager = stateManager();
    if (!manager || manager->IsLock())
        return;
    StopNavigation();
    if (!IsSafeToChangeState())
        return;
    UpdateNavigation(true, deltaTime, false);
    RotateTowardsPlayer(deltaTime, false);
    // The proxy does not turn with the body by itself here, so it is given the same facing.
    if (engine::Transform* proxy = explorer.Get())
        proxy->rotation(transform()->rotation());
    Attack(PlayerObject(), ZombieModel::None);
}

// Tells whether the proxy has stayed close to one spot for a whole STOP_DELAY_PERIOD. stopDelay
// holds the phase: below -100 means the proxy was last seen away, above 0 a countdown is running,
// and anything between means that it has run out. Then the answer stays true until the proxy moves
// off.
bool ZombieVenom::IsStopable(float deltaTime)
{
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent || !agent->enabled()) {
        stopDelay = -0.1f;
        return false;
    }
    // During the countdown the distance is taken from where the zombie was when it began,
    // otherwise from where it is now.
    const engine::Vector3 marker = stopDelay > 0.0f ? stopMarker : transform()->position();
    engine::Transform* proxy = explorer.Get();
    if (proxy && engine::Vector3::Distance(proxy->position(), marker) > STOPPING_DISTANCE()) {
        stopDelay = std::numeric_limits<float>::lowest();
        return false;
    }
    if (stopDelay < -100.0f) {
        // First call with the proxy near again: starts the countdown and remembers the place.
        stopDelay = STOP_DELAY_PERIOD;
        stopMarker = transform()->position();
        return false;
    }
    if (stopDelay > 0.0f) {
        stopDelay -= deltaTime;
        return false;
    }
    return true;
}

// Burns the living zombies within explosionrange, except bosses and itself, and hurts the player
// inside the same range.
void ZombieVenom::DeadEffect()
{
    const engine::Vector3 here = transform()->position();
    int32_t struck = 0;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current()) {
        // Works on a copy, because a hit may kill a zombie and change the pool's list during the
        // loop.
        const std::vector<engine::Ref<ZombieBase>> zombies = pool->zombiesSpawned;
        for (const engine::Ref<ZombieBase>& ref : zombies) {
            ZombieBase* other = ref.Get();
            if (!other || other == this || !other->IsInitialized() || other->isDead() || other->isDeadAlready ||
                other->IsBoss())
                continue;
            engine::Vector3 point = other->transform()->position();
            // A walking zombie is measured from its footsteps bone where it has one, others from
            // their own position.
            if (dynamic_cast<ZombieWalk*>(other)) {
                if (engine::Transform* feet = other->transform()->Find("Bip001/Bip001 Footsteps"))
                    point = feet->position();
            }
            if (Dist2(point, here) >= explosionrange * explosionrange)
                continue;
            // The burn equals the victim's whole health, halved for a policeman: 501 becomes 250,
            // as the division drops the remainder.
            int32_t burn = other->totalHP;
            if (other->ZOMBIE_TYPE() == ZombieModel::Policeman)
                burn /= 2;
            // The struck < 3 argument is true for the first three victims only, however many are
            // hit.
            other->BeHitSkill(ZombiePart::None, AnimSkill::Fire, burn, here, other->transform()->position() - here,
                              static_cast<Skill_Type>(4), struck < 3, nullptr, nullptr, nullptr, false);
            ++struck;
        }
    }
    engine::Vector3 target;
    float radius = 0.0f;
    // If no target point is found the player is left unharmed.
    if (TargetPoint(target, radius) && Dist2(here, target) < explosionrange * explosionrange) {
        zombiebattle::HitPlayer(damage, ZombieModel::Venom, *this);
    }
}

SP_REGISTER_COMPONENT(ZombieVenom, "ZombieVenom", engine::Field("mouth", &ZombieVenom::mouth),
                      engine::Field("venom", &ZombieVenom::venom),
                      engine::Field("indexStone", &ZombieVenom::indexStone),
                      engine::Field("effectVenom", &ZombieVenom::effectVenom),
                      engine::Field("distance", &ZombieVenom::distance),
                      engine::Field("explosionrange", &ZombieVenom::explosionrange));
