#pragma once

#include "engine/random/RandomGenerator.h"

#include <cstdint>
#include <vector>

namespace engine {

// The platform's random numbers, as the game's `System.Random` draws them: Next() in
// [0, 2^31 - 1), Next(n) in [0, n), Next(a, b) in [a, b), NextDouble() in [0, 1).
//
// Arguments the platform would refuse with an error (n < 0, a > b) are answered with the lower
// bound instead, since no error may leave the engine: Next(-5) is 0, Next(7, 3) is 7.
class SystemRandom
{
public:
    // Seeded from the engine's generator seed sequence: reproducible under the program's --seed.
    SystemRandom();
    explicit SystemRandom(int32_t seed);

    void Seed(uint64_t seed) { generator_.Seed(seed); }

    int32_t Next();
    int32_t Next(int32_t maxValue);
    int32_t Next(int32_t minValue, int32_t maxValue);
    double NextDouble();

    void Script(std::vector<double> values) { script_.Set(std::move(values)); }
    RandomScript& script() { return script_; }

    // The shared instance for code that has no generator of its own; tests replace it.
    static SystemRandom& Shared();

private:
    Xoshiro256 generator_;
    RandomScript script_;
};

class ScopedSystemRandomOverride
{
public:
    explicit ScopedSystemRandomOverride(SystemRandom& random);
    ~ScopedSystemRandomOverride();
    ScopedSystemRandomOverride(const ScopedSystemRandomOverride&) = delete;
    ScopedSystemRandomOverride& operator=(const ScopedSystemRandomOverride&) = delete;

private:
    SystemRandom* previous_;
};

} // namespace engine
