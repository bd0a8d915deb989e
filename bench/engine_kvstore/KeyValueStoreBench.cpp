// The settings store: the game writes its whole profile (about 215 keys) and saves it at each
// scene load, on pause, on leaving a battle and after its results. A save that waits for its
// write costs the file system's flushes (about a millisecond here, far more on a phone); a save
// written in the background must cost the frame that asks for it under 50 us.
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/TempStore.h"

namespace {

// Saves `range(0)` changed keys (ints, floats and texts) per iteration, waiting for the write.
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

// The frame's cost of a background save of the full profile, every key changed: `Save` (the
// copy of the changed values) and the frame's `PollSave` (handing them to the store's thread).
// Setting the values is the game's own work and is not counted. The writes run meanwhile on
// the store's thread; saves asked for while one is written join into the next write.
void SaveOnTheFrame(benchmark::State& state)
{
    TempFolder folder("sp-kvbench");
    engine::SqliteKeyValueStore::Options options;
    options.writeInBackground = true;
    std::unique_ptr<engine::SqliteKeyValueStore> store;
    if (folder.made())
        store = engine::SqliteKeyValueStore::Open(folder.path() / "settings.db", options);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const int keys = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < keys; ++i)
        names.push_back(fmt::format("key{}", i));
    int round = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < keys; ++i) {
            const std::string& name = names[static_cast<std::size_t>(i)];
            switch (i % 3) {
            case 0:
                store->SetInt(name, round + i);
                break;
            case 1:
                store->SetFloat(name, static_cast<float>(round) * 0.5f);
                break;
            default:
                store->SetString(name, fmt::format("value {} of round {}", i, round));
                break;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        store->Save();
        benchmark::DoNotOptimize(store->PollSave());
        const auto end = std::chrono::steady_clock::now();
        const double frame = std::chrono::duration<double>(end - start).count();
        seconds += frame;
        state.SetIterationTime(frame);
    }
    if (!store->WaitForSaves().ok)
        state.SkipWithError("a save failed");
    // Printed in every output mode: the frame's cost against the 50 us goal, and how many
    // writes the saves became.
    const double frameMicros = round > 0 ? seconds / round * 1e6 : 0.0;
    state.counters["frame_us"] = frameMicros;
    state.counters["of_50us_goal"] = frameMicros / 50.0;
    state.counters["saves_per_write"] =
        static_cast<double>(round) / static_cast<double>(std::max<uint64_t>(store->writesCommitted(), 1));
    store.reset();
}
BENCHMARK(SaveOnTheFrame)->Arg(215)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
