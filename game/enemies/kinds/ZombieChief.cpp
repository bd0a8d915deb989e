/*
 * Runs a boss fight through two coupled state holders: the manager turns requests and animator
 * changes into currentState, and the boss's physics step copies that state into a phase machine.
 * The phase handlers steer navigation, weak points and the death sequence, and send their own
 * requests back for the manager to answer. Locks tie the two together: a request is refused while
 * a lock is held, and the animator reaching a later state releases it. UpdateInit has to build the
 * manager and the phase machine before any phase can run.
 */
#include "game/enemies/kinds/ZombieChief.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/hud/BattleHud.h"

namespace {

constexpr auto kAppearJump = static_cast<AnimAppearType>(10);
constexpr auto kMoveRun1 = static_cast<AnimMoveType>(7);

} // namespace

// --- The manager

bool ZombieChiefStateManager::IsNamed(std::string_view state, std::string_view name)
{
    // The whole name is tried first, then the parts around the first full stop. "Base.Attack"
    // answers to "Base" and to "Attack"; "A.B.C" answers to "A" and "B.C", but not to "C".
    if (state == name)
        return true;
    const size_t dot = state.find('.');
    if (dot == std::string_view::npos)
        return false;
    return state.substr(0, dot) == name || state.substr(dot + 1) == name;
}

const CrawlLikeStateManager::Names& ZombieChiefStateManager::names() const
{
    // Built on the first call and shared by every Chief manager, so the returned reference stays
    // valid after the call.
    static const Names n{StateManagerID::Chief, AnimGlobalState::Chief, "Idle", "Move", {"Attack"}, "BeHit", "Dead"};
    return n;
}

void ZombieChiefStateManager::InitCurrentLayer()
{
    // Both types are set ahead of the base call, so they are already in place when the base sets
    // up the layer.
    moveType = kMoveRun1;
    appearType = kAppearJump;
    CrawlLikeStateManager::InitCurrentLayer();
}

void ZombieChiefStateManager::Appear(AnimAppearType apType)
{
    ZombieStateManager::Appear(apType);
    // None takes no lock and leaves currentState alone. Any other type holds the Appear lock,
    // which makes BeHit refuse until OnStateChanged sees Idle follow the appearance.
    if (apType != AnimAppearType::None) {
        currentState = ZombieState::Appear;
        SetLock(AnimLock::Appear);
    }
}

void ZombieChiefStateManager::Howl()
{
    engine::Log::Debug("Howl()");
    nextState = ZombieState::Howl;
    UpdateState();
}

void ZombieChiefStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/)
{
    // Any skill but the armour's break returns before a field is touched, so ordinary hits neither
    // interrupt an attack nor take a lock.
    if (skill != AnimSkill::RunOutAmor)
        return;
    if (IsLock(AnimLock::BeHitting) || IsLock(AnimLock::ChangingState) || IsLock(AnimLock::BeingDead) ||
        IsLock(AnimLock::Disappear) || IsLock(AnimLock::Appear))
        return;
    nextState = ZombieState::BeHit;
    actionPart = part;
    actionSkill = AnimSkill::RunOutAmor;
    // The stagger cuts an attack short, so Idle will follow BeHit and not Attack. The Idle branch
    // of OnStateChanged frees a lock by the state just left and would then miss Attacking, so it
    // is freed here.
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::BeHitting);
    UpdateState();
}

// Brings the manager into line with the state the animator has really entered. The first matching
// branch wins, and a name that matches none leaves currentState and the locks as they were.
void ZombieChiefStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    engine::Log::Debug("###############Chief anim: {} prev:{}", current.stateName, previous.stateName);
    if (zombie)
        zombie->OnAnimationChanged(current.stateName, previous.stateName);
    const std::string_view name = current.stateName;
    const std::string_view prev = previous.stateName;
    auto set = [this](ZombieState s) {
        prevState = currentState;
        currentState = s;
    };
    auto clearAction = [this] {
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        if (animManager) {
            animManager->SetInteger("ActionPart", 0);
            animManager->SetInteger("ActionSkill", 0);
        }
    };
    if (IsNamed(name, "Idle") || IsNamed(name, "IdleAttack")) {
        set(ZombieState::Idle);
        // The state being left decides which lock ends: Attack to Idle frees Attacking, BeHit to
        // Idle frees BeHitting, and an appearance to Idle frees Appear.
        if (IsNamed(prev, "Attack"))
            UnLock(AnimLock::Attacking);
        else if (IsNamed(prev, "BeHit"))
            UnLock(AnimLock::BeHitting);
        else if (IsNamed(prev, "AppearJump") || IsNamed(prev, "Appear"))
            UnLock(AnimLock::Appear);
    } else if (IsNamed(name, "Move")) {
        set(ZombieState::Move);
    } else if (IsNamed(name, "Attack")) {
        set(ZombieState::Attack);
        // The request is used up once the attack has begun; zeroing it keeps the old value from
        // lingering in the animator.
        if (animManager)
            animManager->SetInteger("AttackType", 0);
    } else if (IsNamed(name, "BeHit")) {
        set(ZombieState::BeHit);
        // actionSkill is cleared in either case, but while BeingDead is locked actionPart and the
        // two animator integers are kept until the Dead branch clears them.
        actionSkill = AnimSkill::None;
        if (!IsLock(AnimLock::BeingDead))
            clearAction();
    } else if (IsNamed(name, "Dead")) {
        set(ZombieState::Dead);
        clearAction();
    } else if (IsNamed(name, "AppearJump") || IsNamed(name, "Appear")) {
        set(ZombieState::Appear);
        appearType = AnimAppearType::None;
        if (animManager)
            animManager->SetInteger("AppearType", 0);
    }
}

// --- The Chief

ZombieChief::ZombieChief(const ZombieChief& other)
    : ZombieWalkingBase(other), WeakPointMultiplier(other.WeakPointMultiplier),
      KNOCK_BACK_DISTANCE(other.KNOCK_BACK_DISTANCE)
{}

void ZombieChief::CacheStateManager()
{
    SetStateManager<ZombieChiefStateManager>();
}

bool ZombieChief::isImmune() const
{
    // Immunity lasts exactly as long as currentState is Appear; with no manager yet the answer is
    // false.
    const ZombieStateManager* m = stateManager();
    return m && m->currentState == ZombieState::Appear;
}

void ZombieChief::UpdateInit()
{
    // One step runs per call and names the next, so the set-up is spread over several calls.
    // Values outside the three steps go to the base.
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        moveSpeed = 2.0f;
        numOfDeadPart = 0;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieChiefStateManager>();
        if (KSystem* system = KSystem::instance())
            system->boss = this;
        // The phase machine is created in the same step as the manager whose currentState will
        // drive it.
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

bool ZombieChief::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    // A start the base refuses changes nothing further here, and willStartAction is not cleared.
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    Appear(kAppearJump);
    InitNavigation();
    SetMoveSpeed(originalSpeed);
    kinds::MakeProtector(*this, true);
    // A multiplier of 1 with an empty part list is the resting setting; StateAttack replaces it on
    // entry and puts it back on exit.
    weakpoints.SetWeakPoints(1.0f, {});
    weakpoints.SetDisplay(weak_indicator.Get(), this);
    battlehud::SetProgressVisible(false);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieChief::ChooseDestination()
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->SetDestination(OriginalDestination());
}

void ZombieChief::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    // The Chief's gifts drop once, from its death phase: the common death drops nothing for it.
    const bool drops = giftDropEnabled;
    giftDropEnabled = false;
    ZombieWalkingBase::Dead(part, skill, strength);
    // The saved value must return because CreateGift reads the flag later, from the death phase.
    // Left false, the boss would drop nothing; a flag that was false beforehand stays false.
    giftDropEnabled = drops;
}

void ZombieChief::InitStateMachine()
{
    // The keys are the numeric ZombieState values, which lets PhysicsUpdate pass the manager's
    // state straight in. The handlers capture this object, so a machine must not be handed to
    // another boss; the copy constructor leaves it out.
    sm = std::make_unique<StateMachine>(this);
    using P = StateMachine::Phase;
    auto reg = [this](ZombieState key, void (ZombieChief::*handler)(StateMachine&, P)) {
        sm->RegisterState(static_cast<int>(key), [this, handler](StateMachine& m, P p) { (this->*handler)(m, p); });
    };
    reg(ZombieState::Appear, &ZombieChief::StateAppear);
    reg(ZombieState::Idle, &ZombieChief::StateIdle);
    reg(ZombieState::Move, &ZombieChief::StateMove);
    reg(ZombieState::BeHit, &ZombieChief::StateBeHit);
    reg(ZombieState::Attack, &ZombieChief::StateAttack);
    reg(ZombieState::Dead, &ZombieChief::StateDead);
}

bool ZombieChief::IsInReach() const
{
    engine::Vector3 target;
    float radius = 0.0f;
    TargetPoint(target, radius);
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    const engine::Vector3 at = body ? body->position() : transform()->position();
    // Reach grows with the boss's scale: a target radius of 0.5 and a scale of 2 give 0.5 + 2 *
    // 1.5 = 3.5, and a distance of exactly 3.5 is still out of reach.
    return engine::Vector3::Distance(at, target) < radius + transform()->localScale().x * 1.5f;
}

// Idle and Move call this on every update within reach, so the lock and safety tests are what hold
// back repeated attack requests.
void ZombieChief::OnPlayerReached()
{
    ZombieStateManager* m = stateManager();
    if (!m || m->IsLock() || !IsSafeToChangeState())
        return;
    Attack(kinds::PlayerObject(), ZombieModel::None);
}

// The entrance needs no work per phase; it ends when the animator reports Idle.
void ZombieChief::StateAppear(StateMachine& /*machine*/, StateMachine::Phase /*phase*/) {}

void ZombieChief::StateIdle(StateMachine& /*machine*/, StateMachine::Phase phase)
{
    if (phase != StateMachine::Phase::Update)
        return;
    // Reach is tested first, so a boss that is near but still locked waits in place and does not
    // set off walking.
    if (IsInReach())
        OnPlayerReached();
    else if (IsSafeToChangeState())
        Move();
}

void ZombieChief::StateMove(StateMachine& machine, StateMachine::Phase phase)
{
    switch (phase) {
    case StateMachine::Phase::Enter:
        ResumeNavigation();
        SetNavigationMaxSpeed(moveSpeed);
        // The destination is chosen once per entry, not on each update.
        ChooseDestination();
        break;
    case StateMachine::Phase::Update:
        UpdateNavigation(false, machine.deltaTime, true);
        if (IsInReach())
            OnPlayerReached();
        break;
    case StateMachine::Phase::Exit:
        PauseNavigation();
        break;
    }
}

void ZombieChief::StateBeHit(StateMachine& machine, StateMachine::Phase phase)
{
    switch (phase) {
    case StateMachine::Phase::Enter: {
        ResumeNavigation();
        SetNavigationMaxSpeed(moveSpeed);
        engine::Vector3 target;
        float radius = 0.0f;
        TargetPoint(target, radius);
        const engine::Vector3 here = transform()->position();
        // The retreat runs directly away from the target. With the target at (0, 0, 0), the boss
        // at (0, 0, 4) and a distance of 3, the point is (0, 0, 7). If no walkable point lies
        // within 1 unit of it, the boss heads for its start position.
        const engine::Vector3 back = here + (here - target).normalized() * KNOCK_BACK_DISTANCE;
        engine::NavMeshHit hit;
        const engine::Vector3 to =
            engine::NavMesh::SamplePosition(back, hit, 1.0f, engine::NavMesh::AllAreas) ? hit.position : zombieStartPos;
        if (engine::NavMeshAgent* agent = navAgent.Get())
            agent->SetDestination(to);
        break;
    }
    case StateMachine::Phase::Update:
        UpdateNavigationPosition(false, machine.deltaTime, true);
        break;
    case StateMachine::Phase::Exit:
        PauseNavigation();
        // The proxy takes over the body's facing, so the two agree when the stagger ends.
        if (engine::Transform* proxy = explorer.Get())
            proxy->rotation(transform()->rotation());
        // Freed here as well as in the manager's Idle branch, so the lock also ends when some
        // state other than Idle follows the stagger.
        if (ZombieStateManager* m = stateManager())
            m->UnLock(AnimLock::BeHitting);
        break;
    }
}

void ZombieChief::StateAttack(StateMachine& machine, StateMachine::Phase phase)
{
    switch (phase) {
    case StateMachine::Phase::Enter:
        weakpoints.SetWeakPoints(WeakPointMultiplier, {ZombiePart::RightArmBelow});
        break;
    case StateMachine::Phase::Update:
        RotateTowardsPlayer(machine.deltaTime, true);
        break;
    case StateMachine::Phase::Exit:
        weakpoints.SetWeakPoints(1.0f, {});
        break;
    }
}

void ZombieChief::StateDead(StateMachine& /*machine*/, StateMachine::Phase phase)
{
    // The sequence must start once per death, so the updates that follow are ignored.
    if (phase != StateMachine::Phase::Enter)
        return;
    kinds::CameraBossDead();
    if (SC_EF_LoadEF_01* effects = GetComponent<SC_EF_LoadEF_01>())
        effects->batAanim = true;
    CreateGift(0.2f);
    PlayBoomEffect(2.5f);
    DestroyedMe(7.0f);
}

void ZombieChief::CreateGift(float waittime)
{
    // The flag is tested when the delayed call runs, not when it is scheduled.
    Invoke("CreateGift", waittime, [this] {
        if (giftDropEnabled)
            DropGifts(true);
    });
}

void ZombieChief::FrameUpdate()
{
    kinds::FrameStep(*this);
}

void ZombieChief::PhysicsUpdate()
{
    if (!kinds::PhysicsGate(*this))
        return;
    if (ZombieStateManager* m = stateManager(); m && sm) {
        const int key = static_cast<int>(m->currentState);
        // A step either updates the current phase or switches, so a new phase gets its first
        // update on a later step. Only the state at the time of the step counts: Move to Idle and
        // back to Move between two steps causes no switch.
        if (sm->IsCurrentState(key))
            sm->FrameUpdate(kinds::FixedStep());
        else
            sm->SwitchState(key);
    }
    ZombieWalkingBase::PhysicsUpdate();
}

SP_REGISTER_COMPONENT(ZombieChief, "ZombieChief",
                      engine::Field("WeakPointMultiplier", &ZombieChief::WeakPointMultiplier),
                      engine::Field("KNOCK_BACK_DISTANCE", &ZombieChief::KNOCK_BACK_DISTANCE));
