// One frame of a battle with twenty walking zombies: the agents on the crowd, the walkers' state
// steps in the physics step, their frame steps with the animation machines, and a shot's capsule
// tests (which fill the capsule caches of the frame) on the zombies whose body the shot crosses, as
// the shot road tests only the zombies its coarse ray met.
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
    size_t aim = 0;
    int32_t crossed = 0;
    for (auto _ : state) {
        battle.Step(1);
        // One shot a frame through the chest of the next zombie, on to 30 m.
        const engine::Vector3 chest =
            zombies[aim++ % zombies.size()]->transform()->position() + engine::Vector3{0, 1.3f, 0};
        const engine::Vector3 to = from + (chest - from).normalized() * 30.0f;
        hits.clear();
        int32_t passed = 0;
        for (ZombieWalk* z : zombies) {
            const engine::Vector3 c = z->transform()->position() + engine::Vector3{0, 1.0f, 0};
            const engine::Vector3 d = (to - from).normalized();
            const engine::Vector3 closest = from + d * engine::Vector3::Dot(c - from, d);
            if (engine::Vector3::Distance(closest, c) > 0.8f)
                continue;
            ++crossed;
            z->IsBulletHit(from, to, 0.05f, hits, 3, false, passed);
        }
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["crossedPerShot"] = static_cast<double>(crossed) / static_cast<double>(state.iterations());
    int living = 0;
    for (ZombieWalk* z : zombies)
        living += z->livingState == ZombieLivingState::ZOMBIE_LIVING ? 1 : 0;
    state.counters["living"] = living;
}
BENCHMARK(BM_TwentyWalkersOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
