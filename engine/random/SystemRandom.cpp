/*
 * Each draw takes the front value of the instance's script while it holds any and turns to the
 * xoshiro generator once it is empty, so a scripted draw leaves the generator's state as it was.
 * Empty ranges return before either source is asked and use up nothing. Shared() gives the
 * override now installed, or a function-local instance seeded with 0. Overrides nest by
 * remembering the one before them, so they must end in reverse order.
 */
#include "engine/random/SystemRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

SystemRandom* g_current = nullptr;

int32_t ScriptedInt(double value, int32_t lo, int32_t hi)
{
    if (std::isnan(value))
        return lo;
    // Clamped as a double before the cast, which would be undefined for a huge or infinite value.
    // With lo 0 and hi 9, 12.7 gives 9 and -0.5 floors to -1, then rises to 0.
    return static_cast<int32_t>(std::clamp(std::floor(value), static_cast<double>(lo), static_cast<double>(hi)));
}

} // namespace

SystemRandom::SystemRandom() : generator_(NextGeneratorSeed()) {}

SystemRandom::SystemRandom(int32_t seed) : generator_(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}

int32_t SystemRandom::Next()
{
    return Next(std::numeric_limits<int32_t>::max());
}

int32_t SystemRandom::Next(int32_t maxValue)
{
    if (maxValue <= 0)
        return 0;
    if (!script_.empty())
        return ScriptedInt(script_.Take(), 0, maxValue - 1);
    return static_cast<int32_t>(generator_.Below(static_cast<uint32_t>(maxValue)));
}

int32_t SystemRandom::Next(int32_t minValue, int32_t maxValue)
{
    if (maxValue <= minValue)
        return minValue;
    if (!script_.empty())
        return ScriptedInt(script_.Take(), minValue, maxValue - 1);
    // Subtracted in 64 bits: from -2^31 to 2^31 - 1 the span is 2^32 - 1, which fits uint32_t but
    // would overflow int32_t.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxValue) - minValue);
    return static_cast<int32_t>(minValue + static_cast<int64_t>(generator_.Below(span)));
}

double SystemRandom::NextDouble()
{
    if (!script_.empty()) {
        const double value = script_.Take();
        // The largest double below 1, so a scripted 1.0 still keeps the upper end open.
        constexpr double below1 = 1.0 - 0x1p-53;
        return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, below1);
    }
    return generator_.UnitExclusive();
}

SystemRandom& SystemRandom::Shared()
{
    if (g_current)
        return *g_current;
    static SystemRandom shared(0);
    return shared;
}

ScopedSystemRandomOverride::ScopedSystemRandomOverride(SystemRandom& random) : previous_(g_current)
{
    // Held by address: random must outlive this object.
    g_current = &random;
}

ScopedSystemRandomOverride::~ScopedSystemRandomOverride()
{
    g_current = previous_;
}

} // namespace engine
