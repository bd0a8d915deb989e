#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace engine {

// xoshiro256** (Blackman and Vigna): fast, small, and good enough for every draw a game makes.
// Seeded through SplitMix64, so any 64-bit seed (0 included) gives a well-mixed state.
class Xoshiro256
{
public:
    explicit Xoshiro256(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed)
    {
        for (uint64_t& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    uint64_t Next()
    {
        const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

    // Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject); 0 when bound is 0.
    uint32_t Below(uint32_t bound)
    {
        uint64_t product = (Next() >> 32) * bound;
        auto low = static_cast<uint32_t>(product);
        if (low < bound) {
            const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
            while (low < threshold) {
                product = (Next() >> 32) * bound;
                low = static_cast<uint32_t>(product);
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

    // [0, 1] in steps of 2^-24: both ends can come out, like a float value of the engine.
    double UnitInclusive() { return UnitInclusiveFrom(Next()); }
    static double UnitInclusiveFrom(uint64_t bits) { return static_cast<double>(bits >> 40) / 16777215.0; }
    // [0, 1) with 53 random bits.
    double UnitExclusive() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t state_[4];
};

// Scripted values for tests: each draw takes the next value of the script as its RESULT (not
// as a fraction to scale), clamped into the range the caller asked for so a script can never
// give a caller a value the real generator could not. An empty script falls back to the
// seeded generator.
class RandomScript
{
public:
    void Set(std::vector<double> values) { values_.assign(values.begin(), values.end()); }
    void Append(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    void Clear() { values_.clear(); }
    std::size_t remaining() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    double Take()
    {
        const double value = values_.front();
        values_.pop_front();
        return value;
    }

private:
    std::deque<double> values_;
};

// A unique seed for each generator made without one. The sequence itself is seeded by the
// program (`--seed`), so a whole run replays the same draws.
uint64_t NextGeneratorSeed();
void SetGeneratorSeedBase(uint64_t seed);
// The seed of a generator the game would seed from the clock: it comes from the run's seed and
// the caller's own salt, so a run started with the same seed repeats; it takes no place in the
// sequence above, and two salts give unrelated seeds.
uint64_t RunSeed(uint64_t salt);

} // namespace engine
