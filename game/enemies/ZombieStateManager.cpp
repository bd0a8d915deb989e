#include "game/enemies/ZombieStateManager.h"

#include "engine/random/Random.h"
#include "game/enemies/ZombieBase.h"

ZombieStateManager::~ZombieStateManager() = default;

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
    currentState = ZombieState::Idle;
    nextState = ZombieState::None;
    attackType = AnimAttackType::None;
    appearType = AnimAppearType::None;
    moveType = static_cast<AnimMoveType>(engine::Random::Range(1, 10));
    deadType = AnimDeadType::None;
}

void ZombieStateManager::Subscribe()
{
    stateChanged_.Reset();
    attackHit_.Reset();
    if (animManager) {
        stateChanged_ = animManager->OnStateChanged.Subscribe(
            [this](const AnimationInfo& previous, const AnimationInfo& current) { OnStateChanged(previous, current); });
        // The attack clip's hit moment is the zombie's AttackDone event.
        attackHit_ = animManager->OnAttackHit.Subscribe([this] {
            if (zombie)
                zombie->AttackDone();
        });
    }
}

void ZombieStateManager::SetHandler(ZombieBase* z)
{
    zombie = z;
    if (!z)
        return;
    if (AnimationManager* old = z->animManager())
        old->Deactive();
    z->SetAnimManager(nullptr);
    const ZombieModel model = z->GetZombieType();
    switch (model) {
    case ZombieModel::None:
    case ZombieModel::FatDaddy:
    case ZombieModel::FatMommy:
    case ZombieModel::Thief:
    case ZombieModel::Plumber:
    case ZombieModel::FlyHead:
    case ZombieModel::Nurse:
    case ZombieModel::Devil:
    case ZombieModel::HomelessJump:
    case ZombieModel::HomelessFastAppear:
    case ZombieModel::GiantSnake:
    case ZombieModel::Count:
        break;
    default:
        z->SetAnimManager(std::make_unique<AnimationManager>(z->gameObject(), Family()));
        break;
    }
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
    if (animManager)
        animManager->Reset(z->gameObject(), Family());
    if (!stateChanged_.Active())
        Subscribe();
    ResetFields();
    InitCurrentLayer();
}

void ZombieStateManager::Deactive()
{
    stateChanged_.Reset();
    attackHit_.Reset();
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
            if (static_cast<int32_t>(nextState) <= 20)
                status(nextState);
            break;
        }
    }
    nextState = ZombieState::None;
}

void ZombieStateManager::WaitForAttackDone()
{
    if (!zombie || !zombie->gameObject() || !zombie->gameObject()->activeInHierarchy())
        return;
    const int32_t ticket = ++*attackWait_;
    std::weak_ptr<int32_t> wait = attackWait_;
    const float seconds = static_cast<float>(zombie->attackSpeed) / 1000.0f;
    zombie->Invoke("WaitForAttackDone", seconds, [this, wait, ticket] {
        auto alive = wait.lock();
        if (alive && *alive == ticket)
            UnLock(AnimLock::Attacking);
    });
}
