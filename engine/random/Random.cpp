/*
 * Turns generator output into ranged integers, floats and points, letting queued script values
 * take the place of generated ones. Scripted values are clamped to the range a real draw could
 * give, so callers see the same limits either way. The point methods build on the float Range and
 * may draw repeatedly, so how many values one call uses can vary. Current() chooses between an
 * overriding stream and a built-in one through a plain global pointer, with no locking.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Null selects the built-in stream. An override is not owned, so its stream must outlive the scope
// that installs it.
RandomStream* g_current = nullptr;

RandomStream& BuiltInStream()
{
    // The fixed seed makes the sequence repeat from run to run until it is reseeded.
    static RandomStream stream(0);
    return stream;
}

// A scripted result for an integer range [lo, hi], both inclusive.
int32_t ScriptedInt(double value, int32_t lo, int32_t hi)
{
    // Clamping lets NaN through, and converting NaN to an integer is undefined. Other values round
    // down: 3.9 gives 3 and -0.5 gives -1, before clamping.
    if (std::isnan(value))
        return lo;
    const double clamped = std::clamp(std::floor(value), static_cast<double>(lo), static_cast<double>(hi));
    return static_cast<int32_t>(clamped);
}

} // namespace

float InclusiveLerp(float min, float max, double t)
{
    if (t >= 1.0)
        return max;
    const double result = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    // Rounding to float may step just outside the range; the maximum is inclusive, never beyond.
    return std::clamp(static_cast<float>(result), std::min(min, max), std::max(min, max));
}

int32_t RandomStream::Range(int32_t min, int32_t max)
{
    // Equal bounds use up neither a generated nor a scripted value.
    if (min == max)
        return min;
    if (min < max) {
        // Widened because the distance can exceed int32_t: the full range spans 4294967295, which
        // still fits uint32_t. Range(2, 5) has span 3, so adding 0 to 2 gives 2..4.
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        if (!script_.empty())
            return ScriptedInt(script_.Take(), min, max - 1);
        return static_cast<int32_t>(min + static_cast<int64_t>(generator_.Below(span)));
    }
    // Counts down from min: Range(10, 0) has span 10 and subtracts 0 to 9, giving 10 down to 1.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    if (!script_.empty())
        return ScriptedInt(script_.Take(), max + 1, min);
    return static_cast<int32_t>(min - static_cast<int64_t>(generator_.Below(span)));
}

float RandomStream::Range(float min, float max)
{
    if (std::isnan(min) || std::isnan(max))
        return min;
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    if (!script_.empty()) {
        const double value = script_.Take();
        return std::isnan(value) ? lo : std::clamp(static_cast<float>(value), lo, hi);
    }
    return InclusiveLerp(min, max, generator_.UnitInclusive());
}

float RandomStream::Value()
{
    if (!script_.empty()) {
        const double value = script_.Take();
        return std::isnan(value) ? 0.0f : static_cast<float>(std::clamp(value, 0.0, 1.0));
    }
    return static_cast<float>(generator_.UnitInclusive());
}

// Three draws in order (function arguments are evaluated in no fixed order).
Vector3 RandomStream::CubePoint()
{
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    return {x, y, z};
}

Vector2 RandomStream::SquarePoint()
{
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    return {x, y};
}

Vector3 RandomStream::InsideUnitSphere()
{
    if (!script_.empty()) {
        // Scripted points are pulled in, not redrawn, so one call takes at most three script
        // values: (1, 1, 1) becomes about 0.577 on each axis. If the script runs out midway, the
        // generator supplies the rest.
        const Vector3 point = CubePoint();
        return point.sqrMagnitude() > 1.0f ? point.normalized() : point;
    }
    // Rejection keeps the spread even: about half of the cube's points lie in the ball.
    for (;;) {
        const Vector3 point = CubePoint();
        if (point.sqrMagnitude() <= 1.0f)
            return point;
    }
}

Vector2 RandomStream::InsideUnitCircle()
{
    if (!script_.empty()) {
        const Vector2 point = SquarePoint();
        return point.sqrMagnitude() > 1.0f ? point.normalized() : point;
    }
    // About 79% of the square's points lie in the circle, so few redraws are needed.
    for (;;) {
        const Vector2 point = SquarePoint();
        if (point.sqrMagnitude() <= 1.0f)
            return point;
    }
}

Vector3 RandomStream::OnUnitSphere()
{
    for (;;) {
        // A scripted (0, 0, 0) is refused as well, and the next values in the script are used.
        const Vector3 point = InsideUnitSphere();
        // Points very near the centre have no usable direction.
        if (point.sqrMagnitude() > 1e-6f)
            return point.normalized();
    }
}

RandomStream& Random::Current()
{
    return g_current ? *g_current : BuiltInStream();
}

ScopedRandomOverride::ScopedRandomOverride(RandomStream& stream) : previous_(g_current)
{
    g_current = &stream;
}

ScopedRandomOverride::~ScopedRandomOverride()
{
    // Nested overrides must end in reverse order of creation, or an ended one's stream could
    // become current again.
    g_current = previous_;
}

} // namespace engine
