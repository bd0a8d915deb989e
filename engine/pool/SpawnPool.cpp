/*
 * Recycles copies of template objects, tracking each in a record with its original's id, a spawned
 * flag and a due time. Spawning takes the first free record of the same original or makes a new
 * copy; despawning frees the record, then deactivates the copy and moves it under the pool. A
 * delayed despawn only stores a due time, which FrameUpdate checks. Copies destroyed elsewhere
 * leave dead records until the next spawn, preload or DespawnAll prunes them. Pools find each
 * other through one static map from name to weakly checked reference.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(SpawnPool, "SpawnPool", Field("poolName", &SpawnPool::poolName));

const std::string& SpawnPool::Name() const
{
    return poolName.empty() ? name() : poolName;
}

void SpawnPool::OnCreated()
{
    // Remembered as registered, so that changing poolName later does not make OnDestroyed look
    // under the wrong key.
    registeredName_ = Name();
    auto& pools = PoolManager::Pools();
    auto it = pools.find(registeredName_);
    // The first live pool keeps the name, while a dead reference is simply replaced. The emptied
    // registeredName_ tells OnDestroyed that there is nothing to remove.
    if (it != pools.end() && it->second && it->second.Get() != this) {
        Log::Warning("A pool named {} exists already; this one is not registered", registeredName_);
        registeredName_.clear();
        return;
    }
    pools[registeredName_] = Ref<SpawnPool>(this);
}

void SpawnPool::OnDestroyed()
{
    if (registeredName_.empty())
        return;
    auto& pools = PoolManager::Pools();
    auto it = pools.find(registeredName_);
    // Another pool may hold the name by now, and its registration must stay.
    if (it != pools.end() && it->second.Get() == this)
        pools.erase(it);
}

void SpawnPool::Prune()
{
    // Erasing shifts the records, so Entry pointers obtained before this call are no longer valid.
    std::erase_if(entries_, [](const Entry& e) { return !e.instance; });
}

SpawnPool::Entry* SpawnPool::FindEntry(const GameObject* instance)
{
    for (Entry& e : entries_) {
        // Without the null test, a null argument would match a record whose copy has been
        // destroyed.
        if (instance && e.instance.Get() == instance)
            return &e;
    }
    return nullptr;
}

const SpawnPool::Entry* SpawnPool::FindEntry(const GameObject* instance) const
{
    // Shares the non-const search, which must therefore go on changing nothing in the pool.
    return const_cast<SpawnPool*>(this)->FindEntry(instance);
}

GameObject* SpawnPool::Spawn(const GameObject& original, Transform* parent)
{
    const Transform* source = original.transform();
    return Spawn(original, source->localPosition(), source->localRotation(), parent);
}

GameObject* SpawnPool::Spawn(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent)
{
    World* w = world();
    if (!w)
        return nullptr;
    Prune();
    Transform* home = parent ? parent : transform();
    for (Entry& e : entries_) {
        // Matched by the original's id, so copies of different templates can share one pool
        // without being mixed up.
        if (!e.spawned && e.original == original.Id()) {
            GameObject* go = e.instance.Get();
            go->transform()->SetParent(home, false);
            go->transform()->localPosition(position);
            go->transform()->localRotation(rotation);
            // Set before activation, so that code run by SetActive sees the copy as spawned and a
            // nested Spawn cannot hand it out again. Such a Spawn may also reallocate entries_, so
            // e is not touched afterwards.
            e.spawned = true;
            e.despawnAt = -1.0;
            go->SetActive(true);
            return go;
        }
    }
    // A new copy is made under an inactive holder and entered in the pool before it becomes
    // active, so that its own OnEnabled already sees it as spawned.
    GameObject* go = MakeCopy(*w, original);
    if (!go)
        return nullptr;
    entries_.push_back({Ref<GameObject>(go), original.Id(), true, -1.0});
    // Under the inactive holder this sets only the copy's own flag; moving it under home is what
    // lets it become active in the scene.
    go->SetActive(true);
    go->transform()->SetParent(home, false);
    go->transform()->localPosition(position);
    go->transform()->localRotation(rotation);
    return go;
}

GameObject* SpawnPool::MakeCopy(World& w, const GameObject& original)
{
    // Made on first use, and again if the holder has been destroyed since.
    if (!staging_) {
        GameObject* holder = w.CreateObject("Staging", transform());
        holder->SetActive(false);
        staging_ = Ref<GameObject>(holder);
    }
    return w.Instantiate(original, staging_->transform(), false);
}

void SpawnPool::Preload(const GameObject& original, size_t count)
{
    World* w = world();
    if (!w)
        return;
    Prune();
    size_t have = static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.original == original.Id(); }));
    // With 3 copies held and a count of 5, room for 2 more is reserved. With a count of 2, the
    // test keeps the unsigned subtraction from wrapping to a huge number.
    entries_.reserve(entries_.size() + (count > have ? count - have : 0));
    for (; have < count; ++have) {
        GameObject* go = MakeCopy(*w, original);
        // Copies made before a failure stay in the pool.
        if (!go)
            return;
        // Waiting as a despawned copy does: inactive, under the pool.
        go->SetActive(false);
        // Moved only after deactivation; the other way round, the copy could become active on
        // leaving the holder.
        go->transform()->SetParent(transform(), false);
        entries_.push_back({Ref<GameObject>(go), original.Id(), false, -1.0});
    }
}

bool SpawnPool::Despawn(GameObject* instance)
{
    Entry* e = FindEntry(instance);
    if (!e || !e->spawned) {
        Log::Warning("Pool {}: {} is not spawned here", Name(), instance ? instance->name() : std::string("null"));
        return false;
    }
    // Cleared before deactivation, so a Despawn of the same copy from a callback is refused
    // instead of running twice. As in Spawn, e is not used once callbacks may have run.
    e->spawned = false;
    e->despawnAt = -1.0;
    instance->SetActive(false);
    instance->transform()->SetParent(transform(), false);
    return true;
}

void SpawnPool::Despawn(GameObject* instance, float seconds)
{
    if (seconds <= 0.0f) {
        Despawn(instance);
        return;
    }
    Entry* e = FindEntry(instance);
    if (!e || !e->spawned) {
        Log::Warning("Pool {}: {} is not spawned here", Name(), instance ? instance->name() : std::string("null"));
        return;
    }
    // A second call replaces the due time: 3 seconds asked at time 10 gives 13, and 1 second asked
    // at time 11 changes it to 12.
    e->despawnAt = Time::timeAsDouble() + seconds;
}

bool SpawnPool::IsSpawned(const GameObject* instance) const
{
    const Entry* e = FindEntry(instance);
    return e && e->spawned;
}

void SpawnPool::DespawnAll()
{
    Prune();
    for (Entry& e : entries_) {
        if (e.spawned)
            Despawn(e.instance.Get());
    }
}

std::vector<GameObject*> SpawnPool::Spawned() const
{
    std::vector<GameObject*> out;
    for (const Entry& e : entries_) {
        // A copy destroyed elsewhere keeps its spawned flag until its record is pruned, so the
        // reference is checked too.
        if (e.spawned && e.instance)
            out.push_back(e.instance.Get());
    }
    return out;
}

void SpawnPool::FrameUpdate()
{
    const double now = Time::timeAsDouble();
    // The copies due go back in room kept from frame to frame (taken while in use, so that a
    // pool stepped meanwhile takes its own).
    thread_local std::vector<GameObject*> room;
    std::vector<GameObject*> due = std::move(room);
    due.clear();
    for (const Entry& e : entries_) {
        // The test against 0 excludes the -1 of records with no pending despawn, which any current
        // time would otherwise pass. Copies are only collected here, so changes to entries_ during
        // Despawn cannot disturb this loop.
        if (e.spawned && e.despawnAt >= 0.0 && now >= e.despawnAt && e.instance)
            due.push_back(e.instance.Get());
    }
    for (GameObject* go : due)
        Despawn(go);
    due.clear();
    room = std::move(due);
}

std::unordered_map<std::string, Ref<SpawnPool>>& PoolManager::Pools()
{
    // Built on first call, so it is ready even for a caller that runs during static
    // initialization.
    static std::unordered_map<std::string, Ref<SpawnPool>> pools;
    return pools;
}

std::vector<SpawnPool*> PoolManager::All()
{
    std::vector<std::pair<std::string, SpawnPool*>> named;
    for (const auto& [name, ref] : Pools()) {
        if (SpawnPool* pool = ref.Get())
            named.emplace_back(name, pool);
    }
    // Names are unique keys of the map, so the order never falls back to comparing pointers.
    std::sort(named.begin(), named.end());
    std::vector<SpawnPool*> pools;
    for (const auto& [name, pool] : named)
        pools.push_back(pool);
    return pools;
}

SpawnPool* PoolManager::Get(std::string_view name)
{
    auto& pools = Pools();
    // The name is looked up as a text kept from call to call: pools are asked for by name every
    // frame, and a name longer than a short string's room would otherwise be copied each time.
    thread_local std::string key;
    key.assign(name);
    auto it = pools.find(key);
    if (it == pools.end())
        return nullptr;
    SpawnPool* pool = it->second.Get();
    // A lookup can thus change the registry, so neither Get nor Has may be called from a ForEach
    // visit.
    if (!pool)
        pools.erase(it);
    return pool;
}

SpawnPool* PoolManager::Create(std::string_view name)
{
    if (SpawnPool* existing = Get(name))
        return existing;
    World* w = World::Current();
    if (!w)
        return nullptr;
    // poolName is empty on the new pool, so Name() falls back to the object's name, which is why
    // the object carries the requested one.
    GameObject* go = w->CreateObject(std::string(name));
    SpawnPool* pool = go->AddComponent<SpawnPool>();
    if (Get(name) != pool) // registered in OnCreated when the object is active
        Pools()[std::string(name)] = Ref<SpawnPool>(pool);
    return pool;
}

} // namespace engine
