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

uint64_t RunSeed(uint64_t salt)
{
    // SplitMix64's finaliser over the base and the salt.
    uint64_t z = g_seedBase.load() ^ (salt * 0xD1B54A32D192ED03ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void SetGeneratorSeedBase(uint64_t seed)
{
    g_seedBase.store(seed);
    g_seedCount.store(0);
}

} // namespace engine
