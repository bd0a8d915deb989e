/*
 * Holds what the animation managers share: binding to a zombie and its machine, requests guarded
 * by locks, and the writing of controller variables. A request stores nextState with its
 * arguments, takes its lock and calls UpdateState, which publishes them and empties nextState. The
 * request leaves currentState alone; a derived OnStateChanged records it once the machine reports
 * a new state. Binding has a fixed order: machine, subscription, field reset, then
 * InitCurrentLayer, which publishes the fields just reset.
 */
#include "game/enemies/ZombieStateManager.h"

#include "engine/random/Random.h"
#include "game/enemies/ZombieBase.h"

ZombieStateManager::~ZombieStateManager() = default;

// Goes straight to the machine: it takes no lock and leaves nextState and appearType as they are.
void ZombieStateManager::Appear(AnimAppearType apType)
{
    if (animManager)
        animManager->InitAppearState(apType);
}

void ZombieStateManager::ResetFields()
{
    curLock = 0;
    actionSkill = AnimSkill::None;
    actionStrength = AnimStrength::Normal;
    prevState = ZombieState::None;
    // Idle rather than None, because PublishCurrentLayer sends this value out as CurrentStatus.
    currentState = ZombieState::Idle;
    nextState = ZombieState::None;
    attackType = AnimAttackType::None;
    appearType = AnimAppearType::None;
    moveType = static_cast<AnimMoveType>(engine::Random::Range(1, 10));
    deadType = AnimDeadType::None;
}

void ZombieStateManager::Subscribe()
{
    // Drops the old subscription first, so one change is not handled twice. The handler captures
    // this, so the subscription must not outlive the manager.
    stateChanged_.Reset();
    if (animManager) {
        stateChanged_ = animManager->OnStateChanged.Subscribe(
            [this](const AnimationInfo& previous, const AnimationInfo& current) { OnStateChanged(previous, current); });
    }
}

// The model decides, and the manager's own family counts only for the four walking kinds. Homeless
// under a Crawl manager gives Crawl, under a manager without a family it gives Walk; Rocky gives
// Boss under either.
std::optional<AnimGlobalState> ZombieStateManager::FamilyOfModel(ZombieModel model, std::optional<AnimGlobalState> own)
{
    switch (model) {
    case ZombieModel::Homeless:
    case ZombieModel::Machinist:
    case ZombieModel::Venom:
    case ZombieModel::Policeman:
        // The walking kinds play the family of the manager that animates them.
        if (own && (*own == AnimGlobalState::Crawl || *own == AnimGlobalState::BringShield))
            return own;
        return AnimGlobalState::Walk;
    case ZombieModel::CrawlCeiling:
        return AnimGlobalState::CrawlCeiling;
    case ZombieModel::Rocky:
        return AnimGlobalState::Boss;
    case ZombieModel::Dog:
        return AnimGlobalState::Dog;
    case ZombieModel::Desmodus:
        return AnimGlobalState::Desmodus;
    case ZombieModel::Boomer:
        return AnimGlobalState::Boomer;
    case ZombieModel::Troll:
        return AnimGlobalState::Troll;
    case ZombieModel::Toad:
        return AnimGlobalState::Toad;
    case ZombieModel::Butcher:
        return AnimGlobalState::Butcher;
    case ZombieModel::Scientist:
        return AnimGlobalState::Scientist;
    case ZombieModel::Chief:
        return AnimGlobalState::Chief;
    case ZombieModel::Queen:
        return AnimGlobalState::Queen;
    case ZombieModel::Singer:
        return AnimGlobalState::Singer;
    case ZombieModel::Sailor:
        return AnimGlobalState::Sailor;
    default:
        // SetHandler then creates no machine and animManager stays null, which is why the writers
        // here test it.
        return std::nullopt;
    }
}

void ZombieStateManager::SetHandler(ZombieBase* z)
{
    zombie = z;
    if (!z)
        return;
    // The old machine is shut down while it still exists; the next call makes the zombie let go of
    // it.
    if (AnimationManager* old = z->animManager())
        old->Deactive();
    z->SetAnimManager(nullptr);
    if (std::optional<AnimGlobalState> family = FamilyOfModel(z->GetZombieType(), Family()))
        z->SetAnimManager(std::make_unique<AnimationManager>(*family, z->gameObject()));
    // A borrowed pointer: the zombie owns the machine, so this must be fetched again whenever the
    // zombie's machine is replaced.
    animManager = z->animManager();
    Subscribe();
    ResetFields();
    InitCurrentLayer();
}

void ZombieStateManager::ReuseHandler(ZombieBase* z)
{
    zombie = z;
    if (!z)
        return;
    animManager = z->animManager();
    if (animManager) {
        if (std::optional<AnimGlobalState> family = Family())
            animManager->Reset(*family, z->gameObject());
    }
    // The machine object is kept on reuse, so a live subscription still fits it.
    if (!stateChanged_.Active())
        Subscribe();
    ResetFields();
    InitCurrentLayer();
}

void ZombieStateManager::Deactive()
{
    // Cut before the machine shuts down, so that nothing it reports on the way reaches this
    // manager.
    stateChanged_.Reset();
    if (zombie && zombie->animManager()) {
        zombie->animManager()->Deactive();
        zombie->SetAnimManager(nullptr);
    }
    animManager = nullptr;
}

void ZombieStateManager::SetAnimationSpeed(float speed)
{
    if (animManager)
        animManager->SetAnimationSpeed(speed);
}

// Turns a part bit into its position counted from 1. For 8 the loop shifts to 4, 2 and 1, so bit
// is 3 and the result 4; for 1 it never runs and the result is 1. With several bits set the
// highest counts: 5 gives 3.
int32_t ZombieStateManager::GetPartNum(ZombiePart part)
{
    auto value = static_cast<uint32_t>(part);
    if (static_cast<int32_t>(part) < 1)
        return 0;
    int32_t bit = 0;
    while (value >>= 1)
        ++bit;
    return bit + 1;
}

void ZombieStateManager::UpdateState()
{
    AnimationManager* m = animManager;
    const auto status = [&](ZombieState s) { m->SetInteger("CurrentStatus", static_cast<int32_t>(s)); };
    if (m) {
        switch (nextState) {
        case ZombieState::None:
            break;
        case ZombieState::Idle:
        case ZombieState::Move:
        case ZombieState::Jump:
            status(nextState);
            m->SetInteger("MoveType", static_cast<int32_t>(moveType));
            break;
        case ZombieState::Attack:
        case ZombieState::Throw:
        case ZombieState::Buff:
        case ZombieState::Howl:
            status(nextState);
            m->SetInteger("AttackType", static_cast<int32_t>(attackType));
            break;
        case ZombieState::BeHit:
            // A hit does not overwrite the status of a running jump; the request is dropped, not
            // kept for later.
            if (currentState != ZombieState::StepUpFenceAndJump && currentState != ZombieState::JumpEnd) {
                status(nextState);
                m->SetInteger("ActionPart", GetPartNum(actionPart));
                m->SetInteger("ActionSkill", static_cast<int32_t>(actionSkill));
                m->SetFloat("ActionStrength", static_cast<float>(actionStrength));
            }
            break;
        case ZombieState::Dead:
            status(nextState);
            m->SetInteger("ActionPart", GetPartNum(actionPart));
            m->SetInteger("ActionSkill", static_cast<int32_t>(actionSkill));
            m->SetInteger("DeadType", static_cast<int32_t>(deadType));
            m->SetFloat("ActionStrength", static_cast<float>(actionStrength));
            break;
        case ZombieState::ChangeState:
            status(nextState);
            m->SetInteger("NextState", static_cast<int32_t>(nextStateManager));
            break;
        case ZombieState::Appear:
            status(nextState);
            m->SetInteger("AppearType", static_cast<int32_t>(appearType));
            break;
        default:
            // A state numbered above 20 publishes nothing, yet its request is still cleared below.
            if (static_cast<int32_t>(nextState) <= 20)
                status(nextState);
            break;
        }
    }
    // Cleared even without a machine or when nothing was published. RequestPlain refuses while a
    // state is pending, so a leftover would block every later Idle and Move.
    nextState = ZombieState::None;
}

void ZombieStateManager::WaitForAttackDone()
{
    // No wait starts on an inactive object, and the lock then stays as it is.
    if (!zombie || !zombie->gameObject() || !zombie->gameObject()->activeInHierarchy())
        return;
    // If two waits start, they hold tickets 1 and 2. When the first fires the counter reads 2, so
    // it leaves the lock to the second.
    const int32_t ticket = ++*attackWait_;
    // The callback holds a plain this. The counter dies with the manager, so a failed lock() tells
    // the callback not to touch it.
    std::weak_ptr<int32_t> wait = attackWait_;
    // attackSpeed is in milliseconds: 1500 waits 1.5 seconds.
    const float seconds = static_cast<float>(zombie->attackSpeed) / 1000.0f;
    zombie->Invoke("WaitForAttackDone", seconds, [this, wait, ticket] {
        auto alive = wait.lock();
        if (alive && *alive == ticket)
            UnLock(AnimLock::Attacking);
    });
}

void ZombieStateManager::Publish(const char* name, int32_t value)
{
    if (animManager)
        animManager->SetInteger(name, value);
}

// Writes the whole set of variables at binding, so the machine starts from this manager's fields
// and not from values left by earlier use.
void ZombieStateManager::PublishCurrentLayer(bool withDeadType)
{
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
        if (withDeadType)
            animManager->SetInteger("DeadType", static_cast<int32_t>(deadType));
    }
    if (zombie)
        SetMoveSpeed(zombie->moveSpeed);
}

void ZombieStateManager::RequestPlain(ZombieState state)
{
    // A refused request is lost, not queued; the caller has to ask again.
    if (IsLock() || nextState != ZombieState::None)
        return;
    nextState = state;
    UpdateState();
}

void ZombieStateManager::RequestAttack(ZombieState state, AnimAttackType atType)
{
    if (IsLock())
        return;
    nextState = state;
    attackType = atType;
    SetLock(AnimLock::Attacking);
    UpdateState();
}

void ZombieStateManager::RequestBeHit(ZombiePart part, AnimSkill skill)
{
    // IsZombiePart ignores the 2048 bit, so a hit on that value alone counts as no part and needs
    // a skill to show.
    if (skill == AnimSkill::None && !IsZombiePart(part))
        return;
    if (IsLock(AnimLock::BeHitting | AnimLock::ChangingState | AnimLock::BeingDead | AnimLock::Disappear |
               AnimLock::Appear))
        return;
    nextState = ZombieState::BeHit;
    actionPart = part;
    actionSkill = skill;
    // The hit cuts the blow short, so the return to Idle no longer comes from the attack and would
    // not start the wait that frees this lock.
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::BeHitting);
    UpdateState();
}

void ZombieStateManager::RequestDead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    // ChangingState is not tested here, so a death with a part or skill takes this branch even
    // during a manager switch, and that lock stays set.
    if ((skill != AnimSkill::None || IsZombiePart(part)) &&
        !IsLock(AnimLock::BeingDead | AnimLock::Disappear | AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionPart = part;
        actionSkill = skill;
        actionStrength = strength;
        UnLock(AnimLock::Attacking | AnimLock::BeHitting);
    } else if (IsLock(AnimLock::ChangingState | AnimLock::Disappear | AnimLock::Appear)) {
        // Mid-switch, mid-appearance or mid-disappearance: no part animation fits.
        nextState = ZombieState::Dead;
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::SpecState;
        actionStrength = strength;
        UnLock(AnimLock::ChangingState | AnimLock::Disappear | AnimLock::Appear);
    } else {
        // Reached when the zombie is already dying, or when neither skill nor part is given, and
        // no switch, appearance or disappearance is under way.
        return;
    }
    SetLock(AnimLock::BeingDead);
    UpdateState();
}
