// The settings store: the game writes its whole profile (about 215 keys) and saves it at each
// scene load, so a save of that size must stay well under a frame's worth of main-loop time
// (it includes the file system's flushes, which depend on the disk).
#include "engine/kvstore/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "bench/TempStore.h"

namespace {

// Saves `range(0)` changed keys (ints, floats and texts) per iteration.
void SaveProfile(benchmark::State& state)
{
    TempStore temp(state, "sp-kvbench");
    if (!temp.store)
        return;
    auto& store = temp.store;
    const int keys = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < keys; ++i) {
            switch (i % 3) {
            case 0:
                store->SetInt(fmt::format("int{}", i), round + i);
                break;
            case 1:
                store->SetFloat(fmt::format("float{}", i), static_cast<float>(round) * 0.5f);
                break;
            default:
                store->SetString(fmt::format("text{}", i), fmt::format("value {} of round {}", i, round));
                break;
            }
        }
        if (!store->Save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveProfile)->Arg(10)->Arg(215)->Arg(2000)->Unit(benchmark::kMillisecond);

// What the game's save does: every one of `range(0)` keys written again, only one of them with
// a new value.
void SaveProfileOneChanged(benchmark::State& state)
{
    TempStore temp(state, "sp-kvbench");
    if (!temp.store)
        return;
    auto& store = temp.store;
    const int keys = static_cast<int>(state.range(0));
    std::vector<std::string> names, texts;
    for (int i = 0; i < keys; ++i) {
        names.push_back(fmt::format("key{}", i));
        texts.push_back(fmt::format("value {} of the profile", i));
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < keys; ++i) {
            if (i == 0)
                store->SetInt(names[0], round);
            else
                store->SetString(names[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(i)]);
        }
        if (!store->Save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveProfileOneChanged)->Arg(215)->Arg(2000)->Unit(benchmark::kMillisecond);

void ReadInt(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    for (int i = 0; i < 215; ++i)
        store.SetInt(fmt::format("key{}", i), i);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetInt("key107"));
}
BENCHMARK(ReadInt);

} // namespace
