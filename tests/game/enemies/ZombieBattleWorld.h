#pragma once

// A small battle for the zombie tests: flat ground with a navigation mesh, the player's stand with
// the zombies' target point in front of it, two spawn points behind a fence, the explorer pool,
// the zombie pool and its templates, and the battle flow and gift layer, switched off, that count
// what the zombies tell them.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/nav/TestWorld.h"
#include "engine/physics/Collider.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/battle/TargetPositionZombie.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePlacement.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieWalk.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/results/Gift.h"

class ZombieBattleWorld
{
public:
    static constexpr double kFrame = 1.0 / 30.0;
    static constexpr int32_t kZombiesExpected = 1000;
    static constexpr int32_t kCorpsesKeptAtMost = 5;
    static constexpr int32_t kPlayerHP = 1000000;

    // The stand at z 8, the target point 1.5 in front of it, the fence across the middle, the
    // spawn points behind it at z -10.
    explicit ZombieBattleWorld(bool buildNavMesh = true) : random(7), randomOverride(random)
    {
        ZombieBase::curZombieId = 0;
        engine::BoxCollider* fenceBox = tw.AddBox("Fence", {0.0f, 1.0f, -2.0f}, {8.0f, 2.0f, 0.5f});
        fence = fenceBox->gameObject();
        fence->tag("fence");
        if (buildNavMesh)
            navMeshBuilt = tw.BuildNavMesh();

        engine::World& w = tw.world();
        // The battle flow, made before the central object so that it sets up no player of its
        // own, and switched off so that it spawns and ends nothing: it waits for more zombies than
        // a test spawns, keeps no corpses and lets 20 Homeless out of the pool.
        flow = w.CreateObject("Gameplay")->AddComponent<Gameplay>();
        flow->enabled(false);
        flow->totalZombie = kZombiesExpected;
        flow->currZombieActive = kZombiesExpected;
        flow->total_corpses = kCorpsesKeptAtMost + 1;
        flow->maxSpawnZombie = {{static_cast<int32_t>(ZombieModel::Homeless), 20}};

        system = w.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->missiontype = MissionType::Normal;
        system->gameCurState(GameState::GAME_STATE_ACTION_PHRASE);

        engine::GameObject* playerGO = w.CreateObject("Player");
        playerGO->transform()->position({0.0f, 0.0f, 8.0f});
        player = playerGO->AddComponent<PlayerController>();
        system->player = player;

        // The gun in hand rolls a plain damage, never critical.
        gun = w.CreateObject("Gun", playerGO->transform())->AddComponent<GunController>();
        gun->enabled(false);
        player->gun = engine::Ref<GunController>(gun);

        engine::GameObject* targetGO = w.CreateObject("TargetPositionZombie");
        targetGO->transform()->position({0.0f, 0.0f, 6.5f});
        target = targetGO->AddComponent<TargetPositionZombie>();

        engine::GameObject* explorers = w.CreateObject("ExplorerPool");
        explorers->AddComponent<engine::SpawnPool>()->poolName = "Explorer";
        system->explorerPool = explorers;
        system->explorerPrefab = "Prefab/Zombie/Explorer";

        engine::GameObject* root = w.CreateObject("System");
        engine::GameObject* poolGO = w.CreateObject("ZombiePoolManager", root->transform());
        w.CreateObject("Zombie", poolGO->transform())->AddComponent<engine::SpawnPool>();
        pool = poolGO->AddComponent<ZombiePoolManager>();
        system->zombilePool = pool;

        for (float x : {-3.0f, 3.0f}) {
            engine::GameObject* point = w.CreateObject("SpawnPoint");
            point->transform()->position({x, 0.0f, -10.0f});
            spawnPoints.push_back(point->AddComponent<ZombiePlacement>());
        }

        // The battle's gift layer, switched off so that the drops stay in its list.
        giftLayer = w.CreateObject("Gift")->AddComponent<Gift>();
        giftLayer->enabled(false);

        pool->LoadZombiePrefabs(true);
        Step(1);
        // After the first frame, in which the player takes up its gun and the gun loads its (here
        // absent) guns.
        gun = player->gun.Get();
        gun->damage = 10;
        gun->fatalPercent = -1.0f;
        gun->percentOverHeat = 1.0f;
        gun->damageRecoup = 0.0f;
        // The player outlives any test's strokes.
        player->maxHP(kPlayerHP);
        player->curHP(kPlayerHP);
    }

    void Step(int frames) { tw.Step(kFrame, frames); }

    // The kills the battle flow counted, and the zombies that left it (back to the pool or dead).
    int32_t Kills() const { return flow->currentZombieDestroyed; }
    int32_t Destroyed() const { return kZombiesExpected - flow->currZombieActive; }
    // The strokes that reached the player, and the hit points they took.
    int32_t PlayerHits() const { return flow->CountPlayerBehit; }
    int32_t PlayerDamage() const { return player->dameTake; }
    // Where the gifts dropped so far lie.
    const std::vector<engine::Vector3>& Gifts() const { return giftLayer->listPosGiftReward; }
    // The most zombies of a model the battle lets out of the pool.
    void MaxSpawn(ZombieModel model, int32_t count) { flow->maxSpawnZombie[static_cast<int32_t>(model)] = count; }

    // A Homeless zombie of the record id from the pool at a spawn point, started as the spawner
    // starts it.
    ZombieWalk* Spawn(int spawnPoint = 0, int32_t zombieId = 1, float speed = 1.5f)
    {
        ZombiePlacement* at = spawnPoints[static_cast<size_t>(spawnPoint)];
        engine::Transform* t =
            pool->SpawnZombieType(ZombieModel::Homeless, zombieId, at->transform()->position(), true, 1.0f);
        if (!t)
            return nullptr;
        auto* z = t->gameObject()->GetComponent<ZombieWalk>();
        z->SetOriginalSpeed(speed);
        z->StartAction(AppearanceType::Normal, at->transform()->position(), 0.0f);
        return z;
    }

    // Steps until the zombie is living or the frames run out.
    bool StepUntilLiving(ZombieBase* z, int frames = 30)
    {
        for (int i = 0; i < frames && z->livingState != ZombieLivingState::ZOMBIE_LIVING; ++i)
            Step(1);
        return z->livingState == ZombieLivingState::ZOMBIE_LIVING;
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::RandomStream random;
    engine::ScopedRandomOverride randomOverride;
    engine::TestWorld tw{40.0f};
    bool navMeshBuilt = false;
    engine::GameObject* fence = nullptr;
    KSystem* system = nullptr;
    Gameplay* flow = nullptr;
    PlayerController* player = nullptr;
    GunController* gun = nullptr;
    Gift* giftLayer = nullptr;
    TargetPositionZombie* target = nullptr;
    ZombiePoolManager* pool = nullptr;
    std::vector<ZombiePlacement*> spawnPoints;
};
