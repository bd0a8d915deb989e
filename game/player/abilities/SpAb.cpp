/*
 * Applies the player's special abilities to zombies: fire blasts, a frost nova and chain
 * lightning. Initialize settles the skill type and copies that branch's totals into
 * fireSpABConfig_. OnFirstHit then has FindZombies fill zombiesAffected and deals the hit to each
 * zombie still there through ApplySpAbOnZombie. Initialize has to come before a use, because
 * radius, chain length and damage are read from that copy. OnUpdate counts the cooldown down in
 * whole seconds.
 */
#include "game/map/SkillTotals.h"
#include "game/player/abilities/SpAb.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/EffectPoolManager.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkillSpAbEff.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/ZombieWalk.h"
#include "game/enemies/kinds/ZombieDog.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/player/abilities/SkillProjectiles.h"

using engine::Vector3;


const char* SkillTypeName(Skill_Type type)
{
    switch (type) {
    case Skill_Type::None:
        return "None";
    case Skill_Type::Fire:
        return "Fire";
    case Skill_Type::Ice:
        return "Ice";
    case Skill_Type::Lightning:
        return "Lightning";
    case Skill_Type::FireEnvir:
        return "FireEnvir";
    case Skill_Type::FireMiniGrenade:
        return "FireMiniGrenade";
    case Skill_Type::FireSpecal:
        return "FireSpecal";
    case Skill_Type::OnFire1:
        return "OnFire1";
    case Skill_Type::OnFire2:
        return "OnFire2";
    case Skill_Type::OnFire3:
        return "OnFire3";
    }
    return "None";
}

namespace {

// Takes a snapshot of the pool as raw pointers, empty when there is no pool. The pointers serve
// only the search at hand; what a search keeps goes into zombiesAffected as a Ref and is checked
// again before the hit.
std::vector<ZombieBase*> SpawnedZombies()
{
    std::vector<ZombieBase*> out;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        for (const engine::Ref<ZombieBase>& z : pool->zombiesSpawned)
            if (ZombieBase* zombie = z.Get())
                out.push_back(zombie);
    return out;
}

ZombieBase* ZombieOn(engine::GameObject* object)
{
    return object ? object->GetComponent<ZombieBase>() : nullptr;
}

// The skill hit and the lasting effect on one zombie.
void InitializeSpAb(ZombieBase& zombie, const SkillSpAbConfig& stats, const Vector3& pointHit, Skill_Type type,
                    bool isRagdoll, float freezeTime)
{
    ApplySpAbOnZombie(zombie, stats, pointHit, type, isRagdoll, freezeTime);
}

} // namespace

void ApplySpAbOnZombie(ZombieBase& zombie, const SkillSpAbConfig& stats, const Vector3& pointHit, Skill_Type type,
                       bool isRagdoll, float freezeTime)
{
    if (ZombieSbApEffControl* effects = zombie.zombieSbApEffControl.Get()) {
        // The effect holder takes whole seconds in one byte, so the time is held to 0..255 first:
        // 2.9 becomes 2 and 300 becomes 255. Casting a float outside that range to uint8_t has no
        // defined result.
        const float seconds = std::clamp(freezeTime, 0.0f, 255.0f);
        effects->InitializeSpAb(stats, pointHit, type, isRagdoll, static_cast<uint8_t>(seconds));
        return;
    }
    // A zombie without an effect holder takes the opening hit alone.
    AnimSkill anim = AnimSkill::Fire;
    if (type == Skill_Type::Ice)
        anim = AnimSkill::Ice;
    else if (type == Skill_Type::Lightning)
        anim = AnimSkill::Lightning;
    const Vector3 dir = zombie.transform()->position() - pointHit;
    zombie.BeHitSkill(ZombiePart::None, anim, stats.totalDam, pointHit, dir, type, isRagdoll, nullptr, nullptr, nullptr,
                      false);
}

namespace {

void SpawnImpact(Skill_Type type, const Vector3& at)
{
    ConfigSkillSpAbEff* table = ConfigManager::instance().configSkillSpAbEff();
    if (!table)
        return;
    // The effect is found by skill type and Step3. Without a table, a path or an effect pool the
    // blast merely lacks its visual; the hits have already been dealt.
    const std::string path = table->GetSkillSpAbEff(static_cast<int32_t>(type), static_cast<int32_t>(StepSkill::Step3));
    if (path.empty())
        return;
    if (EffectPoolManager* effects = EffectPoolManager::instance())
        if (engine::GameObject* go = effects->SpawnEff(path))
            go->transform()->position(at);
}

int32_t RagdollBudget()
{
    switch (DeviceInfo::instance().performanceLevel) {
    case DeviceInfo::PerformanceLevel::High:
        return 3;
    case DeviceInfo::PerformanceLevel::Medium:
        return 1;
    case DeviceInfo::PerformanceLevel::Low:
        return 0;
    }
    return 0;
}

// Fire, the three OnFire types and None share the default, so an ability whose type was never set
// gets the fire totals. TakeStatistics copies the result, so later changes to the totals wait for
// the next Initialize.
const SkillSpAbConfig& StatisticsOf(KSystem& system, Skill_Type type)
{
    switch (type) {
    case Skill_Type::Ice:
        return GetTotalIceSkill(system);
    case Skill_Type::Lightning:
        return GetTotalLightningSkill(system);
    case Skill_Type::FireEnvir:
        return GetTotalFireEnvirSkill(system);
    case Skill_Type::FireMiniGrenade:
        return GetTotalFireMiniGrenadeSkill(system);
    case Skill_Type::FireSpecal:
        return GetTotalFireSpecialSkill(system);
    default:
        return GetTotalFireSkill(system);
    }
}

} // namespace

// --- the common part

void SpAb::OnUpdate(float deltaTime)
{
    // Ready is set by the call after the counter has run out, not by the call that brings it to 0.
    if (timeCooldown_ < 1) {
        status = SpAbStatus::Ready;
        return;
    }
    timeElapsed += deltaTime;
    // Takes off whole seconds and keeps the remainder, so a long frame counts in full. A cooldown
    // of 3 with a delta of 2.5 ends at 1 with 0.5 s elapsed; another 0.5 s brings it to 0.
    while (timeElapsed >= 1.0f && timeCooldown_ > 0) {
        timeElapsed -= 1.0f;
        --timeCooldown_;
    }
}

void SpAb::TakeStatistics()
{
    // Without a KSystem the totals already held stay in place and an error is logged; status and
    // cooldown are reset either way.
    KSystem* system = KSystem::instance();
    if (system)
        fireSpABConfig_ = StatisticsOf(*system, skilltype);
    else
        engine::Log::Error("Can not find {}", SkillTypeName(skilltype));
    status = SpAbStatus::Ready;
    timeCooldown_ = 0;
    timeElapsed = 0.0f;
}

void SpAb::RunFinished()
{
    // The member is cleared before the call, so a call-back that starts another use can store a
    // new one without it being wiped here. The explicit nullptr is needed because a moved-from
    // std::function is in an unspecified state.
    OnfinishedUserSpAb finished = std::move(onfinishedUserSpAb);
    onfinishedUserSpAb = nullptr;
    if (finished)
        finished();
}

Vector3 SpAb::PlayerPosition()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    return player ? player->transform()->position() : Vector3();
}

// --- area blasts

void SpAbArea::Initialize(Skill_Type type)
{
    skilltype = type;
    Initialize();
}

void SpAbArea::Initialize()
{
    TakeStatistics();
}

// The zombie on the hit object, if alive, goes in whatever its real distance and is stored with
// distance 0, which puts it at the head of the list. The loop skips it so that it is not hit
// twice.
void SpAbArea::FindZombies(engine::GameObject* behitObject, const Vector3& pointHit)
{
    zombiesAffected.clear();
    ZombieBase* given = ZombieOn(behitObject);
    if (given && !given->isDead())
        zombiesAffected.push_back({0.0f, engine::Ref<ZombieBase>(given)});
    const float area = static_cast<float>(fireSpABConfig_.areaOfEffect);
    for (ZombieBase* z : SpawnedZombies()) {
        if (z == given || !z->IsInitialized())
            continue;
        Vector3 point = z->transform()->position();
        if (dynamic_cast<ZombieWalk*>(z))
            if (engine::Transform* feet = z->transform()->Find("Bip001/Bip001 Footsteps"))
                point = feet->position();
        float r = area;
        // A dog scaled above 1 on x is reached from a quarter farther: an area of 4 counts as 5.
        if (dynamic_cast<ZombieDog*>(z) && z->transform()->localScale().x > 1.0f)
            r *= 1.25f;
        // Squares are compared, so the root is taken only for zombies in reach. The test is
        // strict: a zombie exactly on the edge is left out.
        const float sq = (pointHit - point).sqrMagnitude();
        if (!(sq < r * r))
            continue;
        if (z->isDead() || z->isDeadAlready)
            continue;
        zombiesAffected.push_back({std::sqrt(sq), engine::Ref<ZombieBase>(z)});
    }
    // The order decides who gets the ragdoll places in OnFirstHit; the stable sort keeps equal
    // distances in the order found.
    std::stable_sort(zombiesAffected.begin(), zombiesAffected.end(),
                     [](const ZombieSkillAffect& a, const ZombieSkillAffect& b) { return a.distance < b.distance; });
}

void SpAbArea::OnFirstHit(engine::GameObject* behitObject, const Vector3& pointHit)
{
    FindZombies(behitObject, pointHit);
    const int32_t budget = RagdollBudget();
    int32_t count = 0;
    // The list is copied: a zombie's death may start a blast of its own that reuses this ability.
    const std::vector<ZombieSkillAffect> reached = zombiesAffected;
    for (const ZombieSkillAffect& affect : reached) {
        // Counting starts at 1, so a budget of 3 covers the first three entries and a budget of 0
        // covers none. An entry whose zombie is gone still uses up a place.
        ++count;
        if (ZombieBase* z = affect.zombie.Get())
            InitializeSpAb(*z, fireSpABConfig_, pointHit, skilltype, count <= budget, 0.0f);
    }
    SpawnImpact(skilltype, pointHit);
    RunFinished();
}

void SpAbArea::OnFirstHit()
{
    OnFirstHit(nullptr, PlayerPosition());
}

// --- frost nova

void SpAbIce::Initialize(Skill_Type /*type*/)
{
    Initialize();
}

void SpAbIce::Initialize()
{
    skilltype = Skill_Type::Ice;
    TakeStatistics();
}

// Measures from the root position, with no allowance for dogs or footsteps, and leaves the list
// unsorted: the nova treats its zombies alike, so their order does not matter.
void SpAbIce::FindZombies(engine::GameObject* behitObject, const Vector3& pointHit)
{
    zombiesAffected.clear();
    ZombieBase* given = ZombieOn(behitObject);
    if (given)
        zombiesAffected.push_back({0.0f, engine::Ref<ZombieBase>(given)});
    const float area = static_cast<float>(fireSpABConfig_.areaOfEffect);
    for (ZombieBase* z : SpawnedZombies()) {
        if (z == given || !z->IsInitialized())
            continue;
        const float sq = (pointHit - z->transform()->position()).sqrMagnitude();
        if (sq < area * area && !z->isDead())
            zombiesAffected.push_back({std::sqrt(sq), engine::Ref<ZombieBase>(z)});
    }
}

void SpAbIce::OnFirstHit(engine::GameObject* /*behitObject*/, const Vector3& pointHit)
{
    // The hit object is not handed on, so the zombie that was touched is affected only if it lies
    // within the radius like the others.
    FindZombies(nullptr, pointHit);
    float freeze = 0.0f;
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    if (player && player->gun)
        freeze = static_cast<float>(ProgressCounters::FreezeTime(player->gun->gunID));
    const std::vector<ZombieSkillAffect> reached = zombiesAffected;
    for (const ZombieSkillAffect& affect : reached)
        if (ZombieBase* z = affect.zombie.Get())
            InitializeSpAb(*z, fireSpABConfig_, pointHit, skilltype, true, freeze);
    RunFinished();
}

void SpAbIce::OnFirstHit()
{
    OnFirstHit(nullptr, PlayerPosition());
}

// --- chain lightning

void SpAbLightning::Initialize()
{
    skilltype = Skill_Type::Lightning;
    TakeStatistics();
}

void SpAbLightning::FindZombies(engine::GameObject* /*behitObject*/, const Vector3& pointHit)
{
    // Only zombies still in play are candidates: a dead or dying zombie, or one not set up yet,
    // is never struck, so no death is counted (and no reward dropped) twice.
    std::vector<std::pair<ZombieBase*, Vector3>> candidates;
    for (ZombieBase* z : SpawnedZombies())
        if (z->IsInitialized() && !z->isDead() && !z->isDeadAlready)
            candidates.emplace_back(z, z->transform()->position());
    zombiesAffected.clear();
    const float area = static_cast<float>(fireSpABConfig_.areaOfEffect);
    // Each pass takes the nearest candidate left and erases it, so none is struck twice. With
    // zombies at 2, 5 and 9, an area of 8 and numChain 3, the passes take 2 and 5, then find
    // nothing and stop.
    for (int32_t i = 0; i < fireSpABConfig_.numChain; ++i) {
        // PopOneMinRang: the nearest to the centre strictly within the radius, first met on ties.
        auto best = candidates.end();
        float bestSq = area * area;
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            const float sq = (pointHit - it->second).sqrMagnitude();
            if (sq < bestSq) {
                bestSq = sq;
                best = it;
            }
        }
        if (best == candidates.end())
            break;
        zombiesAffected.push_back({0.0f, engine::Ref<ZombieBase>(best->first)});
        candidates.erase(best);
    }
}

void SpAbLightning::OnFirstHit(engine::GameObject* /*behitObject*/, const Vector3& /*pointHit*/)
{
    const Vector3 centre = PlayerPosition();
    FindZombies(nullptr, centre);
    const std::vector<ZombieSkillAffect> reached = zombiesAffected;
    engine::GameObject* previous = nullptr;
    for (size_t i = 0; i < reached.size(); ++i) {
        ZombieBase* z = reached[i].zombie.Get();
        if (!z)
            continue;
        InitializeSpAb(*z, fireSpABConfig_, centre, Skill_Type::Lightning, true, 0.0f);
        engine::Transform* bip = z->transform()->Find("Bip001");
        engine::GameObject* anchor = bip ? bip->gameObject() : z->gameObject();
        // The first zombie has nothing before it, so three zombies get two links. An entry whose
        // zombie is gone leaves previous as it was, and the next link spans the gap.
        if (previous) {
            engine::GameObject* link = engine::GameObject::Create("EffectSkillOnLine");
            link->AddComponent<EffectSkillOnLine>()->PlayEffect(previous, anchor,
                                                                static_cast<float>(fireSpABConfig_.timeAlive));
        }
        previous = anchor;
    }
    // The lightning has no finished call-back; a stale one is dropped with the use.
    onfinishedUserSpAb = nullptr;
}

void SpAbLightning::OnFirstHit()
{
    // The zero vector is a filler: the two-argument form ignores its point and centres on the
    // player itself.
    OnFirstHit(nullptr, Vector3());
    KSystem* system = KSystem::instance();
    if (PlayerController* player = system ? system->player.Get() : nullptr)
        player->PlayLightingShow();
}
