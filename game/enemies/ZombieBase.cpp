/*
 * Carries a pooled zombie from set-up through its start and attacks to its death. Init wipes the
 * previous life and loads the record, UpdateInit finishes the set-up in steps, and StartAction
 * succeeds only after the last of them. From then on FrameUpdate passes on the hits gathered since
 * the last frame, shows queued health bars and triggers a pending death. Movement and attacks are
 * handed to the state manager, which can be replaced in mid-life; replaced managers wait in
 * retired_ until the next frame. Animation messages such as AttackDone come back here to deal the
 * damage.
 */
#include "game/enemies/ZombieBase.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/body/MeshDynamicCutting.h"

#include <climits>
#include <cmath>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ImageEffects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigParam.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieCrawlStateManager.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieRagdoll.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/ZombieShieldStateManager.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/anim/ZombieKindStateManagers.h"
#include "game/events/EventZombieDress.h"
#include "game/events/LazyEventController.h"
#include "game/map/Missions.h"
#include "game/player/PlayerController.h"
#include "game/profile/EventStatics.h"
#include "game/tutorial/KTutorialManager.h"

namespace {

// Bars queued by one frame's hits before the next frames show them, one a frame: a burst beyond
// it grows the queue's room once.
constexpr size_t kHpShowRoom = 8;
// The bodies of a fallen zombie's ragdoll: its pelvis, chest, head, upper and lower arms and legs.
constexpr size_t kRagdollBodies = 11;
// The parts one frame's bullets hit before the next update reacts to them (a shotgun's pellets).
constexpr size_t kHitPartsRoom = 16;

// A record value scaled by the battle's health bias; below 1 the group cannot be used up.
int32_t ScaledHP(int32_t value, float biasHealth)
{
    // Computed in double and cut to a whole number: 150 at 1.5 gives 225. 10 at 0.05 gives 0.5,
    // cut to 0, and so INT32_MAX. The negated comparison sends a NaN the same way.
    const double scaled = std::trunc(static_cast<double>(value) * static_cast<double>(biasHealth));
    if (!(scaled >= 1.0))
        return INT32_MAX;
    return scaled >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(scaled);
}

bool IsMission(MissionType type)
{
    const KSystem* system = KSystem::instance();
    // Without a KSystem no mission type matches.
    return system && system->missiontype == type;
}

} // namespace

ZombieBase::ZombieBase()
{
    // The strings are the names the messages arrive under, so they must stay as they are when a
    // method is renamed.
    RegisterMessage<ZombieBase>("AttackDone", &ZombieBase::AttackDone);
    RegisterMessage<ZombieBase>("ThrowDone", &ZombieBase::ThrowDone);
    RegisterMessage<ZombieBase>("PowHitDone", &ZombieBase::PowHitDone);
    RegisterMessage<ZombieBase>("UnlockBeHit", &ZombieBase::UnlockBeHit);
    RegisterMessage<ZombieBase>("DeadDone", &ZombieBase::DeadDoneEvent);
    RegisterMessage<ZombieBase>("ChangeStateDone", &ZombieBase::ChangeStateDoneEvent);
}

namespace {

// The number may come inside an animation event or as a plain float; any other argument counts as
// 0.
float EventFloat(const engine::MessageArg& arg)
{
    if (const auto* event = engine::MessageValue<engine::AnimationEvent>(arg))
        return event->floatParameter;
    if (const auto* value = engine::MessageValue<float>(arg))
        return *value;
    return 0.0f;
}

} // namespace

void ZombieBase::DeadDoneEvent(const engine::MessageArg& arg)
{
    DeadDone(EventFloat(arg));
}

void ZombieBase::ChangeStateDoneEvent(const engine::MessageArg& arg)
{
    ChangeStateDone(EventFloat(arg));
}

ZombieBase::ZombieBase(const ZombieBase& other) = default;

ZombieBase::~ZombieBase() = default;

void ZombieBase::OnCreated()
{
    // A pooled copy shares nothing of its template's links: the parts register themselves on
    // their first frame, the rest is found below the copy.
    weakpoints.zombie = this;
    weakpoints.hit = {};
    headPart = {};
    bodyPart = {};
    shadow = {};
    shadowRenderer = {};
    skinnedMesh.clear();
    hitZones_.clear();
    hitZonesStale_ = true;
    // The list is made on its first use; its room is made now, with the copy (and a hat's and a
    // shield's zones).
    size_t zones = 2;
    gameObject()->ForEachComponentInChildren<ZombiePartDetectOnHit>([&zones](ZombiePartDetectOnHit*) { ++zones; },
                                                                   true);
    hitZones_.reserve(zones);
    zombieEquipment = GetComponent<ZombieEquipment>();
    zombieSbApEffControl = GetComponent<ZombieSbApEffControl>();
    // The room a first hit and a first death would make is made with the copy: the health bars'
    // queue and the push given to the ragdoll (made and let go, so it waits as the spare).
    listHpShow.reserve(kHpShowRoom);
    _beHitPart.reserve(kHitPartsRoom);
    myRagdollEff.Renew();
    myRagdollEff.Drop();
    // The physics keeps room for a ragdoll of every copy the pool holds (its bones' bodies), so
    // that no death makes room of its own, however many lie at once.
    if (ZombiePoolManager* zombies = ZombiePoolManager::Current())
        if (const engine::SpawnPool* copies = zombies->pool.Get())
            engine::Physics::KeepRoomForBodies((copies->Size() + 1) * kRagdollBodies);
}

void ZombieBase::SetAnimManager(std::unique_ptr<AnimationManager> manager)
{
    if (animManager_) {
        if (!retired_)
            retired_ = std::make_unique<Retired>();
        // The old manager moves to retired_ instead of being destroyed here, so code still running
        // inside it during the swap keeps its object.
        retired_->machines.push_back(animManager_.release());
    }
    animManager_ = std::move(manager);
}

// Keeps a replaced state manager alive in the same way until ReleaseRetired; a null one is
// ignored.
void ZombieBase::Retire(std::unique_ptr<ZombieStateManager> manager)
{
    if (!manager)
        return;
    if (!retired_)
        retired_ = std::make_unique<Retired>();
    retired_->managers.push_back(std::move(manager));
}

void ZombieBase::ReleaseRetired()
{
    retired_.reset();
}

// The caller becomes the owner. Unlike in SetAnimManager, nothing goes to retired_.
std::unique_ptr<AnimationManager> ZombieBase::ReleaseAnimManager()
{
    return animManager_.release();
}

void ZombieBase::SetBodyCollider(bool enabled)
{
    if (engine::BoxCollider* box = GetComponent<engine::BoxCollider>())
        box->enabled(enabled);
}

// pos is written only when the result is true.
bool ZombieBase::PlayerPosition(engine::Vector3& pos)
{
    const KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    if (!player)
        return false;
    pos = player->transform()->position();
    return true;
}

// --- Set-up

void ZombieBase::InitMeshes()
{
    // Goes through the three qualities by mesh name. A child of a quality the model does not
    // support is removed; a supported one gets its cut meshes generated and is then hidden.
    for (ModelLOD q : {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo}) {
        const std::string& name = ZombieModelData::GetMeshName(ZOMBIE_TYPE(), q, ModelStatus::Full);
        engine::Transform* child = name.empty() ? nullptr : transform()->Find(name);
        if (!child)
            continue;
        if (!ZombieModelData::SupportLOD(ZOMBIE_TYPE(), q)) {
            engine::Component::DestroyImmediate(child->gameObject());
            continue;
        }
        if (auto* source = child->gameObject()->GetComponent<MeshDynamicCutting>())
            source->GenerateMeshes(ZOMBIE_TYPE());
        child->gameObject()->SetActive(false);
    }
}

engine::Transform* ZombieBase::GenerateMissingMesh(int32_t index)
{
    const std::vector<ModelLOD>& qualities = ZombieModelData::LODsOf(ZOMBIE_TYPE());
    if (qualities.empty())
        return nullptr;
    const std::string& name = ZombieModelData::GetMeshName(ZOMBIE_TYPE(), qualities.front(), ModelStatus::Full);
    // The source has to be a direct child named after the first quality's full mesh plus
    // "_Unused". Without a quality, that child or its cutting component the result is null.
    engine::Transform* source = name.empty() ? nullptr : transform()->Find(name + "_Unused");
    auto* cutting = source ? source->gameObject()->GetComponent<MeshDynamicCutting>() : nullptr;
    return cutting ? cutting->GenerateMissingMesh(index) : nullptr;
}

void ZombieBase::Init(int32_t zombieid, float biasHealth)
{
    RefreshFastColliders();
    // The zombie counts as despawned while its components are looked up, and as initialising once
    // the reset below begins.
    livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
    if (!zombieSbApEffControl)
        zombieSbApEffControl = GetComponent<ZombieSbApEffControl>();
    if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
        effects->Setup();
    if (!zombieEquipment)
        zombieEquipment = GetComponent<ZombieEquipment>();
    if (!shadow)
        InitShadow();

    livingState = ZombieLivingState::ZOMBIE_INITIALIZING;
    // A new number for each life, not for each object: a pooled zombie gets another one on every
    // Init.
    uuid = curZombieId++;
    willStartAction = false;
    isStartedAction = false;
    isDeadAlready = false;
    isDespawned = false;
    isDestroying = false;
    // A removal still scheduled from the previous life would otherwise strike the new one.
    CancelInvoke("DestroyedMe");

    // Nothing of an earlier life of this pooled object carries over.
    killReported = false;
    ForceDead = false;
    beingFrozen = false;
    beingFire = false;
    misspart = ZombiePart::None;
    partDead = ZombiePart::None;
    _beHitPart.clear();
    listHpShow.clear();
    indexShowHPBar = 0;
    behitCount = 0;
    hearShotCount = 0;
    hasEscape = false;
    curObs = {};
    curVictim = {};
    curBehavior = ZombieBehavior::None;
    curBehaviorDetail = nullptr;
    listActionId.clear();
    curTriggerId.clear();
    loopPos.clear();
    timemovetonextpos = 0.0f;
    myRagdollEff.Drop();

    const ZombieRecord* row = nullptr;
    const KSystem* system = KSystem::instance();
    if (const ConfigZombie* table = system ? GetConfigZombie(*system) : ConfigManager::instance().configZombie())
        row = table->GetZombieRecord(zombieid);
    // An unknown id still yields a usable record: default values that carry the requested id.
    zombieConfig = row ? *row : ZombieRecord{};
    if (!row)
        zombieConfig.zombieId = zombieid;

    // Total and body parts are scaled separately by the same factor, so 200 in total and 40 for
    // the head become 300 and 60 at 1.5.
    totalHP = ScaledHP(zombieConfig.totalHP, biasHealth);
    _curTotalHP = totalHP;
    curHeadHP = ScaledHP(zombieConfig.headHP, biasHealth);
    curBodyHP = ScaledHP(zombieConfig.bodyHP, biasHealth);
    curLArmHP = ScaledHP(zombieConfig.lArmHP, biasHealth);
    curRArmHP = ScaledHP(zombieConfig.rArmHP, biasHealth);
    curLLegHP = ScaledHP(zombieConfig.lLegHP, biasHealth);
    curRLegHP = ScaledHP(zombieConfig.rLegHP, biasHealth);
    numOfDeadPart = 0;

    damage = zombieConfig.damage;
    attackSpeed = zombieConfig.attackSpeed;
    armor = zombieConfig.armor;
    speedRegenArmor = zombieConfig.speedRegenArmor;
    rightAimBoss = zombieConfig.rightAimBoss;
    moveSpeed = 0.0f;
    beingSlow = false;
    isDeadByIceExplosion = false;
    isDeadImmediate = false;

    // The box stays off until StartAction, so a zombie still being prepared offers no body
    // collider.
    SetBodyCollider(false);
    // The rest of the set-up is left to UpdateInit, which goes on from this step.
    initZombieState = InitState::INIT_STEP_BASE_1;
    isHeadshot = false;
    onFireTime = -1.0f;
    onFireDamage = 0;
    currentflame = nullptr;
}

void ZombieBase::InitShadow()
{
    engine::Transform* child = transform()->Find("Shadow");
    if (!child)
        return;
    // In an AR mission the shadow object is destroyed and both references stay empty, which the
    // other code tests for.
    if (IsMission(MissionType::AR)) {
        engine::Component::Destroy(child->gameObject());
        return;
    }
    shadow = child;
    shadowRenderer = child->gameObject()->GetComponent<engine::Renderer>();
}

void ZombieBase::RandomTexture()
{
    if (customTextures.empty())
        return;
    (void)engine::Random::Range(0, static_cast<int32_t>(customTextures.size()));
}

// Does one step per call, which spreads the set-up over several calls. It stops at INIT_STEP_SUB_1
// and never sets INIT_END itself, although StartAction waits for that value.
void ZombieBase::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_BASE_1:
        if (engine::Renderer* r = shadowRenderer.Get())
            r->enabled(true);
        if (ZombieEquipment* equipment = zombieEquipment.Get()) {
            // The equipment comes first, because the event head and the dress both work on it. The
            // hit zones are marked as changed last, when hat and shield are in place.
            equipment->InitEquipment(zombieConfig.hatId, zombieConfig.shieldId, EventItemForThisSpawn());
            if (isInitPumpkin)
                ShowHeadPumpkin(false, true);
            EventZombieDress::DressFrankensteinZombie(*this, *equipment);
            HitZonesChanged();
        }
        RandomTexture();
        // A zero scale in the record means that the model keeps its own.
        if (zombieConfig.localScale != engine::Vector3{})
            transform()->localScale(zombieConfig.localScale);
        initZombieState = InitState::INIT_STEP_BASE_2;
        break;
    case InitState::INIT_STEP_BASE_2:
        myRagdollState = static_cast<RagdollState>(14);
        RemoveRagdoll();
        initZombieState = InitState::INIT_STEP_BASE_3;
        break;
    case InitState::INIT_STEP_BASE_3:
        OnZombieInit.Invoke();
        initZombieState = InitState::INIT_STEP_BASE_4;
        break;
    case InitState::INIT_STEP_BASE_4:
        listHpShow.clear();
        indexShowHPBar = 0;
        saveOldHPBulletHit = totalHP;
        // FrameUpdate counts this down once the zombie is running.
        immortal_Timer = IMMORTAL_TIME;
        initZombieState = InitState::INIT_STEP_SUB_1;
        break;
    default:
        break;
    }
}

bool ZombieBase::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    ForceDead = false;
    timeDead = 0.0f;
    // Stored before the readiness test, so that the chosen place and appearance are kept even when
    // the start is put off.
    zombieAppType = appType;
    zombieRotateY = zombieRotate;
    zombieStartPos = pos;
    if (livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        livingState = ZombieLivingState::ZOMBIE_LIVING;
    // Too early: willStartAction notes the wish, and false tells the caller that nothing has
    // started.
    if (isDespawned || initZombieState != InitState::INIT_END) {
        willStartAction = true;
        return false;
    }
    if (isJumpWindowAppear(appType) && !isARBonus) {
        // Shifts each window jumper by up to 0.5 in x and z, so zombies sent through the same
        // window do not all start at one point. AR bonus zombies keep the exact place.
        zombieStartPos.x += engine::Random::Range(-0.5f, 0.5f);
        zombieStartPos.z += engine::Random::Range(-0.5f, 0.5f);
    }
    isStartedAction = true;
    SetBodyCollider(true);
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->CacheActiveColliders();
    // Hits gathered before the start must not cause a reaction in the first frame.
    _beHitPart.clear();
    ShowHeadPumpkin(true, true);
    return true;
}

void ZombieBase::Appear(AnimAppearType apType)
{
    if (!stateManager())
        return;
    stateManager()->Appear(apType);
    // Placed after the manager's Appear, so the stored start position and yaw have the last word.
    transform()->position(zombieStartPos);
    transform()->rotation(engine::Quaternion::Euler(engine::Vector3{0.0f, zombieRotateY, 0.0f}));
}

// The slot an event item would take, hat or shield depending on eventHatEquip. 0 means that the
// record leaves it free.
int32_t ZombieBase::EventBaseItem() const
{
    return EventStatics::eventHatEquip ? zombieConfig.hatId : zombieConfig.shieldId;
}

uint16_t ZombieBase::EventItemForThisSpawn()
{
    // No item is given outside the event, during the tutorial, on an occupied slot, to a model
    // that cannot wear one, or to a zombie that already has one.
    if (!EventStatics::EVENT_EQUIP_FOR_ZOMBIE || EventBaseItem() != 0 || isInitPumpkin || !canAttachPumpkinHead() ||
        !LazyEventController::isValidEventTimeAndDownloadDone() || KTutorialManager::isTutorialPlay)
        return 0;
    const int32_t count = LazyEventController::GetNumberOfZombieEquip();
    if (count < 1)
        return 0;
    // Init does not clear this flag. A pooled zombie is given an item once; on later spawns
    // ShowHeadPumpkin just hides it or shows it again.
    isInitPumpkin = true;
    return LazyEventController::GetZombieEventEquipByIndex(engine::Random::Range(0, count));
}

void ZombieBase::ShowHeadPumpkin(bool value, bool setHasPumpkin)
{
    if (!isInitPumpkin)
        return;
    ZombieEquipment* equipment = zombieEquipment.Get();
    if (value) {
        if (EventBaseItem() != 0)
            return;
        // The draw runs from 0 to 99, so a value of 30 shows the item for 0 to 29, which is 30
        // times in 100.
        if (engine::Random::Range(0, 100) < EventStatics::PERCENT_PUMPKIN) {
            if (equipment)
                equipment->ActiveEventEquip(true);
            hasPumpkin = true;
        }
    } else {
        if (equipment)
            equipment->ActiveEventEquip(false);
        // A caller passing false hides the item but leaves hasPumpkin set, and CanAttackByStick
        // depends on that flag.
        if (setHasPumpkin)
            hasPumpkin = false;
    }
}

// An empty colour removes the outline. Otherwise an existing outline is recoloured, so repeated
// calls do not stack components.
void ZombieBase::SetHighlightColor(const std::string& color)
{
    engine::OutlineEffect* outline = GetComponent<engine::OutlineEffect>();
    if (color.empty()) {
        if (outline)
            Destroy(outline);
        return;
    }
    if (!outline)
        outline = gameObject()->AddComponent<engine::OutlineEffect>();
    outline->color = KUtil::HexToColor(color);
}

bool ZombieBase::CanAttackByStick() const
{
    const ZombieEquipment* equipment = zombieEquipment.Get();
    if (!equipment || !hasPumpkin)
        return false;
    if (equipment->EventEquiptId() != 12 && equipment->EventEquiptId() != 13)
        return false;
    const engine::Transform* hand = equipment->RightHand.Get();
    return hand && hand->childCount() > 2;
}

// --- Forwarding to the state manager

void ZombieBase::Idle()
{
    if (stateManager())
        stateManager()->Idle();
}

void ZombieBase::Move()
{
    if (stateManager())
        stateManager()->Move();
}

void ZombieBase::Jump()
{
    if (stateManager())
        stateManager()->Jump();
}

void ZombieBase::Throw()
{
    if (stateManager())
        stateManager()->Throw(AnimAttackType::LeftHandDown);
}

void ZombieBase::Buff()
{
    if (stateManager())
        stateManager()->Buff(AnimAttackType::LeftHandDown);
}

void ZombieBase::UnlockBeHit()
{
    if (stateManager())
        stateManager()->UnLock(AnimLock::BeHitting);
}

// Plays the shield's own clip beside the zombie's animation. Without a shield or an Animation on
// it nothing happens.
void ZombieBase::PlayShieldAnimation(ShieldAnimation anim, float speed)
{
    ZombieEquipment* equipment = zombieEquipment.Get();
    if (!equipment || !equipment->hasShield())
        return;
    engine::GameObject* shield = equipment->ShieldObject();
    engine::Animation* animation = shield ? shield->GetComponent<engine::Animation>() : nullptr;
    if (!animation)
        return;
    const char* clip = nullptr;
    switch (anim) {
    case ShieldAnimation::AnimIdle:
        clip = "Zombie_0001_Idle_Shield_0001";
        break;
    case ShieldAnimation::AnimMove:
        clip = "Zombie_0001_WalkShield_0001";
        break;
    case ShieldAnimation::AnimAttack:
        clip = "Zombie_0001_Attack_Shield_0001";
        break;
    case ShieldAnimation::AnimBehit:
        clip = "Zombie_0001_Shield_Body_0001";
        break;
    case ShieldAnimation::AnimDead:
        // Death has no clip of its own: the shield freezes where it is, and the return skips the
        // playback below.
        animation->Stop();
        return;
    }
    if (engine::AnimationState* state = animation->GetState(clip))
        state->speed = speed;
    // The reaction to a hit is blended in, while the other clips start at once.
    if (anim == ShieldAnimation::AnimBehit)
        animation->CrossFade(clip);
    else
        animation->Play(clip);
}

// --- Buff parameters

void ZombieBuffParam::LoadParam()
{
    // A missing table or row leaves the value that was set before.
    const ConfigParam* table = ConfigManager::instance().configZombieBuff();
    if (!table)
        return;
    if (std::optional<float> v = table->GetValue(2))
        BUFF_TIME_LENGTH = *v;
    if (std::optional<float> v = table->GetValue(3))
        SPEED_UP = *v;
    if (std::optional<float> v = table->GetValue(4))
        TIME_EFFECTIVE = *v;
}

// --- Attack

void ZombieBase::Attack(engine::GameObject* obstacleObject, ZombieModel model)
{
    ZombieStateManager* manager = stateManager();
    if (!manager)
        return;
    AnimAttackType kind = AnimAttackType::LeftHandDown;
    if (dynamic_cast<ZombieCrawlStateManager*>(manager)) {
        // The upper bound of Range is excluded, so a crawler with both arms draws 1 or 2. With an
        // arm lost the choice is fixed.
        if (curLArmHP >= 1 && curRArmHP >= 1)
            kind = static_cast<AnimAttackType>(engine::Random::Range(1, 3));
        else if (curLArmHP < 1)
            kind = AnimAttackType::LeftHandUp;
        else
            kind = AnimAttackType::LeftHandDown;
    } else if (dynamic_cast<ZombieWalkStateManager*>(manager)) {
        // A walker with both arms draws from 1 to 4, with the left arm alone 1 or 2, with the
        // right alone 3 or 4, and with none it uses the head.
        if (curLArmHP >= 1 && curRArmHP >= 1)
            kind = static_cast<AnimAttackType>(engine::Random::Range(1, 5));
        else if (curLArmHP >= 1)
            kind = static_cast<AnimAttackType>(engine::Random::Range(1, 3));
        else if (curRArmHP >= 1)
            kind = static_cast<AnimAttackType>(engine::Random::Range(3, 5));
        else
            kind = AnimAttackType::Head;
        // Tested after the arms, so the stick replaces whichever attack was drawn.
        if (CanAttackByStick())
            kind = AnimAttackType::RightHandStick;
    } else if (dynamic_cast<ZombieBossStateManager*>(manager)) {
        kind = static_cast<AnimAttackType>(engine::Random::Range(1, 3));
    } else if (manager->currentStateManager == StateManagerID::Butcher) {
        kind = static_cast<AnimAttackType>(engine::Random::Range(6, 8));
    } else if (dynamic_cast<ZombieDogStateManager*>(manager) || dynamic_cast<ZombieBoomerStateManager*>(manager) ||
               manager->currentStateManager == StateManagerID::Toad) {
        kind = AnimAttackType::Head;
    } else if (manager->currentStateManager == StateManagerID::Scientist) {
        kind = AnimAttackType::Throw_Poison;
    }
    manager->Attack(kind);
    // The obstacle matters here for the sound alone; its damage follows in AttackDone.
    if (obstacleObject)
        zombiebattle::ZombieAttackSound(obstacleObject, model);
}

// Lands the blow on exactly one target at most: the current obstacle first, then the victim of an
// attack behaviour, then the player.
void ZombieBase::AttackDone()
{
    if (engine::Component* obs = curObs.Get()) {
        // This blow is spent on noticing that the obstacle has fallen. With curObs cleared, the
        // next one reaches the victim or the player.
        if (ObstacleBase::IsDown(*obs)) {
            curObs = {};
            return;
        }
        if (auto* barrier = dynamic_cast<ObstacleBase*>(obs))
            barrier->AttackByZombie(damage);
        // An obstacle that still stands shields whatever is behind it, even if it is not an
        // ObstacleBase and takes no damage.
        return;
    }
    if (curBehavior == ZombieBehavior::Attack) {
        if (Victim* victim = curVictim.Get()) {
            victim->DecreaseHP(damage);
            return;
        }
    }
    const KSystem* system = KSystem::instance();
    if (system && system->player)
        zombiebattle::HitPlayer(damage, ZombieModel::None, *this);
}

// --- Frame and physics steps

void ZombieBase::FrameUpdate()
{
    if (isDespawned)
        return;
    // Done at the start of the frame, before any manager is used again, so those replaced earlier
    // can be let go.
    ReleaseRetired();
    const int32_t sniperStep = zombiebattle::PlayingLastShotSniperStep();
    const bool inBattle = zombiebattle::IsActionPhase();
    const float dt = engine::Time::deltaTime();

    // During sniper steps 1 and 2, or outside the action phase, the parts stay queued and the
    // reaction comes later.
    if (!_beHitPart.empty() && sniperStep != 1 && sniperStep != 2 && inBattle)
        BeHitDelay(_pointHit, _dir, _showHpType, _beHitPart);

    if (Protector* p = protector.get())
        p->Update(dt * (animManager() ? animManager()->curAnimSpeed : moveSpeed));

    weakpoints.Update();

    if (engine::Transform* s = shadow.Get()) {
        engine::Vector3 local = s->localPosition();
        // Pins the shadow's local height each frame, whatever has moved it since.
        local.y = 0.013f;
        s->localPosition(local);
    }

    // Shows one bar per frame: three bars queued by a single burst appear over three frames.
    if (indexShowHPBar < static_cast<int32_t>(listHpShow.size())) {
        const PosShowHP& bar = listHpShow[static_cast<size_t>(indexShowHPBar)];
        zombiebattle::ShowHPBar(*this, bar.value, bar.hpType);
        ++indexShowHPBar;
        // Every queued bar shown: the queue starts again in the same room.
        if (indexShowHPBar == static_cast<int32_t>(listHpShow.size())) {
            listHpShow.clear();
            indexShowHPBar = 0;
        }
    }

    // isDead alone is not enough, as it is also true for an inactive object. The zombie must be
    // living and have a death waiting in isDeadAlready.
    if (isDead() && livingState == ZombieLivingState::ZOMBIE_LIVING && !ForceDead && isDeadAlready) {
        // Both flags change before Dead is called, so this branch cannot start the same death
        // again in the next frame.
        isDeadAlready = false;
        ForceDead = true;
        Dead(ZombiePart::None, AnimSkill::None, AnimStrength::Normal);
    }

    UpdateChangeBehavior();

    UpdateBurning(dt);

    if (immortal_Timer > 0.0f)
        immortal_Timer -= dt;
}

void ZombieBase::PhysicsUpdate()
{
    if (myRagdollState != RagdollState::None && myRagdoll && (beingSlow || beingFrozen))
        myRagdoll->BalanceGraviy(0.01f);
}

// --- Behaviour and status

// The behaviour scripts, the speed model, slow motion and freezing: body/ZombieBaseBehavior.cpp.

// --- Queries

bool ZombieBase::CanThrow() const
{
    // Throwing takes all four limbs and a player closer than 10 units; without a player the answer
    // is false.
    if (curLArmHP < 1 || curRArmHP < 1 || curLLegHP < 1 || curRLegHP < 1)
        return false;
    engine::Vector3 player;
    return PlayerPosition(player) && engine::Vector3::Distance(player, transform()->position()) < 10.0f;
}

// Answers for a model value without needing an instance. Sailor counts as a boss here but not in
// IsBoss.
bool ZombieBase::IsBossModel(ZombieModel type)
{
    switch (type) {
    case ZombieModel::Rocky:
    case ZombieModel::Troll:
    case ZombieModel::Butcher:
    case ZombieModel::Chief:
    case ZombieModel::Queen:
    case ZombieModel::GiantSnake:
    case ZombieModel::Sailor:
        return true;
    default:
        return false;
    }
}

bool ZombieBase::IsBoss() const
{
    // The boss kinds are their own classes; each reports a boss model.
    switch (ZOMBIE_TYPE()) {
    case ZombieModel::Rocky:
    case ZombieModel::Troll:
    case ZombieModel::Chief:
    case ZombieModel::Queen:
    case ZombieModel::Butcher:
    case ZombieModel::GiantSnake:
        return true;
    default:
        return false;
    }
}

bool ZombieBase::CanEffectByFlame() const
{
    switch (ZOMBIE_TYPE()) {
    case ZombieModel::Homeless:
    case ZombieModel::CrawlCeiling:
    case ZombieModel::HomelessJump:
    case ZombieModel::HomelessFastAppear:
    case ZombieModel::Machinist:
    case ZombieModel::Venom:
    case ZombieModel::Policeman:
        return true;
    default:
        return false;
    }
}

int32_t ZombieBase::GetStringNameId(int32_t zombietype)
{
    switch (static_cast<ZombieModel>(zombietype)) {
    case ZombieModel::CrawlCeiling:
        return 1015;
    case ZombieModel::Rocky:
        return 1018;
    case ZombieModel::Dog:
        return 1016;
    case ZombieModel::Machinist:
        return 1017;
    case ZombieModel::Desmodus:
        return 5320;
    case ZombieModel::Venom:
        return 1020;
    case ZombieModel::Policeman:
        return 5319;
    case ZombieModel::Boomer:
        return 172;
    case ZombieModel::Toad:
        return 5337;
    case ZombieModel::Scientist:
        return 5321;
    default:
        // Models without an entry of their own share this id.
        return 1013;
    }
}

bool ZombieBase::isDead() const
{
    // An empty head or body is enough even with total points left: 80 in total and 0 for the head
    // is dead. So are three lost parts, and any despawned or inactive object.
    return _curTotalHP <= 0 || curHeadHP <= 0 || curBodyHP <= 0 || numOfDeadPart > 2 ||
           !gameObject()->activeInHierarchy() || isDespawned;
}

bool ZombieBase::IsSafeToChangeState() const
{
    return !beingFrozen && !beingSlow;
}

// True while the zombie is appearing, changing state, climbing a fence or reacting to fire. Both
// the state and the locks are asked, since either may show it; without a manager the answer is
// false.
bool ZombieBase::isSpecicalState() const
{
    const ZombieStateManager* m = stateManager();
    if (!m)
        return false;
    if (m->currentState == ZombieState::ChangeState || m->currentState == ZombieState::Appear ||
        m->currentState == ZombieState::StepUpFenceAndJump)
        return true;
    if (m->IsLock(AnimLock::ChangingState) || m->IsLock(AnimLock::Appear))
        return true;
    return m->BeHitByFire;
}

bool ZombieBase::hitByArrow() const
{
    return zombiebattle::CurrentGunType() == 10;
}

bool ZombieBase::isJumpWindowAppear(AppearanceType appType)
{
    const auto v = static_cast<int32_t>(appType);
    // Relies on the numeric order of AppearanceType: 5 to 8 inclusive are the window jumps, so an
    // entry inserted before them would shift the range.
    return v >= 5 && v <= 8;
}

bool ZombieBase::isDeadHeadShot() const
{
    // The head must be the sole cause of death. 50 in total, 20 for the body and 0 for the head
    // qualifies; with the total also at 0 it does not.
    return _curTotalHP >= 1 && curHeadHP <= 0 && curBodyHP >= 1 && numOfDeadPart <= 2;
}

bool ZombieBase::CanBuff() const
{
    // Needs all four limbs like CanThrow, but sets no limit on the distance to the player.
    return curLArmHP >= 1 && curRArmHP >= 1 && curLLegHP >= 1 && curRLegHP >= 1;
}
