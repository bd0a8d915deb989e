// What the shot path reads for every shot: ConfigUpgradeWeapon::GetConfigByIdLevel for the gun and
// level in hand, the bonus source of the shown skin, the worn glove and the boosts, and the
// effective stats built from them. Reports nanoseconds per look-up and the heap allocations per
// look-up once the tables are loaded and every level asked for has been made (it must be 0).

#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long long> gAllocations{0};

struct Shot
{
    int32_t gun;
    int32_t level;
    int32_t skin;
    int32_t glove;
    bool challenge;
};

// Guns of the shipped table at listed levels and at levels past the table, with and without skins
// and gloves, in and out of challenge battles.
std::vector<Shot> MakeShots()
{
    const int32_t guns[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    std::vector<Shot> shots;
    for (int32_t gun : guns)
        for (int32_t level : {0, 3, 9, 15, 60})
            shots.push_back({gun, level, level % 2 == 0 ? 1 : 0, level % 3 == 0 ? 1 : 2, level == 15});
    return shots;
}

int64_t Fire(const ConfigUpgradeWeapon& levels, const Shot& shot)
{
    const UpgradeWeaponRecord* row = levels.GetConfigByIdLevel(shot.gun, shot.level);
    if (!row)
        return 0;
    const GunStatBonus bonus =
        GunStatBonus::For(shot.gun, shot.skin, shot.glove, shot.challenge, shot.level > 3, shot.level > 9, shot.level);
    return row->damage_(bonus) + row->fire_Rate(bonus) + row->clipSize(bonus) + row->riticalRate(bonus) +
           static_cast<int64_t>(row->radius_(bonus)) + row->penetrateLimit_(bonus) +
           static_cast<int64_t>(row->iceBulletRate_(bonus) * 100.0f);
}

void BM_GetConfigByIdLevelWithBonuses(benchmark::State& state)
{
    ConfigManager& registry = ConfigManager::instance();
    const ConfigUpgradeWeapon* levels = registry.configUpgradeItem();
    const std::vector<Shot> shots = MakeShots();
    // Warm-up: loads the tables and makes every extrapolated level once.
    for (const Shot& shot : shots)
        benchmark::DoNotOptimize(Fire(*levels, shot));

    const long long before = gAllocations.load();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Fire(*levels, shots[next]));
        next = next + 1 == shots.size() ? 0 : next + 1;
    }
    const long long allocations = gAllocations.load() - before;
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_lookup"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["ns_per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GetConfigByIdLevelWithBonuses);

// The level row alone (listed and extrapolated levels).
void BM_GetConfigByIdLevel(benchmark::State& state)
{
    const ConfigUpgradeWeapon* levels = ConfigManager::instance().configUpgradeItem();
    const std::vector<Shot> shots = MakeShots();
    for (const Shot& shot : shots)
        benchmark::DoNotOptimize(levels->GetConfigByIdLevel(shot.gun, shot.level));
    const long long before = gAllocations.load();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(levels->GetConfigByIdLevel(shots[next].gun, shots[next].level));
        next = next + 1 == shots.size() ? 0 : next + 1;
    }
    state.counters["allocs_per_lookup"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["ns_per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GetConfigByIdLevel);

} // namespace

// Counts every heap allocation of the program.
void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
// g++ 12 inlines these into the program's deletes and warns that free() gets memory from
// operator new: it does not see that this program's operator new is the malloc above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

BENCHMARK_MAIN();
