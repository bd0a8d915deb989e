// The time to load every table of content/: each registry slot through its accessor (or, for the
// public slots, the paths Init uses), then the shipped timed event's tables. Reported per run in
// milliseconds, with the number of tables and rows loaded and the bytes of their files.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/data/ConfigLazyEvent2Reward.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigLazyEvent4Gachas.h"
#include "game/data/ConfigLazyEvent4Packs.h"
#include "game/data/ConfigLazyEventBossChallengeBiasHealth.h"
#include "game/data/ConfigLazyEventBossChallengeReward.h"
#include "game/data/ConfigLazyEventCtrler.h"
#include "game/data/ConfigLazyEventFrankensteinSkin.h"
#include "game/data/ConfigLazyEventRewardTypePct.h"
#include "game/data/ConfigLazyEventRewardValuePct.h"
#include "game/data/ConfigLazyEventZombieEquip.h"
#include "game/data/ConfigLazyEventZombieEquipDetail.h"
#include "game/data/ConfigLazyEventZombieSkin.h"
#include "game/data/ConfigLoader.h"
#include "game/data/ConfigManager.h"

namespace {

// Totals of one loading pass. LoadEverything starts a new one from zero on each call, so passes do
// not add up.
struct LoadTally
{
    int64_t tables = 0;
    int64_t rows = 0;
};

// Loads one table into a slot of its own instead of one held by the registry. The slot starts null
// and frees its table on return, so a timed pass pays for destroying these tables as well as for
// loading them.
template <class T> void LoadEventTable(const char* path, LoadTally& tally)
{
    std::unique_ptr<T> slot;
    ConfigLoader::LoadDataConfig(slot, {path});
    ++tally.tables;
    tally.rows += slot->count();
    benchmark::DoNotOptimize(slot.get());
}

// Makes one full pass, registry slots first and event tables second, and returns its totals. It
// empties nothing itself: the caller must unload the registry beforehand for the pass to start
// from empty slots.
LoadTally LoadEverything()
{
    LoadTally tally;
    ConfigManager& registry = ConfigManager::instance();
    for (const ConfigManager::SlotInfo& slot : ConfigManager::SlotList()) {
        // A slot without paths or still Pending is left out of both totals.
        if (slot.paths.empty() || slot.kind == ConfigManager::SlotKind::Pending)
            continue;
        // One slot can yield several tables. A null entry still counts as a table but adds no
        // rows: a null beside a table of 50 rows adds 2 tables and 50 rows.
        for (IConfigDataTable* table : registry.LoadSlot(slot.field)) {
            ++tally.tables;
            tally.rows += table ? table->count() : 0;
        }
    }
    LoadEventTable<ConfigLazyEventCtrler>("DataEvents/Configs/Halloween_Controller", tally);
    // The Normal and Epic files share a row type, yet each call has its own slot, so both are
    // loaded and counted.
    LoadEventTable<ConfigLazyEventRewardTypePct>("DataEvents/Configs/Halloween_PercentNormal", tally);
    LoadEventTable<ConfigLazyEventRewardTypePct>("DataEvents/Configs/Halloween_PercentEpic", tally);
    LoadEventTable<ConfigLazyEventRewardValuePct>("DataEvents/Configs/Halloween_ValueNormal", tally);
    LoadEventTable<ConfigLazyEventRewardValuePct>("DataEvents/Configs/Halloween_ValueEpic", tally);
    LoadEventTable<ConfigLazyEvent2ItemRequired>("DataEvents/Configs/Winter_Rank", tally);
    LoadEventTable<ConfigLazyEvent2Reward>("DataEvents/Configs/Winter_Rewards", tally);
    LoadEventTable<ConfigLazyEvent4BattlePass>("DataEvents/Configs/Spring_Board", tally);
    LoadEventTable<ConfigLazyEvent4Packs>("DataEvents/Configs/Spring_Packs", tally);
    LoadEventTable<ConfigLazyEvent4Gachas>("DataEvents/Configs/Spring_Gachas", tally);
    LoadEventTable<ConfigLazyEventZombieEquip>("DataEvents/Configs/Halloween_ZombieEquip", tally);
    LoadEventTable<ConfigLazyEventZombieEquipDetail>("DataEvents/Configs/Halloween_ZombieEquipDetail", tally);
    LoadEventTable<ConfigLazyEventZombieSkin>("DataEvents/Configs/Halloween_ZombieSkin", tally);
    LoadEventTable<ConfigLazyEventBossChallengeReward>("DataEvents/Frankenstein/Frankenstein_Reward", tally);
    LoadEventTable<ConfigLazyEventBossChallengeBiasHealth>("DataEvents/Frankenstein/Frankenstein_BiasHealth", tally);
    LoadEventTable<ConfigLazyEventFrankensteinSkin>("DataEvents/Frankenstein/Frankenstein_Skin", tally);
    return tally;
}

// Adds up the .txt files on disk, at any depth under the two folders, independently of what
// LoadEverything read.
int64_t ContentBytes()
{
    int64_t bytes = 0;
    const std::filesystem::path root = engine::Resources::ContentRoot();
    for (const char* folder : {"Config", "DataEvents"}) {
        // With the error code, a folder that cannot be opened gives an end iterator and adds 0
        // bytes instead of throwing.
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".txt")
                bytes += static_cast<int64_t>(entry.file_size());
        }
    }
    return bytes;
}

// Every table of content/, from empty slots, per iteration (manual time: only the loads count).
void BM_LoadAllTables(benchmark::State& state)
{
    // A table that fails to load is logged; the benchmark measures loads, not the log.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    ConfigManager& registry = ConfigManager::instance();
    LoadTally tally;
    for (auto _ : state) {
        // Unloading comes before the first clock reading, so freeing the previous pass's registry
        // tables is not timed.
        registry.UnloadAllSlots();
        const auto start = std::chrono::steady_clock::now();
        // Assigned, not added: after the loop the counters show the last pass, whatever the number
        // of iterations.
        tally = LoadEverything();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    registry.UnloadAllSlots();
    state.counters["tables"] = static_cast<double>(tally.tables);
    state.counters["rows"] = static_cast<double>(tally.rows);
    // The library divides this total by the measured time to get a rate, so the bytes of one pass
    // are multiplied by the passes: 10 passes over 2,000,000 bytes give 20,000,000.
    state.SetBytesProcessed(state.iterations() * ContentBytes());
}
// UseManualTime makes the library use the seconds given to SetIterationTime, both for the report
// and for reaching the one-second minimum.
BENCHMARK(BM_LoadAllTables)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
