#pragma once

// A small battle for the zombie tests: flat ground with a navigation mesh, the player's stand with
// the zombies' target point in front of it, two spawn points behind a fence, the explorer pool,
// the zombie pool and its templates, and hooks that record what the zombies tell the battle.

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
#include "game/enemies/ZombieNeighbours.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePlacement.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieWalk.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"

class ZombieBattleWorld
{
public:
    static constexpr double kFrame = 1.0 / 30.0;

    // The stand at z 8, the target point 1.5 in front of it, the fence across the middle, the
    // spawn points behind it at z -10.
    explicit ZombieBattleWorld(bool buildNavMesh = true) : random(7), randomOverride(random)
    {
        ZombieNeighbours::instance() = ZombieNeighbours{};
        ZombieBase::curZombieId = 0;
        engine::BoxCollider* fenceBox = tw.AddBox("Fence", {0.0f, 1.0f, -2.0f}, {8.0f, 2.0f, 0.5f});
        fence = fenceBox->gameObject();
        fence->tag("fence");
        if (buildNavMesh)
            navMeshBuilt = tw.BuildNavMesh();

        engine::World& w = tw.world();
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

        ZombieNeighbours& n = ZombieNeighbours::instance();
        n.reallyDead = [this](ZombieBase& z) { kills.push_back(z.uuid); };
        n.zombieDestroyed = [this](ZombieBase& z) { destroyed.push_back(z.uuid); };
        n.hitPlayer = [this](int32_t damage, ZombieModel, ZombieBase&) { playerDamage.push_back(damage); };
        n.createGift = [this](const ConfigGiftRewardRecord&, const engine::Vector3& pos, bool) {
            gifts.push_back(pos);
        };
        n.maxZombieSpawnInBattle = [](ZombieModel model) { return model == ZombieModel::Homeless ? 20 : 0; };
        pool->LoadZombiePrefabs(true);
        Step(1);
        // After the first frame, in which the player takes up its gun and the gun loads its (here
        // absent) guns.
        gun = player->gun.Get();
        gun->damage = 10;
        gun->fatalPercent = -1.0f;
        gun->percentOverHeat = 1.0f;
        gun->damageRecoup = 0.0f;
    }
    ~ZombieBattleWorld() { ZombieNeighbours::instance() = ZombieNeighbours{}; }

    void Step(int frames) { tw.Step(kFrame, frames); }

    // The battle flow, switched off so that it spawns and ends nothing: the zombies' calls on it
    // show in its state.
    Gameplay* AddBattleFlow()
    {
        Gameplay* flow = tw.world().CreateObject("Gameplay")->AddComponent<Gameplay>();
        flow->enabled(false);
        return flow;
    }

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
    PlayerController* player = nullptr;
    GunController* gun = nullptr;
    TargetPositionZombie* target = nullptr;
    ZombiePoolManager* pool = nullptr;
    std::vector<ZombiePlacement*> spawnPoints;

    std::vector<int32_t> kills;
    std::vector<int32_t> destroyed;
    std::vector<int32_t> playerDamage;
    std::vector<engine::Vector3> gifts;
};
