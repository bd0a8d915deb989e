/*
 * Draws a row from a position table for the current scene, spawns the prefab of that row's kind
 * from a pool, and later turns a destroyed object into its effect, its quest progress and its
 * return to the pool. Both table-driven creators end in SpawnItem, which also records the object's
 * hit colliders in fastColliderSpawned. Despawn and DespawnAll take them out again, so that list
 * has to change together with the pool. A missing table, row, pool or prefab means nothing is
 * spawned.
 */
#include "game/battle/KEnvironment.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/SoundManager.h"
#include "game/events/LazyEventController.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/BattlePlayer.h"
#include "game/quests/progress/EventQuestManager.h"

SP_REGISTER_COMPONENT(KEnvironment, "KEnvironment", engine::Field("environmentPool", &KEnvironment::environmentPool),
                      engine::Field("itemPrefabs", &KEnvironment::itemPrefabs));

namespace {

// The event-quest object ids of the three kinds.
constexpr int32_t kFuelTankId = 1;
// These ids run one above the itemPrefabs indices: the fuel tank is prefab 0 but quest object 1.
constexpr int32_t kLiquidNitrogenId = 2;
constexpr int32_t kEventObjectId = 3;

// Without a KSystem the scene counts as Splash, so the table lookup still gets a valid scene
// number.
int32_t CurrentScene()
{
    KSystem* system = KSystem::instance();
    return static_cast<int32_t>(system ? system->curSceneID : SceneID::Splash);
}

} // namespace

void KEnvironment::OnCreated()
{
    fastColliderSpawned.clear();
}

engine::SpawnPool* KEnvironment::Pool()
{
    // The pool is looked up on first use if the field was not set, then kept. The result can still
    // be null, so callers check it.
    if (!environmentPool && transform()->childCount() > 0)
        environmentPool = transform()->GetChild(0)->gameObject()->GetComponent<engine::SpawnPool>();
    return environmentPool.Get();
}

void KEnvironment::CreateEnvironment()
{
    ConfigEnvironmentPosition* table = ConfigManager::instance().configEnvironmentPosition();
    if (const ConfigEnvironmentPositionRecord* row = table ? table->GetRadomPosition(CurrentScene()) : nullptr)
        CreateEnvironment(row->typeEnviroment, row->position);
}

void KEnvironment::CreateEventObject()
{
    if (!LazyEventController::HaveQuestShotEventObject() || !LazyEventController::isValidEventTimeAndDownloadDone())
        return;
    // The running event's own position table (its draw moves on, so it is not read-only here).
    auto* table = const_cast<ConfigEnvironmentPosition*>(LazyEventController::configEventObjectPos());
    if (const ConfigEnvironmentPositionRecord* row = table ? table->GetRadomPosition(CurrentScene()) : nullptr)
        CreateEnvironment(row->typeEnviroment, row->position);
}

void KEnvironment::CreateEnvironment(eEnvironment kind, const engine::Vector3& position)
{
    // A random turn about the vertical axis alone keeps the object upright while copies of one
    // prefab face different ways.
    const engine::Quaternion rotation =
        engine::Quaternion::Euler(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f);
    engine::GameObject* object = SpawnItem(static_cast<int32_t>(kind), position, rotation);
    if (ControlDynamicObject* control = object ? object->GetComponent<ControlDynamicObject>() : nullptr)
        control->Init(eDynamicObject::Environment);
}

engine::GameObject* KEnvironment::SpawnItem(int32_t index, const engine::Vector3& position,
                                            const engine::Quaternion& rotation)
{
    engine::SpawnPool* pool = Pool();
    // The kind comes from table data, so it is checked against the list first. With three prefabs,
    // 0 to 2 pass, while -1 and 3 give null.
    if (!pool || index < 0 || index >= static_cast<int32_t>(itemPrefabs.size()))
        return nullptr;
    engine::GameObject* original = itemPrefabs[static_cast<size_t>(index)].Get();
    engine::GameObject* object = original ? pool->Spawn(*original, position, rotation) : nullptr;
    if (!object)
        return nullptr;
    if (ZombiePartDetectOnHit* detector = object->GetComponent<ZombiePartDetectOnHit>()) {
        // Init runs before fastCollider is read, so a collider set that Init assigns is still
        // picked up.
        detector->Init();
        if (detector->fastCollider)
            fastColliderSpawned.push_back(detector->fastCollider);
    }
    return object;
}

void KEnvironment::DestroyEnvironment(engine::GameObject* object, eTypeDynamicObject type)
{
    if (!object)
        return;
    SoundManager* sound = SoundManager::instance();
    const engine::Vector3 position = object->transform()->position();
    auto progress = [](int32_t objectId) { EventQuestManager::Counter(EventQuestType::Destroy, 1, objectId); };
    switch (type) {
    case eTypeDynamicObject::FuelTank:
        if (sound)
            sound->PlayAudio2D(EffectID::Grenades_Explose);
        battleplayer::UseFireEnvirSpAb(position);
        progress(kFuelTankId);
        Despawn(object);
        break;
    case eTypeDynamicObject::LiquidNitrogen:
        battleplayer::UseNovaSpAb(position);
        progress(kLiquidNitrogenId);
        Despawn(object);
        break;
    case eTypeDynamicObject::EventObject:
        if (sound)
            sound->PlayAudio2D(EffectID::Firework_Lunarnewyear);
        // Quest progress counts at once, but the object itself stays for kEventObjectStay seconds
        // before it goes back to the pool.
        progress(kEventObjectId);
        Despawn(object, kEventObjectStay);
        break;
    // A gift sets off nothing here and is not despawned by this call.
    case eTypeDynamicObject::Gift:
        break;
    }
}

void KEnvironment::Despawn(engine::GameObject* object)
{
    if (!object)
        return;
    if (ZombiePartDetectOnHit* detector = object->GetComponent<ZombiePartDetectOnHit>())
        std::erase(fastColliderSpawned, detector->fastCollider);
    // The same pass drops entries whose reference has become empty, so the list does not gather
    // dead colliders.
    std::erase_if(fastColliderSpawned, [](const engine::Ref<FastCollider>& colliders) { return !colliders; });
    // The IsSpawned test makes a second despawn harmless: DespawnAll may already have returned an
    // event object whose delayed despawn is still waiting.
    if (engine::SpawnPool* pool = Pool(); pool && pool->IsSpawned(object))
        pool->Despawn(object);
}

void KEnvironment::Despawn(engine::GameObject* object, float seconds)
{
    if (object)
        StartRoutine(DespawnLater(object, seconds));
}

engine::Routine KEnvironment::DespawnLater(engine::Ref<engine::GameObject> object, float seconds)
{
    // The object is held as a Ref across the wait and resolved afterwards. Despawn accepts null,
    // so an emptied reference ends quietly.
    co_await engine::WaitSeconds(seconds);
    Despawn(object.Get());
}

void KEnvironment::DespawnAll()
{
    // Being static, this finds the manager itself: first the singleton, then a search of the
    // scene, and it does nothing if both fail.
    KEnvironment* self = singleton().Get();
    if (!self)
        self = engine::FindObjectOfType<KEnvironment>(false);
    if (!self)
        return;
    if (engine::SpawnPool* pool = self->Pool())
        pool->DespawnAll();
    self->fastColliderSpawned.clear();
}

bool KEnvironment::StillHaveObjectOnMap() const
{
    // GetChild(0) needs a child to exist. After that one active object is enough, and inactive
    // ones kept under the same parent do not count.
    if (transform()->childCount() == 0)
        return false;
    for (engine::Transform* child : transform()->GetChild(0)->children()) {
        if (child->gameObject()->activeSelf())
            return true;
    }
    return false;
}
