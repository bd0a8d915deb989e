#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/pool/SpawnPool.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/BulletHit.h"

namespace {

using engine::Vector3;

constexpr int kZombieLayer = 12;

void BM_ResolveOneShot(benchmark::State& state)
{
    engine::World world;
    engine::LayerMask::SetLayerName(kZombieLayer, "Zombie");
    // The battle's zombie pool on the scene object "System", with the Homeless template: a trigger
    // box on the Zombie layer and the 14 capsules of a biped on their bones.
    engine::GameObject* scene = world.CreateObject("System");
    engine::GameObject* poolObject = world.CreateObject("ZombiePoolManager", scene->transform());
    world.CreateObject("Zombie", poolObject->transform())->AddComponent<engine::SpawnPool>();
    auto* pool = poolObject->AddComponent<ZombiePoolManager>();
    pool->LoadZombiePrefab(ZombieModel::Homeless, ZombiePoolManager::PrefabPath(ZombieModel::Homeless), false, false);
    // Four rows of five in front of the player, facing it and standing still; the shot runs down
    // the middle column.
    std::vector<ZombieBase*> zombies;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            const Vector3 at(static_cast<float>(col - 2) * 1.5f, 0, 4.0f + 3.0f * row);
            engine::Transform* zombie = pool->SpawnZombieType(ZombieModel::Homeless, 1, at, true, 1.0f);
            if (!zombie) {
                state.SkipWithError("the Homeless template does not load");
                return;
            }
            ZombieBase* z = zombie->gameObject()->GetComponent<ZombieBase>();
            z->SetOriginalSpeed(0.0f);
            z->StartAction(AppearanceType::Normal, at, 180.0f);
            zombies.push_back(z);
        }
    }
    // A zombie's body box is on from the frame it lives.
    const auto living = [&] {
        return std::all_of(zombies.begin(), zombies.end(),
                           [](ZombieBase* z) { return z->livingState == ZombieLivingState::ZOMBIE_LIVING; });
    };
    for (int frame = 0; frame < 30 && !living(); ++frame)
        world.Step(1.0 / 30);
    if (!living()) {
        state.SkipWithError("the zombies do not come to life");
        return;
    }
    engine::Physics::SyncTransforms();
    std::vector<engine::RaycastHit> casts;
    std::vector<BulletHit> hits;
    const Vector3 from(0, 1.25f, 0), to(0, 1.25f, 30);
    const uint64_t allocationsBefore = bench::AllocationsOnThisThread();
    for (auto _ : state) {
        KUtil::GetZombieColForGun(from, to, 0.0f, casts);
        KUtil::GetZombiePartColForGun(from, to, casts, 0.0f, 3, false, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["allocs_per_shot"] =
        static_cast<double>(bench::AllocationsOnThisThread() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["records"] = static_cast<double>(hits.size());
    state.counters["casts"] = static_cast<double>(casts.size());
}
BENCHMARK(BM_ResolveOneShot);

} // namespace

BENCHMARK_MAIN();
