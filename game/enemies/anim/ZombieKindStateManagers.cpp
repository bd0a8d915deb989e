/*
 * Handles a zombie's actions in two halves: the request methods record the wanted state, its
 * details and a lock and then call UpdateState, while OnStateChanged reacts to the state the
 * animation machine has entered. Locks join the halves: BeHit takes one, for example, and the
 * notice that idle has followed a hit state releases it. Values go to the machine as named
 * variables, and nothing is sent while there is no animManager. What differs between the kinds
 * comes from names(), whose strings are compared with the state names in the notices.
 */
#include "game/enemies/anim/ZombieKindStateManagers.h"

#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"

namespace {

// Attacking is not in this list, so a hit cuts into an attack; BeHitting is, so a second hit
// during the first is ignored.
constexpr AnimLock kHitBlock[] = {AnimLock::BeHitting, AnimLock::ChangingState, AnimLock::BeingDead,
                                  AnimLock::Disappear, AnimLock::Appear};

template <size_t N> bool AnyLock(const ZombieStateManager& m, const AnimLock (&bits)[N])
{
    for (AnimLock b : bits) {
        if (m.IsLock(b))
            return true;
    }
    return false;
}

} // namespace

void ZombieKindStateManager::Publish(const char* name, int32_t value)
{
    if (animManager)
        animManager->SetInteger(name, value);
}

void ZombieKindStateManager::InitCurrentLayer()
{
    // Both ids are set before the block below because it publishes them from the members.
    currentStateManager = names().id;
    nextStateManager = StateManagerID::None;
    if (animManager) {
        Publish("CurrentStatus", static_cast<int32_t>(currentState));
        Publish("ActionPart", GetPartNum(actionPart));
        Publish("ActionSkill", static_cast<int32_t>(actionSkill));
        animManager->SetFloat("ActionStrength", static_cast<float>(actionStrength));
        Publish("CurrentState", static_cast<int32_t>(currentStateManager));
        Publish("NextState", static_cast<int32_t>(nextStateManager));
        Publish("AppearType", static_cast<int32_t>(appearType));
        Publish("MoveType", static_cast<int32_t>(moveType));
    }
    SetMoveSpeed(zombie ? zombie->moveSpeed : 0.0f);
}

void ZombieKindStateManager::SetMoveSpeed(float speed)
{
    if (animManager)
        animManager->SetFloat("Speed", speed);
}

void ZombieKindStateManager::Idle()
{
    // Idle and Move give way to a request still waiting in nextState; AttackLike tests only the
    // locks, so it replaces a waiting Idle or Move.
    if (IsLock() || nextState != ZombieState::None)
        return;
    nextState = ZombieState::Idle;
    UpdateState();
}

void ZombieKindStateManager::Move()
{
    if (IsLock() || nextState != ZombieState::None)
        return;
    nextState = ZombieState::Move;
    UpdateState();
}

void ZombieKindStateManager::AttackLike(ZombieState state, AnimAttackType atType)
{
    if (IsLock())
        return;
    // UpdateState takes no arguments, so the request and its lock must be in the members before
    // the call.
    nextState = state;
    attackType = atType;
    SetLock(AnimLock::Attacking);
    UpdateState();
}

void ZombieKindStateManager::Attack(AnimAttackType atType)
{
    AttackLike(ZombieState::Attack, atType);
}

void ZombieKindStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/)
{
    if ((skill == AnimSkill::None && !IsZombiePart(part)) || AnyLock(*this, kHitBlock))
        return;
    nextState = ZombieState::BeHit;
    actionPart = part;
    actionSkill = skill;
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::BeHitting);
    UpdateState();
}

void ZombieKindStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    bool cause = IsZombiePart(part) || skill != AnimSkill::None;
    if (cause && !IsLock(AnimLock::BeingDead) && !IsLock(AnimLock::Disappear) && !IsLock(AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionPart = part;
        actionSkill = skill;
        actionStrength = strength;
        UnLock(AnimLock::Attacking);
        UnLock(AnimLock::BeHitting);
    } else if (IsLock(AnimLock::ChangingState) || IsLock(AnimLock::Disappear) || IsLock(AnimLock::Appear)) {
        // One that is appearing, disappearing or changing state dies without a part animation.
        nextState = ZombieState::Dead;
        // While BeingDead is not held, ChangingState alone leads here only if the request has
        // neither a part nor a skill; with either one, the branch above takes the death and keeps
        // its details.
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::SpecState;
        actionStrength = strength;
        UnLock(AnimLock::ChangingState);
        UnLock(AnimLock::Disappear);
        UnLock(AnimLock::Appear);
    } else {
        // Ignored: the zombie is already dying, or the request gives neither a part nor a skill.
        return;
    }
    SetLock(AnimLock::BeingDead);
    UpdateState();
}

bool ZombieKindStateManager::InLayer(std::string_view name, std::string_view layer) const
{
    // The dot must follow the layer name directly. For layer "BeHitBoss" (9 characters) a name
    // needs at least 10, with '.' at index 9, so neither the bare layer name nor a longer layer
    // that begins the same way matches.
    return name.size() > layer.size() && name.substr(0, layer.size()) == layer && name[layer.size()] == '.';
}

bool ZombieKindStateManager::IsAttackName(std::string_view name) const
{
    for (std::string_view a : names().attacks) {
        if (name == a)
            return true;
    }
    return false;
}

void ZombieKindStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const Names& n = names();
    std::string_view name = current.stateName;
    std::string_view prev = previous.stateName;
    auto set = [this](ZombieState s) {
        prevState = currentState;
        currentState = s;
    };
    if (name == n.idle) {
        set(ZombieState::Idle);
        // The empty test matters for kinds that do not throw: an empty previous name would
        // otherwise equal their empty throwState and count as the end of a throw.
        if (IsAttackName(prev) || (!n.throwState.empty() && prev == n.throwState))
            WaitForAttackDone();
        else if (InLayer(prev, n.hitLayer))
            UnLock(AnimLock::BeHitting);
    } else if (name == n.move) {
        set(ZombieState::Move);
    } else if (IsAttackName(name)) {
        set(ZombieState::Attack);
        // The attack has begun, so its type is cleared from the machine's variables rather than
        // left there for later transitions.
        Publish("AttackType", 0);
    } else if (!n.throwState.empty() && name == n.throwState) {
        set(ZombieState::Throw);
        Publish("AttackType", 0);
    } else if (InLayer(name, n.hitLayer)) {
        set(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // With a death under way, the part and the two published variables stay as they are, since
        // they may describe that death.
        if (!IsLock(AnimLock::BeingDead)) {
            actionPart = ZombiePart::None;
            Publish("ActionPart", 0);
            Publish("ActionSkill", 0);
        }
    } else if (InLayer(name, n.deadLayer)) {
        set(ZombieState::Dead);
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        Publish("ActionPart", 0);
        Publish("ActionSkill", 0);
        if (zombie && zombie->zombieEquipment) {
            zombie->zombieEquipment->Remove(EquipType::Hat);
            zombie->zombieEquipment->Remove(EquipType::Shield);
        }
    }
}

const ZombieKindStateManager::Names& ZombieBossStateManager::names() const
{
    // Built on the first call and shared by all managers of this kind; the views stay valid
    // because they point at string literals.
    static const Names n{StateManagerID::Boss,
                         AnimGlobalState::Boss,
                         "Boss.Idle",
                         "Boss.Move",
                         {"Boss.AttackLeftHand", "Boss.AttackRightHand"},
                         "Boss.Throw",
                         "BeHitBoss",
                         "DeadBoss"};
    return n;
}

const ZombieKindStateManager::Names& ZombieBoomerStateManager::names() const
{
    static const Names n{StateManagerID::Boomer, AnimGlobalState::Boomer,
                         "Boomer.Idle",          "Boomer.Move",
                         {"Boomer.Attack"},      {},
                         "BeHitBoomer",          "DeadBoomer"};
    return n;
}

const ZombieKindStateManager::Names& ZombieDogStateManager::names() const
{
    static const Names n{
        StateManagerID::Dog, AnimGlobalState::Dog, "Dog.Idle", "Dog.Move", {"Dog.Attack"}, {}, "BeHitDog", "DeadDog"};
    return n;
}
