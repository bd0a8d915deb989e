/*
 * Drives a ranged walker that throws flasks, and the animation manager behind it. PhysicsUpdate
 * looks at the manager's current state on each step and decides whether to walk, stop, throw,
 * strike or clean up after death; requests such as Throw or Dead go to the manager, and
 * OnStateChanged records the clip that really started and releases locks. A throw takes two
 * AttackDone calls, the first putting a flask in the hand and the second releasing it, with
 * attackStep remembering which comes next. The flasks form a small ring that StartAction builds
 * once and reuses, so initialization and StartAction must come before any throw.
 */
#include "game/enemies/kinds/ZombieScientist.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/TargetPositionZombie.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/core/Current.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/FastCollider.h"
#include "game/player/PlayerController.h"

namespace {

// The scenery layer that hides the player from a Scientist (KLayer Ground).
constexpr int32_t kGroundLayer = 14;
constexpr auto kMoveWalk1 = static_cast<AnimMoveType>(1);
constexpr auto kMoveWalkFast1 = static_cast<AnimMoveType>(4);
constexpr auto kMoveRun1 = static_cast<AnimMoveType>(7);

bool IsHitState(std::string_view name)
{
    return ZombieScientistStateManager::IsNamed(name, "BeHit");
}

} // namespace

// --- The manager

bool ZombieScientistStateManager::IsNamed(std::string_view state, std::string_view name)
{
    // Accepts the bare group name or a dotted clip of that group: "Attack" matches "Attack" and
    // "Attack.Throw", but not "Attacks.Throw", because the text before the first dot must be equal
    // and not merely begin the same.
    if (state == name)
        return true;
    const size_t dot = state.find('.');
    return dot != std::string_view::npos && state.substr(0, dot) == name;
}

void ZombieScientistStateManager::InitCurrentLayer()
{
    // OnStateChanged clears this flag only when idle follows the fire clip, so a layer set up anew
    // must not inherit it from an interrupted burn.
    BeHitByFire = false;
    currentStateManager = StateManagerID::Scientist;
    PublishCurrentLayer(true);
}

void ZombieScientistStateManager::SetMoveSpeed(float speed)
{
    if (!animManager)
        return;
    // Both limits belong to the slower type: 1.1 still walks, 1.5 and 2.0 walk fast, 2.1 runs.
    moveType = speed <= 1.1f ? kMoveWalk1 : speed <= 2.0f ? kMoveWalkFast1 : kMoveRun1;
    animManager->SetFloat("Speed", speed);
    animManager->SetInteger("MoveType", static_cast<int32_t>(moveType));
}

void ZombieScientistStateManager::SetMoveType()
{
    if (!animManager)
        return;
    // Picks one of two move types that no speed maps to; the next SetMoveSpeed replaces it.
    moveType = static_cast<AnimMoveType>(engine::Random::Range(0, 2) == 0 ? 10 : 11);
    animManager->SetInteger("MoveType", static_cast<int32_t>(moveType));
}

void ZombieScientistStateManager::Appear(AnimAppearType apType)
{
    ZombieStateManager::Appear(apType);
    // With None there is no entrance clip to wait for, so no lock is taken. Otherwise the Appear
    // lock holds until OnStateChanged sees idle follow the climb clip.
    if (apType != AnimAppearType::None) {
        currentState = ZombieState::Appear;
        SetLock(AnimLock::Appear);
    }
}

void ZombieScientistStateManager::Throw(AnimAttackType atType)
{
    // The flask throw is an attack of the family: it plays by the attack type.
    RequestAttack(ZombieState::Attack, atType);
}

void ZombieScientistStateManager::Buff(AnimAttackType atType)
{
    RequestAttack(ZombieState::Buff, atType);
}

void ZombieScientistStateManager::ClimbUp()
{
    // A request already waiting in nextState wins; a climb neither replaces it nor queues behind
    // it.
    if (IsLock() || nextState != ZombieState::None)
        return;
    nextState = ZombieState::ClimbUp;
    // Assigned and not added through SetLock, so Disappear replaces the whole lock mask before
    // UpdateState runs.
    curLock = static_cast<int32_t>(AnimLock::Disappear);
    UpdateState();
}

void ZombieScientistStateManager::ClimbDown()
{
    if (IsLock() || nextState != ZombieState::None)
        return;
    nextState = ZombieState::ClimbDown;
    curLock = static_cast<int32_t>(AnimLock::Disappear);
    UpdateState();
}

void ZombieScientistStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/)
{
    RequestBeHit(part, skill);
}

// Sorts a death into three cases. With a skill or a real body part and none of the four listed
// locks, it plays a random death clip. In the middle of a state change, a climb or an entrance, it
// takes the special death without part or type. Anything else is ignored, such as a second call
// while only BeingDead is held.
void ZombieScientistStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    const bool regular = skill != AnimSkill::None || IsZombiePart(part);
    if (regular && !IsLock(AnimLock::BeingDead | AnimLock::ChangingState | AnimLock::Disappear | AnimLock::Appear)) {
        // The regular death is recorded as a head death whatever part was hit; the part argument
        // only helps to choose the branch.
        actionPart = ZombiePart::Head;
        actionSkill = skill;
        actionStrength = strength;
        deadType = static_cast<AnimDeadType>(engine::Random::Range(1, 4));
        nextState = ZombieState::Dead;
        // Death outranks a hit or an attack under way, so their locks must not hold it back.
        UnLock(AnimLock::BeHitting | AnimLock::Attacking);
    } else if (IsLock(AnimLock::ChangingState | AnimLock::Disappear | AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionSkill = AnimSkill::SpecState;
        actionStrength = strength;
        deadType = AnimDeadType::None;
        actionPart = ZombiePart::None;
        UnLock(AnimLock::ChangingState | AnimLock::Disappear | AnimLock::Appear);
    } else {
        return;
    }
    // Taken after the branches have released their locks and before UpdateState. It turns away
    // repeated deaths and tells OnStateChanged to keep the death's parameters if a hit clip still
    // comes in between.
    SetLock(AnimLock::BeingDead);
    if (animManager)
        animManager->SetInteger("DeadType", static_cast<int32_t>(deadType));
    UpdateState();
}

// Runs when the animator has entered a clip: it records the matching state, takes back the
// parameters that asked for it and releases the locks of the clip just left. PhysicsUpdate relies
// on the state recorded here.
void ZombieScientistStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const std::string_view name = current.stateName;
    const std::string_view prev = previous.stateName;
    auto* scientist = dynamic_cast<ZombieScientist*>(zombie);
    // Zeroes the request both in the fields and in the animator, so that it does not linger after
    // its clip has begun. DeadType goes only with a death, since a hit must not wipe a death type.
    auto clear = [this](bool dead) {
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        if (dead)
            deadType = AnimDeadType::None;
        if (animManager) {
            animManager->SetInteger("ActionPart", 0);
            animManager->SetInteger("ActionSkill", 0);
            if (dead)
                animManager->SetInteger("DeadType", 0);
        }
    };
    if (name == "Normal.Idle") {
        // Idle is where locks are released, and the clip before it tells which one: a hit frees
        // BeHitting, the climb frees Appear, and an attack goes through WaitForAttackDone.
        RecordState(ZombieState::Idle);
        if (IsHitState(prev)) {
            UnLock(AnimLock::BeHitting);
            if (prev == "BeHit.OnFire1")
                BeHitByFire = false;
        } else if (IsNamed(prev, "Attack")) {
            WaitForAttackDone();
        } else if (prev == "Appear.ClimbUp") {
            UnLock(AnimLock::Appear);
        }
    } else if (IsNamed(name, "Move")) {
        RecordState(ZombieState::Move);
    } else if (IsNamed(name, "Attack")) {
        RecordState(ZombieState::Attack);
        if (animManager)
            animManager->SetInteger("AttackType", 0);
    } else if (IsHitState(name)) {
        if (name == "BeHit.OnFire1")
            BeHitByFire = true;
        // A hit between the two halves of a throw makes it lose the flask in its hand.
        // PhysicsUpdate calls this again while the hit lasts, which does nothing because
        // attackStep is then 0.
        if (scientist)
            scientist->DropPoison();
        RecordState(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // While dying, the animator's part and skill already describe the death, so a late hit
        // clip must leave them alone.
        if (!IsLock(AnimLock::BeingDead))
            clear(false);
    } else if (IsNamed(name, "Dead")) {
        // Every death but the special one explodes 1.25 s in.
        if (name != "Dead.SpecState" && scientist)
            scientist->ExploseDelay(1.25f);
        RecordState(ZombieState::Dead);
        clear(true);
        if (zombie) {
            if (ZombieEquipment* equipment = zombie->zombieEquipment.Get()) {
                equipment->Remove(EquipType::Hat);
                equipment->Remove(EquipType::Shield);
            }
        }
    } else if (name == "Appear.ClimbUp") {
        RecordState(ZombieState::Appear);
        appearType = AnimAppearType::None;
        if (animManager)
            animManager->SetInteger("AppearType", 0);
    }
}

// --- The Scientist

ZombieScientist::ZombieScientist(const ZombieScientist& other)
    : ZombieWalkingBase(other), distance(other.distance), leftHand(other.leftHand), boomExplore(other.boomExplore),
      poisonExplore(other.poisonExplore), FullModel(other.FullModel), HalfModel(other.HalfModel)
{}

void ZombieScientist::OnCreated()
{
    ZombieWalkingBase::OnCreated();
    // Registers the effects with the pool ahead of use, so that ExploseDelay can spawn the
    // explosion by name. Without a pool manager, or with an empty name, that effect is left out.
    if (!EffectPoolManager::IsInstanceValid())
        return;
    if (!boomExplore.empty())
        EffectPoolManager::instance()->InitOneTime(boomExplore, 5);
    if (!poisonExplore.empty())
        EffectPoolManager::instance()->InitOneTime(poisonExplore, 3);
}

void ZombieScientist::CacheStateManager()
{
    SetStateManager<ZombieScientistStateManager>();
}

void ZombieScientist::UpdateInit()
{
    // Does one step per call and moves initZombieState on, so the three steps here take three
    // calls. Steps not named here are left to the base class.
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        numOfDeadPart = 0;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieScientistStateManager>();
        // A start that is already waiting must not be marked as pending initialization again.
        if (!willStartAction)
            livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
        initZombieState = InitState::INIT_STEP_SUB_3;
        break;
    case InitState::INIT_STEP_SUB_3:
        ZombieModelData::ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
        // Overwrites livingState unconditionally, so StartAction has to run after this step for
        // ZOMBIE_LIVING to last.
        livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
        initZombieState = InitState::INIT_END;
        break;
    default:
        ZombieWalkingBase::UpdateInit();
        break;
    }
}

bool ZombieScientist::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    // Only two entrances are supported; any other is turned into Normal before the base class sees
    // it.
    if (appType != AppearanceType::Normal && appType != AppearanceType::ClimbUp)
        appType = AppearanceType::Normal;
    // If the base class refuses, nothing below has been touched: no flasks are built and the
    // attack step stays as it was.
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    isSeePlayer = false;
    // Built on the first start only; later starts find the ring filled and reuse it.
    if (goPoisons.empty()) {
        auto source = engine::Template::Load(kPoisonPrefab);
        for (int32_t i = 0; i < NUMBER_OF_POISON; ++i) {
            // A missing prefab still gives a plain object, so the ring keeps its full size. Users
            // of a flask check for its throw component, which such an object may lack.
            engine::GameObject* flask = source ? engine::Instantiate(source, nullptr) : nullptr;
            if (!flask)
                flask = gameObject()->world()->CreateObject("Poison");
            // The flask is created without a parent and so inherits no scale; it takes the
            // zombie's own.
            flask->transform()->localScale(transform()->localScale());
            flask->SetActive(false);
            goPoisons.push_back(flask);
        }
    }
    // A throw cut short in an earlier life must not make the first AttackDone release a flask that
    // was not prepared.
    attackStep = 0;
    // Undoes the model swap that ExploseDelay made at the last death.
    if (engine::GameObject* full = FullModel.Get())
        full->SetActive(true);
    if (engine::GameObject* half = HalfModel.Get())
        half->SetActive(false);
    Appear(appType == AppearanceType::ClimbUp ? AnimAppearType::ClimbUp : AnimAppearType::None);
    InitNavigation();
    // Follows InitNavigation because it also hands the speed on to the navigation.
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieScientist::InitNavigation()
{
    ZombieWalkingBase::InitNavigation();
    if (!attackAfterAppear)
        return;
    // One that attacks from where it appeared stands where it is and never walks.
    if (engine::NavMeshAgent* agent = navAgent.Get()) {
        agent->Warp(transform()->position());
        agent->Stop();
    }
    // PhysicsUpdate measures distance from this proxy and not from the body, so the two must start
    // at the same point.
    if (engine::Transform* proxy = explorer.Get())
        proxy->position(transform()->position());
    isNavMoving = false;
}

void ZombieScientist::ChooseDestination()
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->SetDestination(OriginalDestination());
}

void ZombieScientist::SetMoveSpeed(float speed)
{
    ZombieWalkingBase::SetMoveSpeed(speed);
    SetNavigationMaxSpeed(speed);
}

void ZombieScientist::CallOnMissPartChange()
{
    if (!attackAfterAppear)
        ResumeNavigation();
    ZombieWalkingBase::CallOnMissPartChange();
}

void ZombieScientist::PoisonSpeed(float speed)
{
    // An empty ring ends here too, since index 0 is then already out of range.
    if (indexPoison < 0 || indexPoison >= static_cast<int32_t>(goPoisons.size()))
        return;
    // Covers the whole ring and not just the current flask, because earlier ones may still be in
    // flight.
    for (const engine::Ref<engine::GameObject>& ref : goPoisons) {
        if (OBThrowByZombie* thrown = ref ? ref->GetComponent<OBThrowByZombie>() : nullptr)
            thrown->SlowMotion(speed);
    }
}

void ZombieScientist::SetSlowMotion(float speed)
{
    ZombieWalkingBase::SetSlowMotion(speed);
    PoisonSpeed(speed);
}

void ZombieScientist::ResumeSlowMotion()
{
    ZombieWalkingBase::ResumeSlowMotion();
    PoisonSpeed(1.0f);
}

// Sweeps a sphere from the player's camera to this zombie's head and reports whether scenery lies
// between. Without a camera or head collider it answers false, which CheckSeePlayer takes as a
// clear view.
bool ZombieScientist::isBehindWall(float radius) const
{
    const PlayerController* player = Player();
    const engine::Camera* camera = player ? player->mainCamera.Get() : nullptr;
    const FastCollider* head = headCollider.Get();
    if (!camera || !head)
        return false;
    const engine::Vector3 from = camera->transform()->position();
    const engine::Vector3 dir = head->transform()->position() - from;
    engine::RaycastHit hit;
    return engine::Physics::SphereCast(from, radius, dir, hit, dir.magnitude(), 1 << kGroundLayer);
}

void ZombieScientist::CheckSeePlayer(float /*unused*/)
{
    const float now = engine::Time::time();
    if (now <= lastTimeCheckSeePlayer)
        return;
    // Holds the time until which checks are skipped, not the time of the last one: after a check
    // at 10.0 it is 10.5, and the next sweep runs once the clock has passed that. This keeps the
    // cast from running on every step.
    lastTimeCheckSeePlayer = now + 0.5f;
    isSeePlayer = !isBehindWall(0.5f);
}

bool ZombieScientist::CanThrow() const
{
    // One that attacks where it appeared needs neither sight nor range.
    if (attackAfterAppear)
        return true;
    const engine::GameObject* player = kinds::PlayerObject();
    if (!player || !isSeePlayer)
        return false;
    // Compares squares to avoid a root: with distance 10, a player 6 ahead and 7 to the side gives
    // 85 < 100 and is in range.
    return (player->transform()->position() - transform()->position()).sqrMagnitude() < distance * distance;
}

bool ZombieScientist::IsStopable()
{
    return kinds::IsStopable(*this, stopDelay, stopMarker, STOP_DELAY_PERIOD, kinds::FixedStep());
}

void ZombieScientist::ThrowPoison()
{
    // Only asks for the animation; the flask itself is handled later by AttackDone.
    if (ZombieStateManager* m = stateManager())
        m->Throw(AnimAttackType::Throw_Poison);
}

void ZombieScientist::AttackDone()
{
    // Held at a standing barrier it beats the barrier down as the other walkers do; its flasks
    // are for the player once it has come within range.
    if (engine::Component* obs = curObs.Get(); obs && !ObstacleBase::IsDown(*obs)) {
        ZombieWalkingBase::AttackDone();
        return;
    }
    // Each throw passes here twice: at step 0 the flask goes to the hand and the step becomes 1,
    // at step 1 it flies and the step returns to 0. DropPoison resets the step if a hit comes
    // between.
    if (attackStep != 0) {
        ShootPoison();
        attackStep = 0;
    } else {
        PreparePoison();
        attackStep += 1;
    }
}

void ZombieScientist::PreparePoison()
{
    if (indexPoison < 0 || indexPoison >= static_cast<int32_t>(goPoisons.size()))
        return;
    engine::GameObject* flask = goPoisons[static_cast<size_t>(indexPoison)].Get();
    if (!flask)
        return;
    // Passing false keeps the local values instead of the world pose; the two lines below then fix
    // the flask's place in the hand.
    if (engine::GameObject* hand = leftHand.Get())
        flask->transform()->SetParent(hand->transform(), false);
    flask->transform()->localPosition(poisonPos);
    flask->transform()->localRotation(engine::Quaternion::identity());
    // Cuts off the fraction and bounds the value before the cast, since converting a float beyond
    // the int32_t range is undefined: 3.7 gives 3, -2.0 gives 0, and 2.0e9 still fits.
    if (OBThrowByZombie* thrown = flask->GetComponent<OBThrowByZombie>())
        thrown->Create(this, static_cast<int32_t>(std::clamp(std::trunc(rightAimBoss), 0.0f, 2.0e9f)));
}

void ZombieScientist::ShootPoison()
{
    if (indexPoison < 0 || indexPoison >= static_cast<int32_t>(goPoisons.size()))
        return;
    engine::GameObject* flask = goPoisons[static_cast<size_t>(indexPoison)].Get();
    if (flask) {
        // Passing true keeps the world pose, so the flask starts its flight from where the hand
        // held it.
        flask->transform()->SetParent(nullptr, true);
        if (OBThrowByZombie* thrown = flask->GetComponent<OBThrowByZombie>()) {
            engine::Vector3 target;
            float r = 0.0f;
            TargetPoint(target, r);
            // From well above the target point the flask flies flat.
            if (transform()->position().y > target.y + 0.5f)
                thrown->amountY = 0.0f;
            // Set at release, so the throw carries the damage valid now and not when the flask was
            // prepared.
            thrown->damage = damage;
            // Aims one unit above the target point.
            thrown->ZombieThrow(flask->transform()->position(), target + engine::Vector3{0.0f, 1.0f, 0.0f});
        }
    }
    // Moves on even when the slot held no flask, so one lost object cannot block the ring. With
    // three flasks the index runs 0, 1, 2, 0.
    indexPoison += 1;
    if (indexPoison >= static_cast<int32_t>(goPoisons.size()))
        indexPoison = 0;
}

void ZombieScientist::DropPoison()
{
    // A step above 0 means a flask is in the hand; otherwise there is nothing to drop, which makes
    // repeated calls harmless.
    if (attackStep <= 0)
        return;
    attackStep = 0;
    if (indexPoison < 0 || indexPoison >= static_cast<int32_t>(goPoisons.size()))
        return;
    // The index is not advanced, so the next throw prepares this same flask again.
    if (engine::GameObject* flask = goPoisons[static_cast<size_t>(indexPoison)].Get()) {
        if (OBThrowByZombie* thrown = flask->GetComponent<OBThrowByZombie>())
            thrown->Drop();
    }
}

void ZombieScientist::HideAllPoisions()
{
    for (const engine::Ref<engine::GameObject>& ref : goPoisons) {
        engine::GameObject* flask = ref.Get();
        if (!flask)
            continue;
        flask->SetActive(false);
        if (OBThrowByZombie* thrown = flask->GetComponent<OBThrowByZombie>())
            thrown->OBDead();
    }
}

void ZombieScientist::Explose()
{
    ExploseDelay(1.25f);
}

// Schedules the burst and the change from the full to the half model. The model change happens
// even when no effect can be spawned.
void ZombieScientist::ExploseDelay(float seconds)
{
    Invoke("ExploseDelay", seconds, [this] {
        if (!boomExplore.empty() && EffectPoolManager::IsInstanceValid()) {
            if (engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(boomExplore)) {
                const engine::Vector3 scale = transform()->lossyScale();
                // The factor comes to about 300, so a zombie of scale 1 gets an effect of scale
                // 300. It is raised by half the x scale: 0.5 at scale 1, 1.0 at scale 2.
                effect->transform()->localScale(scale * (1.0f / 0.003333333f));
                effect->transform()->position(transform()->position() + engine::Vector3{0.0f, 0.5f * scale.x, 0.0f});
            }
        }
        if (engine::GameObject* full = FullModel.Get())
            full->SetActive(false);
        if (engine::GameObject* half = HalfModel.Get())
            half->SetActive(true);
    });
}

void ZombieScientist::RotateTowardsPlayer(float deltaTime, bool useRigidbody)
{
    engine::Vector3 target;
    float r = 0.0f;
    if (!TargetPoint(target, r))
        return;
    const engine::Vector3 here = transform()->position();
    // Taking the target's height for both ends leaves y at 0, so the zombie turns about the
    // vertical axis only and does not tilt.
    const engine::Vector3 dir = target - engine::Vector3{here.x, target.y, here.z};
    // A zero direction has no rotation to look along, and the 5 degree dead zone stops it from
    // twitching around the exact heading.
    if (dir.sqrMagnitude() <= 0.0f || engine::Vector3::Angle(dir, transform()->forward()) <= 5.0f)
        return;
    // Covers a share of the remaining angle: with a step of 0.02 s that is a fifth, so from 50
    // degrees off it turns 10 in the first step and less in each one after.
    const engine::Quaternion rot = engine::Quaternion::Slerp(
        transform()->rotation(), engine::Quaternion::LookRotation(dir.normalized()), deltaTime * 10.0f);
    if (engine::Transform* proxy = explorer.Get())
        proxy->rotation(rot);
    engine::Rigidbody* body = useRigidbody ? GetComponent<engine::Rigidbody>() : nullptr;
    if (body)
        body->MoveRotation(rot);
    else
        transform()->rotation(rot);
}

void ZombieScientist::OnPlayerReached()
{
    ZombieStateManager* manager = stateManager();
    // Tested before anything stops, so an action under way is not disturbed. Past this point
    // navigation stops even if the state may not change yet.
    if (!manager || manager->IsLock())
        return;
    StopNavigation();
    if (!IsSafeToChangeState())
        return;
    const float dt = kinds::FixedStep();
    UpdateNavigation(true, dt, false);
    RotateTowardsPlayer(dt, false);
    if (engine::Transform* proxy = explorer.Get()) {
        const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
        proxy->rotation(body ? body->rotation() : transform()->rotation());
    }
    Attack(kinds::PlayerObject(), ZombieModel::None);
}

void ZombieScientist::FrameUpdate()
{
    kinds::FrameStep(*this);
}

void ZombieScientist::PhysicsUpdate()
{
    // When the gate is closed the whole step is skipped, including the base class's part at the
    // end.
    if (!kinds::PhysicsGate(*this))
        return;
    const float dt = kinds::FixedStep();
    ZombieStateManager* manager = stateManager();
    if (manager) {
        engine::Vector3 target;
        float r = 0.0f;
        TargetPoint(target, r);
        const engine::Transform* proxy = explorer.Get();
        const float d = engine::Vector3::Distance(proxy ? proxy->position() : transform()->position(), target);
        engine::Component* obs = curObs.Get();
        const bool obstacleUp = obs && !ObstacleBase::IsDown(*obs);
        switch (manager->currentState) {
        case ZombieState::Idle:
            // First idle after the entrance: walking may begin. Overwriting prevState makes this
            // happen once instead of on each idle step.
            if (manager->prevState == ZombieState::Appear) {
                if (!attackAfterAppear)
                    ResumeNavigation();
                manager->prevState = ZombieState::Idle;
            }
            // With no barrier up the order decides: strike a player within reach, else throw, else
            // wait out moveDelay while turning, else walk. The throw comes before the delay, so a
            // zombie that stopped in order to throw need not wait.
            if (!obstacleUp) {
                if (d < r) {
                    OnPlayerReached();
                } else if (IsSafeToChangeState() && CanThrow()) {
                    ThrowPoison();
                    if (!attackAfterAppear)
                        UpdateNavigation(true, dt, true);
                    PauseNavigation();
                } else if (moveDelay > 0.0f) {
                    moveDelay -= dt;
                    RotateTowardsPlayer(dt, true);
                } else if (IsSafeToChangeState()) {
                    if (!attackAfterAppear)
                        ResumeNavigation();
                    if (IsMovable())
                        Move();
                }
            } else if (!manager->IsLock()) {
                Attack(kinds::PlayerObject(), ZombieModel::None);
            }
            break;
        case ZombieState::Move:
            // The agent would slide along under a frozen animation, so a pause takes its speed
            // away.
            SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
            // Looks for the player only within throwing distance, and only until seen; after that
            // isSeePlayer stays set and no more casts are made here.
            if (d <= distance && !isSeePlayer)
                CheckSeePlayer();
            if (d < r) {
                OnPlayerReached();
            } else if (IsSafeToChangeState() && (CanThrow() || IsStopable())) {
                Idle();
                PauseNavigation();
                moveDelay = MOVE_DELAY_PERIOD;
            } else if (!attackAfterAppear) {
                UpdateNavigation(false, dt, true);
            }
            break;
        case ZombieState::Attack:
            if (!obstacleUp)
                RotateTowardsPlayer(dt, true);
            break;
        case ZombieState::BeHit:
            DropPoison();
            PauseNavigation();
            // Renewed on each step of the hit and counted down only in Idle, so the full 0.2 s
            // begins when the hit ends.
            moveDelay = 0.2f;
            break;
        case ZombieState::Appear:
            PauseNavigation();
            moveDelay = 0.2f;
            break;
        case ZombieState::Dead:
            if (manager->prevState != ZombieState::Dead) {
                if (obs) {
                    zombiebattle::ObstacleStuck(*obs, *this, false);
                    // Cleared once the barrier has been told, so a further pass through this block
                    // does not report to it again.
                    curObs = {};
                }
                stopbyobstacle = false;
                StopNavigation();
                HideAllPoisions();
                // On slow devices the ragdoll is saved, except for deaths during an entrance, a
                // state change or a special state.
                if (!kinds::LowPerformance() || manager->prevState == ZombieState::Appear ||
                    manager->prevState == ZombieState::ChangeState || isSpecicalState())
                    ApplyRagdoll(RagdollBoneType::HumanBone);
            }
            kinds::DespawnIfBlownApart(*this);
            break;
        default:
            break;
        }
    }
    // The base step runs last, after this class has settled the state, and also when there is no
    // manager.
    ZombieWalkingBase::PhysicsUpdate();
}

// The fields exposed by name are the same six that the copy constructor carries over, so a new
// setting belongs in both. Running state such as the flasks is in neither, and a copy builds its
// own ring in StartAction.
SP_REGISTER_COMPONENT(ZombieScientist, "ZombieScientist", engine::Field("distance", &ZombieScientist::distance),
                      engine::Field("leftHand", &ZombieScientist::leftHand),
                      engine::Field("boomExplore", &ZombieScientist::boomExplore),
                      engine::Field("poisonExplore", &ZombieScientist::poisonExplore),
                      engine::Field("FullModel", &ZombieScientist::FullModel),
                      engine::Field("HalfModel", &ZombieScientist::HalfModel));
