// Speed of the data-table reader: the largest shipped tables and a generated 10 MB table, each
// next to a plain line scan (memchr for line ends over the same bytes), the physical limit of
// any reader that has to look at every byte. The reader's figure covers splitting, converting
// every cell and building the records (their text cells included); freeing them is left out,
// as it belongs to the table's end.
//
// Each input is read in one pass on the calling thread ("Parse") and cut into pieces read on
// worker threads ("ParseParallel", as many pieces as the game would use on this machine for a
// large table, whatever the input's size: on small inputs it shows what the threads cost). The
// game itself reads in pieces only from the size ParallelPieceCount names. After the runs a
// summary gives, per input and reader, MB/s, rows/s and the share of the line scan's speed.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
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

// The pieces of the parallel reader: what the game uses for a large table on this machine.
std::size_t ParallelPieces()
{
    return table_detail::ParallelPieceCount(std::size_t{64} * 1024 * 1024);
}

template <class R> void Parse(benchmark::State& state, const std::string& text, std::size_t pieces)
{
    if (text.empty()) {
        state.SkipWithError("table missing");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<R> records;
        ParseTable<R>(text, "bench", records, pieces);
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

// Every figure from wall-clock time: the CPU time of the calling thread would leave out the
// worker threads of the parallel reader.
template <class R> void RegisterInput(const std::string& input, const std::string* text, benchmark::TimeUnit unit)
{
    benchmark::RegisterBenchmark((input + "/LineScan").c_str(), [text](benchmark::State& s) { LineScan(s, *text); })
        ->Unit(unit)
        ->UseRealTime();
    benchmark::RegisterBenchmark((input + "/Parse").c_str(), [text](benchmark::State& s) { Parse<R>(s, *text, 1); })
        ->Unit(unit)
        ->UseRealTime();
    benchmark::RegisterBenchmark((input + "/ParseParallel").c_str(),
                                 [text](benchmark::State& s) { Parse<R>(s, *text, ParallelPieces()); })
        ->Unit(unit)
        ->UseRealTime();
}

// The console output, then one line per input and reader with its share of the line scan
// (medians when the runs are repeated).
class SummaryReporter : public benchmark::ConsoleReporter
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
            Figures& figures = results_[run.run_name.function_name];
            if (figures.fromMedian && !median)
                continue;
            figures.fromMedian = median;
            figures.bytesPerSecond = Counter(run, "bytes_per_second");
            figures.rowsPerSecond = Counter(run, "rows/s");
            if (std::find(order_.begin(), order_.end(), run.run_name.function_name) == order_.end())
                order_.push_back(run.run_name.function_name);
        }
    }

    void PrintSummary() const
    {
        std::printf("\n%-40s %10s %12s %10s\n", "input/reader", "MB/s", "rows/s", "% memchr");
        for (const std::string& name : order_) {
            const std::string input = name.substr(0, name.find('/'));
            const auto scan = results_.find(input + "/LineScan");
            if (name == input + "/LineScan" || scan == results_.end())
                continue;
            const Figures& figures = results_.at(name);
            std::printf("%-40s %10.0f %12.0f %9.1f%%\n", name.c_str(), figures.bytesPerSecond / 1e6,
                        figures.rowsPerSecond, 100.0 * figures.bytesPerSecond / scan->second.bytesPerSecond);
        }
        std::printf("(line scan: memchr for LF over the same bytes; parallel: %zu pieces; the game reads in "
                    "pieces from %zu bytes)\n",
                    ParallelPieces(), ParallelFrom());
    }

private:
    struct Figures
    {
        double bytesPerSecond = 0;
        double rowsPerSecond = 0;
        bool fromMedian = false;
    };

    static double Counter(const Run& run, const char* name)
    {
        const auto it = run.counters.find(name);
        return it == run.counters.end() ? 0.0 : static_cast<double>(it->second);
    }

    static std::size_t ParallelFrom()
    {
        std::size_t size = 1;
        while (table_detail::ParallelPieceCount(size) <= 1 && size < (std::size_t{1} << 40))
            size *= 2;
        return size;
    }

    std::map<std::string, Figures> results_;
    std::vector<std::string> order_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    static const std::string upgradeWeapon = Shipped("Config/AllItem/ConfigUpgradeWeapon");
    static const std::string resourceString = Shipped("Config/ConfigResourceString");
    static const std::string mission = Shipped("Config/Map/ConfigMission");
    RegisterInput<WideRow>("Generated10MB", &GeneratedTable(), benchmark::kMillisecond);
    RegisterInput<UpgradeWeaponRecord>("UpgradeWeapon", &upgradeWeapon, benchmark::kMicrosecond);
    RegisterInput<ResourceStringConfig>("ResourceString", &resourceString, benchmark::kMicrosecond);
    RegisterInput<ConfigMissionRecord>("Mission", &mission, benchmark::kMicrosecond);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
