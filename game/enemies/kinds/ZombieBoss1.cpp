/*
 * Runs a boss that walks to its target point, attacks there, throws stones and wears armour that
 * grows back. PhysicsUpdate passes the set-up checks, advances the end-of-battle timer and the
 * armour cycle, then acts on the state manager's current state. BeHit and BeHitSkill ask
 * ReduceDamage how much the armour absorbs; the armour itself drains later, in UpdateBossState.
 * ReadyStone and ThrowDone share indexStone and hasStone to take turns with the stones. Death
 * starts three separate timers: the final fire with the win, the gifts and the removal.
 */
#include "game/enemies/kinds/ZombieBoss1.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/anim/ZombieKindStateManagers.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/GrenadesController.h"
#include "game/profile/Guns.h"

namespace {

constexpr int32_t kSkillFire = 1;

// RagdollState is used as a set of flags, so several kinds of death can be allowed at once.
bool HasRagdollBit(RagdollState state, RagdollState bit)
{
    return (static_cast<int32_t>(state) & static_cast<int32_t>(bit)) != 0;
}

} // namespace

// Gift drops are switched off on both sides of the base call, so they are off during it and
// whatever it leaves behind. The boss drops its gifts from CreateGift instead.
void ZombieBoss1::Init(int32_t zombieid, float biasHealth)
{
    giftDropEnabled = false;
    ZombieWalkingBase::Init(zombieid, biasHealth);
    giftDropEnabled = false;
}

void ZombieBoss1::CacheStateManager()
{
    SetStateManager<ZombieBossStateManager>();
}

// One stage runs per physics step, in the order the cases set. Stages not listed here are left to
// the base class.
void ZombieBoss1::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        for (const engine::Ref<engine::GameObject>& mesh : skinnedMesh) {
            if (engine::GameObject* go = mesh.Get())
                go->transform()->localScale(engine::Vector3{2.0f, 2.0f, 2.0f});
        }
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        numOfDeadPart = 0;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieBossStateManager>();
        currentArmor = static_cast<float>(armor);
        // Registers this boss globally. The fence contact handlers below find it through this
        // pointer.
        if (KSystem* system = KSystem::instance())
            system->boss = this;
        animDead = GetComponent<SC_EF_LoadEF_01>();
        // The death flags are cleared so that a body used again can play its whole death sequence
        // once more.
        playedAnimDead = false;
        myRagdollState = RagdollState::None;
        beBoom = false;
        // With no start waiting, the boss parks in the pending state, and PhysicsUpdate returns
        // before reaching the last stage until that changes.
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

// Leaves exactly two inactive stones, whatever was there before. Stones of an earlier start are
// destroyed first, so repeated starts do not pile up objects.
void ZombieBoss1::PrepareStones()
{
    for (const engine::Ref<engine::GameObject>& old : stones) {
        if (engine::GameObject* go = old.Get())
            go->world()->Destroy(go);
    }
    stones.clear();
    auto source = engine::Template::Load(kStonePrefab);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* stone = source ? engine::Instantiate(source, nullptr) : nullptr;
        // A plain object stands in when the template is missing. It may lack the throw component,
        // which is why the code below checks for it before each use.
        if (!stone)
            stone = gameObject()->world()->CreateObject("Stone");
        stone->SetActive(false);
        stones.push_back(stone);
    }
}

// A refusal by the base class leaves the stones, the hand and the flags as they were.
bool ZombieBoss1::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieWalkingBase::StartAction(appType, pos, zombieRotate))
        return false;
    // Without this bone rHand is empty, and ReadyStone leaves the stone without a parent.
    engine::Transform* hand = transform()->Find(kRightHand);
    rHand = hand ? hand->gameObject() : nullptr;
    PrepareStones();
    Appear(AnimAppearType::None);
    InitNavigation();
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

void ZombieBoss1::ChooseDestination()
{
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->SetDestination(OriginalDestination());
}

void ZombieBoss1::FrameUpdate()
{
    if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return;
    if (!IsInitialized() || !isStartedAction)
        return;
    // Calls the walking base's frame step, whereas kinds::FrameStep goes straight to ZombieBase,
    // so the two are not interchangeable here.
    ZombieWalkingBase::FrameUpdate();
    if (AnimationManager* m = animManager())
        m->FrameUpdate(engine::Time::deltaTime());
}

// Puts the current stone into the hand and gives it hit points. Each early return leaves hasStone
// false, so the throw state tries again in the next step.
void ZombieBoss1::ReadyStone()
{
    if (indexStone < 0 || indexStone >= static_cast<int32_t>(stones.size()))
        return;
    engine::GameObject* stone = stones[static_cast<size_t>(indexStone)].Get();
    if (!stone)
        return;
    // The parent is set without keeping the world pose, and the local pose is then reset, so the
    // stone sits exactly at the hand.
    if (engine::GameObject* hand = rHand.Get())
        stone->transform()->SetParent(hand->transform(), false);
    stone->transform()->localPosition(engine::Vector3{});
    stone->transform()->localRotation(engine::Quaternion::identity());
    stone->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    stone->SetActive(true);
    const Gameplay* battle = Gameplay::Find();
    // The stone's hit points come from the battle, with negative values raised to 0. Without a
    // battle it gets 1.
    if (OBThrowByZombie* thrown = stone->GetComponent<OBThrowByZombie>())
        thrown->Create(this, battle ? std::max(battle->GetHealthStone(), 0) : 1);
    hasStone = true;
}

void ZombieBoss1::PhysicsUpdate()
{
    // The same order as kinds::PhysicsGate: start, state check, one set-up stage, then the started
    // check.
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
    const float dt = kinds::FixedStep();
    // Runs after the death, since a dead boss still gets this far. When TimeBoom has passed, the
    // fire goes off at ground level below the boss and the battle is reported as won, once.
    if (beBoom) {
        currentTimeBoom += dt;
        if (currentTimeBoom >= TimeBoom) {
            engine::Vector3 at = transform()->position();
            at.y = 0.0f;
            if (PlayerController* player = Player())
                player->UseFireSpecial(at);
            currentTimeBoom = 0.0f;
            beBoom = false;
            if (KSystem* system = KSystem::instance())
                system->IsWin(true);
        }
    }
    // Comes before the state switch, so a stagger and push direction from breaking armour are set
    // before the switch reads the state.
    UpdateBossState();
    ZombieStateManager* manager = stateManager();
    if (manager) {
        engine::Vector3 target;
        float radius = 0.0f;
        TargetPoint(target, radius);
        const float d = engine::Vector3::Distance(transform()->position(), target);
        // The boss's own radius is added to the target's: radii of 2 and 1 count as arrived below
        // a distance of 3.
        const float reach = radius + AGENT_RADIUS();
        switch (manager->currentState) {
        case ZombieState::Idle:
            // Refills the knockback strength, so each new stagger starts at full push.
            deltaDrewBack = 2.0f;
            if (manager->prevState == ZombieState::Appear || manager->prevState == ZombieState::Throw) {
                if (IsSafeToChangeState()) {
                    ResumeNavigation();
                    moveDelay = 0.0f;
                }
                // Cleared even when the state could not change, so this branch runs once per
                // appearance or throw. The last branch of this state resumes navigation later.
                manager->prevState = ZombieState::Idle;
            }
            if (d < reach) {
                OnPlayerReached();
            } else if (moveDelay > 0.0f) {
                moveDelay -= dt;
                RotateTowardsPlayer(dt, true);
            } else if (IsSafeToChangeState()) {
                ResumeNavigation();
                if (IsMovable())
                    Move();
            }
            break;
        case ZombieState::Move:
            SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
            // The stuck check comes before arrival, the reverse of the Boomer. A boss that stood
            // still too long goes idle first, and the idle state then tests arrival.
            if (IsSafeToChangeState() && IsStopable()) {
                Idle();
                PauseNavigation();
                moveDelay = MOVE_DELAY_PERIOD;
            } else if (d < reach) {
                OnPlayerReached();
            } else {
                UpdateNavigation(false, dt, true);
            }
            break;
        case ZombieState::Attack:
            RotateTowardsPlayer(dt, true);
            break;
        case ZombieState::BeHit:
            // A stagger gives up the stone in hand. indexStone stays the same, so the next throw
            // readies the same stone again.
            hasStone = false;
            // No push while the boss touches a fence, otherwise the knockback would drive it
            // through.
            if (!enterCollider) {
                // The strength fades by 1/7 per second, from 2 to about 1.86 after one second and
                // to 0 after 14.
                deltaDrewBack = std::max(0.0f, deltaDrewBack - dt / 7.0f);
                if (engine::Transform* proxy = explorer.Get()) {
                    // The push moves the explorer along the ground, and the navigation update
                    // below makes the body follow.
                    engine::Vector3 p = proxy->position() + drewBack * deltaDrewBack * dt;
                    p.y = 0.0f;
                    proxy->position(p);
                }
                UpdateNavigation(true, dt, true);
            }
            PauseNavigation();
            moveDelay = 0.2f;
            break;
        case ZombieState::Appear:
            PauseNavigation();
            moveDelay = 0.2f;
            break;
        case ZombieState::Dead:
            // Runs on the first dead step only, as prevState is set to Dead at the end.
            if (manager->prevState != ZombieState::Dead) {
                StopNavigation();
                const ZombieState prev = manager->prevState;
                // On the weakest devices the ragdoll is kept for deaths during an appearance, a
                // state change or a special state. Other devices use it for each death.
                if (!kinds::LowPerformance() || prev == ZombieState::Appear || prev == ZombieState::ChangeState ||
                    isSpecicalState())
                    ApplyRagdoll(RagdollBoneType::HumanBone);
                SetAnimationSpeed(1.0f);
                // A second guard besides prevState, so the camera, the win timer, the gifts and
                // the removal start once per life.
                if (!playedAnimDead) {
                    // A stone still in the hand is removed with the boss. One without the throw
                    // component is only hidden.
                    if (hasStone && indexStone >= 0 && indexStone < static_cast<int32_t>(stones.size())) {
                        if (engine::GameObject* stone = stones[static_cast<size_t>(indexStone)].Get()) {
                            if (OBThrowByZombie* thrown = stone->GetComponent<OBThrowByZombie>())
                                thrown->DeadImmediate();
                            else
                                stone->SetActive(false);
                        }
                    }
                    kinds::CameraBossDead();
                    if (SC_EF_LoadEF_01* effects = animDead.Get())
                        effects->batAanim = true;
                    playedAnimDead = true;
                    // Starts the countdown at the top of this method.
                    beBoom = true;
                    CreateGift();
                    DestroyedObject();
                }
                manager->prevState = ZombieState::Dead;
            }
            break;
        case ZombieState::Throw:
            // The throw state lasts many steps, so hasStone keeps the stone from being set up
            // again in each of them.
            if (!hasStone)
                ReadyStone();
            RotateTowardsPlayer(dt, true);
            PauseNavigation();
            break;
        default:
            break;
        }
    }
    ZombieWalkingBase::PhysicsUpdate();
}

// Takes the same steps as kinds::ArriveAtPlayer and then attacks. Under a lock it does nothing and
// is called again in the next step.
void ZombieBoss1::OnPlayerReached()
{
    ZombieStateManager* manager = stateManager();
    if (!manager || manager->IsLock())
        return;
    StopNavigation();
    if (!IsSafeToChangeState())
        return;
    const float dt = kinds::FixedStep();
    UpdateNavigation(true, dt, false);
    RotateTowardsPlayer(dt, false);
    // The explorer takes over the turned body's rotation so that the two agree when walking
    // resumes.
    if (engine::Transform* proxy = explorer.Get())
        proxy->rotation(transform()->rotation());
    Attack(kinds::PlayerObject(), ZombieModel::None);
}

bool ZombieBoss1::IsStopable()
{
    return kinds::IsStopable(*this, stopDelay, stopMarker, STOP_DELAY_PERIOD, kinds::FixedStep());
}

// The armour goes round in a cycle: it absorbs until empty, staggers the boss for one step, grows
// back, and absorbs again only when full. Hits during the regrowth are not reduced.
void ZombieBoss1::UpdateBossState()
{
    const float dt = kinds::FixedStep();
    switch (currentBossState) {
    case eBossState::HaveArmor:
        if (reducedamage > 0.0f) {
            // Absorbed damage drains gradually, faster the more is outstanding. Armour 100 with 50
            // outstanding gives k = 100, so a step of 0.02 takes 2 from both values.
            const float k = reducedamage + static_cast<float>(armor / 2);
            currentArmor -= dt * k;
            reducedamage -= dt * k;
        }
        if (currentArmor <= 0.0f) {
            // Damage booked beyond the armour is dropped, so it does not eat into the regrown
            // armour.
            reducedamage = 0.0f;
            currentArmor = 0.0f;
            currentBossState = eBossState::NoneArmor;
        }
        break;
    case eBossState::NoneArmor: {
        if (ZombieStateManager* m = stateManager())
            m->BeHit(ZombiePart::None, AnimSkill::Fire, false);
        engine::Vector3 forward;
        // The boss is pushed the way the player faces, flattened to the ground. Without a player
        // the former direction stays.
        if (kinds::PlayerForward(forward)) {
            forward.y = 0.0f;
            drewBack = forward;
        }
        currentBossState = eBossState::RegenArmor;
        break;
    }
    case eBossState::RegenArmor: {
        // The armour does not regrow while the player's power is active.
        if (zombiebattle::IsPlayerPow())
            break;
        currentArmor += speedRegenArmor * dt;
        if (currentArmor >= static_cast<float>(armor)) {
            currentArmor = static_cast<float>(armor);
            currentBossState = eBossState::HaveArmor;
        }
        break;
    }
    case eBossState::None:
        break;
    }
}

// Returns the share the armour absorbs, which the caller subtracts: armour 30 against damage 50
// returns 30, and 20 reach the hit points. The armour value is not lowered here, so several hits
// before the next step are measured against the same armour.
int32_t ZombieBoss1::ReduceDamage(int32_t damage)
{
    // The full damage is booked, including what the armour could not hold, so a hit larger than
    // the armour empties it.
    reducedamage += static_cast<float>(damage);
    if (currentArmor >= static_cast<float>(damage))
        return damage;
    return static_cast<int32_t>(currentArmor);
}

float ZombieBoss1::GetCurrentArmorByPercent() const
{
    // A boss without armour reports 0 instead of dividing by zero.
    return armor != 0 ? currentArmor / static_cast<float>(armor) : 0.0f;
}

// Acts only while a stone is in the hand, but then removes every stone, including one in flight.
void ZombieBoss1::DestroyAllStones()
{
    if (!hasStone || stones.empty())
        return;
    for (const engine::Ref<engine::GameObject>& ref : stones) {
        engine::GameObject* stone = ref.Get();
        if (!stone)
            continue;
        if (OBThrowByZombie* thrown = stone->GetComponent<OBThrowByZombie>())
            thrown->DeadImmediate();
        else
            stone->SetActive(false);
    }
}

void ZombieBoss1::BeHit(int32_t damage, ZombiePart beHitPart, engine::Vector3 pointHit, engine::Vector3 dir,
                        bool /*isCrit*/, bool isForcedDead, bool byFlameThrower, bool freezeBySkin)
{
    // The tenfold is applied before the armour, so a forced kill of 10 asks the armour to absorb
    // from 100.
    int32_t d = isForcedDead ? damage * 10 : damage;
    if (currentBossState == eBossState::HaveArmor)
        d -= ReduceDamage(d);
    bool hatHit = false;
    const auto part = static_cast<int32_t>(beHitPart);
    if (beHitPart == ZombiePart::Head) {
        ZombieEquipment* equipment = zombieEquipment.Get();
        if (equipment && equipment->hasHat()) {
            equipment->BeHit(d, EquipType::Hat);
            // The hat is asked again after the hit, since the hit may have broken it. The hat bar
            // is shown only while it lasts.
            if (equipment->hasHat()) {
                const Equipment& hat = *equipment->HatEquip();
                QueueHPBar(hat.totalHp > 0 ? static_cast<float>(hat.curHP) / static_cast<float>(hat.totalHp) : 0.0f,
                           ShowHPType::Hat);
            }
            // Set even when the hat breaks: the total lost nothing, so its bar is not shown for
            // this hit.
            hatHit = true;
        } else {
            kinds::LoseFloor(curHeadHP, d);
            kinds::LoseFloor(_curTotalHP, d);
        }
    } else if (beHitPart == ZombiePart::BodyUpper || beHitPart == ZombiePart::BodyBelow) {
        kinds::LoseFloor(curBodyHP, d);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (8 | 16)) {
        // Each limb covers two part bits that share one pool of hit points. Hits on either bit
        // wear down the same limb and the total.
        kinds::LoseLimb(curLArmHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (32 | 64)) {
        kinds::LoseLimb(curRArmHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (128 | 256)) {
        kinds::LoseLimb(curLLegHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (512 | 1024)) {
        kinds::LoseLimb(curRLegHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (beHitPart == ZombiePart::Shield) {
        // A shield hit costs the boss no hit points, and without a shield it has no effect.
        if (ZombieEquipment* equipment = zombieEquipment.Get(); equipment && equipment->hasShield())
            equipment->BeHit(d, EquipType::Shield);
    }

    if (isDead()) {
        const int32_t gunType = zombiebattle::CurrentGunType();
        const KSystem* system = KSystem::instance();
        const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*const_cast<KSystem*>(system), 0) : nullptr;
        // near can be true only with a gun record, and the branch below relies on that when it
        // reads the gun's force.
        const bool near = gun && system->player &&
                          engine::Vector3::Distance(system->player->transform()->position(), transform()->position()) <=
                              gun->ragdollDistance;
        // A close shot takes precedence over the ordinary push. In slow motion both forces are a
        // hundredth, as with 3000 and 30 below.
        if (HasRagdollBit(myRagdollState, RagdollState::DeadByShortGun) && gunType == 2 && near) {
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(dir.normalized() * (gun->ragdollForce / (beingSlow ? 100.0f : 1.0f)),
                                         pointHit);
        } else if (HasRagdollBit(myRagdollState, RagdollState::DeadNormally)) {
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(dir.normalized() * (beingSlow ? 30.0f : 3000.0f), pointHit);
        }
        // Skipped for hits on a boss that is already dead, so the empty bar is not queued again.
        if (!hatHit && !isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        Dead(beHitPart, AnimSkill::None, AnimStrength::Normal);
    } else {
        if (!hatHit)
            QueueHPBar(totalHP > 0 ? static_cast<float>(_curTotalHP) / static_cast<float>(totalHP) : 0.0f,
                       ShowHPType::Total);
        // Burning goes before freezing, so one hit never starts both.
        if (byFlameThrower)
            kinds::SetBurning(*this, d);
        else if (freezeBySkin)
            kinds::StartSkinFreeze(*this);
    }
    saveOldHPBulletHit = _curTotalHP;
}

void ZombieBoss1::BeHitSkill(ZombiePart /*part*/, AnimSkill skill, int32_t damage, engine::Vector3 pointHit,
                             engine::Vector3 dir, Skill_Type _Skill_Type, bool isRagdoll, ShockWave* /*shockWave*/,
                             Flame* flame, Arrow* /*arrow*/, bool freezeBySkin)
{
    // This skill ignores the damage passed in and takes a fifth of the total, so 5000 gives 1000.
    // The 64-bit product keeps totals above about 107 million from overflowing. The armour can
    // still absorb part of it.
    if (static_cast<int32_t>(_Skill_Type) == kSkillFire)
        damage = static_cast<int32_t>(static_cast<int64_t>(totalHP) * 20 / 100);
    if (currentBossState == eBossState::HaveArmor)
        damage -= ReduceDamage(damage);
    // A hat shields only the head's pool here, and the body, limbs and total still lose the full
    // damage.
    ZombieEquipment* equipment = zombieEquipment.Get();
    if (equipment && equipment->hasHat())
        equipment->BeHit(damage, EquipType::Hat);
    else
        kinds::LoseFloor(curHeadHP, damage);
    kinds::LoseFloor(curBodyHP, damage);
    kinds::LoseLimb(curLArmHP, damage, numOfDeadPart);
    kinds::LoseLimb(curRArmHP, damage, numOfDeadPart);
    kinds::LoseLimb(curLLegHP, damage, numOfDeadPart);
    kinds::LoseLimb(curRLegHP, damage, numOfDeadPart);
    kinds::LoseFloor(_curTotalHP, damage);
    if (isDead()) {
        if (isRagdoll && HasRagdollBit(myRagdollState, RagdollState::DeadBySkill)) {
            myRagdollEff.Renew();
            myRagdollEff->SetMixEffect(dir.normalized() * (beingSlow ? 15.0f : 1500.0f), pointHit, 8000.0f, pointHit,
                                       100.0f);
        }
        // Passes the skill type on to the death and returns, so neither ice nor fire is started on
        // a dead boss.
        ZombieBase::Dead(ZombiePart::None, skill, AnimStrength::Normal, _Skill_Type);
        return;
    }
    if (freezeBySkin)
        kinds::StartSkinFreeze(*this);
    if (flame)
        kinds::SetBurning(*this, damage);
}

// Ends a throw: the locks are released, the stone leaves the hand towards the target, and the turn
// passes to the next stone. The turn passes even when the stone or its component is missing.
void ZombieBoss1::ThrowDone()
{
    if (ZombieStateManager* m = stateManager())
        m->UnLockAll();
    if (indexStone >= 0 && indexStone < static_cast<int32_t>(stones.size())) {
        engine::GameObject* stone = stones[static_cast<size_t>(indexStone)].Get();
        if (OBThrowByZombie* thrown = stone ? stone->GetComponent<OBThrowByZombie>() : nullptr) {
            if (engine::Animation* clip = stone->GetComponent<engine::Animation>())
                clip->Stop();
            engine::Vector3 target;
            float radius = 0.0f;
            TargetPoint(target, radius);
            // Aims one unit above the target point.
            target.y += 1.0f;
            // Detached with its world pose kept, so the flight begins at the hand and no longer
            // follows it.
            stone->transform()->SetParent(nullptr, true);
            thrown->damage = damage;
            thrown->ZombieThrow(stone->transform()->position(), target);
        }
    }
    // The stone in the hand has left it: the next throw readies the next stone.
    hasStone = false;
    // With two stones the index goes 0, 1, 0, so one can still be in flight while the other is
    // readied.
    ++indexStone;
    if (indexStone >= static_cast<int32_t>(stones.size()))
        indexStone = 0;
}

// The flight speed is set on every stone, while clip speeds change only on the current one.
void ZombieBoss1::StoneSpeed(float speed)
{
    if (indexStone < 0 || indexStone >= static_cast<int32_t>(stones.size()))
        return;
    for (const engine::Ref<engine::GameObject>& ref : stones) {
        if (OBThrowByZombie* thrown = ref ? ref->GetComponent<OBThrowByZombie>() : nullptr)
            thrown->SlowMotion(speed);
    }
    if (engine::GameObject* current = stones[static_cast<size_t>(indexStone)].Get()) {
        if (engine::Animation* clip = current->GetComponent<engine::Animation>()) {
            for (engine::AnimationState* state : clip->states())
                state->speed = speed;
        }
    }
}

void ZombieBoss1::SetSlowMotion(float speed)
{
    ZombieWalkingBase::SetSlowMotion(speed);
    // The push is scaled in place: two calls at 0.5 leave a quarter of it. The next armour break
    // sets a fresh direction.
    drewBack = drewBack * speed;
    StoneSpeed(speed);
}

void ZombieBoss1::ResumeSlowMotion()
{
    // A frozen boss keeps its frozen animation speed when slow motion ends.
    if (!beingFrozen)
        SetAnimationSpeed(1.0f);
    beingSlow = false;
    StoneSpeed(1.0f);
}

// Freezing is built as slow motion at a hundredth of the speed, so the stones and the push slow
// down with the boss.
void ZombieBoss1::FreezeZombie()
{
    if (!beingSlow)
        SetAnimationSpeed(0.01f);
    beingFrozen = true;
    SetSlowMotion(0.01f);
}

void ZombieBoss1::UnfreezeZombie()
{
    // Called while beingFrozen is still set, so it leaves the animation speed alone. That speed is
    // restored below, after both flags are cleared.
    ResumeSlowMotion();
    beingFrozen = false;
    if (!beingSlow)
        SetAnimationSpeed(1.0f);
}

void ZombieBoss1::OnContactEnter(engine::Collider& other)
{
    ZombieWalkingBase::OnContactEnter(other);
    OnCollide(other);
}

void ZombieBoss1::OnContactExit(engine::Collider& other)
{
    ZombieWalkingBase::OnContactExit(other);
    OnCollideExit(other);
}

void ZombieBoss1::OnCollide(engine::Collider& other)
{
    engine::GameObject* go = other.gameObject();
    if (go->layer() == engine::LayerMask::NameToLayer("Fence")) {
        // The flag goes to the registered boss and not to this object. It stops the knockback in
        // the stagger state.
        const KSystem* system = KSystem::instance();
        if (auto* boss = system ? dynamic_cast<ZombieBoss1*>(system->boss.Get()) : nullptr)
            boss->enterCollider = true;
    } else if (go->layer() == engine::LayerMask::NameToLayer("Consumable")) {
        // A grenade that touches the boss is set off by the contact.
        if (GrenadesController* grenade = go->GetComponent<GrenadesController>())
            grenade->BumBum();
    }
}

void ZombieBoss1::OnCollideExit(engine::Collider& other)
{
    if (other.gameObject()->layer() != engine::LayerMask::NameToLayer("Fence"))
        return;
    // Leaving the fence lets the knockback move the registered boss again.
    const KSystem* system = KSystem::instance();
    if (auto* boss = system ? dynamic_cast<ZombieBoss1*>(system->boss.Get()) : nullptr)
        boss->enterCollider = false;
}

void ZombieBoss1::CreateGift()
{
    // The 4 s delay falls before the 8 s removal below, so the gifts drop while the boss is still
    // there.
    Invoke("CreateGift", 4.0f, [this] { DropGifts(true); });
}

void ZombieBoss1::DestroyedObject()
{
    Invoke("DestroyedObject", 8.0f, [this] { Despawn(false); });
}

// Only the delay of the final fire is registered. The other values are set at run time.
SP_REGISTER_COMPONENT(ZombieBoss1, "ZombieBoss1", engine::Field("TimeBoom", &ZombieBoss1::TimeBoom));
