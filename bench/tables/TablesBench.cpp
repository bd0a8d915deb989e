// Speed of the data-table reader: the largest shipped tables and a generated 10 MB table, each
// next to a plain line scan (memchr for line ends over the same bytes), the physical limit of
// any reader that has to look at every byte. The reader's figure covers splitting, converting
// every cell and building the records (their text cells included); freeing them is left out,
// as it belongs to the table's end.

#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigResourceString.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/TableReader.h"

namespace {

// A wide record of every column type, like the weapon and battle tables.
struct WideRow
{
    int32_t id = 0;
    uint8_t kind = 0;
    int16_t level = 0;
    uint16_t price = 0;
    uint32_t flags = 0;
    int64_t stamp = 0;
    float damage = 0;
    float rate = 0;
    bool active = false;
    std::string name;
    std::string icon;
    int32_t next = 0;
};

} // namespace

template <> struct RecordLayout<WideRow>
{
    using R = WideRow;
    static constexpr auto columns = std::make_tuple(
        Column("id", &R::id), Column("kind", &R::kind, 0), Column("level", &R::level, 0), Column("price", &R::price, 0),
        Column("flags", &R::flags, 0), Column("stamp", &R::stamp, 0), Column("damage", &R::damage, 0.0f),
        Column("rate", &R::rate, 0.0f), Column("active", &R::active, false), Column("name", &R::name),
        Column("icon", &R::icon), Column("next", &R::next, -1));
};

namespace {

const std::string& GeneratedTable()
{
    static const std::string text = [] {
        std::string t = "id\tkind\tlevel\tprice\tflags\tstamp\tdamage\trate\tactive\tname\ticon\tnext\n";
        for (int i = 0; t.size() < 10 * 1024 * 1024; ++i) {
            t += std::to_string(i) + '\t' + std::to_string(i % 200) + '\t' + std::to_string(i % 30000 - 15000) + '\t' +
                 std::to_string(i % 60000) + '\t' + std::to_string(i * 7u) + '\t' +
                 std::to_string(1'700'000'000'000LL + i) + '\t' + std::to_string(i % 977) + '.' +
                 std::to_string(i % 100) + '\t' + (i % 5 == 0 ? "1,250.5" : "0.75") + '\t' + (i % 2 ? "true" : "0") +
                 '\t' + "Zombie hunter rifle " + std::to_string(i) + '\t' + "icon_gun_" + std::to_string(i % 40) +
                 '\t' + (i % 9 == 0 ? "" : std::to_string(i + 1)) + '\n';
        }
        return t;
    }();
    return text;
}

std::string Shipped(const char* path)
{
    std::optional<std::string> text = engine::Resources::LoadText(path);
    return text.value_or("");
}

template <class R> void Parse(benchmark::State& state, const std::string& text)
{
    if (text.empty()) {
        state.SkipWithError("table missing");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<R> records;
        ParseTable<R>(text, "bench", records);
        rows = records.size();
        benchmark::DoNotOptimize(records.data());
        // Freeing the records belongs to the table's end, not to reading the file.
        state.PauseTiming();
        records = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows * state.iterations()), benchmark::Counter::kIsRate);
}

void LineScan(benchmark::State& state, const std::string& text)
{
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        const char* p = text.data();
        const char* end = p + text.size();
        while (p < end) {
            const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            ++lines;
            if (!lf)
                break;
            p = static_cast<const char*>(lf) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(lines * state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Generated10MB_Parse(benchmark::State& state)
{
    Parse<WideRow>(state, GeneratedTable());
}
void BM_Generated10MB_LineScan(benchmark::State& state)
{
    LineScan(state, GeneratedTable());
}

void BM_UpgradeWeapon_Parse(benchmark::State& state)
{
    static const std::string text = Shipped("Config/AllItem/ConfigUpgradeWeapon");
    Parse<UpgradeWeaponRecord>(state, text);
}
void BM_UpgradeWeapon_LineScan(benchmark::State& state)
{
    static const std::string text = Shipped("Config/AllItem/ConfigUpgradeWeapon");
    LineScan(state, text);
}
void BM_ResourceString_Parse(benchmark::State& state)
{
    static const std::string text = Shipped("Config/ConfigResourceString");
    Parse<ResourceStringConfig>(state, text);
}
void BM_ResourceString_LineScan(benchmark::State& state)
{
    static const std::string text = Shipped("Config/ConfigResourceString");
    LineScan(state, text);
}
void BM_Mission_Parse(benchmark::State& state)
{
    static const std::string text = Shipped("Config/Map/ConfigMission");
    Parse<ConfigMissionRecord>(state, text);
}
void BM_Mission_LineScan(benchmark::State& state)
{
    static const std::string text = Shipped("Config/Map/ConfigMission");
    LineScan(state, text);
}

} // namespace

BENCHMARK(BM_Generated10MB_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated10MB_LineScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpgradeWeapon_Parse);
BENCHMARK(BM_UpgradeWeapon_LineScan);
BENCHMARK(BM_ResourceString_Parse);
BENCHMARK(BM_ResourceString_LineScan);
BENCHMARK(BM_Mission_Parse);
BENCHMARK(BM_Mission_LineScan);

BENCHMARK_MAIN();
