/*
 * Runs a walking zombie from set-up through its appearance, walk, blows and jumps to its death.
 * The physics step first starts a waiting appearance, then does one set-up step per call, and
 * after that runs ZombieUpdate, which acts on the state manager's currentState. The frame step
 * advances the animation machine, whose reported states feed the next decision. Navigation is
 * steered through an agent and the explorer proxy, and distances to waypoints and move targets are
 * measured from that proxy, not from the body. The box collider is resized or moved along as the
 * clips need.
 */
#include "game/enemies/ZombieWalk.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/core/Current.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieCrawlStateManager.h"
#include "game/enemies/ZombieShieldStateManager.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/player/PlayerController.h"

namespace {

// How far beyond a victim's own radius a zombie's blow reaches it.
constexpr float kVictimReach = 1.0f;

constexpr const char* kFeet = "Bip001/Bip001 Footsteps";

engine::GameObject* PlayerObject()
{
    const PlayerController* player = Player();
    return player ? player->gameObject() : nullptr;
}

} // namespace

// An appearance without a case gives None, and StartAction still passes that on to Appear.
AnimAppearType ZombieWalk::AppearAnimation(AppearanceType type)
{
    switch (type) {
    case AppearanceType::ClimbUp:
        return AnimAppearType::ClimbUp;
    case AppearanceType::Falldown:
        return AnimAppearType::FallDown;
    case AppearanceType::Jump:
        return AnimAppearType::JumpLeft;
    case AppearanceType::CreepOut:
        return AnimAppearType::CreepOut;
    case AppearanceType::Jump_Window_1:
        return AnimAppearType::Jump_Window1;
    case AppearanceType::Jump_Window_2:
        return AnimAppearType::Jump_Window2;
    case AppearanceType::Jump_Window_3:
        return AnimAppearType::Jump_Window3;
    case AppearanceType::Jump_Window_4:
        return AnimAppearType::Jump_Window4;
    case AppearanceType::Jump_Tube:
        return AnimAppearType::Jump_Tube;
    case AppearanceType::Jump_Container:
        return AnimAppearType::Jump_Container;
    case AppearanceType::Jump_Lancan:
        return AnimAppearType::Jump_Lancan;
    default:
        return AnimAppearType::None;
    }
}

// StartAction centres the box at height 1.05, so the usual height of 2 spans 0.05 to 2.05, while
// Falldown's 9 spans -3.45 to 5.55. The first Idle after the appearance puts back the usual size.
engine::Vector3 ZombieWalk::AppearColliderSize(AppearanceType type)
{
    switch (type) {
    case AppearanceType::ClimbUp:
    case AppearanceType::CreepOut:
        return {1.0f, 2.0f, 2.0f};
    case AppearanceType::Falldown:
        return {1.0f, 9.0f, 1.0f};
    default:
        return {1.0f, 2.0f, 1.0f};
    }
}

// Works on the enum's numbers: 5 to 8 and 10 to 12 count, 9 does not. Renumbering AppearanceType
// changes the answer, and with it which zombies hide their shadow and let the collider follow the
// feet.
bool ZombieWalk::AppearThroughOpening(AppearanceType type)
{
    const auto v = static_cast<int32_t>(type);
    return (v >= 5 && v <= 8) || (v >= 10 && v <= 12);
}

// The limit is strict: without a shield, a speed of 2.5 gives 0.3 and 2.6 gives 0.4. A disabled
// agent never counts as fast.
float ZombieWalk::AGENT_RADIUS() const
{
    const engine::NavMeshAgent* agent = navAgent.Get();
    const bool shield = zombieEquipment && zombieEquipment->hasShield();
    const bool fast = agent && agent->enabled() && agent->speed > 2.5f;
    return shield || fast ? 0.4f : 0.3f;
}

void ZombieWalk::CacheStateManager()
{
    // Only a first choice; the second set-up step chooses again according to the shield.
    SetStateManager<ZombieWalkStateManager>();
}

// Does one step per call and leaves the later ones to the base class. The fields of a previous
// life are reset before a manager is bound.
void ZombieWalk::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        moveSpeed = 1.0f;
        numOfDeadPart = 0;
        justjumped = false;
        stopbyobstacle = false;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        if (zombieEquipment && zombieEquipment->hasShield())
            SetStateManager<ZombieShieldStateManager>();
        else
            SetStateManager<ZombieWalkStateManager>();
        // PhysicsUpdate returns early in the pending state, so without a waiting start the third
        // step is not reached from there until livingState changes.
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

void ZombieWalk::CheckHideShadow(AppearanceType apptype)
{
    engine::Transform* child = transform()->Find("Shadow");
    if (!child)
        return;
    // Takes back the shift that the Appear state gives the shadow when it follows the feet.
    child->localPosition(engine::Vector3{0.0f, 0.05f, 0.0f});
    child->gameObject()->SetActive(!AppearThroughOpening(apptype));
}

// A null size keeps the present one; only the centre moves.
void ZombieWalk::SetBoxCollider(const engine::Vector3& center, const engine::Vector3* size)
{
    if (engine::BoxCollider* box = GetComponent<engine::BoxCollider>()) {
        box->center(center);
        if (size)
            box->size(*size);
    }
}

bool ZombieWalk::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    CheckHideShadow(appType);
    // On a refusal nothing below runs, and while willStartAction stays true PhysicsUpdate tries
    // again at its next step.
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    // A random wait below 0.2 seconds before the first walk; a draw of exactly 0.2 becomes 0.
    moveDelay = engine::Random::Range(0.0f, 0.2f);
    if (moveDelay >= 0.2f)
        moveDelay = 0.0f;
    isUpdateColliderWhenAppear = false;
    const engine::Vector3 size = AppearColliderSize(appType);
    SetBoxCollider(engine::Vector3{0.0f, 1.05f, 0.0f}, &size);
    isUpdateColliderWhenAppear = AppearThroughOpening(appType);
    Appear(AppearAnimation(appType));
    InitNavigation();
    SetMoveSpeed(originalSpeed);
    ApplyNextBehavior();
    // Cleared only after success, which stops PhysicsUpdate from starting the appearance again.
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    StartRoutine(ShowShadowNextFrame());
    return true;
}

// Waits 0.1 seconds rather than one frame, then shows the shadow for every appearance, also those
// for which CheckHideShadow hid it.
engine::Routine ZombieWalk::ShowShadowNextFrame()
{
    co_await engine::WaitSeconds(0.1f);
    if (engine::Transform* child = transform()->Find("Shadow"))
        child->gameObject()->SetActive(true);
}

void ZombieWalk::ChooseDestination()
{
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent)
        return;
    // A waypoint comes before victim and player, so the zombie first finishes its way to the jump.
    if (engine::Transform* wp = curWayPoint.Get())
        agent->SetDestination(wp->position());
    // A zombie sent for a victim walks to the victim (it strikes only within reach of it), not to
    // the player's arc.
    else if (curBehavior == ZombieBehavior::Move || (curBehavior == ZombieBehavior::Attack && curVictim))
        agent->SetDestination(ShuffledTarget());
    else
        agent->SetDestination(ShuffledDestination());
}

void ZombieWalk::Teleport(engine::Vector3 pos)
{
    // Agent and transform are both moved, so that navigation goes on from where the body stands.
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->Warp(pos);
    transform()->position(pos);
}

void ZombieWalk::PhysicsUpdate()
{
    // Must come before the pending check: a successful start sets livingState to ZOMBIE_LIVING,
    // and this is what lets a parked zombie past the return below.
    if (willStartAction)
        StartAction(zombieAppType, zombieStartPos, zombieRotateY);
    if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return;
    if (!IsInitialized()) {
        UpdateInit();
        return;
    }
    if (isStartedAction) {
        ZombieUpdate(engine::Time::fixedDeltaTime(), true);
        ZombieWalkingBase::PhysicsUpdate();
    }
}

void ZombieWalk::FrameUpdate()
{
    if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return;
    if (!IsInitialized() || !isStartedAction)
        return;
    ZombieWalkingBase::FrameUpdate();
    // The machine runs on frame time, while ZombieUpdate reads its state in the physics step.
    if (AnimationManager* m = animManager())
        m->FrameUpdate(engine::Time::deltaTime());
}

// Handles arrival at a move target and is called again each step while the zombie stands there.
// With no loop positions left, the action ends and the next behavior starts.
void ZombieWalk::LoopStep()
{
    if (loopPos.empty()) {
        EndActionEffect();
        ApplyNextBehavior();
        return;
    }
    const float now = engine::Time::time();
    // Zero means that no wait is running. Arriving at time 12 sets the deadline to 17; the first
    // call after 17 sets it back to zero and sends the zombie on.
    if (timemovetonextpos == 0.0f) {
        timemovetonextpos = now + 5.0f;
        Idle();
        PauseNavigation();
    } else if (now > timemovetonextpos) {
        timemovetonextpos = 0.0f;
        MoveNextPos();
    }
}

void ZombieWalk::FollowFeet()
{
    engine::Transform* feet = transform()->Find(kFeet);
    if (!feet)
        return;
    engine::Vector3 center = feet->position();
    center.y += 1.05f;
    // The collider's centre is in local space, so the raised world position of the feet is
    // converted first.
    SetBoxCollider(transform()->InverseTransformPoint(center), nullptr);
}

// Measures the distances once, then runs the branch of the current state. Requests made here show
// up in currentState only after the machine has reported them, except for the jump states, which
// are written directly.
void ZombieWalk::ZombieUpdate(float deltaTime, bool useRigidbody)
{
    ZombieStateManager* manager = stateManager();
    if (!manager)
        return;
    engine::Vector3 target;
    float r = 0.0f;
    TargetPoint(target, r);
    const float d = engine::Vector3::Distance(transform()->position(), target);
    engine::Transform* proxy = explorer.Get();
    engine::Transform* wp = curWayPoint.Get();
    const bool atWayPoint = wp && proxy && engine::Vector3::Distance(proxy->position(), wp->position()) < 0.2f;
    // The tenth on top is slack: a radius of 2 counts as reached below 2.2.
    const bool atTarget = curBehavior == ZombieBehavior::Move && proxy &&
                          engine::Vector3::Distance(proxy->position(), CurTargetPos) < curTargetPosRadius * 1.1f;
    // A watchdog for a death that has not finished 3.5 seconds after timeDead; isDestroying keeps
    // it from firing once removal has begun.
    if (livingState == ZombieLivingState::ZOMBIE_DYING && engine::Time::time() > timeDead + 3.5f && !isDestroying) {
        engine::Log::Info("Force deaddone zombie because zombie cannot play dead anim");
        DeadDone(0.0f);
    }
    const bool obstacleStanding = curObs && !ObstacleBase::IsDown(*curObs.Get());
    // A zombie sent for a victim walks up to it first: it strikes only within its reach of the
    // victim, never across the field.
    const bool forVictim = curBehavior == ZombieBehavior::Attack && curVictim;
    // With a target radius of 0.5 the zombie strikes from 1.5 or nearer.
    const bool victimInReach =
        forVictim && engine::Vector3::Distance(transform()->position(), CurTargetPos) <= curTargetPosRadius + kVictimReach;

    switch (manager->currentState) {
    case ZombieState::Idle:
        // Swaps the appearance's collider for the standing one. Overwriting prevState makes this
        // happen once per appearance.
        if (manager->prevState == ZombieState::Appear) {
            const engine::Vector3 size{1.0f, 2.0f, 1.0f};
            SetBoxCollider(engine::Vector3{0.0f, 1.05f, 0.0f}, &size);
            manager->prevState = ZombieState::Idle;
        }
        if (curBehavior == ZombieBehavior::Stand || isARBonus)
            return;
        // Returns even while locked, so the zombie holds its place between blows instead of
        // walking off.
        if (obstacleStanding || victimInReach) {
            if (!manager->IsLock())
                Attack(PlayerObject(), ZombieModel::None);
            return;
        }
        // Returns before the player checks below, so a zombie sent for a victim is not drawn to a
        // nearby player.
        if (forVictim) {
            if (moveDelay > 0.0f) {
                moveDelay -= deltaTime;
            } else if (IsSafeToChangeState()) {
                ResumeNavigation();
                if (IsMovable()) {
                    Move();
                    // Minus infinity marks the timer as unset, so IsStopable begins a fresh count
                    // for this walk.
                    stopDelay = -std::numeric_limits<float>::infinity();
                }
            }
            return;
        }
        if (atTarget) {
            LoopStep();
        } else if (d < r) {
            OnPlayerReached(deltaTime, useRigidbody);
        } else if (moveDelay > 0.0f) {
            moveDelay -= deltaTime;
        } else if (IsSafeToChangeState()) {
            ResumeNavigation();
            if (IsMovable()) {
                Move();
                stopDelay = -std::numeric_limits<float>::infinity();
            }
        }
        break;
    case ZombieState::Move:
        // With the animation paused the speed limit is zero, so the body does not slide along in a
        // frozen pose.
        SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
        if (atWayPoint) {
            // The zombie first turns towards the waypoint over several steps, and jumps only when
            // the check returns false.
            if (!CheckAndRotateToWayPoint(wp, deltaTime, useRigidbody))
                JumpDown(wp);
            return;
        }
        // Only stops here; the blow comes from the Idle branch once that state is reported.
        if (victimInReach) {
            Idle();
            PauseNavigation();
            return;
        }
        if (d < r && !forVictim) {
            OnPlayerReached(deltaTime, useRigidbody);
            return;
        }
        // Gives up walking when the proxy makes no headway, and tries again after
        // MOVE_DELAY_PERIOD. IsStopable also advances its timer, so it has to stay ahead of the
        // two flags to keep counting while they are set.
        if (IsSafeToChangeState() && IsStopable(deltaTime, false) && !justjumped && !stopbyobstacle) {
            Idle();
            PauseNavigation();
            moveDelay = MOVE_DELAY_PERIOD;
            return;
        }
        if (atTarget)
            LoopStep();
        else
            UpdateNavigation(false, deltaTime, useRigidbody);
        break;
    case ZombieState::Attack:
        // With a standing obstacle and no victim the zombie keeps its facing. When curVictim is
        // set, the turn towards it comes last.
        if (!obstacleStanding && !(curBehavior == ZombieBehavior::Attack && curVictim))
            RotateTowardsPlayer(deltaTime, useRigidbody);
        if (curVictim)
            RotateTowardsVictim(deltaTime, useRigidbody);
        break;
    case ZombieState::BeHit:
        PauseNavigation();
        // Set again at each step of the hit, so the full 0.2 seconds are still to run when Idle
        // returns.
        moveDelay = 0.2f;
        break;
    case ZombieState::Dead:
        // The end of this case sets prevState to Dead as a mark, so the steps below run once per
        // death.
        if (manager->prevState == ZombieState::Dead)
            return;
        // The obstacle is told before curObs is cleared, as the reference is needed for the call.
        if (engine::Component* obs = curObs.Get()) {
            zombiebattle::ObstacleStuck(*obs, *this, false);
        }
        curObs = {};
        justjumped = false;
        stopbyobstacle = false;
        StopNavigation();
        {
            const auto prev = manager->prevState;
            const bool low = engine::Device::Current().performanceLevel == engine::PerformanceLevel::Low;
            // On a low-performance device the ragdoll is kept for deaths during an appearance, a
            // jump, a manager switch or a special state; other devices use it for every death.
            if (!low || prev == ZombieState::Appear || prev == ZombieState::StepUpFenceAndJump ||
                prev == ZombieState::ChangeState || isSpecicalState())
                ApplyRagdoll(RagdollBoneType::HumanBone);
        }
        // Death by ice explosion comes first, so a zombie with both flags set plays neither the
        // explosion effect nor its sound.
        if (isDeadByIceExplosion) {
            Despawn(false);
        } else if (isDeadImmediate) {
            ZombieEffect::instance().PlayEffectExplosionZombie(posEffexplore);
            if (SoundManager::IsInstanceValid())
                SoundManager::instance()->ZombieExplosivePart(partDead);
            Despawn(false);
        }
        manager->prevState = ZombieState::Dead;
        break;
    case ZombieState::ChangeState:
        // A zombie turning into a crawler gets a box twice as long, to cover the lying body.
        if (manager->currentStateManager == StateManagerID::Crawl) {
            const engine::Vector3 size{1.0f, 2.0f, 2.0f};
            SetBoxCollider(engine::Vector3{0.0f, 1.05f, 0.0f}, &size);
        }
        PauseNavigation();
        break;
    case ZombieState::Appear:
        PauseNavigation();
        moveDelay = 0.2f;
        if (isUpdateColliderWhenAppear) {
            FollowFeet();
            if (engine::Transform* feet = transform()->Find(kFeet)) {
                // The shadow follows the feet in x and z but stays 0.01 above the height of the
                // zombie's root, so it does not rise with the clip.
                if (engine::Transform* s = transform()->Find("Shadow"))
                    s->position(
                        engine::Vector3{feet->position().x, transform()->position().y + 0.01f, feet->position().z});
            }
        }
        break;
    case ZombieState::StepUpFenceAndJump:
        FollowFeet();
        break;
    case ZombieState::JumpEnd: {
        engine::Log::Info("4. Jump end return to walking");
        justjumped = true;
        // State and variable are written directly, as in JumpDown, because a normal request is
        // refused while any lock is held. The change also makes this case run only once.
        manager->currentState = ZombieState::Move;
        if (AnimationManager* m = animManager())
            m->SetInteger("CurrentStatus", static_cast<int32_t>(ZombieState::Move));
        if (engine::NavMeshAgent* agent = navAgent.Get()) {
            // JumpDown switched the agent off; it must be on again before it gets a destination.
            agent->enabled(true);
            agent->SetDestination(ShuffledDestination());
        }
        ResumeNavigation();
        const engine::Vector3 size{1.0f, 2.0f, 1.0f};
        SetBoxCollider(engine::Vector3{0.0f, 1.05f, 0.0f}, &size);
        break;
    }
    default:
        break;
    }
}

// Does nothing while a lock is held, so a zombie in the middle of a blow or a hit is not
// disturbed. Otherwise it stops, turns to the player and strikes.
void ZombieWalk::OnPlayerReached(float deltaTime, bool useRigidbody)
{
    ZombieStateManager* manager = stateManager();
    if (!manager || manager->IsLock())
        return;
    StopNavigation();
    if (!IsSafeToChangeState())
        return;
    UpdateNavigation(true, deltaTime, false);
    RotateTowardsPlayer(deltaTime, useRigidbody);
    // Turned after the body, so that proxy and body face the same way.
    if (engine::Transform* proxy = explorer.Get())
        proxy->rotation(transform()->rotation());
    Attack(PlayerObject(), ZombieModel::None);
}

// Answers whether the proxy has stayed near one spot for STOP_DELAY_PERIOD. stopDelay doubles as
// the state: below -100 no count is running, above 0 it counts down, and in between the time is
// up. If the period were 1 second, the first call would set 1 and the marker, later calls would
// count down, and the call after it reached 0 would return true.
bool ZombieWalk::IsStopable(float deltaTime, bool /*useRigidbody*/)
{
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent || !agent->enabled()) {
        stopDelay = -0.1f;
        return false;
    }
    // During a count the marker is where the body stood when it began, so slow progress adds up.
    // Otherwise it is the body's present position.
    const engine::Vector3 marker = stopDelay > 0.0f ? stopMarker : transform()->position();
    engine::Transform* proxy = explorer.Get();
    if (proxy && engine::Vector3::Distance(proxy->position(), marker) > STOPPING_DISTANCE()) {
        // Headway made: any value below -100 will do, and the next call without headway starts a
        // new count.
        stopDelay = std::numeric_limits<float>::lowest();
        return false;
    }
    if (stopDelay < -100.0f) {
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

void ZombieWalk::JumpDown(engine::Transform* wp)
{
    ZombieStateManager* manager = stateManager();
    if (!manager || !wp)
        return;
    // A zombie killed on its way to the point falls there: the jump would take the place of the
    // death its animator has been asked for, and the body would jump and walk on until the dying
    // watchdog took it away.
    if (livingState == ZombieLivingState::ZOMBIE_DYING)
        return;
    // Any lock refuses walking and attacks, and this one also refuses hits during the jump. A
    // death still gets through, by the special branch of RequestDead.
    manager->SetLock(AnimLock::Disappear);
    engine::Log::Info("1. Reach to waypoint and jump");
    manager->currentState = ZombieState::StepUpFenceAndJump;
    AnimationManager* m = animManager();
    if (m)
        m->SetInteger("CurrentStatus", static_cast<int32_t>(ZombieState::StepUpFenceAndJump));
    if (ZombieWayPoint* point = wp->gameObject()->GetComponent<ZombieWayPoint>()) {
        // Other action types give 0, and JumpType then keeps its earlier value.
        const int32_t jump = point->ActionType == WayPointAction::JumNow        ? 1
                             : point->ActionType == WayPointAction::StepUpFence ? 2
                             : point->ActionType == WayPointAction::StepUp      ? 3
                                                                                : 0;
        if (m && jump != 0)
            m->SetInteger("JumpType", jump);
    }
    // The clip carries the body from here, so the agent is paused and then switched off; the
    // JumpEnd state switches it on again.
    PauseNavigation();
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->enabled(false);
}

// Brings the root to where the clip has carried the feet, in x and z only; the height stays.
void ZombieWalk::JumpEndTransform()
{
    engine::Transform* feet = transform()->Find(kFeet);
    const engine::Vector3 at = feet ? feet->position() : transform()->position();
    transform()->position(engine::Vector3{at.x, transform()->position().y, at.z});
    if (engine::Transform* proxy = explorer.Get()) {
        proxy->position(transform()->position());
        // Puts the proxy one unit ahead: a root at (4, 0, 2) with the proxy facing +z gives (4, 0,
        // 3).
        proxy->position(proxy->position() + proxy->forward());
    }
    // Without this the Move state would find the same waypoint again, and ChooseDestination would
    // keep leading back to it.
    curWayPoint = {};
}

SP_REGISTER_COMPONENT(ZombieWalk, "ZombieWalk", engine::Field("attackAfterAppear", &ZombieWalk::attackAfterAppear),
                      engine::Field("customTextures", &ZombieWalk::customTextures));
// These kinds register with the fields of ZombieWalk and list none of their own.
SP_REGISTER_COMPONENT(ZombieMachinist, "ZombieMachinist", engine::BaseFields<ZombieWalk>());
SP_REGISTER_COMPONENT(ZombiePoliceman, "ZombiePoliceman", engine::BaseFields<ZombieWalk>());
SP_REGISTER_COMPONENT(ZombieWayPoint, "ZombieWayPoint", engine::Field("ActionType", &ZombieWayPoint::ActionType),
                      engine::Field("Target", &ZombieWayPoint::Target));
