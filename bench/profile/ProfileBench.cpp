// The profile's local save and its server copy, on a full profile (every collection filled):
//   SaveGameLocal (every key written into the SQLite store, one transaction) against a bare
//   SQLite transaction upserting the same rows with a prepared statement;
//   ToBinayData and ToThisByBinaryData of the profile blob (FBEncode / FBDecode underneath).
// The ratios are printed at the end.
//
//     profile_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/FBDecode.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

std::map<std::string, double> g_nsPerOp;

std::filesystem::path TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sp-profilebench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return std::filesystem::temp_directory_path();
    return pattern;
}

// The central object with a full profile, in a world of its own.
struct Game
{
    Game()
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->InitDataPlayerDefaultProfile();
        profile_fixture::Fill(*system);
        for (int32_t i = 0; i < 60; ++i) {
            system->userData.inventory[100 + i] = i;
            system->userData.ammoInventory[100 + i] = 10 * i;
            system->userData.eventItems["item" + std::to_string(i)] = i;
        }
        system->isDataLoadOK = true;
        system->gameCurState(GameState::GAME_STATE_MAP);
    }
    engine::World world;
    KSystem* system = nullptr;
};

void SaveGameLocal(benchmark::State& state)
{
    const auto folder = TempFolder();
    auto store = engine::SqliteKeyValueStore::Open(folder / "settings.db");
    engine::ScopedKeyValueStoreOverride use(*store);
    Game game;
    int32_t round = 0;
    for (auto _ : state) {
        // A changed profile, as after a battle: every key is written, most unchanged.
        game.system->userData.gameMoney = ++round;
        benchmark::DoNotOptimize(game.system->SaveGameLocal());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveGameLocal)->Unit(benchmark::kMillisecond);

// The same without the disk: the cost of building the keys' texts.
void SaveGameLocalInMemory(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride use(store);
    Game game;
    int32_t round = 0;
    for (auto _ : state) {
        game.system->userData.gameMoney = ++round;
        benchmark::DoNotOptimize(game.system->SaveGameLocal());
    }
}
BENCHMARK(SaveGameLocalInMemory)->Unit(benchmark::kMillisecond);

// The rows SaveGameLocal writes, written with SQLite alone in one transaction.
void BareSqliteTransaction(benchmark::State& state)
{
    Game game;
    engine::MemoryKeyValueStore rows;
    {
        engine::ScopedKeyValueStoreOverride use(rows);
        game.system->SaveGameLocal();
    }
    const auto folder = TempFolder();
    sqlite3* db = nullptr;
    sqlite3_open((folder / "bare.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, type INTEGER, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& [key, value] : rows.values()) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const int32_t* i = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int(upsert, 2, 0);
                sqlite3_bind_int(upsert, 3, key == "gameMoney" ? round : *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(upsert, 2, 1);
                sqlite3_bind_double(upsert, 3, *f);
            } else {
                const std::string& s = std::get<std::string>(value);
                sqlite3_bind_int(upsert, 2, 2);
                sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BareSqliteTransaction)->Unit(benchmark::kMillisecond);

void BlobEncode(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride use(store);
    Game game;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> blob = game.system->userData.ToBinayData();
        bytes = blob.size();
        benchmark::DoNotOptimize(blob.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BlobEncode)->Unit(benchmark::kMicrosecond);

void BlobDecode(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride use(store);
    Game game;
    const std::vector<uint8_t> blob = game.system->userData.ToBinayData();
    for (auto _ : state) {
        FBDecode de;
        benchmark::DoNotOptimize(de.decode(blob));
    }
}
BENCHMARK(BlobDecode)->Unit(benchmark::kMicrosecond);

void BlobRead(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride use(store);
    Game game;
    const std::vector<uint8_t> blob = game.system->userData.ToBinayData();
    for (auto _ : state)
        benchmark::DoNotOptimize(game.system->userData.ToThisByBinaryData(blob));
}
BENCHMARK(BlobRead)->Unit(benchmark::kMicrosecond);

// Keeps the real time per iteration of every run, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            g_nsPerOp[run.benchmark_name()] =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1e6 : 1e3);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [](const char* a, const char* b) {
        auto x = g_nsPerOp.find(a), y = g_nsPerOp.find(b);
        if (x != g_nsPerOp.end() && y != g_nsPerOp.end() && y->second > 0)
            std::printf("%s / %s = %.2f\n", a, b, x->second / y->second);
    };
    ratio("SaveGameLocal", "BareSqliteTransaction");
    ratio("SaveGameLocalInMemory", "BareSqliteTransaction");
    benchmark::Shutdown();
    return 0;
}
