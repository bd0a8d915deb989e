/*
 * Runs a boss that works through a chain of actions held in nextAction. Each action's clip ends
 * with EndAnimCallback, which triggers Idle; entering Idle calls StartNextAction, which starts the
 * stored action and usually stores the one after it. Trigger sets the animator's State number and
 * switches the phase machine together, so here the code leads and the animator follows. Movement
 * runs over a graph of JumpPos points, with curpos as the place stood on and nextpos as the
 * target, while jumpType and rageMode decide the direction and the fallback when no jump is
 * possible. UpdateInit must have made the machine and the points before StartAction lays them out.
 */
#include "game/enemies/kinds/ZombieSailor.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/hud/BattleHud.h"

namespace {

constexpr int32_t kButcherHowl = 225;
constexpr int32_t kTrollStep = 219;
constexpr int32_t kCamButcherRun = 14;
// A leap holds still for the first 0.25 s and flies for the remaining 0.75 s of its 1 s.
constexpr float kLeapCrouch = 0.25f;
constexpr float kLeapLength = 1.0f;

using P = StateMachine::Phase;

} // namespace

void ZombieSailor::UpdateInit()
{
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
        hpSub_ = OnHpDecreased.Subscribe([this](ZombiePart part, int32_t dam) { OnBeHit(part, dam); });
        if (engine::GameObject* box = container.Get()) {
            // Parent and local position are noted while the box still hangs in its place, because
            // a throw detaches it and OnPickContainerDone needs both to put it back.
            containerRoot = box->transform()->parent();
            containerPos = box->transform()->localPosition();
            obThrow = box->GetComponent<OBThrowByZombie>();
            box->SetActive(false);
        }
        if (engine::GameObject* hook = anchor.Get())
            obAnchor = hook->GetComponent<OBThrowByZombie>();
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        if (KSystem* system = KSystem::instance())
            system->boss = this;
        // A new machine also lifts the Dead phase of an earlier life, in which Trigger would
        // refuse the Appear that StartAction asks for.
        InitStateMachine();
        if (!willStartAction)
            livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
        initZombieState = InitState::INIT_STEP_SUB_3;
        break;
    case InitState::INIT_STEP_SUB_3: {
        ZombieModelData::ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
        // One set of jump positions per Sailor: a reused Sailor takes its own set again.
        if (engine::GameObject* old = jumpPoints_.Get())
            engine::Component::Destroy(old);
        jumppos.clear();
        if (auto source = engine::Template::Load(kJumpPointPrefab)) {
            if (engine::GameObject* points = engine::Instantiate(source, nullptr)) {
                jumpPoints_ = points;
                for (int i = 0; i < points->transform()->childCount(); ++i) {
                    // Children without a JumpPos are passed over. If the template fails to load
                    // the list stays empty, curpos is null, and the jump choices below report that
                    // there is nowhere to go.
                    if (JumpPos* p = points->transform()->GetChild(i)->gameObject()->GetComponent<JumpPos>())
                        jumppos.push_back(p);
                }
            }
        }
        curpos = jumppos.empty() ? engine::Ref<JumpPos>{} : jumppos.front();
        nextpos = curpos;
        livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
        initZombieState = InitState::INIT_END;
        break;
    }
    default:
        ZombieWalkingBase::UpdateInit();
        break;
    }
}

bool ZombieSailor::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    // The jump positions are laid out from where the Sailor starts, facing the way it starts.
    if (engine::GameObject* points = jumpPoints_.Get())
        points->transform()->SetPositionAndRotation(pos, engine::Quaternion::Euler(0.0f, zombieRotate, 0.0f));
    curpos = jumppos.empty() ? engine::Ref<JumpPos>{} : jumppos.front();
    nextpos = curpos;
    rageMode = false;
    rageAttackCount = 0;
    jumpType = SailorJumpType::JumpOnContainerForThrow;
    Trigger(ZombieState::Appear);
    // Appear itself chooses nothing; this is what StartNextAction finds when the appearance clip
    // ends and Idle is entered.
    nextAction = ZombieState::PickUpItem;
    SetMoveSpeed(originalSpeed);
    kinds::MakeProtector(*this, true);
    protectorState_ = protector->sm();
    weakpoints.SetWeakPoints(1.0f, {});
    weakpoints.SetDisplay(weak_indicator.Get(), this);
    battlehud::SetProgressVisible(false);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

// Hits are also refused for the whole Jump phase, which lasts until its clip's end event and not
// just until the landing.
bool ZombieSailor::isImmune() const
{
    return IsPhase(ZombieState::Appear) || IsPhase(ZombieState::Jump);
}

void ZombieSailor::Trigger(ZombieState state)
{
    engine::Animator* a = animator.Get();
    if (!a)
        return;
    // Death ends the phases: a weapon shot away or a clip event after it starts nothing.
    if (IsPhase(ZombieState::Dead) && state != ZombieState::Dead)
        return;
    // The animator's number and the phase are changed together. Handlers that run on Enter read
    // fields such as nextAction, nextpos and meleattacktype, so callers set those before
    // triggering.
    a->SetInteger("State", static_cast<int32_t>(state));
    if (sm)
        sm->SwitchState(static_cast<int>(state));
}

// The flag is kept in the animator's bool and has no field of its own, so without an animator the
// answer is false.
bool ZombieSailor::HaveContainer() const
{
    const engine::Animator* a = animator.Get();
    return a && a->GetBool("HaveContainer");
}

void ZombieSailor::HaveContainer(bool value)
{
    if (engine::Animator* a = animator.Get())
        a->SetBool("HaveContainer", value);
}

// False for a null position as well as for the last one on the way to the player; at that last
// point an enraged Sailor fights hand to hand.
bool ZombieSailor::HasForward(const JumpPos* p) const
{
    return p && !p->nextpos.empty();
}

void ZombieSailor::Place(const engine::Vector3& at)
{
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->MovePosition(at);
    transform()->position(at);
}

void ZombieSailor::AttackDone()
{
    if (!sm || !kinds::PlayerObject())
        return;
    zombiebattle::HitPlayer(damage, ZombieModel::Sailor, *this);
}

// In rage the lost weapon is answered with another long-range attack. Otherwise the howl is stored
// before Idle is triggered, as entering Idle reads nextAction.
void ZombieSailor::OnWeaponCancel()
{
    if (rageMode) {
        LongRangeAttack();
        return;
    }
    nextAction = ZombieState::Howl;
    Trigger(ZombieState::Idle);
}

void ZombieSailor::OnSpeed()
{
    // At 3 of an original 4 the factor is 0.75. An original speed of 0 gives 1, which avoids the
    // division and leaves the clips at normal speed. The box gets the same factor so that its
    // flight slows with its thrower.
    const float factor = originalSpeed > 0.0f ? moveSpeed / originalSpeed : 1.0f;
    if (engine::Animator* a = animator.Get())
        a->speed = factor;
    if (OBThrowByZombie* box = obThrow.Get())
        box->SlowMotion(factor);
}

void ZombieSailor::OnBeHit(ZombiePart /*part*/, int32_t /*dam*/)
{
    // Below half, not at half: 500 of 1000 points left changes nothing, 499 starts the rage.
    // Healing does not end it; StartAction clears the flag. The casts keep the division from being
    // cut to whole numbers.
    if (totalHP > 0 && static_cast<float>(curTotalHP()) / static_cast<float>(totalHP) < 0.5f)
        rageMode = true;
}

// The stun starts at once, and what is stored here is taken up after it, when Idle is entered. In
// rage the Sailor closes in if a point lies ahead; otherwise StartNextAction picks melee or long
// range.
void ZombieSailor::OnProtectorStateChanged()
{
    Trigger(ZombieState::BeHit);
    if (rageMode && HasForward(curpos.Get())) {
        jumpType = SailorJumpType::JumpToPlayer;
        nextAction = ZombieState::Jump;
    } else {
        nextAction = ZombieState::Attack;
    }
}

// Chooses the landing point for the jump with the box. With no point ahead nextpos keeps its
// value.
void ZombieSailor::JumpNextPos()
{
    const JumpPos* from = curpos.Get();
    if (!HasForward(from))
        return;
    nextpos = from->nextpos[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(from->nextpos.size())))];
}

// Picks nextpos for a jump forwards or back and tells whether there is one; on false nextpos is
// untouched and StartNextAction takes another action instead. The jump with the box always gets
// false, as it uses JumpNextPos.
bool ZombieSailor::RandomNextJumpPos()
{
    const JumpPos* from = curpos.Get();
    if (!from)
        return false;
    if (jumpType == SailorJumpType::JumpBack) {
        if (from->prevertpos.empty())
            return false;
        const engine::Ref<JumpPos>& pick = from->prevertpos[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(from->prevertpos.size())))];
        // In rage a point with nothing behind it is refused, so the retreat stops one point short
        // of the rear, where the calm Sailor would fetch its box.
        if (rageMode && (!pick || pick->prevertpos.empty()))
            return false;
        nextpos = pick;
        return true;
    }
    if (jumpType == SailorJumpType::JumpToPlayer) {
        if (!HasForward(from))
            return false;
        nextpos =
            from->nextpos[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(from->nextpos.size())))];
        return true;
    }
    return false;
}

// The flag is raised as the clip starts, while the box itself is shown only by
// OnPickContainerDone.
void ZombieSailor::PickContainer()
{
    Trigger(ZombieState::PickUpItem);
    nextAction = ZombieState::Jump;
    HaveContainer(true);
    jumpType = SailorJumpType::JumpOnContainerForThrow;
}

// Three blows, then a retreat: rageAttackCount 0, 1 and 2 give attack types 3, 4 and 5, and the
// fourth call finds 3, resets the count and jumps back.
void ZombieSailor::MeleAttack()
{
    if (rageAttackCount > 2) {
        rageAttackCount = 0;
        jumpType = SailorJumpType::JumpBack;
        RandomNextJumpPos();
        // Jump stays stored with JumpBack, so the Sailor goes on retreating at each Idle until no
        // point is left to take, and then attacks from a distance.
        nextAction = ZombieState::Jump;
        Trigger(ZombieState::Jump);
        return;
    }
    engine::Animator* a = animator.Get();
    // From the second blow on State may hold the Attack value it had before, which shows the
    // animator no change; ResetAttack makes it start the next blow.
    if (rageAttackCount > 0 && a)
        a->SetTrigger("ResetAttack");
    // Must be set before Attack is triggered, since StateAttack chooses the weak points from it on
    // Enter.
    meleattacktype = rageAttackCount + 3;
    if (a)
        a->SetInteger("AttackType", meleattacktype);
    ++rageAttackCount;
    Trigger(ZombieState::Attack);
    nextAction = ZombieState::Attack;
    // The protector is restored with each blow, so every one of them can be broken off by breaking
    // it again.
    if (protector)
        protector->RegenImmediate();
}

void ZombieSailor::LongRangeAttack()
{
    engine::Animator* a = animator.Get();
    // Gives 1 or 2, as the upper bound is left out; 3 to 5 belong to the melee blows.
    if (a)
        a->SetInteger("AttackType", engine::Random::Range(1, 3));
    if (IsPhase(ZombieState::Attack) && a)
        a->SetTrigger("ResetAttack");
    Trigger(ZombieState::Attack);
    if (rageMode)
        nextAction = ZombieState::Attack;
}

// A calm round reads: pick up the box, jump ahead, throw, howl, jump back until nothing lies
// behind, pick up again. In rage the howl leads to jumps towards the player, then the blows, then
// the retreat.
void ZombieSailor::StartNextAction()
{
    switch (nextAction) {
    case ZombieState::PickUpItem:
        PickContainer();
        break;
    case ZombieState::Jump:
        if (jumpType == SailorJumpType::JumpOnContainerForThrow) {
            // Throw is stored ahead of the jump because StateJump may replace it with Howl if the
            // box is destroyed on the way.
            nextAction = ZombieState::Throw;
            JumpNextPos();
            Trigger(ZombieState::Jump);
        } else if (RandomNextJumpPos()) {
            // A successful jump leaves nextAction at Jump, so the next Idle tries one more in the
            // same direction; the branches below are reached when that fails.
            Trigger(ZombieState::Jump);
        } else if (jumpType == SailorJumpType::JumpToPlayer) {
            MeleAttack();
        } else if (rageMode) {
            LongRangeAttack();
        } else {
            PickContainer();
        }
        break;
    case ZombieState::Throw:
        Trigger(ZombieState::Throw);
        nextAction = ZombieState::Howl;
        break;
    case ZombieState::Howl:
        Trigger(ZombieState::Howl);
        nextAction = ZombieState::Jump;
        HaveContainer(false);
        jumpType = rageMode ? SailorJumpType::JumpToPlayer : SailorJumpType::JumpBack;
        break;
    case ZombieState::Attack:
        // This matches the test in StateAttack, which arms the anchor in all other cases.
        if (rageMode && !HasForward(curpos.Get()))
            MeleAttack();
        else
            LongRangeAttack();
        break;
    default:
        break;
    }
}

void ZombieSailor::OnPickContainerDone()
{
    if (!IsPhase(ZombieState::PickUpItem))
        return;
    engine::GameObject* box = container.Get();
    if (!box)
        return;
    box->SetActive(true);
    for (engine::Transform* child : box->GetComponentsInChildren<engine::Transform>(true))
        child->gameObject()->SetActive(true);
    // A thrown box was detached, so it goes back under its first parent, and the local position
    // and rotation are set afterwards to drop whatever pose it landed in.
    box->transform()->SetParent(containerRoot.Get(), false);
    box->transform()->localPosition(containerPos);
    box->transform()->localRotation(engine::Quaternion::identity());
    if (OBThrowByZombie* thrown = obThrow.Get()) {
        if (engine::GameObject* body = thrown->obThrow.Get()) {
            body->transform()->localPosition(engine::Vector3{});
            body->transform()->localRotation(engine::Quaternion::identity());
            // Kinematic keeps physics from pulling the body out of its place while it is carried.
            if (engine::Rigidbody* rb = body->GetComponent<engine::Rigidbody>())
                rb->isKinematic = true;
        }
        // StateJump reads isDead on every update; left over from the last box, it would cancel the
        // throw of this one.
        thrown->isDead = false;
        thrown->lastPointBeHit = engine::Vector3{};
    }
}

void ZombieSailor::OnThrowContainer()
{
    ThrowDone();
    if (isDead())
        return;
    OBThrowByZombie* thrown = obThrow.Get();
    if (!thrown)
        return;
    // The flag is down if the box was lost before the clip reached its throw; what is left of it
    // is then broken instead of thrown.
    if (!HaveContainer()) {
        thrown->OBDead();
        return;
    }
    weakpoints.SetWeakPoints(1.0f, {});
    // Detached with its world pose kept, so it starts from the hands and no longer follows the
    // Sailor's movement.
    thrown->transform()->SetParent(nullptr, true);
    // The clamp comes before the cast because converting a float beyond the int32_t range is
    // undefined; 2.0e9 lies just below that limit.
    thrown->Create(this, static_cast<int32_t>(std::clamp(rightAimBoss, 0.0f, 2.0e9f)));
    engine::Vector3 target;
    float r = 0.0f;
    TargetPoint(target, r);
    thrown->ZombieThrow(thrown->transform()->position(), target + engine::Vector3{0.0f, 1.0f, 0.0f});
}

void ZombieSailor::OnThrowAnchor()
{
    if (OBThrowByZombie* hook = obAnchor.Get())
        hook->ZombieThrow();
    // Holds if the anchor misses. When it reaches the player in rage, OnAnchorReachPlayer starts
    // another long-range attack, which stores Attack again.
    nextAction = ZombieState::Howl;
}

void ZombieSailor::OnAnchorReachPlayer()
{
    if (OBThrowByZombie* hook = obAnchor.Get())
        hook->ReachPlayerAndMakeDamage();
    if (rageMode)
        LongRangeAttack();
}

void ZombieSailor::EndAnimCallback()
{
    if (!sm)
        return;
    // A dead Sailor leaves at the end of its death sequence (DestroyedMe), never at a clip's end:
    // its camera, effects and last routines still run on it.
    if (IsPhase(ZombieState::Dead))
        return;
    // This is the link of the chain: entering Idle starts the next stored action. A clip without
    // this event would leave the Sailor in its phase.
    Trigger(ZombieState::Idle);
}

void ZombieSailor::AppearCamEffect(float time)
{
    Invoke("AppearCamEffect", time, [] {
        kinds::PlayCamAnim(kCamButcherRun);
        kinds::PlaySound(kTrollStep, 0.0f);
    });
}

void ZombieSailor::InitStateMachine()
{
    sm = std::make_unique<StateMachine>(this);
    auto reg = [this](ZombieState key, void (ZombieSailor::*handler)(StateMachine&, P)) {
        sm->RegisterState(static_cast<int>(key), [this, handler](StateMachine& m, P p) { (this->*handler)(m, p); });
    };
    auto none = [this](ZombieState key) { sm->RegisterState(static_cast<int>(key), [](StateMachine&, P) {}); };
    reg(ZombieState::Appear, &ZombieSailor::StateAppear);
    reg(ZombieState::Idle, &ZombieSailor::StateIdle);
    none(ZombieState::Move);
    reg(ZombieState::Jump, &ZombieSailor::StateJump);
    reg(ZombieState::BeHit, &ZombieSailor::StateBeHit);
    none(ZombieState::WaitingToAttack);
    reg(ZombieState::Attack, &ZombieSailor::StateAttack);
    reg(ZombieState::Howl, &ZombieSailor::StateHowl);
    none(ZombieState::HowlBack);
    reg(ZombieState::Dead, &ZombieSailor::StateDead);
}

void ZombieSailor::StateAppear(StateMachine& /*m*/, P p)
{
    if (p != P::Enter)
        return;
    Place(zombieStartPos);
    transform()->rotation(engine::Quaternion::Euler(0.0f, zombieRotateY, 0.0f));
    kinds::PlaySound(kButcherHowl, 0.0f);
}

void ZombieSailor::StateIdle(StateMachine& /*m*/, P p)
{
    if (p == P::Enter)
        StartNextAction();
}

void ZombieSailor::StateJump(StateMachine& m, P p)
{
    if (p == P::Enter) {
        jumpStep = 0;
        jumptime = 0.0f;
        jump_landing = false;
        return;
    }
    if (p != P::Update)
        return;
    // Only the jump with the box looks at it. If it was destroyed in flight there is nothing to
    // throw, so the stored Throw becomes a Howl.
    if (jumpType == SailorJumpType::JumpOnContainerForThrow) {
        const OBThrowByZombie* thrown = obThrow.Get();
        if (thrown && thrown->isDead) {
            HaveContainer(false);
            nextAction = ZombieState::Howl;
        }
    }
    jumptime += m.deltaTime;
    // Tested from the longest time down, so a slow frame that passes from 0.1 s to 1.2 s skips the
    // flight but still lands.
    if (jumptime > kLeapLength)
        jumpStep = 2;
    else if (jumptime > kLeapCrouch)
        jumpStep = 1;
    const JumpPos* from = curpos.Get();
    const JumpPos* to = nextpos.Get();
    // Missing points fall back to the Sailor's own position and then to the start, which turns the
    // jump into one on the spot.
    const engine::Vector3 a = from ? from->transform()->position() : transform()->position();
    const engine::Vector3 b = to ? to->transform()->position() : a;
    switch (jumpStep) {
    case 0:
        Place(a);
        break;
    case 1: {
        // At 0.625 s t is 0.375 / 0.75 = 0.5, and the quadratic curve puts the Sailor at 0.75 of
        // the way.
        const float t = std::clamp((jumptime - kLeapCrouch) / (kLeapLength - kLeapCrouch), 0.0f, 1.0f);
        Place(engine::Vector3::Lerp(a, b, KUtil::easeOutQuad(t, 0.0f, 1.0f, 1.0f)));
        ZombieWalkingBase::RotateTowardsPlayer(m.deltaTime, true);
        break;
    }
    default:
        if (!jump_landing) {
            AppearCamEffect(0.0f);
            jump_landing = true;
            // curpos changes only on landing, once per jump; a jump cut short still counts as
            // standing at its start.
            curpos = nextpos;
        }
        Place(b);
        break;
    }
}

void ZombieSailor::StateBeHit(StateMachine& m, P p)
{
    if (p == P::Enter) {
        timeHurt = 0.0f;
        // The stun costs the Sailor what it holds: the box is broken and the anchor dropped.
        if (HaveContainer()) {
            HaveContainer(false);
            if (OBThrowByZombie* thrown = obThrow.Get())
                thrown->OBDead();
        }
        if (OBThrowByZombie* hook = obAnchor.Get())
            hook->OBDead2();
        return;
    }
    if (p != P::Update)
        return;
    const float before = timeHurt;
    timeHurt += m.deltaTime;
    // The stun lasts 3 s, but only 0.5 s at the point nearest the player, where no jump ahead is
    // left.
    const float limit = HasForward(curpos.Get()) ? 3.0f : 0.5f;
    // True only on the frame that crosses the limit, say from 2.99 to 3.01, so FallReturn is set
    // once without a flag.
    if (before <= limit && timeHurt > limit) {
        if (engine::Animator* a = animator.Get())
            a->SetTrigger("FallReturn");
    }
}

void ZombieSailor::StateAttack(StateMachine& /*m*/, P p)
{
    if (p == P::Enter) {
        // A long-range attack arms the anchor. The melee blows open a weak point instead: type 3
        // the left arm and 4 the right at 20, and 5 the lower body at 10.
        if (!rageMode || HasForward(curpos.Get())) {
            if (OBThrowByZombie* hook = obAnchor.Get())
                hook->Create(this, static_cast<int32_t>(std::clamp(rightAimBoss, 0.0f, 2.0e9f)));
        } else if (meleattacktype == 3) {
            weakpoints.SetWeakPoints(20.0f, {ZombiePart::LeftArmUpper, ZombiePart::LeftArmBelow});
        } else if (meleattacktype == 4) {
            weakpoints.SetWeakPoints(20.0f, {ZombiePart::RightArmUpper, ZombiePart::RightArmBelow});
        } else {
            weakpoints.SetWeakPoints(10.0f, {ZombiePart::BodyBelow});
        }
    } else if (p == P::Exit) {
        // Exit also runs when a stun breaks the blow off, so no raised weak point outlasts its
        // attack.
        weakpoints.SetWeakPoints(1.0f, {});
    }
}

void ZombieSailor::StateHowl(StateMachine& /*m*/, P p)
{
    if (p == P::Enter)
        kinds::PlaySound(kButcherHowl, 0.0f);
}

void ZombieSailor::StateDead(StateMachine& /*m*/, P p)
{
    if (p != P::Enter)
        return;
    // The body stays for its death sequence and leaves at its end, as the other bosses do.
    kinds::CameraBossDead();
    if (SC_EF_LoadEF_01* effects = GetComponent<SC_EF_LoadEF_01>())
        effects->batAanim = true;
    PlayBoomEffect(3.5f);
    DestroyedMe(8.0f);
}

// Receives the names written in the clips through the animator's onEvent, set in UpdateInit. They
// must match exactly; other names are ignored.
void ZombieSailor::OnAnimEvent(const std::string& function)
{
    if (function == "AttackDone")
        AttackDone();
    else if (function == "EndAnimCallback")
        EndAnimCallback();
    else if (function == "OnPickContainerDone")
        OnPickContainerDone();
    else if (function == "OnThrowContainer")
        OnThrowContainer();
    else if (function == "OnThrowAnchor")
        OnThrowAnchor();
    else if (function == "OnAnchorReachPlayer")
        OnAnchorReachPlayer();
}

void ZombieSailor::FrameUpdate()
{
    if (!kinds::PhysicsGate(*this))
        return;
    // Checked before the machine runs, so a break replaces the current action before that action
    // gets another update.
    if (kinds::ProtectorBroke(*this, protectorState_))
        OnProtectorStateChanged();
    if (sm)
        sm->FrameUpdate(engine::Time::deltaTime());
    ZombieBase::FrameUpdate();
}

void ZombieSailor::OnDestroyed()
{
    // The points were created without a parent and would outlive the Sailor if they were not
    // destroyed here.
    if (engine::GameObject* points = jumpPoints_.Get())
        engine::Component::Destroy(points);
    ZombieWalkingBase::OnDestroyed();
}

// Both objects come from data, and UpdateInit reads their components. With neither set the Sailor
// still runs its phases but has nothing to throw.
SP_REGISTER_COMPONENT(ZombieSailor, "ZombieSailor", engine::Field("container", &ZombieSailor::container),
                      engine::Field("anchor", &ZombieSailor::anchor));
