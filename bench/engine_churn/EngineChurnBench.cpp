// Paths that must hold at battle scale: destroying objects, looking up a singleton that is not
// there, and frames with many sleeping routines of which a few wake. Each ends with a growth
// line (the cost at the largest size over the cost at the smallest), taken from the medians
// when repetitions are asked for, printed whatever the output options.
//   destroy      per object, N root objects (or children of one parent) destroyed in one frame;
//                the shuffled order also pays for cache misses, which grow with the heap
//   look-up      one FindObjectOfType of a type absent from a scene of N objects
//   sleepers     one frame with N routines asleep, 10 of them waking in each frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace {

using namespace engine;

struct Idle : Component
{};
struct Absent : Component
{};
struct AbsentSingleton : SceneSingleton<AbsentSingleton>
{};

enum class Order
{
    Created,  // destroyed in the order they were made
    Shuffled, // in no order, as a battle destroys: adds the cache misses of a large heap
};

void DestroyObjects(benchmark::State& state, bool asChildren, Order order)
{
    const auto n = static_cast<size_t>(state.range(0));
    World world;
    world.clock().SetFixedDeltaTime(10.0);
    std::mt19937 rng(17);
    std::vector<GameObject*> objects(n);
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* parent = asChildren ? world.CreateObject("Bullets") : nullptr;
        for (size_t i = 0; i < n; ++i) {
            objects[i] = world.CreateObject("Bullet", parent ? parent->transform() : nullptr);
            objects[i]->AddComponent<Idle>();
        }
        world.Step(1.0 / 60.0);
        if (order == Order::Shuffled)
            std::shuffle(objects.begin(), objects.end(), rng);
        state.ResumeTiming();
        for (GameObject* go : objects)
            world.Destroy(go);
        world.Step(1.0 / 60.0);
        state.PauseTiming();
        if (parent)
            world.DestroyImmediate(parent);
        state.ResumeTiming();
    }
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations() * n),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void DestroyRoots(benchmark::State& state)
{
    DestroyObjects(state, false, Order::Created);
}
void DestroyChildren(benchmark::State& state)
{
    DestroyObjects(state, true, Order::Created);
}
void DestroyRootsShuffled(benchmark::State& state)
{
    DestroyObjects(state, false, Order::Shuffled);
}
BENCHMARK(DestroyRoots)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DestroyChildren)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DestroyRootsShuffled)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void AbsentLookUp(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateObject("Object");
        go->AddComponent<Idle>();
        if (i % 10 == 0) // some depth, as scenes have
            world.CreateObject("Child", go->transform())->AddComponent<Idle>();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindObjectOfType<Absent>(true));
        benchmark::DoNotOptimize(AbsentSingleton::IsInstanceValid());
    }
}
BENCHMARK(AbsentLookUp)->Arg(1000)->Arg(10000);

Routine Sleeper(double first, double period)
{
    co_await WaitSeconds(first);
    for (;;)
        co_await WaitSeconds(period);
}

void SleepingRoutines(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    constexpr double frame = 1.0 / 64.0; // exact in binary: wake times do not drift
    constexpr int wakingPerFrame = 10;
    const int framesPerSleep = n / wakingPerFrame;
    World world;
    world.clock().SetFixedDeltaTime(10.0);
    auto* host = world.CreateObject("Host")->AddComponent<Idle>();
    for (int i = 0; i < n; ++i)
        host->StartRoutine(Sleeper((i % framesPerSleep + 1) * frame - frame / 2, framesPerSleep * frame));
    world.Step(frame);
    for (auto _ : state)
        world.Step(frame);
}
BENCHMARK(SleepingRoutines)->Arg(1000)->Arg(10000);

// Keeps one figure per benchmark (the median when there are repetitions) and prints the growth
// lines after the run.
class GrowthReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            const auto counter = run.counters.find("per_object");
            // Seconds: per object, or per iteration.
            const double figure = counter != run.counters.end()
                                      ? counter->second.value
                                      : run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figure& f = figures_[name];
            if (median) {
                f.median = figure;
                f.hasMedian = true;
            } else {
                f.samples.push_back(figure);
            }
        }
    }
    void PrintGrowth() const
    {
        std::printf("\n");
        Line("destroy per object, roots", "DestroyRoots/1000", "DestroyRoots/20000", "20k / 1k");
        Line("destroy per object, children", "DestroyChildren/1000", "DestroyChildren/20000", "20k / 1k");
        Line("destroy per object, shuffled roots", "DestroyRootsShuffled/1000", "DestroyRootsShuffled/20000",
             "20k / 1k");
        Line("absent singleton look-up", "AbsentLookUp/1000", "AbsentLookUp/10000", "10k / 1k objects");
        Line("frame, 10 of N sleepers waking", "SleepingRoutines/1000", "SleepingRoutines/10000", "10k / 1k routines");
    }

private:
    struct Figure
    {
        std::vector<double> samples;
        double median = 0.0;
        bool hasMedian = false;
        double Value() const
        {
            if (hasMedian)
                return median;
            if (samples.empty())
                return 0.0;
            std::vector<double> s = samples;
            std::sort(s.begin(), s.end());
            return s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2.0;
        }
    };
    void Line(const char* what, const std::string& small, const std::string& large, const char* ratio) const
    {
        const auto a = figures_.find(small);
        const auto b = figures_.find(large);
        if (a == figures_.end() || b == figures_.end() || a->second.Value() <= 0.0)
            return;
        std::printf("%-34s %10.3f us -> %10.3f us   growth %s: %.2fx (flat is 1)\n", what, a->second.Value() * 1e6,
                    b->second.Value() * 1e6, ratio, b->second.Value() / a->second.Value());
    }
    std::map<std::string, Figure> figures_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGrowth();
    benchmark::Shutdown();
    return 0;
}
