/*
 * Drives the Troll boss along a route: it walks out, howls at 0.4 of the way, runs to the end and
 * attacks from there, and after a failed charge it retreats, howls again and starts over on the
 * other route. FrameUpdate chooses the frame's work from the manager's currentState and sends
 * requests back through the manager, whose locks can refuse them. Animation changes come in
 * through OnStateChanged, which records the state and releases locks. Hits go against the armour
 * before the hit points, and UpdateBossState turns lost armour into a hit reaction. Initialisation
 * has to finish and StartAction succeed before the route is walked.
 */
#include "game/enemies/kinds/ZombieTroll.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/EffectID.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigGiftReward.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/events/LazyEventController.h"
#include "game/player/PlayerController.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Guns.h"
#include "game/tutorial/KTutorialManager.h"

namespace {

constexpr int32_t kSkillFire = 1;
constexpr int32_t kTrollHowl = 211;
constexpr int32_t kTrollAttackFinish = 213;
constexpr int32_t kTrollPowAttackFinish = 214;
constexpr int32_t kTrollBehit = 215;
constexpr int32_t kTrollStep = 219;
constexpr int32_t PosCamAnim_TrollHowl = 11;

// The endings IsLayerState accepts after a layer prefix. A state with another ending is not
// recognised by OnStateChanged, so it is neither recorded nor able to release the hit lock.
constexpr std::array<std::string_view, 14> kHitWords = {
    "Head",         "BodyUpper",    "BodyBelow",     "LeftArmUpper",  "LeftArmBelow", "RightArmUpper", "RightArmBelow",
    "LeftLegUpper", "LeftLegBelow", "RightLegUpper", "RightLegBelow", "Fire",         "Ice",           "Lightning"};

// The looping charge sound starts (true) or stops (false); taken from the sound pool on first use
// and kept.
void ChargeSound(bool play)
{
    // One source shared by all callers, so a stop from one Troll silences the sound for another as
    // well.
    static engine::Ref<engine::AudioSource> charge;
    if (!play) {
        if (engine::AudioSource* source = charge.Get())
            source->Stop();
        return;
    }
    if (!charge) {
        SoundManager* sounds = SoundManager::IsInstanceValid() ? SoundManager::instance() : nullptr;
        if (!sounds)
            return;
        // The first start comes from PlayAudio2DHaveControl itself, which is why this path returns
        // without calling Play; only later starts reach the Play below.
        charge = engine::Ref<engine::AudioSource>(sounds->PlayAudio2DHaveControl(
            KUtil::GetPathEffByID(static_cast<int32_t>(EffectID::TrollIncrease)), true));
        if (engine::AudioSource* source = charge.Get())
            source->loop = true;
        return;
    }
    if (engine::AudioSource* source = charge.Get()) {
        source->loop = true;
        // A second start while the sound is running leaves it alone instead of beginning it again.
        if (!source->isPlaying())
            source->Play();
    }
}

// Tells whether name is the layer prefix followed by one of the hit words. With the layer
// "Troll.Behit.", the name "Troll.Behit.Head" leaves "Head" and matches, while the bare prefix
// leaves no word and fails on the size test.
bool IsLayerState(std::string_view name, std::string_view layer)
{
    if (name.size() <= layer.size() || name.substr(0, layer.size()) != layer)
        return false;
    const std::string_view word = name.substr(layer.size());
    return std::find(kHitWords.begin(), kHitWords.end(), word) != kHitWords.end();
}

bool HasBit(RagdollState state, RagdollState bit)
{
    return (static_cast<int32_t>(state) & static_cast<int32_t>(bit)) != 0;
}

} // namespace

// --- The manager

void ZombieTrollStateManager::InitCurrentLayer()
{
    currentStateManager = StateManagerID::Troll;
    PublishCurrentLayer(false);
}

// Feeds the animator's "Speed" parameter at ten times the movement speed: 0.3 becomes 3. The
// Troll's actual travel is computed in RouteStep and does not depend on this value.
void ZombieTrollStateManager::SetMoveSpeed(float speed)
{
    if (animManager)
        animManager->SetFloat("Speed", speed * 10.0f);
}

// The common path for the Troll's own states. A request made while a lock is held is dropped, not
// queued, so the caller has to ask again on a later frame if it still wants the state.
void ZombieTrollStateManager::Request(ZombieState state)
{
    if (IsLock())
        return;
    nextState = state;
    UpdateState();
}

void ZombieTrollStateManager::Howl()
{
    Request(ZombieState::Howl);
}

void ZombieTrollStateManager::WaitingToAttack()
{
    Request(ZombieState::WaitingToAttack);
}

// Skips the lock check that Request makes. FrameUpdate sets its howlBack flag before calling this
// and does not ask again on the same way back, so a refused request would lose the howl.
void ZombieTrollStateManager::HowlBack()
{
    nextState = ZombieState::HowlBack;
    UpdateState();
}

void ZombieTrollStateManager::Run()
{
    Request(ZombieState::Run);
}

void ZombieTrollStateManager::Increase()
{
    Request(ZombieState::Increase);
}

void ZombieTrollStateManager::PowHit()
{
    Request(ZombieState::PowHit);
}

void ZombieTrollStateManager::MoveBack()
{
    Request(ZombieState::MoveBack);
}

// Starts the next lap by asking for Move; the Troll's own ResetRoute has to run first so that the
// new route and full armour are in place.
void ZombieTrollStateManager::ResetRoute()
{
    Request(ZombieState::Move);
}

void ZombieTrollStateManager::PowFail()
{
    Request(ZombieState::PowFail);
}

void ZombieTrollStateManager::Idle()
{
    RequestPlain(ZombieState::Idle);
}

void ZombieTrollStateManager::Move()
{
    RequestPlain(ZombieState::Move);
}

void ZombieTrollStateManager::Attack(AnimAttackType atType)
{
    if (IsLock())
        return;
    nextState = ZombieState::Attack;
    attackType = atType;
    // The lock value is replaced as a whole, not merged; the check above has already turned the
    // call away if a lock was held.
    curLock = static_cast<int32_t>(AnimLock::Attacking);
    UpdateState();
}

// A hit may break off an attack but not another hit reaction, a death, or a change of state or
// visibility. A call without a body part is accepted as long as it names a skill, which is how
// UpdateBossState asks for the reaction to lost armour.
void ZombieTrollStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/)
{
    if (!IsZombiePart(part) && skill == AnimSkill::None)
        return;
    if (IsLock(AnimLock::BeHitting) || IsLock(AnimLock::BeingDead) || IsLock(AnimLock::ChangingState) ||
        IsLock(AnimLock::Disappear) || IsLock(AnimLock::Appear))
        return;
    nextState = ZombieState::BeHit;
    actionPart = part;
    actionSkill = skill;
    // The attack lock is swapped for the hit lock before UpdateState, so plain requests stay
    // blocked until OnStateChanged sees Idle or Increase.
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::BeHitting);
    UpdateState();
}

// Death overrides hits and attacks. The first branch keeps the part and skill that killed; the
// second covers calls the first turns down while the Troll is changing state, appearing or
// disappearing, and uses SpecState with no part. A repeated call while BeingDead is held, with
// none of those three locks, changes nothing.
void ZombieTrollStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    if ((IsZombiePart(part) || skill != AnimSkill::None) && !IsLock(AnimLock::BeingDead) &&
        !IsLock(AnimLock::Disappear) && !IsLock(AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionPart = part;
        actionSkill = skill;
        actionStrength = strength;
        UnLock(AnimLock::BeHitting);
        UnLock(AnimLock::Attacking);
    } else if (IsLock(AnimLock::ChangingState) || IsLock(AnimLock::Disappear) || IsLock(AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionSkill = AnimSkill::SpecState;
        actionStrength = strength;
        actionPart = ZombiePart::None;
        UnLock(AnimLock::ChangingState);
        UnLock(AnimLock::Disappear);
        UnLock(AnimLock::Appear);
    } else {
        return;
    }
    // Both branches end with this lock, which makes Request refuse later states so that they can't
    // replace the death.
    SetLock(AnimLock::BeingDead);
    UpdateState();
}

// Matches the animator's state names and keeps the manager's record in step with what is really
// playing. Locks taken by Attack and BeHit depend on these names, so renaming an animator state
// without changing it here would leave a lock held.
void ZombieTrollStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const std::string_view name = current.stateName;
    const std::string_view prev = previous.stateName;
    auto clearAction = [this] {
        actionPart = ZombiePart::None;
        Publish("ActionPart", 0);
        Publish("ActionSkill", 0);
    };
    if (name == "Troll.Idle") {
        RecordState(ZombieState::Idle);
        // The wait for a normal attack begins on the return to Idle, while PowHit starts its wait
        // on entry.
        if (prev == "Troll.Attack")
            WaitForAttackDone();
        else if (IsLayerState(prev, "Troll.Behit."))
            UnLock(AnimLock::BeHitting);
    } else if (name == "Troll.Howl") {
        RecordState(ZombieState::Howl);
    } else if (name == "Troll.HowlBack") {
        RecordState(ZombieState::HowlBack);
    } else if (name == "Troll.WaitingToAttack") {
        RecordState(ZombieState::WaitingToAttack);
    } else if (name == "Troll.Run") {
        RecordState(ZombieState::Run);
    } else if (name == "Troll.Increase") {
        RecordState(ZombieState::Increase);
        // A hit reaction can lead straight into the charge without passing through Idle, so the
        // hit lock is released here too; otherwise the PowHit and PowFail requests from Charge
        // would be refused.
        UnLock(AnimLock::BeHitting);
    } else if (name == "Troll.PowFail") {
        RecordState(ZombieState::PowFail);
    } else if (name == "Troll.PowHit") {
        RecordState(ZombieState::PowHit);
        WaitForAttackDone();
    } else if (name == "Troll.MoveBack") {
        RecordState(ZombieState::MoveBack);
    } else if (name == "Troll.Move") {
        RecordState(ZombieState::Move);
    } else if (name == "Troll.Attack") {
        RecordState(ZombieState::Attack);
        // The attack has started, so its trigger value is cleared to keep the animator from taking
        // the same transition again.
        Publish("AttackType", 0);
    } else if (IsLayerState(name, "Troll.Behit.")) {
        RecordState(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // While a death is pending, the part and the published values belong to it, so a hit state
        // entered in between must not wipe them.
        if (!IsLock(AnimLock::BeingDead))
            clearAction();
    } else if (IsLayerState(name, "Troll.Dead.")) {
        RecordState(ZombieState::Dead);
        actionSkill = AnimSkill::None;
        clearAction();
        if (zombie && zombie->zombieEquipment) {
            zombie->zombieEquipment->Remove(EquipType::Hat);
            zombie->zombieEquipment->Remove(EquipType::Shield);
        }
    }
}

// --- Routes and steps

TrollRouteManager* TrollRouteManager::instance()
{
    // Searches the world on each call and keeps nothing; callers must accept null when there is no
    // world or no route manager in it.
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<TrollRouteManager>() : nullptr;
}

// Rebuilds the list from the child routes. Their order here gives the numbers used by GetRoute,
// and segments are calculated before a route is handed out.
void TrollRouteManager::Init()
{
    routes.clear();
    for (KRoute* r : gameObject()->GetComponentsInChildren<KRoute>(false)) {
        r->CalculateSegments();
        routes.push_back(r);
    }
}

KRoute* TrollRouteManager::GetRoute(int32_t number) const
{
    if (routes.empty())
        return nullptr;
    // An unknown number falls back to the first route. With a single route, number 1 gives route
    // 0, so the Troll's switching between 0 and 1 still works.
    if (number < 0 || number >= static_cast<int32_t>(routes.size()))
        number = 0;
    return routes[static_cast<size_t>(number)].Get();
}

void TrollRunStepEffect::OnFirstFrame()
{
    parColor = 0xFFFFFFFFu;
}

// Adds the two footstep events to the "Run" clip. The clip is shared and const, so a copy gets the
// events and takes its place under the same name. The event names must match the methods below.
// Each call copies the clip as it then stands, so a second call would add a second pair of events.
void TrollRunStepEffect::setEventNow()
{
    engine::Animation* clips = GetComponent<engine::Animation>();
    std::shared_ptr<const engine::AnimationClip> run = clips ? clips->GetClip("Run") : nullptr;
    if (!run)
        return;
    auto withSteps = std::make_shared<engine::AnimationClip>(*run);
    withSteps->AddEvent({0.5f, "EmitLeftFoot", 0, 0.0f, {}});
    withSteps->AddEvent({0.2f, "EmitRightFoot", 0, 0.0f, {}});
    clips->RemoveClip("Run");
    clips->AddClip(withSteps, "Run");
}

void TrollRunStepEffect::EmitLeftFoot()
{
    kinds::PlaySound(kTrollStep, 0.0f);
}

void TrollRunStepEffect::EmitRightFoot()
{
    EmitLeftFoot();
}

// --- The Troll

void ZombieTroll::PlaySound(int32_t id, float delay)
{
    kinds::PlaySound(id, delay);
}

void ZombieTroll::CacheStateManager()
{
    SetStateManager<ZombieTrollStateManager>();
}

// Remembers the requested number even if GetRoute falls back to another route or there is none.
// With a null route, RouteStep does nothing and StartAction leaves the position as the base set
// it.
void ZombieTroll::SetRoute(int32_t number)
{
    currentRoute = number;
    TrollRouteManager* routes = TrollRouteManager::instance();
    route = routes ? routes->GetRoute(number) : nullptr;
}

// Performs one step per call, and FrameUpdate calls it once a frame until IsInitialized holds.
// States other than the three here go to the base.
void ZombieTroll::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        targetReached = false;
        routeFactor = 0.0f;
        numOfDeadPart = 0;
        myRagdollState = RagdollState::All;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        SetStateManager<ZombieTrollStateManager>();
        currentArmor = static_cast<float>(armor);
        currentBossState = eBossState::HaveArmor;
        reducedamage = 0.0f;
        if (KSystem* system = KSystem::instance())
            system->boss = this;
        if (!animDead)
            animDead = GetComponent<SC_EF_LoadEF_01>();
        // When no start is waiting, the Troll is parked as pending and FrameUpdate returns early
        // for it until something changes livingState.
        if (!willStartAction)
            livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
        initZombieState = InitState::INIT_STEP_SUB_3;
        playedAnimDead = false;
        beBoom = false;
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
    howlBack = false;
    // Done after each step, so a route is already chosen when StartAction places the Troll at its
    // beginning.
    SetRoute(0);
}

bool ZombieTroll::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieBase::StartAction(appType, pos, zombieRotate))
        return false;
    if (KRoute* r = route.Get())
        transform()->position(r->GetPositionOnRoute(0.0f));
    Move();
    SetMoveSpeed(originalSpeed);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    return true;
}

// While walking out, howling or running in, the Troll takes no damage: BeHit and BeHitSkill both
// return at once. It becomes vulnerable when it waits at the end of the route, and stays so on the
// way back.
bool ZombieTroll::IsProtected() const
{
    const ZombieStateManager* m = stateManager();
    if (!m)
        return false;
    return m->currentState == ZombieState::Move || m->currentState == ZombieState::Howl ||
           m->currentState == ZombieState::Run;
}

// Returns how much of the hit the armour absorbs; the caller subtracts that from the damage. With
// armour at 50.6 and a hit of 80, it returns 50 and 30 goes through. The armour itself does not
// change here: the full 80 is queued in reducedamage, which UpdateBossState drains over the next
// frames.
int32_t ZombieTroll::ReduceDamage(int32_t damage)
{
    reducedamage += static_cast<float>(damage);
    if (currentArmor >= static_cast<float>(damage))
        return damage;
    return static_cast<int32_t>(currentArmor);
}

// A fraction from 0 to 1 despite the name: 250 of 1000 gives 0.25. Zero armour gives 0 instead of
// a division by zero.
float ZombieTroll::GetCurrentArmorByPercent() const
{
    return armor != 0 ? currentArmor / static_cast<float>(armor) : 0.0f;
}

void ZombieTroll::UpdateBossState(float deltaTime)
{
    // The countdown begins when the Dead case of FrameUpdate sets beBoom. When it ends, the blast
    // is placed at ground height and the battle is won.
    if (beBoom) {
        currentTimeBoom += deltaTime;
        if (currentTimeBoom >= TimeBoom) {
            engine::Vector3 at = transform()->position();
            at.y = 0.0f;
            if (PlayerController* player = Player())
                player->UseFireSpecial(at);
            currentTimeBoom = 0.0f;
            beBoom = false;
            if (KSystem* system = KSystem::instance())
                system->IsWin(true);
            // The boss kill is counted once, when the Troll leaves the battle (ZombieBase.Despawn).
        }
    }
    switch (currentBossState) {
    case eBossState::HaveArmor:
        if (reducedamage > 0.0f) {
            // The drain follows the frame's own time, so it is the same at every frame rate.
            const float d = deltaTime * (reducedamage + static_cast<float>(armor / 2));
            // The drain speeds up with the damage waiting, on top of half the full armour per
            // second. With armour 1000, 200 waiting and a frame of 0.02 s, it is 0.02 * (200 +
            // 500) = 14, leaving 986 armour and 186 waiting.
            currentArmor -= d;
            reducedamage -= d;
        }
        // Also catches a Troll configured without armour, which moves on at its first update.
        if (currentArmor <= 0.0f) {
            reducedamage = 0.0f;
            currentArmor = 0.0f;
            currentBossState = eBossState::NoneArmor;
        }
        break;
    // Lasts a single update: the reaction is requested once and the state moves to None, after
    // which hits go to the hit points in full until ResetRoute restores the armour.
    case eBossState::NoneArmor:
        if (ZombieStateManager* m = stateManager())
            m->BeHit(ZombiePart::None, AnimSkill::Fire, false);
        PlaySound(kTrollBehit, 0.0f);
        currentBossState = eBossState::None;
        break;
    default:
        break;
    }
}

// Moves along the route by a share of its length; a negative factor goes back. With speed 2,
// factor 3, length 20 and a frame of 0.1 s, routeFactor grows by 0.1 * 2 * 3 / 20 = 0.03. The
// orientation depends on the place alone, so the Troll does not turn round when it retreats.
void ZombieTroll::RouteStep(float factor, float deltaTime)
{
    KRoute* r = route.Get();
    if (!r)
        return;
    const float length = r->GetLength();
    // A route without length leaves routeFactor as it is, because dividing by zero would spoil the
    // position.
    if (length > 0.0f)
        routeFactor += deltaTime * moveSpeed * factor / length;
    // The clamp makes the ends exact, which the tests for 1 and 0 in FrameUpdate rely on.
    routeFactor = std::clamp(routeFactor, 0.0f, 1.0f);
    transform()->position(r->GetPositionOnRoute(routeFactor));
    transform()->rotation(r->GetOrientationOnRoute(routeFactor));
}

// Accompanies the howl on both the way out and the way back, so servants are called on each. The
// sound starts half a second after the camera and effect.
void ZombieTroll::HowlActions()
{
    kinds::PlayCamAnim(PosCamAnim_TrollHowl);
    const engine::Vector3 at = positionBossTrollAttack ? positionBossTrollAttack->position() : transform()->position();
    if (ControlEffectObject* effects = ControlEffectObject::instance())
        effects->TrollHowl(at);
    if (Gameplay* battle = Gameplay::Find())
        battle->TrollCallServant();
    PlaySound(kTrollHowl, 0.5f);
}

// Does nothing unless this Troll started the sound, so the Dead case can call it every frame.
void ZombieTroll::StopChargeSound()
{
    if (trollIncrease)
        ChargeSound(false);
    trollIncrease = false;
}

// Runs each frame of the charge, which has two outcomes: four seconds pass and the blow lands, or
// enough right arm damage builds up in damageAimTake and it fails.
void ZombieTroll::Charge(float deltaTime)
{
    ZombieStateManager* m = stateManager();
    const KSystem* system = KSystem::instance();
    const bool music = system && system->userData.isEnableSoundBG;
    // playSoundIncrease stays true after the sound stops, so the sound starts at most once per
    // lap; ResetRoute allows it again.
    if (!trollIncrease && music && !playSoundIncrease) {
        ChargeSound(true);
        trollIncrease = true;
        playSoundIncrease = true;
    }
    timeIncrease += deltaTime;
    if (timeIncrease >= 4.0f) {
        // The lowest float does not noticeably grow when frame times are added, so PowHit is not
        // requested again until the BeHit case sets the timer back to 0.
        timeIncrease = std::numeric_limits<float>::lowest();
        if (m)
            m->PowHit();
        StopChargeSound();
    }
    if (damageAimTake >= rightAimBoss) {
        PlaySound(kTrollBehit, 0.0f);
        if (m)
            m->PowFail();
        StopChargeSound();
    }
}

// Called each frame in Idle once targetReached is set, so an attack refused here because of a lock
// is simply tried again on the next frame.
void ZombieTroll::OnPlayerReached()
{
    ZombieStateManager* m = stateManager();
    if (!m || m->IsLock() || !IsSafeToChangeState())
        return;
    Attack(kinds::PlayerObject(), ZombieModel::None);
}

void ZombieTroll::AttackDone()
{
    if (ZombieStateManager* m = stateManager())
        m->attackType = AnimAttackType::RightHandUp;
    ZombieBase::AttackDone();
    const engine::Vector3 at = positionBossTrollAttack ? positionBossTrollAttack->position() : transform()->position();
    if (ControlEffectObject* effects = ControlEffectObject::instance())
        effects->BossTrollAttack(at);
    PlaySound(kTrollAttackFinish, 0.0f);
}

// The charged blow costs the player twice the normal damage. Without a player object the method
// ends after the base's part, with no effect or sound.
void ZombieTroll::PowHitDone()
{
    ZombieBase::PowHitDone();
    if (!kinds::PlayerObject())
        return;
    if (ZombieStateManager* m = stateManager())
        m->attackType = AnimAttackType::RightHandDown;
    zombiebattle::HitPlayer(2 * damage, ZombieModel::None, *this);
    const engine::Vector3 at = positionBossTrollAttack ? positionBossTrollAttack->position() : transform()->position();
    if (ControlEffectObject* effects = ControlEffectObject::instance())
        effects->BossTrollPowAttack(at);
    PlaySound(kTrollPowAttackFinish, 0.0f);
}

// Prepares the next lap: full armour, and the other route, as (0 + 1) % 2 gives 1 and (1 + 1) % 2
// gives 0. routeFactor needs no reset because the caller waits until it has come back to 0.
void ZombieTroll::ResetRoute()
{
    targetReached = false;
    howlBack = false;
    currentBossState = eBossState::HaveArmor;
    currentArmor = static_cast<float>(armor);
    SetRoute((currentRoute + 1) % 2);
    playSoundIncrease = false;
    playEffectIncrease = false;
}

void ZombieTroll::DestroyedObject()
{
    Invoke("DestroyedObject", 8.0f, [this] { Despawn(false); });
}

// A call while the effect is playing changes nothing, so it is not restarted. The end effect is
// stopped here and played by StopEffectIncrease, which keeps the two from overlapping.
void ZombieTroll::PlayEffectIncrease()
{
    engine::ParticleSystem* fx = effectIncrease.Get();
    if (fx && fx->isPlaying())
        return;
    playEffectIncrease = true;
    if (fx)
        fx->Play();
    if (engine::ParticleSystem* end = effectIncreaseEnd.Get())
        end->Stop();
}

void ZombieTroll::StopEffectIncrease()
{
    engine::ParticleSystem* fx = effectIncrease.Get();
    if (!fx || !fx->isPlaying())
        return;
    fx->Stop();
    if (engine::ParticleSystem* end = effectIncreaseEnd.Get())
        end->Play();
}

// Takes the armour's share off first, then charges the rest to the part that was hit and, unless a
// hat or shield took it, to the total. A forced kill of 30 counts as 300; with 100 armour left,
// 200 goes through.
void ZombieTroll::BeHit(int32_t damage, ZombiePart beHitPart, engine::Vector3 pointHit, engine::Vector3 dir,
                        bool /*isCrit*/, bool isForcedDead, bool byFlameThrower, bool freezeBySkin)
{
    if (IsProtected())
        return;
    int32_t d = isForcedDead ? damage * 10 : damage;
    if (currentBossState == eBossState::HaveArmor)
        d -= ReduceDamage(d);
    bool hatEntry = false;
    const auto part = static_cast<int32_t>(beHitPart);
    ZombieEquipment* equipment = zombieEquipment.Get();
    // A hat takes the hit in place of both the head and the total. hatEntry stays true even if
    // this hit destroys the hat, so the total bar is not queued for a hit that didn't lower it.
    if (beHitPart == ZombiePart::Head && equipment && equipment->hasHat()) {
        equipment->BeHit(d, EquipType::Hat);
        if (equipment->hasHat()) {
            const Equipment& hat = *equipment->HatEquip();
            QueueHPBar(hat.totalHp > 0 ? static_cast<float>(hat.curHP) / static_cast<float>(hat.totalHp) : 0.0f,
                       ShowHPType::Hat);
        }
        hatEntry = true;
    } else if (beHitPart == ZombiePart::Head) {
        kinds::LoseFloor(curHeadHP, d);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (2 | 4)) {
        kinds::LoseFloor(curBodyHP, d);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (8 | 16)) {
        kinds::LoseLimb(curLArmHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (32 | 64)) {
        kinds::LoseLimb(curRArmHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
        // Right arm damage also counts towards breaking the charge. It builds up in other states
        // too, but the BeHit case of FrameUpdate clears it.
        damageAimTake += static_cast<float>(d);
    } else if (part & (128 | 256)) {
        kinds::LoseLimb(curLLegHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (part & (512 | 1024)) {
        kinds::LoseLimb(curRLegHP, d, numOfDeadPart);
        kinds::LoseFloor(_curTotalHP, d);
    } else if (beHitPart == ZombiePart::Shield) {
        if (equipment && equipment->hasShield())
            equipment->BeHit(d, EquipType::Shield);
    }
    if (isDead()) {
        KSystem* system = KSystem::instance();
        const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr;
        const int32_t gunType = zombiebattle::CurrentGunType();
        // True only when gun is set, so the ragdollForce read below can't go through a null
        // pointer.
        const bool near = gun && system->player &&
                          engine::Vector3::Distance(system->player->transform()->position(), transform()->position()) <=
                              gun->ragdollDistance;
        if (HasBit(myRagdollState, RagdollState::DeadByShortGun) && gunType == 2 && near) {
            myRagdollEff.Renew();
            // A slowed body gets a hundredth of the push, the same ratio as 30 to 3000 and 15 to
            // 1500 in the other ragdoll cases.
            myRagdollEff->SetForceEffect(dir.normalized() * (gun->ragdollForce / (beingSlow ? 100.0f : 1.0f)),
                                         pointHit);
        } else if (HasBit(myRagdollState, RagdollState::DeadNormally)) {
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(dir.normalized() * (beingSlow ? 30.0f : 3000.0f), pointHit);
        }
        if (!hatEntry && !isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        ZombieBase::Dead(beHitPart, AnimSkill::None, AnimStrength::Normal);
    } else {
        if (!hatEntry)
            QueueHPBar(totalHP > 0 ? static_cast<float>(_curTotalHP) / static_cast<float>(totalHP) : 0.0f,
                       ShowHPType::Total);
        if (byFlameThrower)
            kinds::SetBurning(*this, d);
        else if (freezeBySkin)
            kinds::StartSkinFreeze(*this);
    }
    saveOldHPBulletHit = _curTotalHP;
}

// A skill hits the whole body: the same damage is taken from each part, but only once from the
// total. A hat takes the head's share, yet the total still falls, unlike with a bullet.
void ZombieTroll::BeHitSkill(ZombiePart /*part*/, AnimSkill skill, int32_t damage, engine::Vector3 pointHit,
                             engine::Vector3 dir, Skill_Type _Skill_Type, bool isRagdoll, ShockWave* /*shockWave*/,
                             Flame* flame, Arrow* /*arrow*/, bool freezeBySkin)
{
    if (IsProtected())
        return;
    int32_t d = damage;
    // Fire ignores the damage passed in and takes a fifth of the full hit points, before armour.
    // The product is formed in 64 bits because a total of 200,000,000 times 20 would overflow 32
    // bits.
    if (static_cast<int32_t>(_Skill_Type) == kSkillFire)
        d = static_cast<int32_t>(static_cast<int64_t>(totalHP) * 20 / 100);
    if (currentBossState == eBossState::HaveArmor)
        d -= ReduceDamage(d);
    ZombieEquipment* equipment = zombieEquipment.Get();
    if (equipment && equipment->hasHat())
        equipment->BeHit(d, EquipType::Hat);
    else
        kinds::LoseFloor(curHeadHP, d);
    kinds::LoseFloor(curBodyHP, d);
    kinds::LoseLimb(curLArmHP, d, numOfDeadPart);
    kinds::LoseLimb(curRArmHP, d, numOfDeadPart);
    kinds::LoseLimb(curLLegHP, d, numOfDeadPart);
    kinds::LoseLimb(curRLegHP, d, numOfDeadPart);
    kinds::LoseFloor(_curTotalHP, d);
    if (isDead()) {
        if (isRagdoll && HasBit(myRagdollState, RagdollState::DeadBySkill)) {
            myRagdollEff.Renew();
            myRagdollEff->SetMixEffect(dir.normalized() * (beingSlow ? 15.0f : 1500.0f), pointHit, 8000.0f, pointHit,
                                       100.0f);
        }
        if (giftDropEnabled && !isDeadAlready) {
            DropGifts(false);
            DropBossClover();
        }
        // The qualified call bypasses the Troll's own Dead, which would otherwise drop the clover
        // a second time if isDeadAlready is still false.
        ZombieBase::Dead(ZombiePart::None, skill, AnimStrength::Normal, _Skill_Type);
        return;
    }
    if (freezeBySkin)
        kinds::StartSkinFreeze(*this);
    if (flame)
        kinds::SetBurning(*this, d);
}

void ZombieTroll::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    // Decided before the base call, so whatever that call does to these flags can't affect the
    // drop.
    const bool drops = giftDropEnabled && !isDeadAlready;
    ZombieBase::Dead(part, skill, strength);
    if (drops)
        DropBossClover();
}

void ZombieTroll::DropBossClover()
{
    // The valid, downloaded timed event drops tokens in battle once the first tutorial is over.
    if (!LazyEventController::isValidEventTimeAndDownloadDone() || !LazyEventController::IsEventDropTokenInBattle() ||
        KTutorialManager::isTutorialPlay)
        return;
    const int32_t tokens = EventStatics::KILL_BOSS_TOKEN;
    const engine::Vector3 pos = transform()->position();
    for (const ConfigGiftRewardRecord& row : ConfigGiftReward::GetEventRewardBossClover(tokens)) {
        engine::Vector3 at = pos;
        // Each row gets its own offset of up to 1.5 along x and z, so several gifts don't land on
        // one spot; the height stays the Troll's.
        at.x += engine::Random::Range(-1.5f, 1.5f);
        at.z += engine::Random::Range(-1.5f, 1.5f);
        zombiebattle::DropGift(row, at, true);
    }
}

// The order matters: a waiting start is tried first, then initialisation takes one step, and the
// state logic runs only once the action has started. The switch uses the state the manager has
// recorded.
void ZombieTroll::FrameUpdate()
{
    // A successful start clears the flag; if the base refuses, the flag is not cleared here and
    // the next frame can try again.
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
    const float dt = engine::Time::deltaTime();
    ZombieBase::FrameUpdate();
    UpdateBossState(dt);
    if (ZombieStateManager* m = stateManager()) {
        switch (m->currentState) {
        case ZombieState::Idle:
            if (targetReached)
                OnPlayerReached();
            else
                Move();
            break;
        case ZombieState::Move:
            if (!isAnimPause) {
                RouteStep(1.0f, dt);
                if (routeFactor >= 0.4f) {
                    m->Howl();
                    HowlActions();
                }
            }
            break;
        case ZombieState::BeHit:
            // Clearing both counters here lets a charge that follows the reaction start from
            // nothing, and brings the timer back from the lowest value Charge leaves in it.
            // Meanwhile the Troll is pushed back along the route at twice its speed.
            damageAimTake = 0.0f;
            timeIncrease = 0.0f;
            if (!isAnimPause)
                RouteStep(-2.0f, dt);
            break;
        case ZombieState::Dead:
            // Entered once per life, since UpdateInit resets the flag. It starts both the blast
            // countdown and the eight second wait before the despawn.
            if (!playedAnimDead) {
                kinds::CameraBossDead();
                if (SC_EF_LoadEF_01* effects = animDead.Get())
                    effects->batAanim = true;
                playedAnimDead = true;
                beBoom = true;
                m->nextState = ZombieState::Dead;
                SetAnimationSpeed(1.0f);
                DestroyedObject();
            }
            StopChargeSound();
            break;
        case ZombieState::Howl:
            m->Run();
            break;
        case ZombieState::Run:
            if (!isAnimPause)
                RouteStep(3.0f, dt);
            if (routeFactor >= 1.0f)
                m->WaitingToAttack();
            break;
        case ZombieState::Increase:
            Charge(dt);
            break;
        case ZombieState::MoveBack:
            if (!isAnimPause)
                RouteStep(-3.0f, dt);
            // Back at the start, the Troll waits three seconds before the next lap. Its own
            // ResetRoute goes before the manager's, so the new route is chosen before Move is
            // requested.
            if (routeFactor <= 0.0f) {
                timeResetRoute += dt;
                if (timeResetRoute >= 3.0f) {
                    ResetRoute();
                    m->ResetRoute();
                    timeResetRoute = 0.0f;
                }
            } else {
                // Comes before the HowlBack request, which then overrides nextState; the other way
                // round the howl would be replaced at once.
                m->MoveBack();
                if (routeFactor <= 0.4f && !howlBack) {
                    howlBack = true;
                    m->HowlBack();
                    HowlActions();
                }
            }
            break;
        case ZombieState::PowFail:
        case ZombieState::HowlBack:
            m->MoveBack();
            break;
        case ZombieState::WaitingToAttack:
            // Lets the Idle case attack instead of asking for Move again. It stays set until
            // ResetRoute, so further attacks follow from the same place.
            targetReached = true;
            Idle();
            break;
        default:
            break;
        }
    }
    // Runs after the switch, so requests made this frame are already in place when the animation
    // advances.
    if (AnimationManager* a = animManager())
        a->FrameUpdate(dt);
}

// Apart from TimeBoom these are references that are checked for null before use: a missing effect
// is skipped, and a missing attack position falls back to the Troll's own.
SP_REGISTER_COMPONENT(ZombieTroll, "ZombieTroll",
                      engine::Field("positionBossTrollAttack", &ZombieTroll::positionBossTrollAttack),
                      engine::Field("animDead", &ZombieTroll::animDead),
                      engine::Field("effectIncrease", &ZombieTroll::effectIncrease),
                      engine::Field("effectIncreaseEnd", &ZombieTroll::effectIncreaseEnd),
                      engine::Field("TimeBoom", &ZombieTroll::TimeBoom));
SP_REGISTER_COMPONENT(TrollRouteManager, "TrollRouteManager", engine::Field("routes", &TrollRouteManager::routes));
SP_REGISTER_COMPONENT(TrollRunStepEffect, "TrollRunStepEffect",
                      engine::Field("ParticlesRun", &TrollRunStepEffect::ParticlesRun),
                      engine::Field("RightFoot", &TrollRunStepEffect::RightFoot),
                      engine::Field("LeftFoot", &TrollRunStepEffect::LeftFoot));
