/*
 * Drives a flying boss whose phases trail its animator. Clip events, the protector check in
 * FrameUpdate and the phase handlers call Trigger, which only sets an animator trigger;
 * UpdateState then reads the name of the state being played and switches the phase machine to
 * match. Idle picks a flight target, Move carries the body there and asks for an attack or a howl,
 * and the beam itself is fired by the attack clip's AttackDone event. The handlers share mov_beg,
 * mov_end, mov_time, attack_counter and triggerCalled, so each Enter must set what its Update
 * reads. UpdateInit has to build the machine before StartAction's first trigger can lead to a
 * phase.
 */
#include "game/enemies/kinds/ZombieQueen.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/body/QueenRootBase.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"

namespace {

constexpr int32_t kTrollHowl = 211;
constexpr int32_t kBeamMask = 1 << ZombieQueen::kBeamBlockLayer;

using P = StateMachine::Phase;

// The beam of the player's gun's lightning effect from one point to another.
void LightningBeam(const engine::Vector3& from, const engine::Vector3& to)
{
    // Without a gun no beam is drawn, but AttackDone still deals its damage, since the two are
    // separate calls.
    if (GunController* gun = Gun())
        gun->LightningBeam(from, to);
}

} // namespace

// --- The manager

const CrawlLikeStateManager::Names& ZombieQueenStateManager::names() const
{
    static const Names n{StateManagerID::Queen, AnimGlobalState::Queen, "Idle", "Move", {"Attack"}, "BeHit", "Dead"};
    return n;
}

void ZombieQueenStateManager::Howl()
{
    nextState = ZombieState::Howl;
    attackType = AnimAttackType::LeftHandDown;
    UpdateState();
}

// The Queen's own states go through the local set; a name that none of the three tests accepts is
// left to the Chief's handler, which then does the bookkeeping itself.
void ZombieQueenStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    const std::string_view name = current.stateName;
    auto set = [&](ZombieState s) {
        currentAnimationInfo = current;
        // The zombie is told before currentState moves on, so code that reads the manager's state
        // during this call still finds the old one.
        if (zombie)
            zombie->OnAnimationChanged(current.stateName, previous.stateName);
        prevState = currentState;
        currentState = s;
    };
    // The howl, its loop and the stun loop are the Queen's own; the rest read as the Chief's.
    if (IsNamed(name, "HowlLoop")) {
        set(ZombieState::HowlBack);
    } else if (IsNamed(name, "Howl")) {
        set(ZombieState::Howl);
        // Howl() asked with an attack type; once the howl plays, the animator's number goes back
        // to 0 so that the request does not linger.
        if (animManager)
            animManager->SetInteger("AttackType", 0);
    } else if (name == "Loop.BeHit") {
        set(ZombieState::WaitingToAttack);
    } else {
        ZombieChiefStateManager::OnStateChanged(previous, current);
    }
}

// --- The Queen

void ZombieQueen::UpdateInit()
{
    // One step runs per call, and each step names the next, so the set-up is spread over several
    // calls. Steps without a case here belong to the walking base.
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        moveSpeed = 1.0f;
        numOfDeadPart = 0;
        animator = GetComponent<engine::Animator>();
        if (engine::Animator* a = animator.Get())
            a->onEvent = [this](const std::string& function) { OnAnimEvent(function); };
        dieSub_ = OnZombieDie.Subscribe([this] { OnDead(); });
        speedSub_ = OnSpeedChanged.Subscribe([this] { OnSpeed(); });
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        if (KSystem* system = KSystem::instance())
            system->boss = this;
        // Each initialisation builds a new machine, so a reused Queen does not start in the phase
        // its last life ended in.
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

bool ZombieQueen::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    // Both counters may hold values from an earlier life: a leftover attack_counter of 5 would
    // send the first flight to the howl point.
    attack_counter = 0;
    fallingStep = 0;
    Trigger(ZombieState::Appear);
    SetMoveSpeed(originalSpeed);
    kinds::MakeProtector(*this, true);
    // The protector's state is noted right after it is made; FrameUpdate hands this value to
    // ProtectorBroke to notice the break. MakeProtector must come first, as protector is used here
    // without a null check.
    protectorState_ = protector->sm();
    weakpoints.SetWeakPoints(1.0f, {});
    weakpoints.SetDisplay(weak_indicator.Get(), this);
    battlehud::SetProgressVisible(false);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

bool ZombieQueen::isImmune() const
{
    return IsPhase(ZombieState::Appear);
}

// Asks the animator for a state and leaves the phase alone. HowlBack and WaitingToAttack have no
// case because the animator reaches the howl loop and the dizzy loop by itself. Without an
// animator nothing happens, and UpdateState stops as well.
void ZombieQueen::Trigger(ZombieState state)
{
    engine::Animator* a = animator.Get();
    if (!a)
        return;
    switch (state) {
    case ZombieState::Idle:
        a->SetTrigger("Idle");
        break;
    case ZombieState::Move:
        a->SetTrigger("Move");
        break;
    case ZombieState::Attack:
        a->SetTrigger("Attack");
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
    case ZombieState::Howl:
        a->SetTrigger("Howl");
        break;
    default:
        break;
    }
}

void ZombieQueen::UpdateState()
{
    engine::Animator* a = animator.Get();
    if (!a || !sm)
        return;
    // The same name comes back on every frame of a state, so the handlers count on a repeated
    // switch to the running phase not entering it again; StateMove's Enter, for one, would put
    // mov_time back to 0 each frame. Names are compared with their exact case, and an unlisted one
    // keeps the current phase.
    const std::string& s = a->stateName();
    auto to = [this](ZombieState state) { sm->SwitchState(static_cast<int>(state)); };
    if (s == "Appear")
        to(ZombieState::Appear);
    else if (s == "Idle")
        to(ZombieState::Idle);
    else if (s == "Move")
        to(ZombieState::Move);
    else if (s == "Howl")
        to(ZombieState::Howl);
    else if (s == "HowlLoop")
        to(ZombieState::HowlBack);
    else if (s == "Behit_Start")
        to(ZombieState::BeHit);
    else if (s == "Behit_Falling")
        fallingStep = 1;
    else if (s == "Behit_End")
        fallingStep = 2;
    else if (s == "Dizzy")
        to(ZombieState::WaitingToAttack);
    else if (s == "Attack")
        to(ZombieState::Attack);
    else if (s == "Dead")
        to(ZombieState::Dead);
    else if (s == "DeadIdle")
        fallingStep = 1;
    else if (s == "DeadEnd")
        fallingStep = 2;
}

void ZombieQueen::OnSpeed()
{
    kinds::FollowSpeed(animator.Get(), *this);
}

// Only the trigger is set here; the fall starts once the animator reports Behit_Start and
// UpdateState enters BeHit.
void ZombieQueen::OnProtectorStateChanged()
{
    Trigger(ZombieState::BeHit);
}

void ZombieQueen::Move()
{
    QueenRootBase* root = rootBase.Get();
    engine::Transform* box = root ? root->flyBox.Get() : nullptr;
    const int32_t count = box ? static_cast<int32_t>(box->childCount()) : 0;
    // Child 0 is the howl point, 1 and up the attack points. A box with the howl point alone
    // gives every flight to child 0.
    int32_t index = 0;
    // With four children the pick is 1, 2 or 3 while attack_counter is 0 to 4. At 5 the index
    // stays 0, the howl point, and StateMove asks for the howl on arrival.
    if (attack_counter < ATTACK_IN_ROW && count >= 2)
        index = engine::Random::Range(1, count);
    if (count > 0)
        mov_end = box->GetChild(index)->position();
    else
        mov_end = transform()->position();
    Trigger(ZombieState::Move);
}

void ZombieQueen::AttackDone()
{
    engine::GameObject* player = kinds::PlayerObject();
    if (!player)
        return;
    const FastCollider* head = headCollider.Get();
    const engine::Vector3 from = head ? head->transform()->position() : transform()->position();
    const engine::Vector3 to = player->transform()->position();
    const engine::Vector3 dir = to - from;
    engine::RaycastHit hit;
    // The ray is as long as the distance to the player and sees only the blocking layer. A hit
    // therefore means something stands in between: the beam stops there, the object struck gets
    // the bullet message and the player takes no damage.
    if (engine::Physics::Raycast(from, dir, hit, dir.magnitude(), kBeamMask)) {
        LightningBeam(from, hit.point);
        if (engine::GameObject* struck = hit.gameObject())
            struck->SendMessage("OnBulletHit", BulletHitEvent{hit.point}, false);
        return;
    }
    LightningBeam(from, to);
    zombiebattle::HitPlayer(damage, ZombieModel::None, *this);
}

void ZombieQueen::RotateTowardsPlayer(float deltaTime, bool useRigidbody)
{
    engine::Vector3 target;
    float r = 0.0f;
    if (!TargetPoint(target, r))
        return;
    const engine::Vector3 dir = target - transform()->position();
    // A zero direction has no rotation to look along, and within 2.5 degrees the Queen counts as
    // facing the player, which keeps it from jittering.
    if (dir.sqrMagnitude() <= 0.0f || engine::Vector3::Angle(dir, transform()->forward()) <= 2.5f)
        return;
    // The fraction is taken of the angle that is left: a frame of 0.02 s turns 5 % of it, and the
    // 0.1 passed by StateAppear turns 25 %.
    const engine::Quaternion rot = engine::Quaternion::Slerp(
        transform()->rotation(), engine::Quaternion::LookRotation(dir.normalized()), deltaTime * 2.5f);
    engine::Rigidbody* body = useRigidbody ? GetComponent<engine::Rigidbody>() : nullptr;
    if (body)
        body->MoveRotation(rot);
    else
        transform()->rotation(rot);
}

// Sets the transform as well as the body, because RotateTowardsPlayer and AttackDone read the
// transform's position and need the new one at once.
void ZombieQueen::Place(const engine::Vector3& at)
{
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->MovePosition(at);
    transform()->position(at);
}

// Runs on each update of BeHit and Dead. UpdateState advances fallingStep from the clip names: 0
// holds the Queen in the air, 1 drops it, 2 keeps it on the ground.
void ZombieQueen::DoFalling()
{
    switch (fallingStep) {
    case 0:
        Place(mov_beg);
        break;
    case 1: {
        const engine::Animator* a = animator.Get();
        // The drop follows the clip's own progress instead of a timer, so a slowed animator slows
        // the fall too. The clamp keeps a looping clip, whose time passes 1, from overshooting the
        // ground.
        const float t = std::clamp(a ? a->normalizedTime() : 0.0f, 0.0f, 1.0f);
        Place(engine::Vector3::Lerp(mov_beg, mov_end, KUtil::easeInExpo(t, 0.0f, 1.0f, 1.0f)));
        RotateTowardsPlayer(engine::Time::deltaTime(), true);
        break;
    }
    default:
        Place(mov_end);
        break;
    }
}

void ZombieQueen::InitStateMachine()
{
    sm = std::make_unique<StateMachine>(this);
    auto reg = [this](ZombieState key, void (ZombieQueen::*handler)(StateMachine&, P)) {
        sm->RegisterState(static_cast<int>(key), [this, handler](StateMachine& m, P p) { (this->*handler)(m, p); });
    };
    reg(ZombieState::Appear, &ZombieQueen::StateAppear);
    reg(ZombieState::Idle, &ZombieQueen::StateIdle);
    reg(ZombieState::Move, &ZombieQueen::StateMove);
    reg(ZombieState::BeHit, &ZombieQueen::StateBeHit);
    reg(ZombieState::WaitingToAttack, &ZombieQueen::StateWaiting);
    // Attack has nothing to do per frame, as the beam comes from the clip's event; entering it
    // still ends Move.
    sm->RegisterState(static_cast<int>(ZombieState::Attack), [](StateMachine&, P) {});
    reg(ZombieState::Howl, &ZombieQueen::StateHowl);
    reg(ZombieState::HowlBack, &ZombieQueen::StateHowlBack);
    reg(ZombieState::Dead, &ZombieQueen::StateDead);
}

void ZombieQueen::StateAppear(StateMachine& /*m*/, P p)
{
    if (p != P::Enter)
        return;
    // The root is looked up by name at each appearance. If it is missing, the Queen stays where it
    // is and Move falls back to its own position.
    engine::GameObject* rootObject = gameObject()->world()->FindObject("queen_root");
    rootBase = rootObject ? rootObject->GetComponent<QueenRootBase>() : nullptr;
    if (QueenRootBase* root = rootBase.Get()) {
        Place(root->transform()->position());
        root->AttachZombie(this);
    }
    RotateTowardsPlayer(0.1f, true);
}

void ZombieQueen::StateIdle(StateMachine& /*m*/, P p)
{
    if (p == P::Enter) {
        triggerCalled = false;
    } else if (p == P::Update && !triggerCalled) {
        Move();
        triggerCalled = true;
    }
}

void ZombieQueen::StateMove(StateMachine& m, P p)
{
    if (p == P::Enter) {
        triggerCalled = false;
        // Only the start is taken here, as Move() chose mov_end while Idle was still running.
        mov_beg = transform()->position();
        mov_time = 0.0f;
        mov_dur = 1.0f;
        return;
    }
    if (p != P::Update)
        return;
    mov_time = std::clamp(mov_time + m.deltaTime, 0.0f, mov_dur);
    // The flight is quick at first and slows near its end: after 0.5 s of the 1 s the cubic curve
    // is at 0.875 of the way.
    const float progress = KUtil::easeOutCubic(mov_time, 0.0f, 1.0f, mov_dur);
    Place(engine::Vector3::Lerp(mov_beg, mov_end, progress));
    RotateTowardsPlayer(m.deltaTime, true);
    if (mov_time < mov_dur || triggerCalled)
        return;
    if (attack_counter < ATTACK_IN_ROW) {
        Trigger(ZombieState::Attack);
        if (engine::GameObject* player = kinds::PlayerObject(); player)
            zombiebattle::ZombieAttackSound(player, ZombieModel::None);
        // Counts attacks asked for, so the fifth raises it to 5 and the sixth flight leads to the
        // howl.
        ++attack_counter;
    } else {
        Trigger(ZombieState::Howl);
    }
    triggerCalled = true;
}

void ZombieQueen::StateHowl(StateMachine& /*m*/, P p)
{
    // Starts a new row of attacks; without this each later flight would go to the howl point
    // again.
    if (p == P::Enter)
        attack_counter = 0;
}

void ZombieQueen::StateHowlBack(StateMachine& m, P p)
{
    engine::ParticleSystem* effect = howlEff.Get();
    switch (p) {
    case P::Enter:
        if (Gameplay* battle = Gameplay::Find())
            battle->TrollCallServant();
        kinds::PlaySound(kTrollHowl, 0.5f);
        howlTime = 0.0f;
        if (effect) {
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
        triggerCalled = false;
        break;
    case P::Update:
        howlTime += m.deltaTime;
        if (howlTime >= HOWL_DURATION && !triggerCalled) {
            Trigger(ZombieState::Idle);
            triggerCalled = true;
        }
        break;
    case P::Exit:
        // Hiding the effect on Exit also covers a howl cut short by a broken protector or by
        // death.
        if (effect)
            effect->gameObject()->SetActive(false);
        break;
    }
}

void ZombieQueen::StateBeHit(StateMachine& /*m*/, P p)
{
    if (p == P::Enter) {
        fallingStep = 0;
        // A stunned Queen begins a full row of five attacks once it is back in the air.
        attack_counter = 0;
        mov_beg = transform()->position();
        // The ground is taken to be at height 0: from (4, 6, 2) the fall ends at (4, 0, 2).
        mov_end = engine::Vector3{mov_beg.x, 0.0f, mov_beg.z};
        mov_dur = 1.0f;
    } else if (p == P::Update) {
        DoFalling();
    }
}

void ZombieQueen::StateWaiting(StateMachine& m, P p)
{
    if (p == P::Enter) {
        triggerCalled = false;
        // mov_time serves as the stun clock here; the next Move sets it back to 0 for its flight.
        mov_time = 0.0f;
    } else if (p == P::Update) {
        mov_time += m.deltaTime;
        if (mov_time >= STUN_DURATION && !triggerCalled) {
            Trigger(ZombieState::Idle);
            triggerCalled = true;
        }
    }
}

void ZombieQueen::StateDead(StateMachine& /*m*/, P p)
{
    if (p == P::Enter) {
        fallingStep = 0;
        mov_beg = transform()->position();
        mov_end = engine::Vector3{mov_beg.x, 0.0f, mov_beg.z};
        kinds::CameraBossDead();
        if (SC_EF_LoadEF_01* effects = GetComponent<SC_EF_LoadEF_01>())
            effects->batAanim = true;
        PlayBoomEffect(2.5f);
        DestroyedMe(7.0f);
    } else if (p == P::Update) {
        DoFalling();
    }
}

void ZombieQueen::OnAnimEvent(const std::string& function)
{
    if (function == "AttackDone")
        AttackDone();
}

void ZombieQueen::FrameUpdate()
{
    if (!kinds::PhysicsGate(*this))
        return;
    // The order matters: the break sets its trigger first, UpdateState then brings the phase in
    // line with the animator, and only then does the machine run that phase.
    if (kinds::ProtectorBroke(*this, protectorState_))
        OnProtectorStateChanged();
    UpdateState();
    if (sm)
        sm->FrameUpdate(engine::Time::deltaTime());
    ZombieBase::FrameUpdate();
}

// Only the howl effect is set from data; the animator and the root are looked up at run time.
SP_REGISTER_COMPONENT(ZombieQueen, "ZombieQueen", engine::Field("howlEff", &ZombieQueen::howlEff));
