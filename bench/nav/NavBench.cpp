// A crowd of 20 agents walking on a battle-sized mesh: one frame's crowd update (the frame hook
// that steers and moves every agent), with agents given a new destination when they arrive.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/TestWorld.h"

namespace {

using namespace engine;

void CrowdStep(benchmark::State& state)
{
    // 60 x 60 ground with a few cover blocks, like a street battle.
    TestWorld w(60.0f);
    for (int i = 0; i < 6; ++i)
        w.AddBox("Cover", {-20.0f + 8.0f * static_cast<float>(i), 1.0f, (i % 2) ? 6.0f : -6.0f}, {4, 2, 1.5f});
    if (!w.BuildNavMesh()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    std::vector<NavMeshAgent*> agents;
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    auto somewhere = [&] { return Vector3(-25.0f + 50.0f * next(), 0.0f, -25.0f + 50.0f * next()); };
    for (int i = 0; i < 20; ++i) {
        NavMeshAgent* agent = w.AddAgent("Zombie", {-20.0f + 2.0f * static_cast<float>(i), 0.0f, -20.0f});
        agent->SetDestination(somewhere());
        agents.push_back(agent);
    }
    w.Step(1.0 / 30.0);
    for (auto _ : state) {
        w.Step(1.0 / 30.0);
        state.PauseTiming();
        for (NavMeshAgent* agent : agents) {
            if (!agent->hasPath())
                agent->SetDestination(somewhere());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(CrowdStep);

} // namespace

BENCHMARK_MAIN();
