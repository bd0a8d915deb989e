/*
 * Runs a lasting skill effect on a zombie: fire, ice or lightning that strikes once and then takes
 * health at each tick until its time is up. InitializeSpAb stops the previous effect, stores the
 * new values, strikes and sets IsUpdateSpab; FrameUpdate then calls UpdateSpAbPerSecond about once
 * a second, and that method ends the effect. The visuals play on holders, the body parts that
 * Setup collects, so Setup has to come first. The zombie's init and destroyed events both lead to
 * Clear.
 */
#include "game/enemies/ZombieSbApEffControl.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"

namespace {

// Skill_Type numbers.
constexpr int32_t kFire = 1;
constexpr int32_t kIce = 2;
constexpr int32_t kLightning = 3;
constexpr int32_t kFireEnvir = 4;
constexpr int32_t kFireMiniGrenade = 5;
constexpr int32_t kFireSpecal = 6;

// The rank quest and the daily task that count zombies frozen by a gun skin.
constexpr int32_t kQuestFreezeZombie = 33;
constexpr int32_t kQuestFreezeZombieConc = 35;
constexpr int32_t kDailyFreezeZombie = 17;

int32_t Num(Skill_Type type)
{
    return static_cast<int32_t>(type);
}

} // namespace

void ZombieSbApEffControl::OnFirstFrame()
{
    Setup();
}

void ZombieSbApEffControl::Setup()
{
    if (!zombie)
        zombie = GetComponent<ZombieBase>();
    if (!zombie)
        return;
    // A new subscription replaces the old one, so each handler is registered once however often
    // the zombie is set up again.
    initSub_ = zombie->OnZombieInit.Subscribe([this] { OnZombieInit(); });
    destroyedSub_ = zombie->OnZombieDestroyed.Subscribe([this] { OnZombieDestroyed(); });
    // Bones are collected only while no holder is active; with one active, a repeated set-up adds
    // none.
    if (std::none_of(holders.begin(), holders.end(), IsActive))
        AddScriptEffectOnZombie(zombie);
    // A skeleton with none of the wanted bones falls back to this component's own object, marked
    // for ice as well, so that effects still have a place to play.
    if (holders.empty())
        holders.push_back({engine::Ref<engine::GameObject>(gameObject()), true});
}

void ZombieSbApEffControl::OnDestroyed()
{
    // The handlers captured this, so the subscriptions must end with the component; a later event
    // would otherwise call into a destroyed object.
    initSub_.Reset();
    destroyedSub_.Reset();
}

// Gives the bone a holder without ice and returns the bone, or nullptr when the part has no path
// or this skeleton lacks it; AddScriptEffectOnZombie skips such parts.
engine::Transform* ZombieSbApEffControl::AddScriptEffectTo(engine::Transform* tran, BonePartName partBone)
{
    if (!tran)
        return nullptr;
    const std::string& path = ZombieBone::GetNameByBonePartName(partBone);
    if (path.empty())
        return nullptr;
    engine::Transform* bone = tran->Find(path);
    if (!bone)
        return nullptr;
    zombiebattle::AddSkillEffectHolder(*bone->gameObject(), false);
    return bone;
}

void ZombieSbApEffControl::AddScriptEffectOnZombie(ZombieBase* z)
{
    if (!z)
        return;
    static const BonePartName kBones[] = {BonePartName::KneeLeft, BonePartName::KneeRight, BonePartName::ForeArmLeft,
                                          BonePartName::ForeArmRight, BonePartName::AbdominalCenter};
    for (BonePartName bone : kBones) {
        engine::Transform* at = AddScriptEffectTo(z->transform(), bone);
        if (!at)
            continue;
        // Only the abdomen is marked for ice: it gets a second holder, and its flag is handed to
        // PlaySkillEffect later.
        const bool canIce = bone == BonePartName::AbdominalCenter;
        if (canIce)
            zombiebattle::AddSkillEffectHolder(*at->gameObject(), true);
        holders.push_back({engine::Ref<engine::GameObject>(at->gameObject()), canIce});
    }
}

bool ZombieSbApEffControl::IsActive(const Holder& h)
{
    engine::GameObject* part = h.part.Get();
    return part && part->activeInHierarchy();
}

void ZombieSbApEffControl::InitializeSpAb(const SkillSpAbConfig& fireSpABConfig, engine::Vector3 pointHit,
                                          Skill_Type _Skill_Type, bool isRagdoll, uint8_t freezeTime)
{
    // Must come before the new hit: run afterwards, it would unfreeze the zombie this hit has just
    // frozen.
    DeActiveEffect();
    totalDam = fireSpABConfig.totalDam;
    damPerSecond = fireSpABConfig.damPerSecond;
    // A freezeTime other than 0 replaces the configured time: 3 against a configured 5 gives 3.
    timeAlive = static_cast<float>(freezeTime != 0 ? freezeTime : fireSpABConfig.timeAlive);
    specialEff = static_cast<float>(fireSpABConfig.specialEff);
    skilltype = _Skill_Type;
    const int32_t kind = Num(_Skill_Type);
    animSkill = static_cast<AnimSkill>(kind);
    // These kinds share the fire reaction, while skilltype keeps the exact kind for playing and
    // stopping the visuals.
    if (kind == kFireEnvir || kind == kFireMiniGrenade || kind == kFireSpecal)
        animSkill = AnimSkill::Fire;
    if (zombie) {
        // For lightning, specialEff is a percentage of normal speed: 40 plays the animations at
        // 0.4.
        if (kind == kLightning)
            zombie->SetAnimationSpeed(specialEff / 100.0f);
        else if (kind == kIce)
            zombie->FreezeZombie();
        ActiveEffect(skilltype);
        const engine::Vector3 dir = zombie->transform()->position() - pointHit;
        // The whole totalDam lands here at once; damPerSecond comes on top with each tick.
        zombie->BeHitSkill(ZombiePart::None, animSkill, totalDam, pointHit, dir, skilltype, isRagdoll, nullptr, nullptr,
                           nullptr, false);
    }
    // A freeze that takes its time from the configuration has freezeTime 0 and is not counted.
    if (freezeTime != 0) {
        QuestManager::Counter(static_cast<QuestType>(kQuestFreezeZombie), -1, 1);
        QuestManager::CheckProperty(static_cast<QuestType>(kQuestFreezeZombieConc), 1);
        DailyQuestManager::Counter(kDailyFreezeZombie, 1);
    }
    IsUpdateSpab = true;
}

void ZombieSbApEffControl::ActiveEffect(Skill_Type type)
{
    if (!zombie || std::none_of(holders.begin(), holders.end(), IsActive))
        return;
    const int32_t kind = Num(type);
    float size = zombie->transform()->localScale().x;
    // The size follows the zombie's scale, doubled for these fire kinds: a scale of 1.2 gives 2.4,
    // while kFireSpecal stays at 1.2.
    if (kind == kFire || kind == kFireEnvir || kind == kFireMiniGrenade)
        size *= 2.0f;
    // Each effect is played on the holders active when the hit came; playing one does not change
    // which those are.
    for (const Holder& h : holders)
        if (IsActive(h))
            zombiebattle::PlaySkillEffect(*h.part.Get(), kind, size, h.isCanEffIce);
}

void ZombieSbApEffControl::ActiveEffect()
{
    ActiveEffect(skilltype);
}

void ZombieSbApEffControl::ActiveEffect(int32_t skillType)
{
    if (skillType == kIce) {
        if (zombie)
            zombie->FreezeBySkin(zombie->transform()->position());
        return;
    }
    // The cast selects the Skill_Type overload; with the plain number this method would call
    // itself without end.
    ActiveEffect(static_cast<Skill_Type>(skillType));
}

void ZombieSbApEffControl::FrameUpdate()
{
    if (!IsUpdateSpab)
        return;
    elapsedTime += engine::Time::deltaTime();
    // The timer restarts from 0 and drops what lies past the second: with frames of 0.4 s the tick
    // comes at 1.2 s. A frame gives at most one tick, however long it took.
    if (elapsedTime > 1.0f) {
        UpdateSpAbPerSecond();
        elapsedTime = 0.0f;
    }
}

void ZombieSbApEffControl::UpdateSpAbPerSecond()
{
    if (zombie && zombie->IsInitialized() && !zombie->isDeadAlready)
        zombie->ReduceHPBySkill(animSkill, damPerSecond);
    // Damage comes before the countdown, so a timeAlive of 3 gives three ticks, the third ending
    // the effect, and a timeAlive of 0 still gives one. The count goes on for a dead zombie, so
    // its effect ends as well.
    timeAlive -= 1.0f;
    if (timeAlive > 0.0f)
        return;
    if (zombie)
        DeActiveEffect(skilltype);
    IsUpdateSpab = false;
}

void ZombieSbApEffControl::DeActiveEffect()
{
    // This also runs when no effect is on, from Clear and at the start of each hit, hence the test
    // before unfreezing.
    if (zombie && zombie->beingFrozen)
        zombie->UnfreezeZombie();
    for (const Holder& h : holders) {
        if (engine::GameObject* part = h.part.Get())
            zombiebattle::StopSkillEffect(*part, 0);
    }
}

void ZombieSbApEffControl::DeActiveEffect(Skill_Type kind)
{
    if (zombie) {
        zombie->UnfreezeZombie();
        // Lightning is the kind that changed the animation speed in InitializeSpAb, so only its
        // end sets the speed back to 1.
        if (Num(kind) == kLightning)
            zombie->SetAnimationSpeed(1.0f);
    }
    for (const Holder& h : holders) {
        if (engine::GameObject* part = h.part.Get())
            zombiebattle::StopSkillEffect(*part, Num(kind));
    }
}

void ZombieSbApEffControl::Clear()
{
    // A pooled zombie starts its next life with nothing of the last one's effect.
    IsUpdateSpab = false;
    // With the timer at 0, the next effect gets its full second before the first tick.
    elapsedTime = 0.0f;
    timeAlive = 0.0f;
    DeActiveEffect();
}

void ZombieSbApEffControl::OnZombieInit()
{
    Clear();
}

void ZombieSbApEffControl::OnZombieDestroyed()
{
    Clear();
}

SP_REGISTER_COMPONENT(ZombieSbApEffControl, "ZombieSbApEffControl");
