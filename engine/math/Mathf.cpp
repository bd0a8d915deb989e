/*
 * Implements scalar maths as stateless functions, most of the first ones thin wrappers over the
 * standard library. The integer conversions round in double and then share one saturating cast.
 * The angle functions build on Repeat, which wraps a difference into one turn before DeltaAngle
 * picks the shorter direction. SmoothDamp alone carries state between calls, through the caller's
 * velocity.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>

namespace engine {

float Mathf::Sqrt(float v)
{
    return std::sqrt(v);
}
float Mathf::Pow(float v, float p)
{
    return std::pow(v, p);
}
float Mathf::Exp(float v)
{
    return std::exp(v);
}
float Mathf::Log(float v)
{
    return std::log(v);
}
float Mathf::Log10(float v)
{
    return std::log10(v);
}
float Mathf::Sin(float r)
{
    return std::sin(r);
}
float Mathf::Cos(float r)
{
    return std::cos(r);
}
float Mathf::Tan(float r)
{
    return std::tan(r);
}
float Mathf::Asin(float v)
{
    return std::asin(v);
}
float Mathf::Acos(float v)
{
    return std::acos(v);
}
float Mathf::Atan(float v)
{
    return std::atan(v);
}
float Mathf::Atan2(float y, float x)
{
    return std::atan2(y, x);
}
float Mathf::Floor(float v)
{
    return std::floor(v);
}
float Mathf::Ceil(float v)
{
    return std::ceil(v);
}
// The default rounding mode rounds half to even.
float Mathf::Round(float v)
{
    return std::nearbyint(v);
}

int Mathf::ToIntSaturated(double v)
{
    // NaN needs its own test because it fails both comparisons below, and casting it to int is
    // undefined.
    if (std::isnan(v))
        return 0;
    // A double holds both int limits exactly, so the limits compare precisely and only values in
    // range reach the cast.
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int Mathf::FloorToInt(float v)
{
    return ToIntSaturated(std::floor(static_cast<double>(v)));
}
int Mathf::CeilToInt(float v)
{
    return ToIntSaturated(std::ceil(static_cast<double>(v)));
}
int Mathf::RoundToInt(float v)
{
    return ToIntSaturated(std::nearbyint(static_cast<double>(v)));
}

float Mathf::InverseLerp(float a, float b, float v)
{
    // Avoids dividing by zero. A reversed range works: a = 10, b = 0, v = 4 gives -6 / -10 = 0.6.
    if (a == b)
        return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    // Snapping to the target when it is within reach prevents overshoot and lets repeated calls
    // end exactly on it.
    if (Abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length)
{
    if (length == 0.0f)
        return 0.0f;
    // Floor, unlike truncation, wraps negatives upwards: -90 with length 360 gives -90 + 360 =
    // 270. The clamp absorbs rounding error.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    // Folds a double-length cycle: with length 3, t = 4 stays 4 after Repeat, then gives 3 - 1 =
    // 2.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    // Over half a turn, the other way is shorter: from 10 to 350 wraps to 340, which becomes -20.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    // Aims at current + delta, not at target, to go the short way: 350 towards 10 by at most 5
    // aims at 370 and returns 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of e^-x, the spring's decay over this step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees is what enforces maxSpeed.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b)
{
    // The relative part scales with the larger value; the fixed part takes over near zero, where a
    // relative tolerance would shrink to nothing.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
}

int Mathf::NextPowerOfTwo(int v)
{
    if (v <= 1)
        return 1;
    // 1 << 30 is the largest power of two an int holds; larger inputs return it, which also keeps
    // the shift below from overflowing.
    if (v > (1 << 30))
        return 1 << 30;
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

} // namespace engine
