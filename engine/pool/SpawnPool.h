#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// A named pool of reusable copies of template objects (effects, pop-up labels, zombies).
// Spawning reuses an inactive copy of the same original, or makes a new one under the pool's
// object; despawning deactivates the copy and puts it back under the pool's object. Despawn
// later counts scaled time, like Destroy with a delay. A pool registers itself under its name
// (poolName, or its object's name when empty) while it is alive; PoolManager finds it.
class SpawnPool : public Component
{
public:
    std::string poolName;

    const std::string& Name() const;

    // An active copy of `original`, placed under `parent` (or under the pool), at the local pose
    // the original has. nullptr without a world.
    GameObject* Spawn(const GameObject& original, Transform* parent = nullptr);
    GameObject* Spawn(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                      Transform* parent = nullptr);
    // Makes copies of `original`, inactive under the pool, until the pool holds `count` of them
    // (spawned or not), so that as many spawned at once make none.
    void Preload(const GameObject& original, size_t count);
    // Back to the pool: deactivated and moved under the pool's object. False (and logged) for an
    // object this pool did not spawn or that is already despawned.
    bool Despawn(GameObject* instance);
    // Despawns after `seconds` of scaled time (at once for 0 or less). A later Despawn or
    // DespawnAll cancels the wait.
    void Despawn(GameObject* instance, float seconds);
    bool IsSpawned(const GameObject* instance) const;
    void DespawnAll();
    // Every spawned copy (spawned, not yet despawned).
    std::vector<GameObject*> Spawned() const;
    // Copies kept by the pool, spawned or not.
    size_t Size() const { return entries_.size(); }

    void OnCreated() override;
    void OnDestroyed() override;
    void FrameUpdate() override;

private:
    struct Entry
    {
        Ref<GameObject> instance;
        detail::ObjectId original;
        bool spawned = false;
        double despawnAt = -1.0; // scaled time of a pending despawn, or -1
    };
    Entry* FindEntry(const GameObject* instance);
    const Entry* FindEntry(const GameObject* instance) const;
    void Prune();
    GameObject* MakeCopy(World& w, const GameObject& original);

    std::vector<Entry> entries_;
    std::string registeredName_;
    Ref<GameObject> staging_; // inactive holder of copies being made
};

// The registry of named pools.
class PoolManager
{
public:
    // The live pool of that name, or nullptr.
    static SpawnPool* Get(std::string_view name);
    static bool Has(std::string_view name) { return Get(name) != nullptr; }
    // A new object of that name with a pool, in the current world's active scene (or the
    // existing pool of that name).
    static SpawnPool* Create(std::string_view name);
    // Every live pool, by name in alphabetical order (what is left in play, for tests and tools).
    static std::vector<SpawnPool*> All();
    // Calls `visit(SpawnPool&)` for every live pool, in no set order, with no list made (for
    // counts taken every frame). `visit` must not create or remove pools.
    template <typename Visit> static void ForEach(Visit&& visit)
    {
        for (const auto& entry : Pools()) {
            if (SpawnPool* pool = entry.second.Get())
                visit(*pool);
        }
    }

private:
    friend class SpawnPool;
    static std::unordered_map<std::string, Ref<SpawnPool>>& Pools();
};

} // namespace engine
