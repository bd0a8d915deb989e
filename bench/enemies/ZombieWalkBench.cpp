// One frame of a battle with twenty walking zombies: the agents on the crowd, the walkers' state
// steps in the physics step, their frame steps with the animation machines, and a shot's capsule
// tests against every zombie (which fills the capsule caches of the frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "game/player/BulletHit.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

namespace {

void BM_TwentyWalkersOneFrame(benchmark::State& state)
{
    ZombieBattleWorld battle;
    std::vector<ZombieWalk*> zombies;
    for (int i = 0; i < 20; ++i) {
        ZombieWalk* z = battle.Spawn(i % 2, 1, 1.0f + 0.05f * static_cast<float>(i));
        if (!z) {
            state.SkipWithError("no zombie template");
            return;
        }
        zombies.push_back(z);
    }
    for (ZombieWalk* z : zombies)
        battle.StepUntilLiving(z);
    for (ZombieWalk* z : zombies) {
        // Walkers that never reach the stand during the run: a long way with a slow pace.
        z->totalHP = z->curTotalHP() * 1000;
        z->RefreshFastColliders();
    }
    battle.Step(5);
    std::vector<BulletHit> hits;
    const engine::Vector3 from{0.0f, 1.5f, 8.0f};
    const engine::Vector3 to{0.0f, 1.5f, -20.0f};
    for (auto _ : state) {
        battle.Step(1);
        for (ZombieWalk* z : zombies) {
            hits.clear();
            int32_t passed = 0;
            z->IsBulletHit(from, to, 0.05f, hits, 3, false, passed);
        }
        benchmark::DoNotOptimize(hits.data());
    }
    int living = 0;
    for (ZombieWalk* z : zombies)
        living += z->livingState == ZombieLivingState::ZOMBIE_LIVING ? 1 : 0;
    state.counters["living"] = living;
}
BENCHMARK(BM_TwentyWalkersOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
