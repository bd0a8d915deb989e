#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/enemies/ZombieEnums.h"

class FastCollider;
class ZombieBase;
class ZombiePartDetectOnHit;
namespace engine {
class SpawnPool;
class Transform;
} // namespace engine

// The owner of a battle's zombie objects: one template per model, loaded while a battle loads;
// zombies are spawned from the object pool "Zombie" and listed while they are in play; the group
// commands of a battle work over that list. It sits on the child "ZombiePoolManager" of the scene
// object "System".
class ZombiePoolManager : public engine::Component
{
public:
    // The physics layer of a zombie's root (KLayer Zombie).
    static constexpr int kZombieLayer = 12;
    static constexpr int32_t kModels = static_cast<int32_t>(ZombieModel::Count);

    ZombiePoolManager();
    ZombiePoolManager(const ZombiePoolManager& other);

    void OnFirstFrame() override;

    // Loads the templates the battle may use (checkAvailable: only models it spawns).
    void LoadZombiePrefabs(bool checkAvailable);
    void LoadZombiePrefab(ZombieModel model, const std::string& path, bool checkAvailable, bool isEndless);
    // Drops the templates of the models the battle spawns none of.
    void ClearZombiePrefabs();
    // A pooled zombie of the model at the position, initialised and listed when needInit; nullptr
    // when the model has no template or there is no pool.
    engine::Transform* SpawnZombieType(ZombieModel model, int32_t zombieId, engine::Vector3 position, bool needInit,
                                       float biasHealth);
    void DeSpawnZombie(engine::Transform* zombie);
    int32_t NumOfActiveZombie() const;
    // Every zombie the pool has out (refills and returns the same list each call).
    const std::vector<ZombieBase*>& Zombies();
    const std::vector<ZombiePartDetectOnHit*>& GetListColliderLighting(ZombiePartDetectOnHit* firstHit,
                                                                       int32_t numberHit, float distance);
    std::vector<FastCollider*> GetActiveFastColliders() const;
    void ZombieHearShot();
    void AllZombiesAngry();
    void KillAllActiveZombies();
    void ClearPool();
    // Destroys the pool's children whose name holds "Poison" (launched bottles).
    void ClearOther();
    void DeSpawnAll();
    void DeSpawnAllZombie();
    bool IsZombieNearThisPos(engine::Vector3 pos, float distance) const;
    void CacheActiveColliders() {}
    // The template's copy at the position, initialised and listed when needInit, left inactive.
    engine::Transform* CacheZombieType(ZombieModel model, int32_t zombieId, engine::Vector3 position, bool needInit,
                                       float biasHealth);
    const std::vector<FastCollider*>& GetZombieFastColliders() const { return zombieFastColliders_; }
    const std::vector<FastCollider*>& GetEnvironmentFastColliders() const { return environmentFastColliders_; }
    void LoadZombiePrefabCDN() {}

    // The pool on the child "ZombiePoolManager" of the scene object "System", or nullptr.
    static ZombiePoolManager* FindInScene();
    // The pool of the running battle (KSystem.zombilePool, found again when gone), or nullptr.
    static ZombiePoolManager* Current();
    // The template resource of a model, or empty for a model this manager gives no template.
    static const char* PrefabPath(ZombieModel model);

    engine::Ref<engine::SpawnPool> pool;
    std::array<engine::Ref<engine::Transform>, kModels> zombiePrefabs;
    std::array<std::string, kModels> zombiePrefabsAsset;
    std::vector<engine::Ref<ZombieBase>> zombiesSpawned;
    std::vector<ZombiePartDetectOnHit*> hitLighting;
    std::vector<ZombieBase*> listZombies;
    // Zombies of the battle held outside the object pool (bodies the battle keeps as corpses);
    // clearing the pool destroys them.
    std::vector<engine::Ref<engine::GameObject>> pooled;

    // A copy of zombiesSpawned to walk while what each zombie does may change the list (a shot
    // heard, a blast), in room kept from one walk to the next; GiveBackWalk returns the room.
    // Walks inside a walk take fresh room.
    std::vector<engine::Ref<ZombieBase>> TakeWalk();
    void GiveBackWalk(std::vector<engine::Ref<ZombieBase>>&& walk);

private:
    engine::SpawnPool* Pool();

    std::vector<engine::Ref<ZombieBase>> walkRoom_;
    std::vector<FastCollider*> zombieFastColliders_;
    std::vector<FastCollider*> environmentFastColliders_;
};
