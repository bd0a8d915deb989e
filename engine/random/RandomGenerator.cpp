#include "engine/random/RandomGenerator.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<uint64_t> g_seedBase{0x5EED5EED5EED5EEDull};
std::atomic<uint64_t> g_seedCount{0};

} // namespace

uint64_t NextGeneratorSeed()
{
    // Each generator gets base + n, mixed by the generator's own seeding.
    return g_seedBase.load() + 0x9E3779B97F4A7C15ull * (g_seedCount.fetch_add(1) + 1);
}

void SetGeneratorSeedBase(uint64_t seed)
{
    g_seedBase.store(seed);
    g_seedCount.store(0);
}

} // namespace engine
