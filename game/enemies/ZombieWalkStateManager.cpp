/*
 * Requests such as Move, Attack, BeHit and Dead store the wanted state and its details, take the
 * matching animation lock and end in UpdateState. OnStateChanged is the way back: it compares the
 * name of the state that now plays with the sets of names below, records the ZombieState and frees
 * locks. Most locks taken by a request are freed just when the expected animation has been seen to
 * end, so a request, its lock and its branch in OnStateChanged have to be changed together. A leg
 * blown off ends this manager's work and hands the zombie to the crawl manager.
 */
#include "game/enemies/ZombieWalkStateManager.h"

#include <array>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieCrawlStateManager.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieWalk.h"

namespace {

// Locks that make BeHit drop an ordinary hit. BeHitting is among them, so a flinch is not
// restarted by the next hit; Attacking is not, so a hit can break off an attack.
constexpr AnimLock kHitBlockers =
    AnimLock::BeHitting | AnimLock::ChangingState | AnimLock::BeingDead | AnimLock::Disappear | AnimLock::Appear;
// The same locks without BeHitting: a leg explosion or a death may cut into a flinch that is still
// playing.
constexpr AnimLock kCrawlBlockers =
    AnimLock::ChangingState | AnimLock::BeingDead | AnimLock::Disappear | AnimLock::Appear;
// The crawl blockers without BeingDead. Dead uses the difference to tell a zombie caught in a
// transition, which can still die, from one that is already dying.
constexpr AnimLock kSpecialDeath = AnimLock::ChangingState | AnimLock::Disappear | AnimLock::Appear;

bool IsLegHalf(ZombiePart part)
{
    return part == ZombiePart::LeftLegUpper || part == ZombiePart::LeftLegBelow || part == ZombiePart::RightLegUpper ||
           part == ZombiePart::RightLegBelow;
}

// Compares whole names, case included, so a state renamed in the animation tables matches no set
// until its entry here is changed too.
template <size_t N> bool OneOf(std::string_view name, const std::array<std::string_view, N>& names)
{
    for (std::string_view n : names) {
        if (n == name)
            return true;
    }
    return false;
}

constexpr std::array<std::string_view, 9> kMoves = {"Move.MoveWalk1",     "Move.MoveWalk2",     "Move.MoveWalk3",
                                                    "Move.MoveWalkFast1", "Move.MoveWalkFast2", "Move.MoveWalkFast3",
                                                    "Move.MoveRun1",      "Move.MoveRun2",      "Move.MoveRun3"};
constexpr std::array<std::string_view, 6> kAttacks = {"Attack.LeftHandDown",  "Attack.LeftHandUp",
                                                      "Attack.RightHandDown", "Attack.RightHandUp",
                                                      "Attack.Head",          "Attack.RightHandStick"};
constexpr std::array<std::string_view, 17> kBeHits = {
    "BeHit.Head",          "BeHit.BodyUpper",     "BeHit.BodyBelow",    "BeHit.LeftArmUpper", "BeHit.LeftArmBelow",
    "BeHit.RightArmUpper", "BeHit.RightArmBelow", "BeHit.LeftLegUpper", "BeHit.LeftLegBelow", "BeHit.RightLegUpper",
    "BeHit.RightLegBelow", "BeHit.Fire",          "BeHit.Ice",          "BeHit.Lightning",    "BeHit.OnFire1",
    "BeHit.OnFire2",       "BeHit.OnFire3"};
constexpr std::array<std::string_view, 22> kDeaths = {
    "Dead.Head1",         "Dead.Head2",        "Dead.Head3",        "Dead.BodyUpper1",    "Dead.BodyUpper2",
    "Dead.BodyUpper3",    "Dead.BodyBelow",    "Dead.LeftArmUpper", "Dead.LeftArmBelow",  "Dead.RightArmUpper",
    "Dead.RightArmBelow", "Dead.LeftLegUpper", "Dead.LeftLegBelow", "Dead.RightLegUpper", "Dead.RightLegBelow",
    "Dead.Fire",          "Dead.Ice",          "Dead.Lightning",    "Dead.OnFire1",       "Dead.OnFire2",
    "Dead.OnFire3",       "Dead.SpecState"};
constexpr std::array<std::string_view, 12> kAppears = {
    "Appear.CreepOut",    "Appear.ClimbUp",     "Appear.FallDown",      "Appear.JumpLeft",
    "Appear.JumpRight",   "Appear.JumpWindow1", "Appear.JumpWindow2",   "Appear.JumpWindow3",
    "Appear.JumpWindow4", "Appear.JumpTube",    "Appear.JumpContainer", "Appear.JumpLancan"};
// These share the "Move." prefix with the walk cycles but are kept out of kMoves, so that
// OnStateChanged reaches its jump branch for them instead of recording a plain Move.
constexpr std::array<std::string_view, 3> kJumpMoves = {"Move.StepUpFenceAndJump", "Move.JumpNow", "Move.StepUp"};
constexpr std::array<std::string_view, 3> kOnFire = {"BeHit.OnFire1", "BeHit.OnFire2", "BeHit.OnFire3"};

} // namespace

bool ZombieWalkStateManager::IsMoveState(std::string_view name)
{
    return OneOf(name, kMoves);
}
bool ZombieWalkStateManager::IsAttackState(std::string_view name)
{
    return OneOf(name, kAttacks);
}
bool ZombieWalkStateManager::IsBeHitState(std::string_view name)
{
    return OneOf(name, kBeHits);
}
bool ZombieWalkStateManager::IsDeadState(std::string_view name)
{
    return OneOf(name, kDeaths);
}
bool ZombieWalkStateManager::IsAppearState(std::string_view name)
{
    return OneOf(name, kAppears);
}
bool ZombieWalkStateManager::IsJumpMove(std::string_view name)
{
    return OneOf(name, kJumpMoves);
}

// Pushes the manager's fields to the controller so both sides start from the same values. The
// speed comes last, because SetMoveSpeed draws a new move type over the one just written and then
// asks for Idle.
void ZombieWalkStateManager::InitCurrentLayer()
{
    BeHitByFire = false;
    currentStateManager = StateManagerID::Normal;
    nextStateManager = StateManagerID::None;
    if (animManager) {
        animManager->SetInteger("CurrentStatus", static_cast<int32_t>(currentState));
        animManager->SetInteger("ActionPart", GetPartNum(actionPart));
        animManager->SetInteger("ActionSkill", static_cast<int32_t>(actionSkill));
        animManager->SetFloat("ActionStrength", static_cast<float>(actionStrength));
        animManager->SetInteger("CurrentState", static_cast<int32_t>(currentStateManager));
        animManager->SetInteger("NextState", static_cast<int32_t>(nextStateManager));
        animManager->SetInteger("AppearType", static_cast<int32_t>(appearType));
        animManager->SetInteger("MoveType", static_cast<int32_t>(moveType));
        animManager->SetInteger("DeadType", static_cast<int32_t>(deadType));
    }
    if (zombie)
        SetMoveSpeed(zombie->moveSpeed);
}

// Shared gate of idle, move and jump: the request is dropped, not queued, while a lock is held or
// another request is pending, so a caller must ask again later.
void ZombieWalkStateManager::PlainRequest(ZombieState state)
{
    if (IsLock() || nextState != ZombieState::None)
        return;
    nextState = state;
    UpdateState();
}

// Unlike a plain request this one replaces a pending nextState, so an attack wins over a waiting
// move. The lock is taken before UpdateState and turns away further requests until the attack is
// over.
void ZombieWalkStateManager::AttackRequest(ZombieState state, AnimAttackType atType)
{
    if (IsLock())
        return;
    nextState = state;
    attackType = atType;
    SetLock(AnimLock::Attacking);
    UpdateState();
}

void ZombieWalkStateManager::Idle()
{
    PlainRequest(ZombieState::Idle);
}

void ZombieWalkStateManager::Move()
{
    PlainRequest(ZombieState::Move);
}

void ZombieWalkStateManager::Jump()
{
    PlainRequest(ZombieState::Jump);
}

void ZombieWalkStateManager::ClimbUp()
{
    if (IsLock() || nextState != ZombieState::None)
        return;
    // Freed in OnStateChanged when Normal.Idle follows Normal.ClimbUp.
    SetLock(AnimLock::Disappear);
    nextState = ZombieState::ClimbUp;
    UpdateState();
}

void ZombieWalkStateManager::ClimbDown()
{
    if (IsLock() || nextState != ZombieState::None)
        return;
    // Freed when Normal.Waiting starts, not on the return to idle as for ClimbUp.
    SetLock(AnimLock::Disappear);
    nextState = ZombieState::ClimbDown;
    UpdateState();
}

void ZombieWalkStateManager::Attack(AnimAttackType atType)
{
    AttackRequest(ZombieState::Attack, atType);
}

void ZombieWalkStateManager::Throw(AnimAttackType atType)
{
    AttackRequest(ZombieState::Throw, atType);
}

void ZombieWalkStateManager::Buff(AnimAttackType atType)
{
    AttackRequest(ZombieState::Buff, atType);
}

// Sets currentState at once instead of waiting for the animation to report back. The Appear lock
// holds off hits and moves until idle follows an appear state; with None no lock is taken, as no
// animation would come to free it.
void ZombieWalkStateManager::Appear(AnimAppearType apType)
{
    ZombieStateManager::Appear(apType);
    if (apType != AnimAppearType::None) {
        currentState = ZombieState::Appear;
        SetLock(AnimLock::Appear);
    }
}

void ZombieWalkStateManager::BeHit(ZombiePart part, AnimSkill skill, bool isExplode)
{
    // An explosion on a leg half turns the walker into a crawler. This is tested before the
    // ordinary hit rules, so it also works during a flinch.
    if (IsLegHalf(part) && isExplode && !IsLock(kCrawlBlockers)) {
        nextState = ZombieState::ChangeState;
        nextStateManager = StateManagerID::Crawl;
        // The attack is cut off, so idle will not follow it and OnStateChanged would not end it;
        // the lock has to be freed here.
        UnLock(AnimLock::Attacking);
        SetLock(AnimLock::ChangingState);
        UpdateState();
        return;
    }
    // A hit without a skill needs a real body part to choose a reaction; a skill hit may come
    // without one.
    if (skill == AnimSkill::None && !IsZombiePart(part))
        return;
    if (IsLock(kHitBlockers))
        return;
    nextState = ZombieState::BeHit;
    actionPart = part;
    actionSkill = skill;
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::BeHitting);
    UpdateState();
}

// Has two ways to die. A free zombie gets the death of the part or skill that killed it; one that
// is appearing, disappearing or changing state gets the SpecState death, which ignores the part. A
// second call during a normal death finds BeingDead without a transition lock and returns.
void ZombieWalkStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    AnimLock release = AnimLock::BeHitting;
    if ((skill == AnimSkill::None && !IsZombiePart(part)) || IsLock(kCrawlBlockers)) {
        if (!IsLock(kSpecialDeath))
            return;
        nextState = ZombieState::Dead;
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::SpecState;
        actionStrength = strength;
        deadType = AnimDeadType::None;
        UnLock(AnimLock::ChangingState | AnimLock::Disappear);
        // The transition's locks are freed because its animation may no longer reach the state
        // that would free them. The normal path frees BeHitting at the same place.
        release = AnimLock::Appear;
    } else {
        nextState = ZombieState::Dead;
        actionPart = part;
        actionSkill = skill;
        actionStrength = strength;
        // Only head and upper body deaths have variants, drawn from separate number ranges that
        // start at 1 and 4; other parts use None.
        if (part == ZombiePart::Head)
            deadType = static_cast<AnimDeadType>(engine::Random::Range(1, 4));
        else if (part == ZombiePart::BodyUpper)
            deadType = static_cast<AnimDeadType>(engine::Random::Range(4, 7));
        else
            deadType = AnimDeadType::None;
        UnLock(AnimLock::Attacking);
    }
    UnLock(release);
    SetLock(AnimLock::BeingDead);
    UpdateState();
}

void ZombieWalkStateManager::SetMoveSpeed(float speed)
{
    if (!animManager)
        return;
    // Picks the group of three move types by speed: 1.1 starts at 1, 1.5 at 4 and 2.5 at 7. Both
    // limits belong to the slower group.
    const int32_t band = speed <= 1.1f ? 1 : (speed <= 2.0f ? 4 : 7);
    moveType = static_cast<AnimMoveType>(engine::Random::Range(band, band + 3));
    animManager->SetFloat("Speed", speed);
    animManager->SetInteger("MoveType", static_cast<int32_t>(moveType));
    // Asks for idle after the change; like other plain requests it is dropped while a lock is
    // held.
    Idle();
}

void ZombieWalkStateManager::SetMoveType()
{
    if (!animManager)
        return;
    moveType = static_cast<AnimMoveType>(engine::Random::Range(10, 12));
    animManager->SetInteger("MoveType", static_cast<int32_t>(moveType));
}

// Called with the state that ended and the one that began. Most branches look at the new name
// alone; the idle branch also needs the old one, since it tells which action has finished and
// which lock to free.
void ZombieWalkStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const std::string_view name = current.stateName;
    // Keeps one step of history, so it should run once per change; a second call would overwrite
    // prevState with the new state.
    const auto record = [this](ZombieState state) {
        prevState = currentState;
        currentState = state;
    };
    const auto publish = [this](const char* variable, int32_t value) {
        if (animManager)
            animManager->SetInteger(variable, value);
    };

    if (name == "Normal.Idle") {
        record(ZombieState::Idle);
        const std::string_view prev = previous.stateName;
        if (IsJumpMove(prev)) {
            engine::Log::Info("3. End jump animation");
            if (auto* walk = dynamic_cast<ZombieWalk*>(zombie))
                walk->JumpEndTransform();
            UnLock(AnimLock::Disappear);
            // Overwrites the Idle just recorded, so that the end of a jump can be told from
            // ordinary idling; prevState still holds the state before it.
            currentState = ZombieState::JumpEnd;
        }
        if (IsAttackState(prev) || prev == "Normal.Throw" || prev == "Normal.Buff") {
            WaitForAttackDone();
        } else if (IsBeHitState(prev)) {
            UnLock(AnimLock::BeHitting);
            if (OneOf(prev, kOnFire))
                BeHitByFire = false;
        } else if (prev == "Normal.ClimbUp") {
            UnLock(AnimLock::Disappear);
        } else if (IsAppearState(prev)) {
            UnLock(AnimLock::Appear);
        } else if (prev == "Normal.JumpEnd") {
            UnLock(AnimLock::Jumping);
        }
    } else if (IsMoveState(name)) {
        record(ZombieState::Move);
    } else if (name == "Normal.JumpBegin") {
        record(ZombieState::Jump);
    } else if (name == "Normal.JumpEnd") {
        record(ZombieState::Idle);
    } else if (IsAttackState(name)) {
        record(ZombieState::Attack);
        // The request variable goes back to 0 once its state has begun, so it no longer stands
        // when the state ends. The throw, buff, appear and jump branches do the same.
        publish("AttackType", 0);
    } else if (name == "Normal.Throw") {
        record(ZombieState::Throw);
        publish("AttackType", 0);
    } else if (name == "Normal.Buff") {
        record(ZombieState::Buff);
        publish("AttackType", 0);
    } else if (IsBeHitState(name)) {
        if (OneOf(name, kOnFire))
            BeHitByFire = true;
        record(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // If death was requested meanwhile, the part and the two controller variables are left for
        // the death state, which clears them when it starts.
        if (!IsLock(AnimLock::BeingDead)) {
            actionPart = ZombiePart::None;
            publish("ActionPart", 0);
            publish("ActionSkill", 0);
        }
    } else if (IsDeadState(name)) {
        record(ZombieState::Dead);
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        deadType = AnimDeadType::None;
        publish("ActionPart", 0);
        publish("ActionSkill", 0);
        publish("DeadType", 0);
        if (zombie && zombie->zombieEquipment) {
            zombie->zombieEquipment->Remove(EquipType::Hat);
            zombie->zombieEquipment->Remove(EquipType::Shield);
        }
    } else if (IsAppearState(name)) {
        record(ZombieState::Appear);
        appearType = AnimAppearType::None;
        publish("AppearType", 0);
    } else if (name == "Normal.ClimbDown") {
        record(ZombieState::ClimbDown);
    } else if (name == "Normal.Waiting") {
        UnLock(AnimLock::Disappear);
    } else if (name == "Normal.ClimbUp") {
        record(ZombieState::ClimbUp);
    } else if (name == "Normal.BeforeCrawl") {
        record(ZombieState::ChangeState);
        currentStateManager = StateManagerID::Crawl;
        nextStateManager = StateManagerID::None;
        publish("NextState", 0);
    } else if (name == "Normal.CrawlIdle") {
        // A zombie killed during the change keeps this manager and its death animation; otherwise
        // the swap happens here, once the crawl idle is really playing.
        if (!IsLock(AnimLock::BeingDead) && zombie) {
            UnLock(AnimLock::ChangingState);
            // Copied to a local first, because the swap retires this object and its fields should
            // not be read afterwards.
            ZombieBase* z = zombie;
            ChangeStateManager<ZombieCrawlStateManager>();
            // From here this manager is retired; only the zombie is touched.
            z->SlowDown();
            if (z->zombieEquipment)
                z->zombieEquipment->Remove(EquipType::Shield);
        }
    } else if (IsJumpMove(name)) {
        engine::Log::Info("2. Walk to jump");
        // All three jump moves are recorded as this one state; the branch for Normal.Idle ends
        // them.
        record(ZombieState::StepUpFenceAndJump);
        publish("JumpType", 0);
    }
}
