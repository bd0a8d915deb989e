// Cost of one random draw: the game draws in hot paths (spawn points, damage spread, effects).
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void IntRange(benchmark::State& state)
{
    engine::RandomStream stream(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(stream.Range(0, 27));
}
BENCHMARK(IntRange);

void FloatRange(benchmark::State& state)
{
    engine::RandomStream stream(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(stream.Range(-1.5f, 2.5f));
}
BENCHMARK(FloatRange);

// Through the global facade, as game code calls it.
void GlobalRange(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Random::Range(0, 100));
}
BENCHMARK(GlobalRange);

void SystemRandomNext(benchmark::State& state)
{
    engine::SystemRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.Next(1, 1000));
}
BENCHMARK(SystemRandomNext);

// For comparison: the standard library's Mersenne Twister with a distribution per draw.
void StdMt19937Uniform(benchmark::State& state)
{
    std::mt19937 generator(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::uniform_int_distribution<int>(0, 26)(generator));
}
BENCHMARK(StdMt19937Uniform);

} // namespace
