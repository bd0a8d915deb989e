#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/mesh/Mesh.h"
#include "game/ui/QuadRadianAnim.h"

// Every allocation of the program is counted, so the setter's loop can show it makes none.
namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// g++ 12 inlines these into the program's deletes and warns that free() gets memory from
// operator new: it does not see that this program's operator new is the malloc above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

void BM_BuildShapes(benchmark::State& state)
{
    engine::World world;
    auto* anim = world.CreateObject("Gauge")->AddComponent<QuadRadianAnim>();
    for (auto _ : state) {
        anim->initNewMesh();
        benchmark::DoNotOptimize(anim->cacheCircle.data());
    }
    state.counters["shapes"] = static_cast<double>(anim->cacheCircle.size());
}
BENCHMARK(BM_BuildShapes)->Unit(benchmark::kMicrosecond);

void BM_SetCircleAngle(benchmark::State& state)
{
    engine::World world;
    auto* anim = world.CreateObject("Gauge")->AddComponent<QuadRadianAnim>();
    anim->initNewMesh();
    // One pass over every degree first, so the mesh's arrays have grown to their largest.
    for (int c = 0; c <= 360; ++c)
        anim->setCircleAngle(1.0f - static_cast<float>(c) / 360.0f);
    float value = 1.0f;
    const long before = gAllocations.load();
    for (auto _ : state) {
        anim->setCircleAngle(value);
        value -= 0.0137f;
        if (value < 0.0f)
            value += 1.0f;
        benchmark::DoNotOptimize(anim->newQuadMesh->vertices().data());
    }
    const long allocations = gAllocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0)
        state.SkipWithError("the setter allocated");
}
BENCHMARK(BM_SetCircleAngle)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
