#pragma once

#include <cstdint>

namespace engine {

// Scalar helpers in the engine's conventions: angles in degrees, Lerp clamped to [0, 1],
// rounding half to even (2.5 rounds to 2), float-to-int conversions saturating at the int range.
struct Mathf
{
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.401298e-45f; // the smallest positive float
    static constexpr float Infinity = __builtin_inff();
    static constexpr float NegativeInfinity = -__builtin_inff();

    static float Abs(float v) { return v < 0.0f ? -v : v; }
    static int Abs(int v) { return v < 0 ? (v == INT32_MIN ? INT32_MAX : -v) : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; } // 1 for 0, as the engine does
    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Sqrt(float v);
    static float Pow(float v, float p);
    static float Exp(float v);
    static float Log(float v);
    static float Log10(float v);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float v);
    static float Acos(float v);
    static float Atan(float v);
    static float Atan2(float y, float x);
    static float Floor(float v);
    static float Ceil(float v);
    static float Round(float v); // half to even
    static int FloorToInt(float v);
    static int CeilToInt(float v);
    static int RoundToInt(float v); // half to even
    // Saturating conversion (NaN gives 0): the one safe way from a real number to an int.
    static int ToIntSaturated(double v);

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static float InverseLerp(float a, float b, float v);
    static float MoveTowards(float current, float target, float maxDelta);
    // The shortest signed difference from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards `target`; `velocity` is kept by the caller between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    // Equal within a relative tolerance fit for floats (and for values near zero).
    static bool Approximately(float a, float b);
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v);
};

} // namespace engine
