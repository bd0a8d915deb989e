// One frame of the engine with N live components: the cost of the per-frame walk (an empty
// FrameUpdate per component) and of resuming N routines that wait for the next frame.
// Counters: "per_component" and "per_routine" are seconds per component (or routine) per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

using namespace engine;

struct Empty : Component
{
    void FrameUpdate() override { benchmark::ClobberMemory(); }
};

// A component without any per-frame call-back: after its first frame it costs nothing.
struct Idle : Component
{};

Routine Forever()
{
    for (;;)
        co_await NextFrame();
}

void FrameWithEmptyUpdates(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    World world;
    world.clock().SetFixedDeltaTime(10.0);
    for (int i = 0; i < n; ++i)
        world.CreateObject("Object")->AddComponent<Empty>();
    world.Step(1.0 / 60.0); // first frame: starts every component
    for (auto _ : state)
        world.Step(1.0 / 60.0);
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithEmptyUpdates)->Arg(100)->Arg(1000)->Arg(10000);

void FrameWithIdleComponents(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    World world;
    world.clock().SetFixedDeltaTime(10.0);
    for (int i = 0; i < n; ++i)
        world.CreateObject("Object")->AddComponent<Idle>();
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0); // the base call-backs have taken them off the lists
    for (auto _ : state)
        world.Step(1.0 / 60.0);
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithIdleComponents)->Arg(10000);

void FrameWithWaitingRoutines(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    World world;
    world.clock().SetFixedDeltaTime(10.0);
    auto* host = world.CreateObject("Host")->AddComponent<Idle>();
    for (int i = 0; i < n; ++i)
        host->StartRoutine(Forever());
    world.Step(1.0 / 60.0);
    for (auto _ : state)
        world.Step(1.0 / 60.0);
    state.counters["per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithWaitingRoutines)->Arg(100)->Arg(1000)->Arg(10000);

// Routines waiting on time that is not due yet: the cost of checking them each frame.
void FrameWithSleepingRoutines(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    World world;
    world.clock().SetFixedDeltaTime(10.0);
    auto* host = world.CreateObject("Host")->AddComponent<Idle>();
    for (int i = 0; i < n; ++i)
        host->StartRoutine([]() -> Routine { co_await WaitSeconds(1e9); }());
    world.Step(1.0 / 60.0);
    for (auto _ : state)
        world.Step(1.0 / 60.0);
    state.counters["per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithSleepingRoutines)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
