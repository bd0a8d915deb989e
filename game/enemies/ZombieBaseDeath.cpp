/*
 * Takes a zombie from its last hit back to the pool. The three-argument Dead drops the gifts and
 * hands on to the four-argument one, which marks the death once and tells the battle, the state
 * manager and the quest counters. Removal then runs on a timer that DeadDone or ApplyRagdoll
 * starts through StartRemoval, and when it ends Despawn puts the body, its limbs, its items and
 * its ragdoll away. The flags isDeadAlready, killReported and isDespawned keep a repeated call
 * from counting or returning the zombie twice, while livingState goes from dying to despawned.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigGiftReward.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/AnimationManager.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieRagdoll.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/events/items/EventController.h"
#include "game/events/EventZombieDress.h"
#include "game/events/LazyEventController.h"
#include "game/player/PlayerController.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/KTutorialManager.h"

namespace {

// Ragdolls taken off zombies that left the battle: the next zombie to fall takes one and sets it
// up again in its own room, so that a pooled copy dying for the first time builds no bone list.
std::vector<std::unique_ptr<ZombieRagdoll>>& SpareRagdolls()
{
    // The list is built on the first call and shared by the zombies. ApplyRagdoll takes from its
    // back and RemoveRagdoll adds to it, so it holds at most as many ragdolls as were in use at
    // one time.
    static std::vector<std::unique_ptr<ZombieRagdoll>> spare;
    return spare;
}

// These counters are fed by the four-argument Dead. The plain kill count and the one-shot count go
// without an argument, kQuestKillingFreeByGun takes the gun's id, and the others take the zombie's
// type.
constexpr QuestType kQuestKillZombies = static_cast<QuestType>(12);
constexpr QuestType kQuestKillingZombieType = static_cast<QuestType>(18);
constexpr QuestType kQuestKillingZombieTypeHead = static_cast<QuestType>(19);
constexpr QuestType kQuestKillingFreeByGun = static_cast<QuestType>(20);
constexpr QuestType kQuestKillingFreeBossGrenades = static_cast<QuestType>(22);
constexpr QuestType kQuestBossKiller = static_cast<QuestType>(23);
constexpr QuestType kQuestKillZombieInRageMode = static_cast<QuestType>(31);
constexpr QuestType kQuestKillZBLowHP = static_cast<QuestType>(40);
constexpr QuestType kQuestOneShotKillZBCount = static_cast<QuestType>(45);
constexpr int kDailyKillZombies = 47;
constexpr int32_t kAchievementKillZombie = 1;
constexpr int32_t kAchievementKillBoss = 2; // KillBoss

// The rest of a running slow motion, when it lies strictly inside the rage time.
float SlowMotionLeft(float otherwise)
{
    // The rest is the full time minus the time already run. With 5 seconds in total and 2 gone it
    // gives 3; with 0 gone the rest equals the total, so the caller's fallback is returned, as it
    // is once the time has run out.
    const float pow = zombiebattle::TimePow();
    const float left = pow - zombiebattle::CurrentTimePow();
    return left > 0.0f && left < pow ? left : otherwise;
}

} // namespace

// Both Dead and DeadImmediate come through here, and a zombie may pass through both. The flag is
// set before the battle is told, so a call that leads back here does not report the kill again.
void ZombieBase::ReportKill()
{
    if (killReported)
        return;
    killReported = true;
    zombiebattle::ReallyDead(*this);
}

void ZombieBase::DropGifts(bool /*checkEventMap*/)
{
    const bool forceonground = ZOMBIE_TYPE() == ZombieModel::Desmodus || ZOMBIE_TYPE() == ZombieModel::Troll;
    // The drops are gathered first and placed afterwards, because the place of each one depends on
    // its index in the finished list.
    std::vector<ConfigGiftRewardRecord> drops;
    if (const ConfigGiftReward* table = ConfigManager::instance().configGiftReward()) {
        // The item-collection event's roll comes first, for every kill.
        EventController* itemEvent = EventController::Existing();
        const GiftEventContext event{itemEvent && itemEvent->DropEventItem(), EventStatics::Form};
        for (const auto& row : table->GetRadomZombieGiftReward(zombieConfig.giftPercent, event)) {
            if (row)
                drops.push_back(*row);
        }
    }
    // A timed event of form 2 or 4 drops its tokens in battle once the first tutorial is over; the
    // Troll drops its boss tokens itself, Rocky drops none from here (its gifts are switched off).
    if (LazyEventController::isValidEventTimeAndDownloadDone() && LazyEventController::IsEventDropTokenInBattle() &&
        !KTutorialManager::isTutorialPlay && ZOMBIE_TYPE() != ZombieModel::Troll) {
        // The drop rates are optional: a null pointer tells the reward code that the event has set
        // none.
        const std::vector<int32_t>* rates =
            EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE ? &*EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE : nullptr;
        // A token record with value 0 stands for no drop and is left out of the list.
        if (const ConfigGiftRewardRecord tokens = ConfigGiftReward::GetEventRewardZombieClover(rates); tokens.value != 0)
            drops.push_back(tokens);
    }
    // The event score and the combo step are part of this method, so a death that skips DropGifts
    // adds neither of them from here.
    AddEventScore();
    const engine::Vector3 pos = transform()->position();
    for (size_t i = 0; i < drops.size(); ++i) {
        engine::Vector3 at = pos;
        // The first drop lands exactly where the zombie stands. Later ones are moved by up to 1.5
        // units on x and z so that they do not lie on top of each other; the height stays the
        // same.
        if (i > 0) {
            at.x += engine::Random::Range(-1.5f, 1.5f);
            at.z += engine::Random::Range(-1.5f, 1.5f);
        }
        zombiebattle::DropGift(drops[i], at, forceonground);
    }
    zombiebattle::PlusCombo();
}

// Gifts are dropped before the other overload runs, because that one sets isDeadAlready. The early
// return stops a second death from paying out again. Callers that use the four-argument overload
// directly see to the gifts themselves, as BeHitSkill does.
void ZombieBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    if (isDeadAlready)
        return;
    if (giftDropEnabled)
        DropGifts(true);
    Dead(part, skill, strength, static_cast<Skill_Type>(0));
}

// The whole block runs once for each life of the zombie. The kind of skill only decides which
// counters go up; the part and the animation skill are passed on to the state manager.
void ZombieBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType)
{
    if (!isDeadAlready) {
        SetBodyCollider(false);
        livingState = ZombieLivingState::ZOMBIE_DYING;
        timeDead = engine::Time::time();
        // This is set before the kill is reported and before the listeners run, so a listener that
        // calls Dead again gets past none of the counting.
        isDeadAlready = true;
        ReportKill();
        OnZombieDie.Invoke();
        if (ZombieEquipment* equipment = zombieEquipment.Get()) {
            equipment->Remove(EquipType::Shield);
            equipment->Remove(EquipType::Hat);
        }
        if (ZombieStateManager* m = stateManager())
            m->Dead(part, skill, strength);
        // A zombie that lost a leg does not die standing.
        if (SoundManager::IsInstanceValid())
            SoundManager::instance()->ZombieDead((static_cast<int32_t>(part) & (128 | 256 | 512 | 1024)) == 0, part,
                                                 static_cast<ZombieModel>(zombieConfig.zombieType));

        const int32_t type = zombieConfig.zombieType;
        const int32_t skillKind = static_cast<int32_t>(skillType);
        const bool byHead = part == ZombiePart::Head;
        zombiebattle::CountKill(skillKind != 0, byHead);
        if (byHead)
            QuestManager::Counter(kQuestKillingZombieTypeHead, type);
        zombiebattle::AddZombieKilled();
        QuestManager::Counter(kQuestKillZombies);
        QuestManager::Counter(kQuestKillingZombieType, type);
        DailyQuestManager::Counter(kDailyKillZombies, 1);
        if (zombiebattle::IsPlayerPow())
            QuestManager::Counter(kQuestKillZombieInRageMode, type);
        QuestManager::Counter(kQuestBossKiller, type);
        // Three cases credit the gun in hand: skill kind 5, a death without an animation skill,
        // such as the one BeHitDelay passes for bullets, and fire that came with no skill kind.
        if (skillKind == 5 || skill == AnimSkill::None || (skillKind == 0 && skill == AnimSkill::Fire)) {
            QuestManager::Counter(kQuestKillingFreeByGun, zombiebattle::CurrentGunId());
            // saveOldHPBulletHit still holds the total from before this hit, since BeHitDelay
            // updates it only after Dead returns. With a total of 100 and a saved 100, one hit
            // took everything and the kill counts as a one-shot; with a saved 60 it does not.
            if (saveOldHPBulletHit == totalHP)
                QuestManager::Counter(kQuestOneShotKillZBCount);
        }
        if (skillKind == 1)
            QuestManager::Counter(kQuestKillingFreeBossGrenades, type);
        if (zombiebattle::IsPlayerLowHP())
            QuestManager::Counter(kQuestKillZBLowHP, type);
        KAchievementManager::Counter(kAchievementKillZombie, 1);
        // The count with -1 is only for zombies that qualify for the event's tasks. The count by
        // type that follows is made for every kill.
        if (CountsForEventQuests())
            EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, -1);
        EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, type);
    }
    // The body collider was switched off above, so the pool's list of active colliders has to be
    // built again. It stands outside the block and also runs for a repeated call.
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->CacheActiveColliders();
}

bool ZombieBase::CountsForEventQuests() const
{
    // Where the event dresses zombies, only those wearing its item count for its tasks.
    return hasPumpkin || !EventStatics::EVENT_EQUIP_FOR_ZOMBIE;
}

// Marks the zombie as dying and reports the kill, but leaves isDeadAlready alone, so no gifts,
// death listeners or quest counters run here. The position and part are kept for later;
// ExploseAfterDead reads partDead for its sound.
void ZombieBase::DeadImmediate(engine::Vector3 pos, ZombiePart part)
{
    posEffexplore = pos;
    partDead = part;
    livingState = ZombieLivingState::ZOMBIE_DYING;
    isDeadImmediate = true;
    if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
        effects->DeActiveEffect();
    ReportKill();
}

// Only a dying zombie is given a removal time, so a late call for one that is already despawned
// does nothing.
void ZombieBase::DeadDone(float timeLength)
{
    if (livingState != ZombieLivingState::ZOMBIE_DYING)
        return;
    timeDestroying = timeLength;
    // A length of 2 seconds gives a removal after 2.8. If the zombie is slowed and 3 seconds of
    // slow motion are left, it becomes 5, so the body does not vanish before the slow motion ends.
    const float extra = beingSlow ? SlowMotionLeft(0.8f) : 0.8f;
    StartRemoval(timeLength + extra);
}

// The pending timer is cancelled first, so the latest request decides. Without this, an earlier
// DeadDone could take away a body that ApplyRagdoll has just thrown.
void ZombieBase::StartRemoval(float seconds)
{
    CancelInvoke("DestroyedMe");
    DestroyedMe(seconds);
}

void ZombieBase::DestroyedMe(float waitingTime)
{
    isDestroying = true;
    Invoke("DestroyedMe", waitingTime, [this] {
        Despawn(false);
        isDestroying = false;
        ShowHeadPumpkin(false, true);
    });
}

void ZombieBase::ZombieDisappear()
{
    Despawn(false);
    ShowHeadPumpkin(false, true);
}

// Tells which gun types may throw a body by their own force. BeHitDelay asks this before it rolls
// the gun's ragdoll chance.
bool ZombieBase::ApplyRagdollForGun(GunType guntype)
{
    switch (static_cast<int32_t>(guntype)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

// Works only when an effect was prepared by the hit code and no ragdoll is running. It takes a
// spare ragdoll or makes one, builds it, applies the stored effect, stops the animation that would
// pull the bones back, and restarts the removal timer.
void ZombieBase::ApplyRagdoll(RagdollBoneType boneType)
{
    if (myRagdollState == RagdollState::None || !myRagdollEff || myRagdoll)
        return;
    if (engine::Renderer* r = shadowRenderer.Get())
        r->enabled(false);
    if (std::vector<std::unique_ptr<ZombieRagdoll>>& spare = SpareRagdolls(); !spare.empty()) {
        std::unique_ptr<ZombieRagdoll> kept = std::move(spare.back());
        spare.pop_back();
        kept->Reset(this, boneType);
        myRagdoll = std::move(kept);
    } else {
        myRagdoll = std::make_unique<ZombieRagdoll>(this, boneType);
    }
    myRagdoll->CreateRagdoll();
    myRagdoll->ApplyRagdollEffect(*myRagdollEff);
    StillAnimation();
    const KSystem* system = KSystem::instance();
    // A Desmodus in an AR mission is removed after 1 second, other bodies after 4. For a slowed
    // zombie the rest of the slow motion is added, and nothing when none is running.
    timeDestroying =
        ZOMBIE_TYPE() == ZombieModel::Desmodus && system && system->missiontype == MissionType::AR ? 1.0f : 4.0f;
    const float extra = beingSlow ? SlowMotionLeft(0.0f) : 0.0f;
    StartRemoval(timeDestroying + extra);
}

// The ragdoll is cleaned up before it joins the spares, since the next zombie takes it from there.
// Dropping the effect as well keeps ApplyRagdoll idle until a new hit prepares one, which matters
// because the zombie object is used again.
void ZombieBase::RemoveRagdoll()
{
    if (myRagdoll) {
        myRagdoll->Cleanup();
        SpareRagdolls().push_back(myRagdoll.release());
    }
    WakeAnimation();
    myRagdollEff.Drop();
}

// Looks first at the animation manager's component, then for an Animation and last for an Animator
// below the zombie. Only a component that was running is remembered, so WakeAnimation does not
// switch on one that was off before.
void ZombieBase::StillAnimation()
{
    engine::Component* clips = animManager() ? animManager()->animation : nullptr;
    if (!clips)
        clips = gameObject()->GetComponentInChildren<engine::Animation>();
    if (!clips)
        clips = gameObject()->GetComponentInChildren<engine::Animator>();
    if (!clips || !clips->enabled())
        return;
    clips->enabled(false);
    stilledAnimation_ = clips;
}

void ZombieBase::WakeAnimation()
{
    if (engine::Component* clips = stilledAnimation_.Get())
        clips->enabled(true);
    stilledAnimation_ = {};
}

void ZombieBase::AddEventScore()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (system->missiontype == MissionType::Frankenstein)
        AddFrankensteinScore();
    else if (system->missiontype == MissionType::CrossbowEventTrialZombie)
        AddCrossbowTrialScoreStep2();
}

void ZombieBase::AddFrankensteinScore()
{
    const engine::Vector3 head = headPart ? headPart->transform()->position() : transform()->position();
    EventZombieDress::AddKillScore("Frankenstein", *this, head + engine::Vector3{0.0f, 1.0f, 0.0f});
}

void ZombieBase::AddCrossbowTrialScoreStep2()
{
    const engine::Vector3 head = headPart ? headPart->transform()->position() : transform()->position();
    EventZombieDress::AddKillScore("CrossbowTrialZombie", *this, head + engine::Vector3{0.0f, 0.25f, 0.0f});
}

// The effect and the win flag come together after the wait. The position is read when the timer
// fires, not when it is set, and is put on the ground at height 0.
void ZombieBase::PlayBoomEffect(float waitingTime)
{
    Invoke("PlayBoomEffect", waitingTime, [this] {
        engine::Vector3 at = transform()->position();
        at.y = 0.0f;
        if (PlayerController* player = Player())
            player->UseFireSpecial(at);
        if (KSystem* system = KSystem::instance())
            system->isWin = true;
    });
}

void ZombieBase::SpawnBoomExplosion(const engine::Vector3& at)
{
    if (!EffectPoolManager::IsInstanceValid())
        return;
    if (engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(kBoomExplosion))
        effect->transform()->position(at);
}

// The position is taken at the start because Despawn at the end may move the body far away. The
// blast hits living zombies inside the radius, and this zombie goes back to the pool only after
// the others were struck.
void ZombieBase::ExploseAfterDead(float damAsPercent, float radius)
{
    const engine::Vector3 here = transform()->position();
    SpawnBoomExplosion(here);
    if (SoundManager::IsInstanceValid())
        SoundManager::instance()->ZombieExplosivePart(partDead);
    int32_t struck = 0;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current()) {
        // The list is borrowed from the pool for the walk and given back below. Each entry is
        // looked up again at its turn, because a hit in this loop can kill other zombies.
        std::vector<engine::Ref<ZombieBase>> zombies = pool->TakeWalk();
        for (const engine::Ref<ZombieBase>& ref : zombies) {
            ZombieBase* other = ref.Get();
            if (!other || other == this || other->livingState != ZombieLivingState::ZOMBIE_LIVING)
                continue;
            engine::Transform* feet = other->transform()->Find("Bip001/Bip001 Footsteps");
            const engine::Vector3 at = feet ? feet->position() : other->transform()->position();
            if (engine::Vector3::Distance(at, here) >= radius)
                continue;
            // The damage is a share of the victim's full health, not of what it has left: 25
            // percent of 2000 is 500. The sum is done outside 32 bits, so a large total does not
            // overflow.
            const auto burn = static_cast<int32_t>(static_cast<int64_t>(other->totalHP) * damAsPercent / 100.0f);
            // Only the first three victims may be thrown as ragdolls; later ones that die fall by
            // animation. Skill kind 4 also sets the survivors on fire.
            other->BeHitSkill(ZombiePart::None, AnimSkill::Fire, burn, here, other->transform()->position() - here,
                              static_cast<Skill_Type>(4), struck < 3, nullptr, nullptr, nullptr, false);
            ++struck;
        }
        pool->GiveBackWalk(std::move(zombies));
    }
    Despawn(false);
}

// Runs once per life. The listeners and the battle are told while the body is still in its place,
// then it is either kept as a corpse or cleared and given to the pool.
void ZombieBase::Despawn(bool force)
{
    OnSpeedChanged.Clear();
    if (isDespawned)
        return;
    RemoveAllArrow();
    SetBodyCollider(false);
    if (engine::Renderer* r = shadowRenderer.Get())
        r->enabled(false);
    OnZombieDestroyed.Invoke();
    zombiebattle::ZombieDestroyed(*this);
    // A kept corpse stays visible where it lies, with its ragdoll settled instead of removed. It
    // is put straight on the pool's list and skips the clearing below; force rules this out.
    if (!force && zombiebattle::KeepCorpse(*this)) {
        if (myRagdoll)
            myRagdoll->Settle();
        isDespawned = true;
        livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
        if (ZombiePoolManager* pool = ZombiePoolManager::Current())
            pool->pooled.push_back(gameObject());
        return;
    }
    const int32_t sniperStep = zombiebattle::PlayingLastShotSniperStep();
    // The body is moved away and hidden only when the step is -1. At any other step of the last
    // sniper shot it stays in view, ragdoll included.
    if (sniperStep == -1) {
        transform()->position(engine::Vector3{1000.0f, 1000.0f, 1000.0f});
        for (const engine::Ref<engine::GameObject>& mesh : skinnedMesh) {
            if (engine::GameObject* go = mesh.Get())
                go->SetActive(false);
        }
        skinnedMesh.clear();
        RemoveRagdoll();
    }
    CancelInvoke("DestroyedMe");
    isDespawned = true;
    livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
    // The limbs it lost and the items it wore or dropped go with it.
    ZombiePartModelData::ReturnLimbs(this);
    ZombieEquipment::ReturnItems(this);
    // This is read before the zombie goes back to the pool, because from then on the copy may be
    // set up for another use.
    const bool boss = IsBoss();
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->DeSpawnZombie(transform());
    if (boss)
        KAchievementManager::Counter(kAchievementKillBoss, 1);
}
