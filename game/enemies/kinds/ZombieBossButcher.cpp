/*
 * Drives the Butcher boss in an animator-led loop: Trigger asks for a clip, UpdateState reads
 * which clip is playing and switches the StateMachine, and the state handlers move him, turn him
 * and choose the next trigger. In battle he idles, leaps to an arena point, idles, attacks with
 * the knife or a poison bottle, then leaps again. Hits on the player come from the animator's
 * AttackDone event, not from the attack state. StartAction's Appear trigger is dropped unless
 * UpdateInit has already found the animator. The small manager class that comes first serves the
 * whole animation family and shares no state with the boss.
 */
#include "game/enemies/kinds/ZombieBossButcher.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/hud/BattleHud.h"

namespace {

constexpr auto kKnife1 = static_cast<AnimAttackType>(6);
constexpr auto kGun1 = static_cast<AnimAttackType>(8);
// Key of the leap in the StateMachine. It shares one integer space with the ZombieState values
// registered beside it, so it must differ from each of them.
constexpr int kLeap = 2;
constexpr int32_t kButcherHowl = 225;
constexpr int32_t kButcherKnifeAttack = 226;
constexpr int32_t kTrollStep = 219;
constexpr int32_t kFireExplosion = 40;
constexpr int32_t kCamButcherRun = 14;

} // namespace

// --- The family's manager

const CrawlLikeStateManager::Names& ZombieButcherStateManager::names() const
{
    // Static because the function hands out a reference, which must outlive the call.
    static const Names n{
        StateManagerID::Butcher, AnimGlobalState::Butcher, "Idle", "Move", {"Attack"}, "BeHit", "Dead"};
    return n;
}

// Only the two Butcher skills make this family flinch; a hit by another skill leaves the current
// animation running.
void ZombieButcherStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/)
{
    if (skill != AnimSkill::Butcher1 && skill != AnimSkill::Butcher2)
        return;
    RequestBeHit(part, skill);
}

void ZombieButcherStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    engine::Log::Debug("Butcher anim: {} {}", current.stateName, previous.stateName);
    if (current.stateName == "Butcher.Howl") {
        // The howl is handled here in full and returns early, so the recording that the parent
        // would do has to be done by hand. The move type goes into both the field and the animator
        // before Move(), so that the move starts with type 10.
        currentAnimationInfo = current;
        RecordState(ZombieState::Howl);
        moveType = static_cast<AnimMoveType>(10);
        if (animManager)
            animManager->SetInteger("MoveType", 10);
        Move();
        return;
    }
    ZombieChiefStateManager::OnStateChanged(previous, current);
}

// --- The Butcher

ZombieBossButcher::ZombieBossButcher(const ZombieBossButcher& other)
    : ZombieWalkingBase(other), leftHand(other.leftHand), Knife(other.Knife),
      WeakPointMultiplier(other.WeakPointMultiplier)
{}

void ZombieBossButcher::PlaySound(int32_t id, float delay)
{
    kinds::PlaySound(id, delay);
}

// Runs one step per call and moves initZombieState on by itself; states other than the three
// sub-steps belong to the base class. Components and subscriptions come first, then the state
// machine, and only the last step reports the zombie as initialized.
void ZombieBossButcher::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        for (const engine::Ref<engine::GameObject>& mesh : skinnedMesh) {
            if (engine::GameObject* go = mesh.Get())
                go->transform()->localScale(engine::Vector3{2.0f, 2.0f, 2.0f});
        }
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        numOfDeadPart = 0;
        animator = GetComponent<engine::Animator>();
        // The slash and the throw land at their clips' hit frames.
        if (engine::Animator* a = animator.Get())
            a->onEvent = [this](const std::string& function) {
                if (function == "AttackDone")
                    AttackDone();
            };
        for (ButcherColliderTrigger* trigger : gameObject()->GetComponentsInChildren<ButcherColliderTrigger>(true))
            trigger->butcher = this;
        dieSub_ = OnZombieDie.Subscribe([this] { OnDead(); });
        speedSub_ = OnSpeedChanged.Subscribe([this] { OnSpeed(); });
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        if (KSystem* system = KSystem::instance())
            system->boss = this;
        InitStateMachine();
        myRagdollState = RagdollState::None;
        // Pending lasts only until the next step, which overwrites it with ZOMBIE_INITIALIZED.
        if (!willStartAction)
            livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
        initZombieState = InitState::INIT_STEP_SUB_3;
        break;
    case InitState::INIT_STEP_SUB_3:
        if (engine::GameObject* knife = Knife.Get())
            knife->SetActive(false);
        livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
        initZombieState = InitState::INIT_END;
        break;
    default:
        ZombieWalkingBase::UpdateInit();
        break;
    }
}

// Puts the boss into battle. A refusal by the base class returns before anything here is touched.
// After that the call can be repeated: the old bottles are destroyed, and the leap and poison
// counters start afresh.
bool ZombieBossButcher::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    for (const engine::Ref<engine::GameObject>& old : goPoisons) {
        if (engine::GameObject* go = old.Get())
            go->world()->Destroy(go);
    }
    goPoisons.clear();
    auto source = engine::Template::Load(kPoisonPrefab);
    for (int32_t i = 0; i < NUMBER_OF_POISON; ++i) {
        engine::GameObject* bottle = source ? engine::Instantiate(source, nullptr) : nullptr;
        // A missing prefab still yields a placeholder object, so the pool keeps NUMBER_OF_POISON
        // entries and the index arithmetic holds.
        if (!bottle)
            bottle = gameObject()->world()->CreateObject("Poison");
        bottle->SetActive(false);
        goPoisons.push_back(bottle);
    }
    indexPoison = 0;
    hasPoison = false;
    // No arena point has index -1, so the first leap may pick any point from 1 upwards.
    jumpIndex = -1;
    jump_inarow = 0;
    Trigger(ZombieState::Appear);
    // A multiplier of 1 with no parts means no weak point; the head becomes one only during a
    // knife attack.
    weakpoints.SetWeakPoints(1.0f, {});
    if (engine::Transform* mark = transform()->Find("markpoint"))
        weakpoints.SetDisplay(mark, this);
    battlehud::SetProgressVisible(false);
    kinds::MakeProtector(*this, false);
    SetMoveSpeed(originalSpeed);
    AppearCamEffect(1.0f);
    PlaySound(kButcherHowl, 0.0f);
    PlaySound(kButcherHowl, 2.0f);
    PlaySound(kButcherKnifeAttack, 3.3f);
    PlaySound(kButcherKnifeAttack, 3.6f);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

bool ZombieBossButcher::isImmune() const
{
    return sm && sm->IsCurrentState(static_cast<int>(ZombieState::Appear));
}

// Only sets an animator trigger. The logical state follows later, when UpdateState sees the new
// clip. For an attack, curAttackType must be set beforehand, because it selects the knife or the
// gun trigger; Move maps to the leap, his only way of travelling here.
void ZombieBossButcher::Trigger(ZombieState state)
{
    engine::Animator* a = animator.Get();
    if (!a)
        return;
    switch (state) {
    case ZombieState::Idle:
        a->SetTrigger("Idle");
        break;
    case ZombieState::Move:
        a->SetTrigger("Jump");
        break;
    case ZombieState::Attack:
        a->SetTrigger(curAttackType == kKnife1 ? "AttackKnife" : "AttackGun");
        break;
    case ZombieState::BeHit:
        a->SetTrigger("Behit");
        break;
    case ZombieState::Dead:
        a->SetTrigger("Dead");
        break;
    case ZombieState::Appear:
        a->SetTrigger("Appear");
        break;
    default:
        break;
    }
}

void ZombieBossButcher::OnDead()
{
    Trigger(ZombieState::Dead);
}

void ZombieBossButcher::OnSpeed()
{
    kinds::FollowSpeed(animator.Get(), *this);
}

// A creep can be crushed only while it is alive and the Butcher is in the leap state, which covers
// take-off, flight and landing. A creep with a state manager must also be moving or attacking; one
// without a manager skips that test.
bool ZombieBossButcher::CanKillZombieCreep(ZombieBase* zombie) const
{
    if (!zombie || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING)
        return false;
    if (const ZombieStateManager* m = zombie->stateManager()) {
        if (m->currentState != ZombieState::Move && m->currentState != ZombieState::Attack)
            return false;
    }
    return sm && sm->IsCurrentState(kLeap);
}

void ZombieBossButcher::OnEnterZombie(ZombieBase* zombie)
{
    engine::Log::Debug("Enter zombie");
    if (!CanKillZombieCreep(zombie))
        return;
    const engine::Vector3 here = transform()->position();
    // The direction runs from the Butcher to a point one unit above the creep's origin, so the
    // body is pushed outwards and up. With the Butcher at (0,0,0) and the creep at (3,0,0) it is
    // (3,1,0), not normalized.
    zombie->BeHitSkill(ZombiePart::None, AnimSkill::Fire, 10000000, here,
                       zombie->transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f} - here,
                       static_cast<Skill_Type>(0), true, nullptr, nullptr, nullptr, false);
}

// Builds a new machine bound to this object. Until it exists, UpdateState does nothing and
// isImmune answers false.
void ZombieBossButcher::InitStateMachine()
{
    sm = std::make_unique<StateMachine>(this);
    using P = StateMachine::Phase;
    auto reg = [this](int key, void (ZombieBossButcher::*handler)(StateMachine&, P)) {
        sm->RegisterState(key, [this, handler](StateMachine& m, P p) { (this->*handler)(m, p); });
    };
    reg(static_cast<int>(ZombieState::Appear), &ZombieBossButcher::StateAppear);
    reg(static_cast<int>(ZombieState::Idle), &ZombieBossButcher::StateIdle);
    reg(kLeap, &ZombieBossButcher::StateJump);
    reg(static_cast<int>(ZombieState::BeHit), &ZombieBossButcher::StateBeHit);
    reg(static_cast<int>(ZombieState::Attack), &ZombieBossButcher::StateAttack);
    reg(static_cast<int>(ZombieState::Dead), &ZombieBossButcher::StateDead);
}

// Translates the playing clip into a state on each ungated frame, so the same key is requested
// again for as long as a clip lasts. JumpIdle and JumpLand do not switch state: they only advance
// jumpStep inside the leap. A clip name not listed here leaves the state as it was, so renaming a
// clip means changing this table too.
void ZombieBossButcher::UpdateState()
{
    engine::Animator* a = animator.Get();
    if (!a || !sm)
        return;
    const std::string& s = a->stateName();
    if (s == "AppearJump" || s == "AppearAngry")
        sm->SwitchState(static_cast<int>(ZombieState::Appear));
    else if (s == "Idle")
        sm->SwitchState(static_cast<int>(ZombieState::Idle));
    else if (s == "Behit")
        sm->SwitchState(static_cast<int>(ZombieState::BeHit));
    else if (s == "JumpBegin")
        sm->SwitchState(kLeap);
    else if (s == "JumpIdle")
        jumpStep = 1;
    else if (s == "JumpLand")
        jumpStep = 2;
    else if (s == "AttackGun" || s == "AttackKnife")
        sm->SwitchState(static_cast<int>(ZombieState::Attack));
    else if (s == "Dead")
        sm->SwitchState(static_cast<int>(ZombieState::Dead));
}

// Chooses one attack per idle. Idle calls this on every update after a leap, and the guard on
// curAttackType keeps the trigger from being set again until the next idle clears it.
void ZombieBossButcher::TriggerAttackMove()
{
    if (curAttackType != AnimAttackType::None)
        return;
    engine::Vector3 target;
    float r = 0.0f;
    TargetPoint(target, r);
    const float d = engine::Vector3::Distance(transform()->position(), target);
    // Reach is the target's radius plus two agent radii. If both radii were 1, the knife would be
    // used up to a distance of 3 and the poison beyond it.
    curAttackType = d <= r + 2.0f * AGENT_RADIUS() ? kKnife1 : kGun1;
    Trigger(ZombieState::Attack);
}

// Picks the next landing point. Point 0 is the home point: three leaps in a row go to random other
// points, never the one he stands on, and the fourth returns to 0 and clears the count. With no
// other point available he also goes to 0, and without an arena he leaps on the spot.
void ZombieBossButcher::CalculateJumpPosition()
{
    ButcherPositionManager* arena = ButcherPositionManager::instance();
    const int32_t count = arena ? static_cast<int32_t>(arena->MovingCheckPoint.size()) : 0;
    int32_t index = 0;
    std::vector<int32_t> others;
    if (jump_inarow <= 2) {
        for (int32_t i = 1; i < count; ++i) {
            if (i != jumpIndex)
                others.push_back(i);
        }
    }
    if (!others.empty()) {
        index = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(others.size())))];
        ++jump_inarow;
    } else {
        index = 0;
        jump_inarow = 0;
    }
    jump_from = transform()->position();
    engine::Transform* point = count > index ? arena->MovingCheckPoint[static_cast<size_t>(index)].Get() : nullptr;
    jump_to = point ? point->position() : jump_from;
    jumpIndex = index;
}

// Turns a little towards the target around the vertical axis only. The turn covers a fraction of
// the remaining angle: a step of 0.02 gives 0.05, so 40 degrees shrink by 2. Within 2.5 degrees it
// stops.
void ZombieBossButcher::RotateTowardsPlayer(float deltaTime, bool useRigidbody)
{
    engine::Vector3 target;
    float r = 0.0f;
    if (!TargetPoint(target, r))
        return;
    engine::Vector3 dir = target - transform()->position();
    dir.y = 0.0f;
    // Directly above or below the target there is no flat direction left to normalize.
    if (dir.sqrMagnitude() <= 0.0f)
        return;
    if (engine::Vector3::Angle(transform()->forward(), dir) <= 2.5f)
        return;
    const engine::Quaternion to = engine::Quaternion::Slerp(
        transform()->rotation(), engine::Quaternion::LookRotation(dir.normalized()), deltaTime * 2.5f);
    engine::Rigidbody* body = useRigidbody ? GetComponent<engine::Rigidbody>() : nullptr;
    if (body)
        body->MoveRotation(to);
    else
        transform()->rotation(to);
}

// Pins him to the start position on entry and leaves a pause of 0.2 s before the first leap.
void ZombieBossButcher::StateAppear(StateMachine& /*m*/, StateMachine::Phase p)
{
    if (p == StateMachine::Phase::Enter)
        transform()->position(zombieStartPos);
    else if (p == StateMachine::Phase::Exit)
        moveDelay = 0.2f;
}

// The hub of the loop, where the order of the tests is the priority: a broken protector beats
// everything, then an attack if he has just leapt, then the pause, then a new leap. After an
// attack prev_state is no longer the leap, so the chain falls through to the next leap.
void ZombieBossButcher::StateIdle(StateMachine& m, StateMachine::Phase p)
{
    if (p == StateMachine::Phase::Enter) {
        curAttackType = AnimAttackType::None;
        jumpTrigged = false;
        return;
    }
    if (p != StateMachine::Phase::Update || !IsSafeToChangeState())
        return;
    if (protector && protector->IsBroken()) {
        Trigger(ZombieState::BeHit);
        protector->StartRegen();
    } else if (m.prev_state == kLeap) {
        TriggerAttackMove();
    } else if (moveDelay > 0.0f) {
        // Counts down by the fixed step, so 0.2 s takes about ten updates of 0.02.
        moveDelay -= kinds::FixedStep();
        RotateTowardsPlayer(kinds::FixedStep(), true);
    } else if (!jumpTrigged) {
        // jumpTrigged keeps the trigger from being set again while the idle clip is still playing
        // out.
        Trigger(ZombieState::Move);
        jumpTrigged = true;
    }
}

void ZombieBossButcher::StateJump(StateMachine& m, StateMachine::Phase p)
{
    if (p == StateMachine::Phase::Enter) {
        // Must come first, since the arc height below is taken from the end points it sets.
        CalculateJumpPosition();
        jumpStep = 0;
        jump_landing = false;
        engine::Vector3 flat = jump_to - jump_from;
        flat.y = 0.0f;
        // The arc grows with the flat distance but stays within 3 to 6 units: a leap of 1 rises 3,
        // a leap of 10 rises 6, and a leap on the spot still rises 3.
        jump_height = std::clamp(flat.magnitude(), 3.0f, 6.0f);
        return;
    }
    if (p != StateMachine::Phase::Update)
        return;
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    auto place = [&](const engine::Vector3& at) {
        if (body)
            body->MovePosition(at);
        transform()->position(at);
    };
    const engine::Animator* a = animator.Get();
    const float t = a ? a->normalizedTime() : 0.0f;
    switch (jumpStep) {
    case 0:
        place(jump_from);
        break;
    case 1: {
        // Horizontal travel and height both follow the clip's progress, so slow motion slows the
        // flight as well. Travel eases out, while height rises in the first half and drops in the
        // second. With a height of 6, a quarter of the clip gives about 44% of the way at 5.25 up,
        // and half of it gives 75% at the full 6.
        const float f = std::clamp(KUtil::easeOutQuad(t, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
        engine::Vector3 at = engine::Vector3::Lerp(jump_from, jump_to, f);
        const float h = jump_height;
        at.y += t <= 0.5f ? KUtil::easeOutCubic(t, 0.0f, h, 0.5f) : KUtil::easeInExpo(t - 0.5f, h, -h, 0.5f);
        place(at);
        RotateTowardsPlayer(m.deltaTime, true);
        break;
    }
    default:
        // The landing step lasts many frames; the flag limits the camera shake and the stomp to
        // the first one.
        if (!jump_landing) {
            AppearCamEffect(0.0f);
            jump_landing = true;
        }
        place(jump_to);
        break;
    }
}

void ZombieBossButcher::StateBeHit(StateMachine& /*m*/, StateMachine::Phase p)
{
    // Clears any pause left over, so the idle that follows can leap at once.
    if (p == StateMachine::Phase::Exit)
        moveDelay = 0.0f;
}

void ZombieBossButcher::StateAttack(StateMachine& /*m*/, StateMachine::Phase p)
{
    switch (p) {
    case StateMachine::Phase::Enter:
        if (curAttackType == kKnife1)
            weakpoints.SetWeakPoints(WeakPointMultiplier, {ZombiePart::Head});
        break;
    case StateMachine::Phase::Update:
        // A protector that breaks in mid-attack cuts the attack short with the stagger, and its
        // regeneration begins in the same update.
        if (protector && protector->IsBroken()) {
            Trigger(ZombieState::BeHit);
            protector->StartRegen();
        } else {
            RotateTowardsPlayer(kinds::FixedStep(), true);
        }
        break;
    case StateMachine::Phase::Exit:
        // Runs after both attack types and after an interrupted one, so the head bonus cannot
        // outlast the swing.
        weakpoints.SetWeakPoints(1.0f, {});
        break;
    }
}

void ZombieBossButcher::StateDead(StateMachine& /*m*/, StateMachine::Phase p)
{
    // Acts on entry alone; otherwise the effects and the removal would be started again on every
    // update of the death clip.
    if (p != StateMachine::Phase::Enter)
        return;
    kinds::CameraBossDead();
    if (SC_EF_LoadEF_01* effects = GetComponent<SC_EF_LoadEF_01>())
        effects->batAanim = true;
    PlayBoomEffect(1.5f);
    DestroyedMe(6.0f);
    ActiveKnife();
}

// The playing clip decides what lands, not curAttackType, so an event that arrives outside the two
// attack clips does nothing.
void ZombieBossButcher::AttackDone()
{
    engine::Log::Debug("AttackDone");
    engine::Animator* a = animator.Get();
    if (!a)
        return;
    if (a->IsName("AttackGun")) {
        if (!hasPoison)
            PreparePoison();
        ShootPoison();
    } else if (a->IsName("AttackKnife")) {
        PlaySound(kButcherKnifeAttack, 0.0f);
        PlaySound(kButcherKnifeAttack, 0.35f);
        if (kinds::PlayerObject())
            zombiebattle::HitPlayer(damage, ZombieModel::None, *this);
    }
}

// Puts the current pool bottle into the left hand. The range check also covers an empty pool, and
// an early return leaves hasPoison false.
void ZombieBossButcher::PreparePoison()
{
    if (indexPoison < 0 || indexPoison >= static_cast<int32_t>(goPoisons.size()))
        return;
    engine::GameObject* bottle = goPoisons[static_cast<size_t>(indexPoison)].Get();
    if (!bottle)
        return;
    if (engine::GameObject* hand = leftHand.Get())
        bottle->transform()->SetParent(hand->transform(), false);
    bottle->transform()->localPosition(engine::Vector3{});
    bottle->transform()->localRotation(engine::Quaternion::identity());
    bottle->SetActive(true);
    if (OBThrowByZombie* thrown = bottle->GetComponent<OBThrowByZombie>())
        thrown->Create(this, static_cast<int32_t>(std::clamp(std::trunc(rightAimBoss), 0.0f, 2.0e9f)));
    hasPoison = true;
}

void ZombieBossButcher::ShootPoison()
{
    PlaySound(kFireExplosion, 0.0f);
    if (indexPoison >= 0 && indexPoison < static_cast<int32_t>(goPoisons.size())) {
        engine::GameObject* bottle = goPoisons[static_cast<size_t>(indexPoison)].Get();
        if (OBThrowByZombie* thrown = bottle ? bottle->GetComponent<OBThrowByZombie>() : nullptr) {
            engine::Vector3 target;
            float r = 0.0f;
            TargetPoint(target, r);
            // The bottle leaves the hand but keeps its world position, so the throw starts where
            // the hand held it and no longer follows the arm.
            bottle->transform()->SetParent(nullptr, true);
            thrown->damage = damage;
            thrown->ZombieThrow(bottle->transform()->position(), target + engine::Vector3{0.0f, 1.0f, 0.0f});
        }
    }
    // Advances even when nothing could be thrown, so one missing bottle cannot block the pool.
    // With three bottles the order is 0, 1, 2, 0, and a bottle is reused once the others have had
    // their turn.
    ++indexPoison;
    if (indexPoison >= static_cast<int32_t>(goPoisons.size()))
        indexPoison = 0;
    hasPoison = false;
}

void ZombieBossButcher::AppearCamEffect(float time)
{
    Invoke("AppearCamEffect", time, [this] {
        kinds::PlayCamAnim(kCamButcherRun);
        PlaySound(kTrollStep, 0.0f);
    });
}

void ZombieBossButcher::ActiveKnife()
{
    Invoke("ActiveKnife", 1.75f, [this] {
        // Looked up when the timer fires, since the knife may have gone in the 1.75 s between.
        engine::GameObject* knife = Knife.Get();
        if (!knife)
            return;
        // Detached before it is placed and scaled, so the 1.75 is its world scale and the body's
        // own scale has no part in it.
        knife->transform()->SetParent(nullptr, true);
        knife->transform()->position(transform()->position());
        knife->transform()->localScale(engine::Vector3{1.75f, 1.75f, 1.75f});
        knife->SetActive(true);
    });
}

// Reaches each bottle in the pool, including those in flight and those still hidden. The index
// test serves as a check for an empty pool.
void ZombieBossButcher::PoisonSpeed(float speed)
{
    if (indexPoison < 0 || indexPoison >= static_cast<int32_t>(goPoisons.size()))
        return;
    for (const engine::Ref<engine::GameObject>& ref : goPoisons) {
        if (OBThrowByZombie* thrown = ref ? ref->GetComponent<OBThrowByZombie>() : nullptr)
            thrown->SlowMotion(speed);
    }
}

void ZombieBossButcher::SetSlowMotion(float speed)
{
    ZombieWalkingBase::SetSlowMotion(speed);
    PoisonSpeed(speed);
}

void ZombieBossButcher::ResumeSlowMotion()
{
    // While he is frozen the animation keeps its frozen speed; UnfreezeZombie restores it.
    if (!beingFrozen)
        SetAnimationSpeed(1.0f);
    beingSlow = false;
    PoisonSpeed(1.0f);
}

void ZombieBossButcher::FreezeZombie()
{
    if (!beingSlow)
        SetAnimationSpeed(0.01f);
    beingFrozen = true;
    SetSlowMotion(0.01f);
}

void ZombieBossButcher::UnfreezeZombie()
{
    // Called while beingFrozen is still true, so the animation speed is left alone there and
    // restored below, after the flag is cleared.
    ResumeSlowMotion();
    beingFrozen = false;
    if (!beingSlow)
        SetAnimationSpeed(1.0f);
}

void ZombieBossButcher::FrameUpdate()
{
    if (!kinds::PhysicsGate(*this))
        return;
    // The clip is read before the machine runs, so the handlers work with this frame's jumpStep. A
    // frame stopped by the gate advances neither of them, nor the base class.
    UpdateState();
    if (sm)
        sm->FrameUpdate(engine::Time::deltaTime());
    ZombieBase::FrameUpdate();
}

void ZombieBossButcher::OnDestroyed()
{
    // After death the knife is detached from the body and would stay in the world, so it is
    // destroyed explicitly.
    if (engine::GameObject* knife = Knife.Get())
        knife->world()->Destroy(knife);
    ZombieWalkingBase::OnDestroyed();
}

// These are the same three fields that the copy constructor carries over; a new configurable field
// needs an entry in both places.
SP_REGISTER_COMPONENT(ZombieBossButcher, "ZombieBossButcher", engine::Field("leftHand", &ZombieBossButcher::leftHand),
                      engine::Field("Knife", &ZombieBossButcher::Knife),
                      engine::Field("WeakPointMultiplier", &ZombieBossButcher::WeakPointMultiplier));
