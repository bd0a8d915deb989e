/*
 * Chooses a zombie's animation state by name from integer variables and times it. Setters only
 * store values; writing CurrentStatus marks the machine dirty, and the next FrameUpdate has
 * Evaluate turn the variables into a state that Play enters and announces through OnStateChanged.
 * A state with a positive length raises its attack hit halfway and falls back to idle at its end,
 * while one of length 0 holds until another status arrives. Reset prepares the object for a new
 * owner and family.
 */
#include "game/enemies/AnimationManager.h"

#include <utility>

namespace {

// Seconds the timed states of the walking families last at speed 1.
constexpr float kAttackLength = 1.0f;
constexpr float kBeHitLength = 0.5f;
constexpr float kAppearLength = 1.5f;
constexpr float kJumpLength = 1.0f;

const char* const kMoveNames[] = {"Move.MoveWalk1",     "Move.MoveWalk1",     "Move.MoveWalk2",     "Move.MoveWalk3",
                                  "Move.MoveWalkFast1", "Move.MoveWalkFast2", "Move.MoveWalkFast3", "Move.MoveRun1",
                                  "Move.MoveRun2",      "Move.MoveRun3",      "Move.MoveRun1",      "Move.MoveRun2"};
const char* const kAttackNames[] = {"Attack.LeftHandDown",  "Attack.LeftHandDown", "Attack.LeftHandUp",
                                    "Attack.RightHandDown", "Attack.RightHandUp",  "Attack.Head",
                                    "Attack.LeftHandDown",  "Attack.LeftHandDown", "Attack.LeftHandDown",
                                    "Attack.LeftHandDown",  "Normal.Throw",        "Attack.RightHandStick"};
const char* const kPartNames[] = {"BodyUpper",    "Head",         "BodyUpper",     "BodyBelow",
                                  "LeftArmUpper", "LeftArmBelow", "RightArmUpper", "RightArmBelow",
                                  "LeftLegUpper", "LeftLegBelow", "RightLegUpper", "RightLegBelow"};
const char* const kAppearNames[] = {
    "Normal.Idle",      "Appear.ClimbUp",     "Appear.CreepOut",    "Appear.FallDown",      "Appear.JumpLeft",
    "Appear.JumpRight", "Appear.JumpWindow1", "Appear.JumpWindow2", "Appear.JumpWindow3",   "Appear.JumpWindow4",
    "Appear.JumpLeft",  "Normal.Idle",        "Appear.JumpTube",    "Appear.JumpContainer", "Appear.JumpLancan"};

// An index below 0 or past the table yields entry 0, so a bad variant variable still gives a valid
// name: a MoveType of 12 plays "Move.MoveWalk1".
template <size_t N> const char* Pick(const char* const (&names)[N], int32_t index)
{
    return names[index >= 0 && static_cast<size_t>(index) < N ? index : 0];
}

} // namespace

AnimationManager::AnimationManager(engine::GameObject* owner, std::string family)
    : family(std::move(family)), owner_(owner), current_{"Normal.Idle", 0.0f}
{}

// A variant such as AttackType may be set before or after CurrentStatus as long as both come
// before the next FrameUpdate. Changing the variant alone later does not alter the state being
// played.
void AnimationManager::SetInteger(const std::string& name, int32_t value)
{
    ints_[name] = value;
    // The machine moves on a new status; the variant variables are read when it does.
    if (name == "CurrentStatus")
        dirty_ = true;
}

void AnimationManager::SetFloat(const std::string& name, float value)
{
    floats_[name] = value;
}

int32_t AnimationManager::GetInteger(const std::string& name) const
{
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float AnimationManager::GetFloat(const std::string& name) const
{
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// Writes the variables directly, so it has to mark the machine dirty itself. None is recorded but
// leaves the current status as it was.
void AnimationManager::InitAppearState(AnimAppearType apType)
{
    appear_ = apType;
    if (apType != AnimAppearType::None) {
        ints_["AppearType"] = static_cast<int32_t>(apType);
        ints_["CurrentStatus"] = static_cast<int32_t>(ZombieState::Appear);
        dirty_ = true;
    }
}

void AnimationManager::Reset(engine::GameObject* owner, std::string newFamily)
{
    owner_ = owner;
    family = std::move(newFamily);
    ints_.clear();
    floats_.clear();
    appear_ = AnimAppearType::None;
    active_ = true;
    dirty_ = false;
    curAnimSpeed = 1.0f;
    // Leaves even a death, since the check that holds deaths is in FrameUpdate, not in Play.
    // Listeners hear the change unless the state was already "Normal.Idle".
    Play({"Normal.Idle", 0.0f});
}

// Setters go on storing values, but FrameUpdate does nothing until Reset turns the machine on
// again.
void AnimationManager::Deactive()
{
    active_ = false;
}

// Changes nothing itself. Variables that were never set read as 0, so each table's first entry is
// also its default.
AnimationInfo AnimationManager::Evaluate() const
{
    const auto status = static_cast<ZombieState>(GetInteger("CurrentStatus"));
    switch (status) {
    case ZombieState::Idle:
        return {family == "Crawl" ? "Normal.CrawlIdle" : "Normal.Idle", 0.0f};
    case ZombieState::Move:
        return {Pick(kMoveNames, GetInteger("MoveType")), 0.0f};
    case ZombieState::Jump:
        return {"Normal.JumpBegin", kJumpLength};
    case ZombieState::Attack:
    case ZombieState::Throw:
    case ZombieState::Buff: {
        if (status == ZombieState::Buff)
            return {"Normal.Buff", kAttackLength};
        if (status == ZombieState::Throw)
            return {"Normal.Throw", kAttackLength};
        return {Pick(kAttackNames, GetInteger("AttackType")), kAttackLength};
    }
    case ZombieState::BeHit: {
        // A fire, ice or lightning hit takes precedence over the body part that was struck.
        const int32_t skill = GetInteger("ActionSkill");
        if (skill == static_cast<int32_t>(AnimSkill::Fire))
            return {"BeHit.Fire", kBeHitLength};
        if (skill == static_cast<int32_t>(AnimSkill::Ice))
            return {"BeHit.Ice", kBeHitLength};
        if (skill == static_cast<int32_t>(AnimSkill::Lightning))
            return {"BeHit.Lightning", kBeHitLength};
        return {std::string("BeHit.") + Pick(kPartNames, GetInteger("ActionPart")), kBeHitLength};
    }
    case ZombieState::Dead: {
        // The first match wins: SpecState, then DeadType, then fire, then the body part. DeadType
        // 5 gives "Dead.BodyUpper2" even for a fire kill; with no DeadType and no fire, ActionPart
        // 4 gives "Dead.LeftArmUpper".
        const int32_t skill = GetInteger("ActionSkill");
        if (skill == static_cast<int32_t>(AnimSkill::SpecState))
            return {"Dead.SpecState", 0.0f};
        const int32_t deadType = GetInteger("DeadType");
        if (deadType >= 1 && deadType <= 3)
            return {"Dead.Head" + std::to_string(deadType), 0.0f};
        if (deadType >= 4 && deadType <= 6)
            return {"Dead.BodyUpper" + std::to_string(deadType - 3), 0.0f};
        if (skill == static_cast<int32_t>(AnimSkill::Fire))
            return {"Dead.Fire", 0.0f};
        const int32_t part = GetInteger("ActionPart");
        if (part == 1)
            return {"Dead.Head1", 0.0f};
        if (part == 2)
            return {"Dead.BodyUpper1", 0.0f};
        return {std::string("Dead.") + Pick(kPartNames, part), 0.0f};
    }
    case ZombieState::ChangeState:
        return {"Normal.BeforeCrawl", kBeHitLength};
    case ZombieState::Appear:
        return {Pick(kAppearNames, GetInteger("AppearType")), kAppearLength};
    case ZombieState::ClimbUp:
        return {"Normal.ClimbUp", kJumpLength};
    case ZombieState::ClimbDown:
        return {"Normal.ClimbDown", kJumpLength};
    case ZombieState::StepUpFenceAndJump: {
        const int32_t jump = GetInteger("JumpType");
        if (jump == 2)
            return {"Move.StepUpFenceAndJump", kJumpLength};
        if (jump == 3)
            return {"Move.StepUp", kJumpLength};
        return {"Move.JumpNow", kJumpLength};
    }
    default:
        // Play ignores a state with the current name, so an unhandled status leaves the animation
        // and its timer running.
        return current_;
    }
}

void AnimationManager::Play(const AnimationInfo& state)
{
    // Asking for the state already playing does not restart it: a second identical attack status
    // mid-swing neither rewinds the timer nor raises another hit.
    if (state.stateName == current_.stateName)
        return;
    const AnimationInfo previous = current_;
    current_ = state;
    dirty_ = false;
    elapsed_ = 0.0f;
    hitRaised_ = false;
    // Comes after all fields are updated, so a listener that sets a new status marks the machine
    // dirty again and the next FrameUpdate picks it up.
    OnStateChanged.Invoke(previous, current_);
}

void AnimationManager::FrameUpdate(float deltaTime)
{
    if (!active_)
        return;
    // A status that arrives during a death is consumed here without effect; it is not kept for
    // later.
    if (dirty_) {
        dirty_ = false;
        // A death plays to its end: nothing but a reset leaves it.
        if (current_.stateName.rfind("Dead.", 0) != 0) {
            Play(Evaluate());
        }
    }
    if (current_.length <= 0.0f)
        return;
    elapsed_ += deltaTime * curAnimSpeed;
    // An attack lasts 1 second, so its hit falls at 0.5 s at speed 1 and at 0.25 s at speed 2. One
    // long frame can pass both this point and the end; the hit is then still raised before the
    // return to idle.
    if (!hitRaised_ && elapsed_ >= current_.length * 0.5f) {
        hitRaised_ = true;
        if (current_.stateName.rfind("Attack.", 0) == 0)
            OnAttackHit.Invoke();
    }
    if (elapsed_ >= current_.length) {
        const bool toCrawl = current_.stateName == "Normal.BeforeCrawl";
        // Stored directly instead of through SetInteger, so no new evaluation is queued. Evaluate
        // would answer "Normal.Idle" for any family but "Crawl" and undo the crawl idle chosen
        // below.
        ints_["CurrentStatus"] = static_cast<int32_t>(ZombieState::Idle);
        Play({toCrawl ? "Normal.CrawlIdle" : "Normal.Idle", 0.0f});
    }
}
