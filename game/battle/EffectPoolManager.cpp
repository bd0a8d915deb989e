/*
 * Hands out pooled effects by template path and takes them back. Register keeps one original per
 * path under a switched-off holder, SpawnEff has the pool spawn from that original, and DeSpawnEff
 * returns the instance, at once or after a timed routine. InitAllResource fills the pool ahead of
 * play through the same calls and then puts everything back. Health bars, bullet holes and arrows
 * are built on top, with a list that ties each followed object to its bar. The manager's object,
 * and with it the originals, is kept across scene loads.
 */
#include "game/battle/EffectPoolManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/player/hud/HealthBar.h"
#include "game/player/abilities/Arrow.h"
#include "game/battle/fx/HoleBulletEff.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkillSpAbEff.h"

SP_REGISTER_COMPONENT(EffectPoolManager, "EffectPoolManager");

namespace {

// The zombies a battle follows with bars at most, pooled ones included: their list is made with this
// room.
constexpr size_t kFollowedRoom = 96;

// Templates made ahead by the boot preload, with their counts.
struct Preload
{
    const char* path;
    int32_t count;
};
// The count is the number of instances made up front, so that many can be out at once before the
// pool has to make more.
constexpr Preload kBootPreload[] = {
    {"Effects/sacredGround", 1},
    {"Prefab/UI/BigShop/EffTextChange", 5},
    {EffectPoolManager::kHPBarPath, 5},
    {EffectPoolManager::kHolePath, 5},
    {"Effects/FX Explosion Fireball Upward Small Ver 2", 1},
    {"Effects/EF_ExplosionStone_01", 1},
    {"Effects/EF_ZombiePortal", 1},
};

// The health bar's and the bullet hole's template paths as the templates are looked up by, made
// once: both are spawned many times a battle, and longer than a short string's room.
const std::string& HPBarPath()
{
    static const std::string path(EffectPoolManager::kHPBarPath);
    return path;
}

const std::string& HolePath()
{
    static const std::string path(EffectPoolManager::kHolePath);
    return path;
}

// An instance that the pool took back sits switched off under the pool's object.
bool IsBackInPool(const engine::GameObject& go, const engine::SpawnPool& pool)
{
    // Both conditions are needed: an instance switched off elsewhere hasn't been given back, and
    // one under the pool that is still on may be in use.
    return !go.activeSelf() && go.transform()->parent() == pool.transform();
}

} // namespace

engine::SpawnPool* EffectPoolManager::FindPool()
{
    // Looked up again by name whenever the reference is empty, so callers should come through here
    // and not read the field.
    if (!pool)
        pool = engine::PoolManager::Get(kPoolName);
    return pool.Get();
}

void EffectPoolManager::OnCreated()
{
    diczbGO.reserve(kFollowedRoom);
    // The manager carries the game's effect pool unless a scene already gave one.
    if (!FindPool()) {
        engine::SpawnPool* own = gameObject()->AddComponent<engine::SpawnPool>();
        // Named before OnCreated runs, so the pool already carries the name that FindPool looks
        // for when it sets itself up.
        own->poolName = kPoolName;
        own->OnCreated();
        pool = own;
    }
}

void EffectPoolManager::OnFirstFrame()
{
    if (engine::World* w = world())
        w->KeepAcrossLoads(gameObject());
    FindPool();
    if (LoadingManager* loading = LoadingManager::instance())
        sceneEnd_ = loading->LoadingSceneEnd.Subscribe([this] { LoadingSceneEnd(); });
}

engine::Transform* EffectPoolManager::TemplateHolder()
{
    if (!templates_) {
        engine::World* w = world();
        engine::GameObject* holder = w ? w->CreateObject("Templates", transform()) : nullptr;
        if (!holder)
            return nullptr;
        // Switched off before any original is put under it. The originals then neither show nor
        // run, while their own active flag stays as the template has it.
        holder->SetActive(false);
        templates_ = holder;
    }
    return templates_->transform();
}

engine::Transform* EffectPoolManager::Register(const std::string& path)
{
    // An entry whose original has been destroyed counts as missing: the template is loaded again
    // and the entry overwritten.
    if (auto found = poolPathResource.find(path); found != poolPathResource.end() && found->second)
        return found->second.Get();
    std::shared_ptr<const engine::Template> source = engine::Template::Load(path);
    engine::Transform* holder = source ? TemplateHolder() : nullptr;
    engine::GameObject* original = holder ? engine::Instantiate(source, holder) : nullptr;
    // Nothing is stored on failure, so the next call for the same path tries the load again.
    if (!original)
        return nullptr;
    poolPathResource[path] = original->transform();
    return original->transform();
}

engine::GameObject* EffectPoolManager::SpawnEff(const std::string& path)
{
    engine::SpawnPool* effects = FindPool();
    if (!effects) {
        CDebug::LogWarning("EffectPoolManager not found");
        return nullptr;
    }
    engine::Transform* original = nullptr;
    if (auto found = poolPathResource.find(path); found != poolPathResource.end())
        original = found->second.Get();
    // A path that wasn't made ahead still works, but its template is loaded in the middle of play;
    // the warning tells which path to add to the preload.
    if (!original) {
        CDebug::LogWarning("SpawnEff: loading " + path);
        original = Register(path);
        if (!original)
            return nullptr;
    }
    return effects->Spawn(*original->gameObject());
}

engine::GameObject* EffectPoolManager::SpawnSceneEff(const std::string& path, engine::Transform* parent)
{
    engine::SpawnPool* effects = FindPool();
    // Unlike SpawnEff, this registers a new path without a warning, as scene effects aren't
    // expected in the preload, and it lets the caller choose the parent.
    engine::Transform* original = effects ? Register(path) : nullptr;
    return original ? effects->Spawn(*original->gameObject(), parent) : nullptr;
}

void EffectPoolManager::DeSpawnEff(engine::Transform* transform)
{
    engine::SpawnPool* effects = FindPool();
    if (!effects || !transform)
        return;
    engine::GameObject* go = transform->gameObject();
    // Three cases follow: an instance that is out goes back, one already back is left alone, and
    // an object the pool doesn't know is destroyed on the spot, so the caller must not use it
    // afterwards.
    if (effects->IsSpawned(go)) {
        effects->Despawn(go);
        return;
    }
    // Given back twice: the pool already holds it, and it stays its one entry.
    if (IsBackInPool(*go, *effects))
        return;
    engine::Log::Warning("DeSpawnEff: {} does not come from the effect pool", go->name());
    engine::Component::DestroyImmediate(go);
}

void EffectPoolManager::DeSpawnEffByTime(engine::Transform* transform, float time)
{
    if (transform)
        StartRoutine(DeSpawnByTime(transform, time));
}

engine::Routine EffectPoolManager::DeSpawnByTime(engine::Ref<engine::Transform> transform, float time)
{
    // The routine holds a Ref and not a pointer, because the object may be destroyed during the
    // wait; Get then gives null and nothing happens.
    co_await engine::WaitSeconds(time);
    // One switched off meanwhile is left alone: whoever switched it off has it. One that is on
    // but hidden by its parent (a claimed quest's skull holes on a closed quest row) goes back
    // all the same, or it would stay out of the pool for good.
    engine::Transform* t = transform.Get();
    if (t && t->gameObject()->activeSelf())
        DeSpawnEff(t);
}

void EffectPoolManager::InitEff(const std::string& path, int32_t num)
{
    // Registering first means that the spawns below find their original and log no loading
    // warning. It also marks the path as known when num is 0.
    if (!Register(path))
        return;
    engine::SpawnPool* effects = FindPool();
    for (int32_t i = 0; i < num; ++i) {
        engine::GameObject* instance = SpawnEff(path);
        if (!instance) {
            CDebug::LogError("Init SpawnEff " + path + " exception");
            break;
        }
        // One entry per instance, not per path: a count of 5 adds the path five times.
        preloaded.push_back(path);
        // The sniper's bullet and the thrown objects (the Venom's spit) have no timer of their own
        // to give them back: made ahead, they wait in the pool, not where they were made.
        if (effects && (instance->name().find("Bullet_Sniper") != std::string::npos ||
                        instance->GetComponent<OBThrowByZombie>())) {
            // The parent is set to the pool's object because IsBackInPool recognises a returned
            // instance by it.
            instance->transform()->SetParent(effects->transform(), false);
            effects->Despawn(instance);
        }
    }
}

void EffectPoolManager::InitOneTime(const std::string& path, int32_t num)
{
    // Goes by whether the path is known, not by how many instances exist: a second call with a
    // larger num adds none.
    if (!poolPathResource.contains(path))
        InitEff(path, num);
}

void EffectPoolManager::InitsEff(const std::vector<const EffConfig*>& rows)
{
    for (const EffConfig* row : rows) {
        if (row && row->type == "eff")
            InitEff(row->path, row->num);
    }
}

void EffectPoolManager::InitsEff(const std::vector<const SkillSpAbEffConfig*>& rows)
{
    for (const SkillSpAbEffConfig* row : rows) {
        if (!row)
            continue;
        // Five instances per step, so a row with three steps filled makes 15. Folder and step are
        // joined as they stand, so any separator must be part of the row's text.
        for (const std::string* step : {&row->Step1, &row->Step2, &row->Step3, &row->Step4, &row->Step5, &row->Step6})
            if (!step->empty()) // a row lists as many steps as its ability has
                InitEff(row->Folder + *step, 5);
    }
}

void EffectPoolManager::InitAllResource()
{
    preloaded.clear();
    EffectPoolManager* self = instance();
    if (!self)
        return;
    for (const Preload& fixed : kBootPreload)
        self->InitEff(fixed.path, fixed.count);

    ConfigManager& configs = ConfigManager::instance();
    ConfigEff* effects = configs.configEff();
    // The tables may not be loaded yet at this point. Init is tried once, and if the table is
    // still missing its effects are skipped and load on first use instead.
    if (!effects) {
        configs.Init();
        effects = configs.configEff();
    }
    if (effects)
        self->InitsEff(effects->GetAllConfig());
    ConfigSkillSpAbEff* abilities = configs.configSkillSpAbEff();
    if (!abilities) {
        configs.Init();
        abilities = configs.configSkillSpAbEff();
    }
    if (abilities)
        self->InitsEff(abilities->GetAllConfig());

    // InitEff leaves most of its instances out of the pool, and this returns them all so that
    // later spawns can reuse them. It takes back anything else that is out too, so it doesn't
    // belong in a running battle.
    if (engine::SpawnPool* all = FindPool())
        all->DespawnAll();
}

void EffectPoolManager::ShowHPBarZB(engine::GameObject* go, float value, ShowHPType type)
{
    // A negative value means no bar; 0 still shows one.
    if (value < 0.0f || !go)
        return;
    engine::GameObject* bar = GetHPBarFree(go);
    if (!bar)
        return;
    HealthBar* view = bar->GetComponent<HealthBar>();
    if (!view)
        return;
    // Ties the bar to its object before the value is set, on reused bars as well as new ones.
    view->goStick = engine::Ref<engine::GameObject>(go);
    switch (type) {
    case ShowHPType::Total:
        view->SetHPZB(value);
        break;
    case ShowHPType::Hat:
        view->SetHPHat(value);
        break;
    case ShowHPType::Shield:
        view->SetHPShield(value);
        break;
    case ShowHPType::Victim:
        view->SetHPVictim(value);
        break;
    }
}

engine::GameObject* EffectPoolManager::GetHPBarFree(engine::GameObject* go)
{
    engine::Ref<engine::GameObject> key(go);
    // The list holds one entry per followed object, found by a linear search.
    auto found = std::find_if(diczbGO.begin(), diczbGO.end(), [&key](const auto& entry) { return entry.first == key; });
    if (found != diczbGO.end()) {
        if (engine::GameObject* bar = found->second.Get(); bar && bar->activeInHierarchy())
            return bar;
    }
    // No bar yet, or the old one is switched off: the new bar replaces it in the same entry, so
    // the list doesn't grow with each hit. If the spawn fails, the entry holds null and the next
    // call tries again.
    engine::GameObject* bar = SpawnEff(HPBarPath());
    if (found != diczbGO.end())
        found->second = bar;
    else
        diczbGO.emplace_back(key, bar);
    return bar;
}

engine::GameObject* EffectPoolManager::ShowHoldBullet(const engine::Vector3& position, float r, float destroyTime,
                                                      float delay)
{
    engine::GameObject* hole = SpawnEff(HolePath());
    if (!hole)
        return nullptr;
    // The hole is returned before the routine has necessarily placed it; with a delay, its
    // position and radius are set only when the wait is over.
    StartRoutine(ShowHoldBulletDelay(delay, position, r, destroyTime, hole));
    return hole;
}

void EffectPoolManager::ShowHoldBullet(const engine::Vector3& position, float r, float destroyTime,
                                       engine::GameObject* holeGO)
{
    if (!holeGO)
        return;
    if (HoleBulletEff* hole = holeGO->GetComponent<HoleBulletEff>())
        hole->ShowMe(position, r, destroyTime);
}

engine::Routine EffectPoolManager::ShowHoldBulletDelay(float delay, engine::Vector3 position, float r,
                                                       float destroyTime, engine::Ref<engine::GameObject> holeGO)
{
    // A delay under a millisecond skips the wait altogether, so the hole doesn't lose a frame.
    if (delay >= 0.001f)
        co_await engine::WaitSeconds(delay);
    // Get gives null if the hole was destroyed during the delay, and the overload ignores null.
    ShowHoldBullet(position, r, destroyTime, holeGO.Get());
}

void EffectPoolManager::DeSpawnAllArrow()
{
    CDebug::Log("Cleanup arrows");
    engine::SpawnPool* effects = FindPool();
    Arrow::RemoveAllArrowInEnv(nullptr, effects ? effects->transform() : nullptr);
    // An arrow on the list may already be back in the pool; DeSpawnEff recognises it and leaves it
    // there. The list is emptied afterwards, so the next battle starts without old references.
    for (engine::Ref<engine::GameObject>& arrow : arrows) {
        if (engine::GameObject* go = arrow.Get())
            DeSpawnEff(go->transform());
    }
    arrows.clear();
}

void EffectPoolManager::LoadingSceneEnd()
{
    KSystem* system = KSystem::instance();
    // The bars' list is dropped only on reaching the map. Other loads keep it, and GetHPBarFree
    // replaces entries whose bar is gone.
    if (system && system->curSceneID == SceneID::Map)
        diczbGO.clear();
}
