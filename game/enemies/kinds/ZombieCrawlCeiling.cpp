/*
 * Carries a zombie along a preset route and has it attack from the far end. Progress is a fraction
 * from 0 to 1 that FrameUpdate advances while the manager's state is Move; reaching 1 sets a flag
 * that turns later idle frames into attacks. SetRoute should come before StartAction, which places
 * the zombie at the route's beginning.
 */
#include "game/enemies/kinds/ZombieCrawlCeiling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/kinds/KRoute.h"
#include "game/enemies/kinds/KindSteps.h"

void ZombieCrawlCeiling::CacheStateManager()
{
    SetStateManager<ZombieCeilingStateManager>();
}

void ZombieCrawlCeiling::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        // StartAction does not reset the flag or the progress, so a reused zombie depends on this
        // step to begin its route afresh.
        targetReached = false;
        routeFactor = 0.0f;
        numOfDeadPart = 0;
        myRagdollState = RagdollState::All;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieCeilingStateManager>();
        // With no start waiting, the zombie is parked: FrameUpdate returns early on this state, so
        // the last step waits until livingState changes.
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
        ZombieBase::UpdateInit();
        break;
    }
}

void ZombieCrawlCeiling::SetRoute(int32_t index)
{
    CrawlRouteManager* routes = CrawlRouteManager::instance();
    // Without a route manager the route becomes null; the zombie then keeps the position it was
    // given and makes no progress in Move.
    route = routes ? routes->GetRoute(index) : nullptr;
}

bool ZombieCrawlCeiling::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieBase::StartAction(appType, pos, zombieRotate))
        return false;
    if (KRoute* r = route.Get()) {
        transform()->position(r->GetPositionOnRoute(0.0f));
        transform()->rotation(r->GetOrientationOnRoute(0.0f));
    }
    Move();
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieCrawlCeiling::CallOnMissPartChange()
{
    ZombieBase::CallOnMissPartChange();
    // The manager is given the current speed again after the base has handled the lost part, so
    // both work from the same value.
    if (ZombieStateManager* m = stateManager())
        m->SetMoveSpeed(moveSpeed);
}

void ZombieCrawlCeiling::OnPlayerReached()
{
    ZombieStateManager* m = stateManager();
    if (!m || m->IsLock() || !IsSafeToChangeState())
        return;
    Attack(kinds::PlayerObject(), ZombieModel::None);
}

void ZombieCrawlCeiling::FrameUpdate()
{
    // Tried again on each frame while the flag is set, since only a successful start clears it
    // here.
    if (willStartAction)
        StartAction(zombieAppType, zombieStartPos, zombieRotateY);
    if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return;
    if (!IsInitialized()) {
        UpdateInit();
        return;
    }
    if (!isStartedAction)
        return;
    ZombieBase::FrameUpdate();
    if (ZombieStateManager* m = stateManager()) {
        switch (m->currentState) {
        case ZombieState::Dead:
            // prevState serves as a once-only mark. On the first dead frame after Move it still
            // holds Move, so the ragdoll is applied; it is then set to Dead and later frames skip
            // this.
            if (m->prevState != ZombieState::Dead) {
                // The force is zeroed before the ragdoll is applied, so this death adds no blast
                // push.
                if (RagdollEffect* push = myRagdollEff.get())
                    push->explosionForce = 0.0f;
                ApplyRagdoll(RagdollBoneType::HumanBone);
                m->prevState = ZombieState::Dead;
            }
            kinds::DespawnIfBlownApart(*this);
            break;
        case ZombieState::Move:
            if (KRoute* r = route.Get(); r && !isAnimPause) {
                const float length = r->GetLength();
                // Dividing by the length keeps the speed in distance per second: at speed 2 on a
                // route of length 10, a frame of 0.05 s adds 0.01. A route with no length counts
                // as finished, which avoids dividing by zero.
                if (length > 0.0f)
                    routeFactor += engine::Time::deltaTime() * moveSpeed / length;
                else
                    routeFactor = 1.0f;
                // Clamping turns an overshoot such as 1.004 into exactly 1, so the end test passes
                // and the position stays on the route.
                routeFactor = std::clamp(routeFactor, 0.0f, 1.0f);
                transform()->position(r->GetPositionOnRoute(routeFactor));
                transform()->rotation(r->GetOrientationOnRoute(routeFactor));
                if (routeFactor >= 1.0f) {
                    targetReached = true;
                    OnPlayerReached();
                }
            }
            break;
        case ZombieState::Idle:
            // Once the end is reached, an idle zombie attacks again instead of asking to move.
            if (targetReached)
                OnPlayerReached();
            else
                Move();
            break;
        default:
            break;
        }
    }
    if (AnimationManager* m = animManager())
        m->FrameUpdate(engine::Time::deltaTime());
}

SP_REGISTER_COMPONENT(ZombieCrawlCeiling, "ZombieCrawlCeiling");
