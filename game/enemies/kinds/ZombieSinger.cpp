/*
 * Runs a walking zombie through a phase machine and an animator that are kept on the same state.
 * Every change of state goes through Trigger, and Idle is the junction: on entry it reads the
 * behaviour, the fence and the distances and picks attack, stand or walk. The attack, howl and hit
 * handlers have no exit of their own; a clip event calls EndAnimCallback, which leads back to
 * Idle. isAngry and isRun hold the howl, with its doubled speed and its spread to other zombies,
 * to one until initialisation clears them.
 */
#include "game/enemies/kinds/ZombieSinger.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/kinds/KindSteps.h"

namespace {

constexpr int32_t kTrollIncrease = 212;
constexpr int32_t kDeadState = 5;
constexpr float kStandSeconds = 5.0f;

using P = StateMachine::Phase;

} // namespace

// Does one step per call and moves initZombieState on. The animator and the subscriptions come
// before the phase machine, and the model is switched on last. Steps not listed here fall to the
// base class.
void ZombieSinger::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        // Both flags must be cleared, or a reused Singer would not howl at its first hit and would
        // set off at a run.
        isAngry = false;
        isRun = false;
        moveSpeed = 1.0f;
        numOfDeadPart = 0;
        animator = GetComponent<engine::Animator>();
        if (engine::Animator* a = animator.Get()) {
            a->enabled(true);
            // An animator used before can still hold the death state; Reset brings it out before
            // the new life starts.
            if (a->GetInteger("State") == kDeadState)
                a->SetTrigger("Reset");
            a->onEvent = [this](const std::string& function) { OnAnimEvent(function); };
        }
        // A subscription replaced is one removed: none is ever held twice.
        dieSub_ = OnZombieDie.Subscribe([this] { OnDead(); });
        speedSub_ = OnSpeedChanged.Subscribe([this] { OnSpeed(); });
        hpSub_ = OnHpDecreased.Subscribe([this](ZombiePart part, int32_t dam) { OnBeHit(part, dam); });
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        InitStateMachine();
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

// Nothing is started when the base class refuses. ZOMBIE_LIVING is set last, and until then
// AllZombiesAngry passes this zombie over.
bool ZombieSinger::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    Trigger(ZombieState::Appear);
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieSinger::InitStateMachine()
{
    sm = std::make_unique<StateMachine>(this);
    auto reg = [this](ZombieState key, void (ZombieSinger::*handler)(StateMachine&, P)) {
        sm->RegisterState(static_cast<int>(key), [this, handler](StateMachine& m, P p) { (this->*handler)(m, p); });
    };
    reg(ZombieState::Stand, &ZombieSinger::StateStand);
    reg(ZombieState::Appear, &ZombieSinger::StateAppear);
    reg(ZombieState::Idle, &ZombieSinger::StateIdle);
    reg(ZombieState::Move, &ZombieSinger::StateMove);
    reg(ZombieState::Run, &ZombieSinger::StateMove);
    // A hit needs no step of its own: the state is left when the clip calls EndAnimCallback.
    sm->RegisterState(static_cast<int>(ZombieState::BeHit), [](StateMachine&, P) {});
    reg(ZombieState::Attack, &ZombieSinger::StateAttack);
    reg(ZombieState::Howl, &ZombieSinger::StateHowl);
    reg(ZombieState::Dead, &ZombieSinger::StateDead);
}

// Writes the state to the animator, then switches the phase machine to the same number, so clip
// and logic agree. With no animator neither changes.
void ZombieSinger::Trigger(ZombieState state)
{
    engine::Animator* a = animator.Get();
    if (!a)
        return;
    a->SetInteger("State", static_cast<int32_t>(state));
    if (sm)
        sm->SwitchState(static_cast<int>(state));
}

void ZombieSinger::Attack(engine::GameObject* obstacleObject, ZombieModel model)
{
    Trigger(ZombieState::Attack);
    if (obstacleObject)
        zombiebattle::ZombieAttackSound(obstacleObject, model);
}

// Lands one blow on the first that applies: the obstacle in curObs, the victim under the Attack
// behaviour, then the player. With an obstacle held the blow goes no further, even when the
// obstacle is already down and is only let go.
void ZombieSinger::AttackDone()
{
    if (!sm)
        return;
    if (engine::Component* obs = curObs.Get()) {
        if (!ObstacleBase::IsDown(*obs)) {
            if (auto* barrier = dynamic_cast<ObstacleBase*>(obs))
                barrier->AttackByZombie(damage);
        } else {
            curObs = {};
        }
        return;
    }
    if (curBehavior == ZombieBehavior::Attack) {
        if (Victim* victim = curVictim.Get()) {
            victim->DecreaseHP(damage);
            return;
        }
    }
    if (kinds::PlayerObject())
        zombiebattle::HitPlayer(damage, ZombieModel::None, *this);
}

void ZombieSinger::Teleport(engine::Vector3 pos)
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->Warp(pos);
    transform()->position(pos);
}

// During an attack curObs is kept, so the swing under way still ends on the obstacle branch of
// AttackDone, which drops it instead of hitting the player.
void ZombieSinger::ObstacleDown()
{
    if (IsPhase(ZombieState::Attack))
        return;
    curObs = {};
    Trigger(ZombieState::Idle);
}

void ZombieSinger::SetMoveSpeedFactor(float /*factor*/)
{
    Angry();
}

void ZombieSinger::ChooseDestination()
{
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent)
        return;
    if (engine::Transform* way = GetCurWayPoint())
        agent->SetDestination(way->position());
    else if (curBehavior == ZombieBehavior::Move)
        agent->SetDestination(ShuffledTarget());
    else
        agent->SetDestination(ShuffledDestination());
}

// Setting isAngry before the trigger ends the chain: a howl calls every living Singer, this one
// included, and the guard turns back those already angry.
void ZombieSinger::Angry()
{
    if (isAngry || isRun)
        return;
    isAngry = true;
    Trigger(ZombieState::Howl);
}

// A first hit becomes a howl, not a flinch. Later ones pause the walk and enter BeHit; one that
// lands while BeHit is still on only fires the clip's trigger again.
void ZombieSinger::OnBeHit(ZombiePart /*part*/, int32_t /*dam*/)
{
    if (!isAngry && !isRun) {
        isAngry = true;
        Trigger(ZombieState::Howl);
    } else if (IsPhase(ZombieState::BeHit)) {
        if (engine::Animator* a = animator.Get())
            a->SetTrigger("BeHit");
    } else {
        PauseNavigation();
        Trigger(ZombieState::BeHit);
    }
}

void ZombieSinger::OnSpeed()
{
    kinds::FollowSpeed(animator.Get(), *this);
}

void ZombieSinger::EndAnimCallback()
{
    if (!sm)
        return;
    if (IsPhase(ZombieState::Dead))
        Despawn(false);
    Trigger(ZombieState::Idle);
}

void ZombieSinger::OnAnimEvent(const std::string& function)
{
    if (function == "AttackDone")
        AttackDone();
    else if (function == "EndAnimCallback")
        EndAnimCallback();
}

void ZombieSinger::AllZombiesAngry()
{
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    if (!pool)
        return;
    // Walks a copy, since a howl or speed change started in the loop could alter the pool's own
    // list and break the iteration.
    const std::vector<engine::Ref<ZombieBase>> zombies = pool->zombiesSpawned;
    for (const engine::Ref<ZombieBase>& ref : zombies) {
        ZombieBase* z = ref.Get();
        if (!z || z->livingState != ZombieLivingState::ZOMBIE_LIVING)
            continue;
        if (auto* singer = dynamic_cast<ZombieSinger*>(z))
            singer->Angry();
        else
            z->SetMoveSpeedFactor(1.5f);
    }
}

bool ZombieSinger::NearPlayerTarget() const
{
    engine::Vector3 target;
    float r = 0.0f;
    if (!TargetPoint(target, r))
        return false;
    return engine::Vector3::Distance(transform()->position(), target) < r;
}

// Measures from explorer when there is one and allows a tenth more than the radius: with
// curTargetPosRadius 2, anything under 2.2 counts as arrived.
bool ZombieSinger::NearBehaviourTarget() const
{
    const engine::Transform* proxy = explorer.Get();
    const engine::Vector3 at = proxy ? proxy->position() : transform()->position();
    return engine::Vector3::Distance(at, CurTargetPos) < 1.1f * curTargetPosRadius;
}

// Navigation is set up at the start position before ApplyNextBehavior picks what to do; Idle then
// turns that choice into a state.
void ZombieSinger::StateAppear(StateMachine& /*m*/, P p)
{
    if (p != P::Enter)
        return;
    transform()->position(zombieStartPos);
    if (engine::Animator* a = animator.Get())
        a->SetTrigger("Active");
    InitNavigation();
    ApplyNextBehavior();
    Trigger(ZombieState::Idle);
}

void ZombieSinger::StateIdle(StateMachine& /*m*/, P p)
{
    if (p != P::Enter)
        return;
    // Death is checked first because clips end in Idle; a zombie killed during one goes to Dead
    // here.
    if (isDead()) {
        Trigger(ZombieState::Dead);
        return;
    }
    auto walk = [this] {
        Trigger(isRun ? ZombieState::Run : ZombieState::Move);
        ResumeNavigation();
    };
    switch (curBehavior) {
    case ZombieBehavior::None: {
        engine::Component* obs = curObs.Get();
        const bool atFence = obs && !ObstacleBase::IsDown(*obs);
        if (atFence || NearPlayerTarget()) {
            Trigger(ZombieState::Attack);
            PauseNavigation();
        } else {
            walk();
        }
        break;
    }
    case ZombieBehavior::Stand:
        Trigger(ZombieState::Stand);
        PauseNavigation();
        break;
    case ZombieBehavior::Move:
        walk();
        break;
    case ZombieBehavior::Attack:
        if (NearBehaviourTarget()) {
            Trigger(ZombieState::Attack);
            PauseNavigation();
        } else {
            walk();
        }
        break;
    default:
        break;
    }
}

// Moves first, then tests for arrival. An Attack behaviour goes back to Idle, whose own distance
// test starts the blow; a Move behaviour either ends, when loopPos is empty, or rests before the
// next stop. Other behaviours strike once the player's target is in range.
void ZombieSinger::StateMove(StateMachine& m, P p)
{
    if (p != P::Update)
        return;
    UpdateNavigation(false, m.deltaTime, true);
    if (curBehavior == ZombieBehavior::Move || curBehavior == ZombieBehavior::Attack) {
        if (!NearBehaviourTarget())
            return;
        if (curBehavior == ZombieBehavior::Attack) {
            Trigger(ZombieState::Idle);
        } else if (loopPos.empty()) {
            EndActionEffect();
            ApplyNextBehavior();
        } else {
            Trigger(ZombieState::Stand);
            // A rest that begins at 40 s ends once the clock is past 45 s; StateStand watches for
            // it.
            timemovetonextpos = engine::Time::time() + kStandSeconds;
            PauseNavigation();
        }
    } else if (NearPlayerTarget()) {
        Trigger(ZombieState::Attack);
        PauseNavigation();
    }
}

void ZombieSinger::StateStand(StateMachine& /*m*/, P p)
{
    if (p != P::Update || curBehavior != ZombieBehavior::Move)
        return;
    // Zero means no rest is running; clearing it before MoveNextPos makes each rest count once.
    if (timemovetonextpos > 0.0f && engine::Time::time() > timemovetonextpos) {
        timemovetonextpos = 0.0f;
        MoveNextPos();
    }
}

void ZombieSinger::StateAttack(StateMachine& m, P p)
{
    if (p == P::Enter) {
        StopNavigation();
        return;
    }
    if (p != P::Update)
        return;
    engine::Component* obs = curObs.Get();
    const bool fenceUp = obs && !ObstacleBase::IsDown(*obs);
    const bool victim = curVictim.Get() != nullptr;
    if (!fenceUp && !(curBehavior == ZombieBehavior::Attack && victim))
        RotateTowardsPlayer(m.deltaTime, true);
    if (victim)
        RotateTowardsVictim(m.deltaTime, true);
}

void ZombieSinger::StateHowl(StateMachine& m, P p)
{
    if (p == P::Update) {
        RotateTowardsPlayer(m.deltaTime, true);
        return;
    }
    if (p != P::Enter)
        return;
    kinds::PlaySound(kTrollIncrease, 0.0f);
    // isRun makes the next Idle choose Run. The speed is doubled from whatever the agent has now,
    // 1.5 becoming 3, so a second entry would double it again; the guards in Angry and OnBeHit
    // prevent that.
    isRun = true;
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->speed *= 2.0f;
    AllZombiesAngry();
}

void ZombieSinger::StateDead(StateMachine& /*m*/, P p)
{
    if (p != P::Enter)
        return;
    if (engine::Component* obs = curObs.Get()) {
        zombiebattle::ObstacleStuck(*obs, *this, false);
        curObs = {};
    }
    stopbyobstacle = false;
    StopNavigation();
    if (!kinds::LowPerformance())
        ApplyRagdoll(RagdollBoneType::HumanBone);
    kinds::DespawnIfBlownApart(*this);
}

// While the gate is shut neither the machine nor the base step runs, so a rest that has run out is
// noticed only once it opens.
void ZombieSinger::FrameUpdate()
{
    if (!kinds::PhysicsGate(*this))
        return;
    if (sm)
        sm->FrameUpdate(engine::Time::deltaTime());
    ZombieBase::FrameUpdate();
}

SP_REGISTER_COMPONENT(ZombieSinger, "ZombieSinger");
