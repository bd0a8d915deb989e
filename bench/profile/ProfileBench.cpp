// The profile's local save and its server copy, on a full profile (every collection filled):
//   SaveGameLocal (every key written into the SQLite store, one transaction) against a bare
//   SQLite transaction upserting the same rows with a prepared statement;
//   ToBinayData and ToThisByBinaryData of the profile blob (FBEncode / FBDecode underneath);
//   FBEncode/FBDecode against protobuf writing and reading the same keys and values (when
//   protobuf is installed).
// The ratios of their medians are printed at the end, in every output mode.
//
//     profile_bench [--benchmark_filter=...]
//     profile_bench --dump-blob=FILE      (the blob, for gen_blob.py)
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

#include "bench/TempStore.h"
#include "bench/fb/MedianRatios.h"
#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/PlayerDefaults.h"
#include "tests/game/profile/ProfileFixture.h"

#ifdef SP_BENCH_PROTOBUF
#include "BlobProfile.pb.h"
#endif

namespace {

// The central object with a full profile, in a world of its own.
struct Game
{
    Game()
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        InitDataPlayerDefaultProfile(*system);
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
    TempStore temp(state, "sp-profilebench");
    if (!temp.store)
        return;
    {
        engine::ScopedKeyValueStoreOverride use(*temp.store);
        Game game;
        int32_t round = 0;
        for (auto _ : state) {
            // A changed profile, as after a battle: every key is written, most unchanged.
            game.system->userData.gameMoney = ++round;
            if (!game.system->SaveGameLocal()) {
                state.SkipWithError("the save failed");
                break;
            }
        }
    }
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

// The rows SaveGameLocal writes, written with SQLite alone in one transaction: the same file
// settings (rollback journal, synchronous=FULL), the same table, and the same change per round
// (the money, which the profile keeps as text), so both commits carry the same dirty pages and
// the same flushes. Rows whose value did not change cost SQLite no page write in either.
void BareSqliteTransaction(benchmark::State& state)
{
    Game game;
    engine::MemoryKeyValueStore rows;
    {
        engine::ScopedKeyValueStoreOverride use(rows);
        game.system->SaveGameLocal();
    }
    if (!rows.values().contains("gameMoney")) {
        state.SkipWithError("the profile writes no gameMoney key");
        return;
    }
    const TempFolder folder("sp-profilebench");
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    const bool opened =
        folder.made() && sqlite3_open((folder.path() / "bare.db").c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                     "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert, nullptr) == SQLITE_OK;
    if (!opened)
        state.SkipWithError("cannot set up the bare database");
    int32_t round = 0;
    std::string money;
    bool ok = opened;
    for (auto _ : state) {
        if (!ok)
            break;
        ++round;
        ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const auto& [key, value] : rows.values()) {
            const bool isMoney = key == "gameMoney";
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const int32_t* i = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int(upsert, 2, 0);
                sqlite3_bind_int(upsert, 3, isMoney ? round : *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(upsert, 2, 1);
                sqlite3_bind_double(upsert, 3, *f);
            } else {
                const std::string& s = isMoney ? (money = std::to_string(round)) : std::get<std::string>(value);
                sqlite3_bind_int(upsert, 2, 2);
                sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            ok = sqlite3_step(upsert) == SQLITE_DONE && ok;
            sqlite3_reset(upsert);
        }
        ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
        if (!ok)
            state.SkipWithError(sqlite3_errmsg(db));
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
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

// ---- the blob against protobuf ---------------------------------------------------------------
// Both codecs write and read the same values: the full profile's blob decoded once into plain
// members laid out like the blob (BlobCodec.inc, generated by gen_blob.py from this very blob),
// which the generated FB writer must turn back into the blob byte for byte.

#include "BlobCodec.inc"

struct FullBlob
{
    std::vector<uint8_t> bytes;
    Blob values;
    bool layoutMatches = false;
};

const FullBlob& TheBlob()
{
    static const FullBlob blob = [] {
        FullBlob b;
        engine::MemoryKeyValueStore store;
        engine::ScopedKeyValueStoreOverride use(store);
        Game game;
        b.bytes = game.system->userData.ToBinayData();
        FBDecode de;
        if (de.decode(b.bytes) && DecodeFB(de, b.values)) {
            FBEncode en;
            EncodeFB(en, b.values);
            b.layoutMatches = en.toByteArray() == b.bytes;
        }
        if (!b.layoutMatches)
            std::fprintf(stderr, "the blob's layout is not the generated one: run gen_blob.py again\n");
        return b;
    }();
    return blob;
}

bool LayoutMatches(benchmark::State& state)
{
    if (TheBlob().layoutMatches)
        return true;
    state.SkipWithError("the blob's layout changed: run bench/profile/gen_blob.py");
    return false;
}

// The whole blob decoded, every nested message included (protobuf parses them all as well).
// Read in place, as the profile reader reads the blob: each nested message is decoded from its
// view into the one buffer, never copied out first, and every reader of the tree keeps its
// entries in one arena, as protobuf's messages may.
struct DecodedTree
{
    explicit DecodedTree(std::pmr::memory_resource* arena) : message(arena), nested(arena) {}
    FBDecode message;
    std::pmr::vector<DecodedTree> nested;
};

bool DecodeTree(std::span<const uint8_t> bytes, DecodedTree& tree, std::pmr::memory_resource* arena)
{
    if (!tree.message.decodeInPlace(bytes))
        return false;
    tree.nested.reserve(
        static_cast<std::size_t>(std::ranges::count_if(tree.message.entries(), [](const FBDecode::Entry& entry) {
            return std::holds_alternative<FBDecode::ByteView>(entry.value);
        })));
    for (const FBDecode::Entry& entry : tree.message.entries())
        if (const auto* inner = std::get_if<FBDecode::ByteView>(&entry.value)) {
            tree.nested.emplace_back(arena);
            if (!DecodeTree(*inner, tree.nested.back(), arena))
                return false;
        }
    return true;
}

void BlobFB_Encode(benchmark::State& state)
{
    if (!LayoutMatches(state))
        return;
    const Blob& values = TheBlob().values;
    std::size_t bytes = 0;
    for (auto _ : state) {
        FBEncode en;
        EncodeFB(en, values);
        const std::vector<uint8_t> out = en.toByteArray();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BlobFB_Encode)->Unit(benchmark::kMicrosecond);

void BlobFB_Decode(benchmark::State& state)
{
    const std::vector<uint8_t>& bytes = TheBlob().bytes;
    // The arena's first block is kept from one decode to the next, as a reader that is used
    // again keeps its room: the tree of a profile fits in it.
    std::vector<std::byte> room(bytes.size() * 64);
    for (auto _ : state) {
        std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
        DecodedTree tree(&arena);
        if (!DecodeTree(bytes, tree, &arena))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(tree.nested.data());
    }
}
BENCHMARK(BlobFB_Decode)->Unit(benchmark::kMicrosecond);

void BlobFB_DecodeAndRead(benchmark::State& state)
{
    if (!LayoutMatches(state))
        return;
    const std::vector<uint8_t>& bytes = TheBlob().bytes;
    Blob values = TheBlob().values; // sized like the profile; the reads overwrite it
    for (auto _ : state) {
        FBDecode de;
        if (!de.decodeInPlace(bytes) || !DecodeFB(de, values))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(values.k6);
    }
}
BENCHMARK(BlobFB_DecodeAndRead)->Unit(benchmark::kMicrosecond);

#ifdef SP_BENCH_PROTOBUF
void BlobProto_Encode(benchmark::State& state)
{
    if (!LayoutMatches(state))
        return;
    const Blob& values = TheBlob().values;
    std::size_t bytes = 0;
    for (auto _ : state) {
        benchblob::Blob p;
        FillProto(p, values);
        const std::string out = p.SerializeAsString();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BlobProto_Encode)->Unit(benchmark::kMicrosecond);

std::string ProtoBytes()
{
    benchblob::Blob p;
    FillProto(p, TheBlob().values);
    return p.SerializeAsString();
}

void BlobProto_Decode(benchmark::State& state)
{
    if (!LayoutMatches(state))
        return;
    const std::string bytes = ProtoBytes();
    for (auto _ : state) {
        benchblob::Blob p;
        if (!p.ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(p.k6());
    }
}
BENCHMARK(BlobProto_Decode)->Unit(benchmark::kMicrosecond);

void BlobProto_DecodeAndRead(benchmark::State& state)
{
    if (!LayoutMatches(state))
        return;
    const std::string bytes = ProtoBytes();
    Blob values = TheBlob().values;
    for (auto _ : state) {
        benchblob::Blob p;
        if (!p.ParseFromString(bytes))
            state.SkipWithError("parse failed");
        ReadProto(p, values);
        benchmark::DoNotOptimize(values.k6);
    }
}
BENCHMARK(BlobProto_DecodeAndRead)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

int main(int argc, char** argv)
{
    // --dump-blob=FILE writes the full profile's blob and stops: gen_blob.py reads its layout.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--dump-blob=")) {
            engine::MemoryKeyValueStore store;
            engine::ScopedKeyValueStoreOverride use(store);
            Game game;
            const std::vector<uint8_t> blob = game.system->userData.ToBinayData();
            std::FILE* out = std::fopen(std::string(arg.substr(12)).c_str(), "wb");
            const bool written = out && std::fwrite(blob.data(), 1, blob.size(), out) == blob.size();
            if (out)
                std::fclose(out);
            return written ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    bench_ratio::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The game's own writer and reader of the blob against protobuf on the same values first,
    // then the codecs alone (FB decode: the blob and every nested message in it, as protobuf
    // parses them all). BlobDecode reads the top level only, leaving the collections' elements
    // as bytes: no ratio for it.
    reporter.PrintRatio("profile blob write", "BlobEncode", "BlobProto_Encode");
    reporter.PrintRatio("profile blob read", "BlobRead", "BlobProto_DecodeAndRead");
    reporter.PrintRatio("codec encode", "BlobFB_Encode", "BlobProto_Encode");
    reporter.PrintRatio("codec decode", "BlobFB_Decode", "BlobProto_Decode");
    reporter.PrintRatio("codec decode and read", "BlobFB_DecodeAndRead", "BlobProto_DecodeAndRead");
    reporter.PrintRatio("local save", "SaveGameLocal", "BareSqliteTransaction");
    reporter.PrintRatio("local save without the disk", "SaveGameLocalInMemory", "BareSqliteTransaction");
    benchmark::Shutdown();
    return 0;
}
