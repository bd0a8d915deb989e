// Nanoseconds per call of the hit-test distances and of the table sine, against std::sin and
// std::sinf on the same angles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "game/core/GFrameworkMathfEx.h"
#include "game/core/GFrameworkSinCosTable.h"

namespace {

using GFramework::MathfEx;
using GFramework::SinCosTable;

// Keep this a power of two. The loops step with `(i + 1) & (N - 1)`, so 1023 is followed by 1024 &
// 1023 = 0; with any other size the mask would skip some inputs.
constexpr std::size_t N = 1024; // inputs cycled through, so no call sees a constant

// Parallel arrays: index i gives the pair of segments s1[i] to e1[i] and s2[i] to e2[i], so all
// four must keep the same length.
struct Segments
{
    std::vector<glm::vec3> s1, e1, s2, e2;
};

const Segments& RandomSegments()
{
    // Built once, on the first call, from a fixed seed. The benchmarks fetch it before their timed
    // loop, so the setup is not measured and both distance tests see the same segments.
    static const Segments segments = [] {
        Segments s;
        std::mt19937 rng(1121);
        std::uniform_real_distribution<float> coord(-5.0f, 5.0f);
        auto v = [&] { return glm::vec3(coord(rng), coord(rng), coord(rng)); };
        for (std::size_t i = 0; i < N; ++i) {
            s.s1.push_back(v());
            s.e1.push_back(v());
            s.s2.push_back(v());
            s.e2.push_back(v());
        }
        return s;
    }();
    return segments;
}

const std::vector<float>& RandomAngles()
{
    static const std::vector<float> angles = [] {
        std::vector<float> a;
        std::mt19937 rng(7);
        // In radians, 20 is a little over three full turns, so most angles lie outside a single
        // period, on both sides of zero.
        std::uniform_real_distribution<float> angle(-20.0f, 20.0f);
        for (std::size_t i = 0; i < N; ++i)
            a.push_back(angle(rng));
        return a;
    }();
    return angles;
}

void BM_SqrDistanceSegmentToSegment(benchmark::State& state)
{
    const Segments& s = RandomSegments();
    std::size_t i = 0;
    glm::vec3 c1, c2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MathfEx::SqrDistanceSegmentToSegment(s.s1[i], s.e1[i], s.s2[i], s.e2[i], c1, c2));
        i = (i + 1) & (N - 1);
    }
}
BENCHMARK(BM_SqrDistanceSegmentToSegment);

void BM_SqrDistancePointToSegment(benchmark::State& state)
{
    const Segments& s = RandomSegments();
    std::size_t i = 0;
    int closest = 0;
    for (auto _ : state) {
        // The start of the second segment serves as the point, so it is unrelated to the segment
        // it is tested against.
        benchmark::DoNotOptimize(MathfEx::SqrDistancePointToSegment(s.s2[i], s.s1[i], s.e1[i], closest));
        i = (i + 1) & (N - 1);
    }
}
BENCHMARK(BM_SqrDistancePointToSegment);

void BM_TableSin(benchmark::State& state)
{
    const std::vector<float>& a = RandomAngles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SinCosTable::Sin(a[i]));
        i = (i + 1) & (N - 1);
    }
}
BENCHMARK(BM_TableSin);

void BM_TableSinHugeAngles(benchmark::State& state)
{
    // A copy, not a reference as in the other sine benchmarks: scaling the shared list would
    // change their angles too.
    std::vector<float> a = RandomAngles();
    for (float& x : a)
        x *= 1e8f; // past the int range once multiplied: the folding path
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SinCosTable::Sin(a[i]));
        i = (i + 1) & (N - 1);
    }
}
BENCHMARK(BM_TableSinHugeAngles);

void BM_StdSinDouble(benchmark::State& state)
{
    const std::vector<float>& a = RandomAngles();
    std::size_t i = 0;
    for (auto _ : state) {
        // Both conversions, to double and back to float, are part of the measured cost.
        benchmark::DoNotOptimize(static_cast<float>(std::sin(static_cast<double>(a[i]))));
        i = (i + 1) & (N - 1);
    }
}
BENCHMARK(BM_StdSinDouble);

void BM_StdSinFloat(benchmark::State& state)
{
    const std::vector<float>& a = RandomAngles();
    std::size_t i = 0;
    for (auto _ : state) {
        // A float argument selects the float overload, so nothing is widened to double here.
        benchmark::DoNotOptimize(std::sin(a[i]));
        i = (i + 1) & (N - 1);
    }
}
BENCHMARK(BM_StdSinFloat);

} // namespace

BENCHMARK_MAIN();
