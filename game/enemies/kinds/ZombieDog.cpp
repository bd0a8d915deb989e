/*
 * Runs a ground enemy that navigates to the player, attacks within reach and also attacks while an
 * obstacle holds it. PhysicsUpdate makes the decisions: on each fixed step it measures the
 * distance to the target, checks IsHeld, and acts on the state manager's current state. moveDelay
 * makes it wait in Idle before it runs again, while stopDelay and stopMarker serve IsStopable
 * during a run. Navigation has to be paused, resumed and stopped along with the state changes, so
 * the two are kept side by side.
 */
#include "game/enemies/kinds/ZombieDog.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/anim/ZombieKindStateManagers.h"
#include "game/enemies/kinds/KindSteps.h"

namespace {

// The ragdoll of the four-legged rig.
constexpr auto kDogBones = static_cast<RagdollBoneType>(2);

} // namespace

void ZombieDog::CacheStateManager()
{
    SetStateManager<ZombieDogStateManager>();
}

void ZombieDog::UpdateInit()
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
        SetStateManager<ZombieDogStateManager>();
        // Marks the dog as waiting when no start has been requested; StartAction replaces the mark
        // with ZOMBIE_LIVING.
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

bool ZombieDog::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    // A refusal leaves willStartAction set and navigation untouched.
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    Appear(AnimAppearType::None);
    InitNavigation();
    // Replaces the speed of 1 that UpdateInit set as a placeholder until the start.
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieDog::ChooseDestination()
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->SetDestination(ShuffledDestination());
}

void ZombieDog::FrameUpdate()
{
    kinds::FrameStep(*this);
}

bool ZombieDog::IsHeld() const
{
    // A fallen obstacle frees the dog even while curObs still refers to it.
    engine::Component* obs = curObs.Get();
    if (!obs)
        return false;
    return !ObstacleBase::IsDown(*obs);
}

void ZombieDog::PhysicsUpdate()
{
    // A closed gate skips the whole step, including the base class update at the end.
    if (!kinds::PhysicsGate(*this))
        return;
    const float dt = kinds::FixedStep();
    if (ZombieStateManager* manager = stateManager()) {
        engine::Vector3 target;
        float r = 0.0f;
        TargetPoint(target, r);
        const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
        const engine::Vector3 at = body ? body->position() : transform()->position();
        const float d = engine::Vector3::Distance(at, target);
        // The reach grows with the model's scale: with r at 2, a scale of 1 gives 3.5 and a scale
        // of 2 gives 5.
        const float reach = r + 1.5f * transform()->localScale().x;
        const bool held = IsHeld();
        switch (manager->currentState) {
        case ZombieState::Idle:
            // Runs once after appearing, since prevState is then overwritten. It also drops the
            // 0.2 s wait that the Appear case kept setting.
            if (manager->prevState == ZombieState::Appear) {
                ResumeNavigation();
                moveDelay = 0.0f;
                manager->prevState = ZombieState::Idle;
            }
            // Being held comes before the distance test, so a dog at an obstacle attacks even when
            // the player is out of reach.
            if (held) {
                if (!manager->IsLock())
                    Attack(kinds::PlayerObject(), ZombieModel::None);
            } else if (d < reach) {
                OnPlayerReached();
            } else if (moveDelay > 0.0f) {
                moveDelay -= dt;
                RotateTowardsPlayer(dt, true);
            } else if (IsSafeToChangeState()) {
                ResumeNavigation();
                if (IsMovable()) {
                    Move();
                    // Discards the timer value of the previous run, so it can't affect IsStopable
                    // in this one.
                    stopDelay = -std::numeric_limits<float>::infinity();
                }
            }
            break;
        case ZombieState::Move:
            // With the animation paused the agent's speed is 0, otherwise the dog would slide
            // along in a frozen pose.
            SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
            if (d < reach) {
                OnPlayerReached();
            } else if (IsSafeToChangeState() && IsStopable()) {
                Idle();
                PauseNavigation();
                // The wait is counted down by Idle: 0.5 s is about 25 steps of 0.02 s.
                moveDelay = MOVE_DELAY_PERIOD;
            } else {
                UpdateNavigation(false, dt, true);
            }
            break;
        case ZombieState::Attack:
            // While held it keeps its heading instead of turning to the player.
            if (!held)
                RotateTowardsPlayer(dt, true);
            break;
        case ZombieState::BeHit:
        case ZombieState::Appear:
            PauseNavigation();
            // Refilled on every step of these states, so the 0.2 s start to run out only once the
            // dog is back in Idle.
            moveDelay = 0.2f;
            break;
        case ZombieState::Dead:
            if (manager->prevState != ZombieState::Dead) {
                // The obstacle is told before curObs is cleared, because the reference is needed
                // for the call.
                if (engine::Component* obs = curObs.Get()) {
                    zombiebattle::ObstacleStuck(*obs, *this, false);
                    curObs = {};
                }
                stopbyobstacle = false;
                StopNavigation();
                const ZombieState prev = manager->prevState;
                // On a slow device the ragdoll is left out, except for a dog that died while
                // appearing, while changing state or in a special state. prevState has to be read
                // before it becomes Dead below, which also limits this block to one run.
                if (!kinds::LowPerformance() || prev == ZombieState::Appear || prev == ZombieState::ChangeState ||
                    isSpecicalState())
                    ApplyRagdoll(kDogBones);
                manager->prevState = ZombieState::Dead;
            }
            kinds::DespawnIfBlownApart(*this);
            break;
        default:
            break;
        }
    }
    ZombieWalkingBase::PhysicsUpdate();
}

void ZombieDog::OnPlayerReached()
{
    // Called on every step in reach, from Idle and from Move, so ArriveAtPlayer decides each time
    // whether an attack may begin.
    if (kinds::ArriveAtPlayer(*this))
        Attack(kinds::PlayerObject(), ZombieModel::None);
}

bool ZombieDog::IsStopable()
{
    return kinds::IsStopable(*this, stopDelay, stopMarker, STOP_DELAY_PERIOD, kinds::FixedStep());
}

SP_REGISTER_COMPONENT(ZombieDog, "ZombieDog");
