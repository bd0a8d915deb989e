/*
 * Keeps one inactive template per zombie model, copies it through the object pool "Zombie" and
 * lists the initialised copies in zombiesSpawned. A battle load fills the templates first;
 * spawning a model without one gives nullptr. The group commands, the count, the nearness test and
 * the lightning chain work from zombiesSpawned, while Zombies() asks the pool itself, so a zombie
 * spawned without needInit shows only there. Commands whose effect may change the list walk a copy
 * of it. The clearing methods empty the list before the pool's objects go.
 */
#include "game/enemies/ZombiePoolManager.h"
#include "engine/physics/Physics.h"
#include "game/enemies/OBThrowByZombie.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/FastCollider.h"

namespace {

struct PrefabRow
{
    ZombieModel model;
    const char* path;
    bool endlessRegardless;
};

// The templates in loading order; the third column loads the template in endless and AR battles
// even when their waves spawn none of the model.
constexpr PrefabRow kPrefabs[] = {
    {ZombieModel::Homeless, "Prefab/Zombie/MaleZombieHigh_NoMecanim", true},
    {ZombieModel::Machinist, "Prefab/Zombie/MaleZombieMachinist_NoMecanim", true},
    {ZombieModel::Venom, "Prefab/Zombie/MaleZombieVenom_NoMecanim", true},
    {ZombieModel::Policeman, "Prefab/Zombie/ZombiePoliceman_NoMecanim", true},
    {ZombieModel::Dog, "Prefab/Zombie/MaleZombieDog_NoMecanim", true},
    {ZombieModel::Boomer, "Prefab/Zombie/Z_Bombmer", true},
    {ZombieModel::Desmodus, "Prefab/Zombie/Z_Desmodus", true},
    {ZombieModel::CrawlCeiling, "Prefab/Zombie/MaleZombieCrawl_NoMecanim", false},
    {ZombieModel::Toad, "Prefab/Zombie/Z_Toad", true},
    {ZombieModel::Scientist, "Prefab/Zombie/Z_Scientist_NoMecanim", true},
    {ZombieModel::Rocky, "Prefab/Zombie/MaleZombieBoss1_NoMecanim", false},
    {ZombieModel::Troll, "Prefab/Zombie/Z_Troll", false},
    {ZombieModel::Chief, "Prefab/Zombie/Zombie_Chief", false},
    {ZombieModel::Queen, "Prefab/Zombie/Zombie_Queen", false},
    {ZombieModel::Butcher, "Prefab/Zombie/Zombie_Butcher", false},
    {ZombieModel::GiantSnake, "Prefab/Zombie/Zombie_GiantSnake", false},
    {ZombieModel::Singer, "Prefab/Zombie/Zombie_Singer", true},
    {ZombieModel::Sailor, "Prefab/Zombie/Zombie_Sailor", false},
};

int32_t MaxSpawn(ZombieModel model)
{
    return zombiebattle::MaxZombieSpawnInBattle(model);
}

} // namespace

ZombiePoolManager::ZombiePoolManager() = default;

// Passes on only the component base: a copied manager starts with no pool, no templates and empty
// lists, and shares none of the first one's zombies.
ZombiePoolManager::ZombiePoolManager(const ZombiePoolManager& other) : engine::Component(other) {}

const char* ZombiePoolManager::PrefabPath(ZombieModel model)
{
    for (const PrefabRow& row : kPrefabs) {
        if (row.model == model)
            return row.path;
    }
    return "";
}

void ZombiePoolManager::OnFirstFrame()
{
    zombiesSpawned.clear();
    pool = engine::PoolManager::Get("Zombie");
    if (!pool)
        engine::Log::Warning("ZombiePools not found");
}

engine::SpawnPool* ZombiePoolManager::Pool()
{
    // Looks the pool up again whenever the reference is empty, so a pool that came up after
    // OnFirstFrame is still found. The result may be null, and each caller tests it.
    if (!pool)
        pool = engine::PoolManager::Get("Zombie");
    return pool.Get();
}

void ZombiePoolManager::LoadZombiePrefabs(bool checkAvailable)
{
    // The zombies' own trigger boxes only meet fences, windows and zones: two zombies crossing
    // would only cost contact pairs in every physics step.
    engine::Physics::IgnoreLayerCollision(kZombieLayer, kZombieLayer, true);
    const KSystem* system = KSystem::instance();
    const bool endlessOrAR =
        system && (system->missiontype == MissionType::Endless || system->missiontype == MissionType::AR);
    for (const PrefabRow& row : kPrefabs) {
        // This call may leave the slot empty, for a model left out or a template that failed to
        // load, hence the slot test below. The floor of 1 there covers a template loaded although
        // its spawn count is 0.
        LoadZombiePrefab(row.model, row.path, checkAvailable, row.endlessRegardless && endlessOrAR);
        // The limbs the model's zombies may throw, as many of each as zombies of the model can be
        // up at once: their copies are made now rather than at the battle's first throws.
        if (zombiePrefabs[static_cast<size_t>(row.model)])
            ZombiePartModelData::WarmLimbs(row.model, static_cast<size_t>(std::max(MaxSpawn(row.model), 1)));
    }
}

void ZombiePoolManager::LoadZombiePrefab(ZombieModel model, const std::string& path, bool checkAvailable,
                                         bool isEndless)
{
    const auto slot = static_cast<size_t>(model);
    // A filled slot is kept, so loading twice makes no second copy under this object.
    if (slot >= zombiePrefabs.size() || zombiePrefabs[slot])
        return;
    // For the table's rows, Toad with a spawn count of 0 is left out of an ordinary mission but
    // loaded in an endless one; Troll with 0 is left out of both. Without checkAvailable the count
    // does not matter.
    if (MaxSpawn(model) < 1 && checkAvailable && !isEndless)
        return;
    auto source = engine::Template::Load(path);
    if (!source) {
        engine::Log::Warning("ZombiePoolManager: the template {} does not load", path);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(source, transform());
    if (!copy)
        return;
    // The template waits, inactive, as the original that the pool copies.
    copy->SetActive(false);
    zombiePrefabsAsset[slot] = path;
    zombiePrefabs[slot] = copy->transform();
    if (ZombieBase* zombie = copy->GetComponent<ZombieBase>())
        zombie->InitMeshes();
}

void ZombiePoolManager::ClearZombiePrefabs()
{
    for (size_t slot = 0; slot < zombiePrefabs.size(); ++slot) {
        engine::Transform* prefab = zombiePrefabs[slot].Get();
        if (!prefab || MaxSpawn(static_cast<ZombieModel>(slot)) != 0)
            continue;
        engine::Component::DestroyImmediate(prefab->gameObject());
        // The emptied slot lets LoadZombiePrefab load the model again, since it returns early on a
        // filled one.
        zombiePrefabs[slot] = {};
    }
}

engine::Transform* ZombiePoolManager::SpawnZombieType(ZombieModel model, int32_t zombieId, engine::Vector3 position,
                                                      bool needInit, float biasHealth)
{
    const auto slot = static_cast<size_t>(model);
    // The bounds test catches values outside the table, such as ZombieModel::Count, which would
    // index past the array.
    engine::Transform* prefab = slot < zombiePrefabs.size() ? zombiePrefabs[slot].Get() : nullptr;
    engine::SpawnPool* spawnPool = Pool();
    if (!prefab || !spawnPool)
        return nullptr;
    engine::GameObject* instance = spawnPool->Spawn(*prefab->gameObject(), spawnPool->transform());
    if (!instance)
        return nullptr;
    // The template is kept inactive, so its copy may come out inactive too; it is switched on
    // before Init runs.
    if (!instance->activeSelf())
        instance->SetActive(true);
    // Placed before Init, so that Init already finds the zombie at its spawn point.
    instance->transform()->position(position);
    if (needInit) {
        if (ZombieBase* zombie = instance->GetComponent<ZombieBase>()) {
            zombie->Init(zombieId, biasHealth);
            zombiesSpawned.push_back(zombie);
        }
    }
    return instance->transform();
}

// Follows SpawnZombieType without the activation and switches the object off at the end, after
// Init. With needInit the zombie is in zombiesSpawned although inactive, so walks that test only
// livingState can still reach it.
engine::Transform* ZombiePoolManager::CacheZombieType(ZombieModel model, int32_t zombieId, engine::Vector3 position,
                                                      bool needInit, float biasHealth)
{
    const auto slot = static_cast<size_t>(model);
    engine::Transform* prefab = slot < zombiePrefabs.size() ? zombiePrefabs[slot].Get() : nullptr;
    engine::SpawnPool* spawnPool = Pool();
    if (!prefab || !spawnPool)
        return nullptr;
    engine::GameObject* instance = spawnPool->Spawn(*prefab->gameObject(), spawnPool->transform());
    if (!instance)
        return nullptr;
    instance->transform()->position(position);
    if (needInit) {
        if (ZombieBase* zombie = instance->GetComponent<ZombieBase>()) {
            zombie->Init(zombieId, biasHealth);
            zombiesSpawned.push_back(zombie);
        }
    }
    instance->SetActive(false);
    return instance->transform();
}

void ZombiePoolManager::DeSpawnZombie(engine::Transform* zombie)
{
    engine::SpawnPool* spawnPool = Pool();
    // A zombie the pool does not have out, such as one despawned a second time, is left alone, and
    // the list stays as it is.
    if (!zombie || !spawnPool || !spawnPool->IsSpawned(zombie->gameObject()))
        return;
    spawnPool->Despawn(zombie->gameObject());
    ZombieBase* z = zombie->gameObject()->GetComponent<ZombieBase>();
    // The sweep also drops entries whose zombie is already gone, so empty references do not pile
    // up.
    zombiesSpawned.erase(std::remove_if(zombiesSpawned.begin(), zombiesSpawned.end(),
                                        [z](const engine::Ref<ZombieBase>& r) { return !r || r.Get() == z; }),
                         zombiesSpawned.end());
}

int32_t ZombiePoolManager::NumOfActiveZombie() const
{
    int32_t count = 0;
    for (const engine::Ref<ZombieBase>& z : zombiesSpawned) {
        // The living state decides, not whether the object is active; listed zombies in another
        // state are passed over.
        if (z && z->livingState == ZombieLivingState::ZOMBIE_LIVING)
            ++count;
    }
    return count;
}

const std::vector<ZombieBase*>& ZombiePoolManager::Zombies()
{
    // The list holds bare pointers and is rebuilt by the next call, so it is for use at once, not
    // for keeping across a despawn.
    listZombies.clear();
    if (engine::SpawnPool* spawnPool = Pool()) {
        for (engine::GameObject* go : spawnPool->Spawned()) {
            if (ZombieBase* z = go ? go->GetComponent<ZombieBase>() : nullptr)
                listZombies.push_back(z);
        }
    }
    return listZombies;
}

// Builds a lightning chain: from the first hit it jumps again and again to the nearest listed
// zombie not yet marked. The flag lighting is the visited mark and stays set until the next call
// clears it. With numberHit 3, distance 5, the first hit at 0 and zombies at 4, 8 and 14 on a
// line, it takes 4, then 8, and stops with three hits. With numberHit 4 it would look further,
// find 14 six away from 8, and end there too.
const std::vector<ZombiePartDetectOnHit*>& ZombiePoolManager::GetListColliderLighting(ZombiePartDetectOnHit* firstHit,
                                                                                      int32_t numberHit, float distance)
{
    hitLighting.clear();
    for (const engine::Ref<ZombieBase>& z : zombiesSpawned) {
        if (z)
            z->lighting = false;
    }
    if (!firstHit)
        return hitLighting;
    // Stone and surroundings are taken without marking a zombie, yet they count as the first hit
    // and the chain goes on from them.
    if (firstHit->part == ZombiePart::Stone || firstHit->part == ZombiePart::Enviroment) {
        hitLighting.push_back(firstHit);
    } else if (ZombieBase* z = firstHit->Zombie()) {
        z->lighting = true;
        hitLighting.push_back(firstHit);
    }
    engine::Vector3 origin = firstHit->transform()->position();
    for (int32_t jump = 1; jump < numberHit; ++jump) {
        ZombieBase* best = nullptr;
        // The limit holds for each jump, measured from the last zombie reached and not from the
        // first hit. The comparison is strict, so a zombie exactly at distance is out of reach.
        float bestDistance = distance;
        for (const engine::Ref<ZombieBase>& ref : zombiesSpawned) {
            ZombieBase* z = ref.Get();
            if (!z || z->lighting)
                continue;
            const float d = engine::Vector3::Distance(z->transform()->position(), origin);
            if (d < bestDistance) {
                best = z;
                bestDistance = d;
            }
        }
        if (!best)
            break;
        best->lighting = true;
        // A zombie without a body part uses up the jump and still becomes the next origin, but
        // adds no entry, so the result can be shorter than the chain.
        if (ZombiePartDetectOnHit* body = best->bodyPart.Get())
            hitLighting.push_back(body);
        origin = best->transform()->position();
    }
    return hitLighting;
}

std::vector<FastCollider*> ZombiePoolManager::GetActiveFastColliders() const
{
    std::vector<FastCollider*> sets;
    for (FastCollider* set : gameObject()->GetComponentsInChildren<FastCollider>()) {
        if (set->isActive)
            sets.push_back(set);
    }
    return sets;
}

std::vector<engine::Ref<ZombieBase>> ZombiePoolManager::TakeWalk()
{
    // Moving the room out leaves walkRoom_ empty during the walk, so a nested walk cannot
    // overwrite the entries its outer walk is reading.
    std::vector<engine::Ref<ZombieBase>> walk = std::move(walkRoom_);
    walkRoom_ = {};
    walk.assign(zombiesSpawned.begin(), zombiesSpawned.end());
    return walk;
}

void ZombiePoolManager::GiveBackWalk(std::vector<engine::Ref<ZombieBase>>&& walk)
{
    // Clearing drops the references but keeps the capacity. Only the larger room is stored: if an
    // inner walk has given back room for 40, an outer one with room for 30 is let go.
    walk.clear();
    if (walk.capacity() > walkRoom_.capacity())
        walkRoom_ = std::move(walk);
}

void ZombiePoolManager::ZombieHearShot()
{
    std::vector<engine::Ref<ZombieBase>> zombies = TakeWalk();
    for (const engine::Ref<ZombieBase>& z : zombies) {
        // Tested at each zombie's turn, since the reaction of one before it may have changed its
        // state or removed it.
        if (z && z->livingState == ZombieLivingState::ZOMBIE_LIVING)
            z->HearShot();
    }
    GiveBackWalk(std::move(zombies));
}

void ZombiePoolManager::AllZombiesAngry()
{
    std::vector<engine::Ref<ZombieBase>> zombies = TakeWalk();
    for (const engine::Ref<ZombieBase>& z : zombies) {
        if (z && z->livingState == ZombieLivingState::ZOMBIE_LIVING)
            z->SetMoveSpeedFactor(1.5f);
    }
    GiveBackWalk(std::move(zombies));
}

void ZombiePoolManager::KillAllActiveZombies()
{
    // A killing hit may change zombiesSpawned during the loop, hence the copy. It holds
    // references, so a zombie destroyed on the way reads as null and is skipped.
    const std::vector<engine::Ref<ZombieBase>> zombies = zombiesSpawned;
    for (const engine::Ref<ZombieBase>& ref : zombies) {
        ZombieBase* z = ref.Get();
        if (!z)
            continue;
        // Desmodus is matched in its initialised state, the other models in the living one; a
        // zombie in a different state is not hit.
        const ZombieLivingState wanted = z->ZOMBIE_TYPE() == ZombieModel::Desmodus
                                             ? ZombieLivingState::ZOMBIE_INITIALIZED
                                             : ZombieLivingState::ZOMBIE_LIVING;
        if (z->livingState != wanted)
            continue;
        const engine::Vector3 at = z->transform()->position();
        z->BeHitSkill(ZombiePart::None, AnimSkill::Fire, 10000000, at, at, static_cast<Skill_Type>(0), false, nullptr,
                      nullptr, nullptr, false);
    }
}

void ZombiePoolManager::ClearPool()
{
    zombiesSpawned.clear();
    // The kept corpses lie outside the object pool, so DespawnAll below would not reach them.
    for (const engine::Ref<engine::GameObject>& corpse : pooled) {
        if (engine::GameObject* go = corpse.Get())
            engine::Component::Destroy(go);
    }
    pooled.clear();
    if (engine::SpawnPool* spawnPool = Pool())
        spawnPool->DespawnAll();
    ClearOther();
    ZombiePartModelData::ClearLimbs();
    ZombieEquipment::ClearItems();
}

void ZombiePoolManager::ClearOther()
{
    // Thrown bottles end up under the pool once launched.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        // The loop runs over a copy of the child list, because destroying a child can change the
        // list itself. The text may stand anywhere in the name.
        if (child->gameObject()->name().find("Poison") == std::string::npos)
            continue;
        if (OBThrowByZombie* thrown = child->gameObject()->GetComponent<OBThrowByZombie>())
            thrown->DestroyMe();
        else
            engine::Component::Destroy(child->gameObject());
    }
}

// Destroys the zombies that are out, so later spawns cannot reuse them, where DeSpawnAllZombie
// hands them back to the pool. The corpses in pooled are not touched.
void ZombiePoolManager::DeSpawnAll()
{
    zombiesSpawned.clear();
    if (engine::SpawnPool* spawnPool = Pool()) {
        for (engine::GameObject* go : spawnPool->Spawned())
            engine::Component::DestroyImmediate(go);
    }
    ZombiePartModelData::ClearLimbs();
    ZombieEquipment::ClearItems();
}

void ZombiePoolManager::DeSpawnAllZombie()
{
    zombiesSpawned.clear();
    if (engine::SpawnPool* spawnPool = Pool())
        spawnPool->DespawnAll();
}

bool ZombiePoolManager::IsZombieNearThisPos(engine::Vector3 pos, float distance) const
{
    for (const engine::Ref<ZombieBase>& z : zombiesSpawned) {
        // The distance is measured in all three axes, so a difference in height counts too, and a
        // zombie exactly at distance is not near.
        if (z && z->livingState == ZombieLivingState::ZOMBIE_LIVING &&
            engine::Vector3::Distance(z->transform()->position(), pos) < distance)
            return true;
    }
    return false;
}

ZombiePoolManager* ZombiePoolManager::FindInScene()
{
    engine::GameObject* system = engine::GameObject::Find("System");
    engine::Transform* child = system ? system->transform()->Find("ZombiePoolManager") : nullptr;
    return child ? child->gameObject()->GetComponent<ZombiePoolManager>() : nullptr;
}

ZombiePoolManager* ZombiePoolManager::Current()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return FindInScene();
    // What is found is stored in KSystem, so the search through the scene is repeated only while
    // the reference is empty.
    if (!system->zombilePool)
        system->zombilePool = FindInScene();
    // The stored reference is cast at run time: an object of another type gives nullptr.
    return dynamic_cast<ZombiePoolManager*>(system->zombilePool.Get());
}

SP_REGISTER_COMPONENT(ZombiePoolManager, "ZombiePoolManager");
