/*
 * Flies an enemy along a route and then keeps it hovering around the player between attacks.
 * FrameUpdate is the hub: it retries a waiting start, runs UpdateInit one step per frame, then
 * acts on the state manager's current state. Move raises routeFactor from 0 to 1 and from then on
 * hands each frame to Hover. Attack watches the distance and sets the moveSubstate that Hover
 * obeys, while targetReached tells Idle whether to attack again or move. Hits arrive separately
 * through BeHitDelay. SetRoute has to run before StartAction, which reads the starting pose from
 * the route.
 */
#include "game/enemies/kinds/ZombieDesmodus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/PlayerController.h"
#include "game/profile/Guns.h"

namespace {

constexpr auto kDesmodusBones = static_cast<RagdollBoneType>(3);

// Without a KSystem instance the mission counts as not AR, and the collider switching tied to it
// is skipped.
bool IsAR()
{
    const KSystem* system = KSystem::instance();
    return system && system->missiontype == MissionType::AR;
}

// True when the two values share at least one bit, so a combined mask matches each flag it
// contains: 6 against 2 gives 2, which is true, while 4 against 2 gives 0.
bool HasBit(RagdollState state, RagdollState bit)
{
    return (static_cast<int32_t>(state) & static_cast<int32_t>(bit)) != 0;
}

} // namespace

void ZombieDesmodus::CacheStateManager()
{
    SetStateManager<ZombieDesmodusStateManager>();
}

void ZombieDesmodus::UpdateInit()
{
    // Each call runs one step and names the next one, which spreads the setup over several frames.
    // Steps other than the three sub-steps belong to the base class.
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1: {
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        targetReached = false;
        // Has to return to 0 for a new flight: at 1 the Move state would skip the route and hover
        // at once.
        routeFactor = 0.0f;
        myRagdollState = RagdollState::All;
        numOfDeadPart = 0;
        if (engine::BoxCollider* box = GetComponent<engine::BoxCollider>()) {
            // A scale of exactly 1 takes the second branch, the longer box shifted 0.7 forward.
            if (transform()->localScale().x > 1.0f) {
                box->center(engine::Vector3{0.0f, 0.25f, 0.0f});
                box->size(engine::Vector3{1.0f, 0.6f, 1.5f});
            } else {
                box->center(engine::Vector3{0.0f, 0.1f, 0.7f});
                box->size(engine::Vector3{1.0f, 0.8f, 2.6f});
            }
        }
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    }
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieDesmodusStateManager>();
        // With no start request waiting, init pauses after this step: FrameUpdate returns early on
        // ZOMBIE_INIT_PENDING until StartAction sets ZOMBIE_LIVING, and only then is the model
        // activated.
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

void ZombieDesmodus::SetRoute(int32_t index)
{
    // Without a manager the route is left empty. StartAction then keeps the pose the base class
    // gave, and Move jumps straight to the end of the route.
    FlyRouteManager* routes = FlyRouteManager::instance();
    route = routes ? routes->GetRoute(index) : nullptr;
}

void ZombieDesmodus::EnableColliders(bool enabled)
{
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        c->enabled(enabled);
}

bool ZombieDesmodus::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    // On a refusal willStartAction stays set, so FrameUpdate asks again on the next frame.
    if (!ZombieBase::StartAction(appType, pos, zombieRotate))
        return false;
    // The route's start replaces the requested position and rotation; these take effect only when
    // there is no route.
    if (KRoute* r = route.Get()) {
        transform()->position(r->GetPositionOnRoute(0.0f));
        transform()->rotation(r->GetOrientationOnRoute(0.0f));
    }
    Move();
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    // Undoes the Dead state, which switches the colliders off in AR.
    if (IsAR())
        EnableColliders(true);
    return true;
}

void ZombieDesmodus::CallOnMissPartChange()
{
    // The base runs first, so the state manager receives moveSpeed as the base left it.
    ZombieBase::CallOnMissPartChange();
    if (ZombieStateManager* m = stateManager())
        m->SetMoveSpeed(moveSpeed);
}

void ZombieDesmodus::OnPlayerReached()
{
    // The attack is dropped, not queued, when the manager is locked or the state can't change.
    // targetReached is left alone, so the Idle state can try again on a later frame.
    ZombieStateManager* m = stateManager();
    if (!m || m->IsLock() || !IsSafeToChangeState() || !kinds::PlayerObject())
        return;
    Attack(kinds::PlayerObject(), ZombieModel::Desmodus);
}

void ZombieDesmodus::FllowPlayer(engine::Vector3 /*oldPos*/, engine::Vector3 /*newPos*/)
{
    // Ends the attack loop: with targetReached false the next Idle frame calls Move instead of
    // OnPlayerReached. Neither position is used.
    targetReached = false;
    if (ZombieStateManager* m = stateManager())
        m->UnLockAll();
}

void ZombieDesmodus::FacePlayer(const engine::Vector3& player, bool away)
{
    engine::Vector3 dir = away ? transform()->position() - player : player - transform()->position();
    // When both points coincide there is no direction to look along, so the old rotation is kept.
    if (dir.sqrMagnitude() > 0.0f)
        transform()->rotation(engine::Quaternion::LookRotation(dir.normalized()));
}

void ZombieDesmodus::Hover(float deltaTime)
{
    engine::GameObject* playerGO = kinds::PlayerObject();
    if (!playerGO)
        return;
    const engine::Vector3 player = playerGO->transform()->position();
    const engine::Vector3 here = transform()->position();
    // The player's position at the flyer's own height, so following and retreating never change
    // its altitude. The distance tests still use the full 3D distance.
    const engine::Vector3 level{player.x, here.y, player.z};
    const float distance = engine::Vector3::Distance(player, here);
    switch (moveSubstate) {
    case MOVE_SUBSTATE::AVOID:
        FacePlayer(player, true);
        // Retreats at half speed until 5 away, then follows with no delay. For example, a player
        // who comes within 2 makes it back off to 5, return to 3 and attack again.
        if (distance < 5.0f) {
            const engine::Vector3 away = (here - level).normalized();
            transform()->position(here + away * (moveSpeed * 0.5f * deltaTime));
        } else {
            idleDelayCounter = 0.0f;
            moveSubstate = MOVE_SUBSTATE::FOLLOW;
        }
        break;
    case MOVE_SUBSTATE::FOLLOW:
        // While the delay runs the flyer neither turns nor moves.
        if (idleDelayCounter > 0.0f) {
            idleDelayCounter -= deltaTime;
            break;
        }
        FacePlayer(player, false);
        if (distance <= 3.0f) {
            targetReached = true;
            OnPlayerReached();
        } else {
            transform()->position(engine::Vector3::MoveTowards(here, level, moveSpeed * 0.5f * deltaTime));
        }
        break;
    case MOVE_SUBSTATE::IDLE:
        break;
    }
}

void ZombieDesmodus::FrameUpdate()
{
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
    const float dt = engine::Time::deltaTime();
    if (ZombieStateManager* m = stateManager()) {
        switch (m->currentState) {
        case ZombieState::Idle:
            // An attack that has ended, or was refused, is repeated from here as long as
            // targetReached holds.
            if (targetReached)
                OnPlayerReached();
            else
                Move();
            break;
        case ZombieState::Move:
            if (isAnimPause)
                break;
            if (routeFactor < 1.0f) {
                KRoute* r = route.Get();
                const float length = r ? r->GetLength() : 0.0f;
                // Dividing by the length turns distance into a share of the route: at speed 2 on a
                // route of length 20, a frame of 0.02 s adds 0.002, so the flight takes 10 s. A
                // missing or zero-length route gives 1 at once, which also avoids dividing by
                // zero.
                routeFactor = length > 0.0f ? routeFactor + dt * moveSpeed / length : 1.0f;
                routeFactor = std::clamp(routeFactor, 0.0f, 1.0f);
                if (r) {
                    transform()->position(r->GetPositionOnRoute(routeFactor));
                    transform()->rotation(r->GetOrientationOnRoute(routeFactor));
                }
                if (routeFactor >= 1.0f) {
                    targetReached = true;
                    OnPlayerReached();
                }
            } else {
                Hover(dt);
            }
            break;
        case ZombieState::Attack:
            if (engine::GameObject* playerGO = kinds::PlayerObject()) {
                const engine::Vector3 player = playerGO->transform()->position();
                FacePlayer(player, false);
                const float distance = engine::Vector3::Distance(player, transform()->position());
                // Between 2.5 and 3 neither test fires and the attack goes on; the gap keeps the
                // flyer from flipping between chasing and retreating. Clearing targetReached
                // before Idle is what makes the next Idle frame move. A player who got away is
                // followed only after 3 seconds.
                if (distance > 3.0f) {
                    targetReached = false;
                    idleDelayCounter = 3.0f;
                    moveSubstate = MOVE_SUBSTATE::FOLLOW;
                    Idle();
                }
                if (distance < 2.5f) {
                    targetReached = false;
                    moveSubstate = MOVE_SUBSTATE::AVOID;
                    Idle();
                }
            }
            break;
        case ZombieState::Dead:
            // Setting prevState to Dead makes the ragdoll start once, though this case runs every
            // frame.
            if (m->prevState != ZombieState::Dead) {
                ApplyRagdoll(kDesmodusBones);
                m->prevState = ZombieState::Dead;
            }
            if (IsAR())
                EnableColliders(false);
            kinds::DespawnIfBlownApart(*this);
            break;
        default:
            break;
        }
    }
    if (AnimationManager* a = animManager())
        a->FrameUpdate(dt);
}

void ZombieDesmodus::BeHitDelay(engine::Vector3 pointHit, engine::Vector3& dir, ShowHPType showHpType,
                                std::vector<ZombiePart>& beHitPart)
{
    if (!isDead()) {
        if (!beingFrozen) {
            // Works on a copy because the caller's list is emptied before the parts are played.
            // While frozen, the list is left as it is and no hit reaction plays.
            const std::vector<ZombiePart> parts = beHitPart;
            beHitPart.clear();
            for (ZombiePart part : parts) {
                if (ZombieStateManager* m = stateManager())
                    m->BeHit(part, AnimSkill::None, isExplore(part));
            }
        }
        // The casts keep the fraction: 30 of 120 HP gives 0.25, where integer division would give
        // 0.
        if (showHpType == ShowHPType::Total)
            QueueHPBar(totalHP > 0 ? static_cast<float>(_curTotalHP) / static_cast<float>(totalHP) : 0.0f,
                       ShowHPType::Total);
    } else if (!isDeadByIceExplosion) {
        if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
            effects->DeActiveEffect();
        KSystem* system = KSystem::instance();
        const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr;
        const float gunForce = gun ? gun->ragdollForce : 0.0f;
        const int32_t gunType = zombiebattle::CurrentGunType();
        // Without a gun or a player this is false, and without a gun the force is 0 as well.
        const bool near = gun && system->player &&
                          engine::Vector3::Distance(system->player->transform()->position(), transform()->position()) <=
                              gun->ragdollDistance;
        const engine::Vector3 way = dir.normalized();
        // The first matching case wins, so their order matters. With a ragdollForce of 3000, the
        // special state pushes with 30, and the close-range case with 3000, or 30 when slowed. The
        // last case ignores the gun and starts its push one unit back along the shot.
        if (HasBit(myRagdollState, RagdollState::DeadSpecialState) && isSpecicalState()) {
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(way * (gunForce / 100.0f), pointHit);
        } else if (HasBit(myRagdollState, RagdollState::DeadByShortGun) && gunType == 2 && near) {
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(way * (gunForce / (beingSlow ? 100.0f : 1.0f)), pointHit);
        } else if (HasBit(myRagdollState, RagdollState::DeadNormally)) {
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(way * (beingSlow ? 600.0f : 6000.0f), pointHit - way);
        }
        if (showHpType == ShowHPType::Total && !isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        // Read before the list is cleared: the last part hit is the one Dead receives, or None
        // when no part was recorded.
        const ZombiePart last = beHitPart.empty() ? ZombiePart::None : beHitPart.back();
        Dead(last, AnimSkill::None, AnimStrength::Normal);
        beHitPart.clear();
    }
    saveOldHPBulletHit = _curTotalHP;
}

void ZombieDesmodus::OnContactStay(engine::Collider& other)
{
    ZombieBase::OnContactStay(other);
    OnCollideStay(other);
}

void ZombieDesmodus::OnCollideStay(engine::Collider& other)
{
    engine::Log::Debug("-----------info:{}", other.gameObject()->name());
}

SP_REGISTER_COMPONENT(ZombieDesmodus, "ZombieDesmodus");
