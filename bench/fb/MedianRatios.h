#pragma once

// Time ratios between benchmarks, taken from medians and printed after the run whatever the
// output options: with repetitions the reporter keeps the median aggregate (which it also gets
// when only aggregates are reported), without them the median of the runs it saw.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_ratio {

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Times& t = times[run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration)
                t.runs.push_back(ns);
            else if (run.aggregate_name == "median")
                t.median = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median real time of a benchmark in nanoseconds; negative when it did not run.
    double Median(const std::string& name) const
    {
        const auto it = times.find(name);
        if (it == times.end())
            return -1;
        if (it->second.median >= 0)
            return it->second.median;
        std::vector<double> runs = it->second.runs;
        if (runs.empty())
            return -1;
        std::sort(runs.begin(), runs.end());
        const std::size_t n = runs.size();
        return n % 2 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
    }

    // Prints "label: a / b = ratio (a ns, b ns)" when both ran.
    void PrintRatio(const char* label, const std::string& a, const std::string& b) const
    {
        const double x = Median(a), y = Median(b);
        if (x >= 0 && y > 0)
            std::printf("%s: %s / %s = %.2f (medians %.0f ns, %.0f ns)\n", label, a.c_str(), b.c_str(), x / y, x, y);
    }

private:
    struct Times
    {
        std::vector<double> runs;
        double median = -1;
    };
    std::map<std::string, Times> times;
};

} // namespace bench_ratio
