/*
 * Turns a fraction of a tween's time into a fraction of its change, and maps eases to and from
 * their names. EaseValue settles both ends first, so its formulas see only fractions strictly
 * between 0 and 1. Apart from InOutSine, the InOut forms are made of two halves that meet at 0.5.
 * Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;

float BounceOut(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic: amplitude below 1 is raised to 1 (a smaller swing would not reach the end).
float ElasticIn(float t, float amplitude, float period)
{
    const float a = std::max(amplitude, 1.0f);
    // The phase shift makes the sine equal -1/a when the shifted t is 0, so the curve arrives at 1
    // whatever the amplitude. With a = 1 the shift is a quarter of the period. An a below 1 would
    // put asin outside its domain and yield NaN.
    const float s = period / (2.0f * kPi) * std::asin(1.0f / a);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
}

float ElasticOut(float t, float amplitude, float period)
{
    const float a = std::max(amplitude, 1.0f);
    // The same shift as in ElasticIn, here anchoring the start: at t = 0 the swing is -1, and the
    // added 1 makes it 0.
    const float s = period / (2.0f * kPi) * std::asin(1.0f / a);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// Indexed by the numeric value of Ease, so the order must match the enum exactly; ParseEase and
// EaseName both depend on it.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

} // namespace

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period)
{
    // Written as a negated test so that a NaN fraction also gives 0.
    if (!(t > 0.0f))
        return 0.0f;
    // The exponential and elastic formulas do not land exactly on the ends: OutExpo at 1 would
    // give 1 - 1/1024.
    if (t >= 1.0f)
        return 1.0f;
    const float s = overshootOrAmplitude;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f)
            return 4.0f * t * t * t;
        // u runs from -1 to 0 over the second half, so the result goes from 0.5 to 1 and continues
        // the first half without a jump.
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f)
            return 8.0f * t * t * t * t;
        const float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f)
            return 16.0f * t * t * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t < 0.5f)
            return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
        return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
        const float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
        if (t < 0.5f)
            return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InElastic:
        return ElasticIn(t, s, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic:
        return ElasticOut(t, s, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic: {
        // Both halves run over their own 0..1, and the period applies within that range.
        const float p = period > 0.0f ? period : 0.45f;
        if (t < 0.5f)
            return 0.5f * ElasticIn(2.0f * t, s, p);
        return 0.5f * ElasticOut(2.0f * t - 1.0f, s, p) + 0.5f;
    }
    case Ease::InBack:
        // Negative while t < s / (s + 1), which is about 0.63 for the default overshoot; that is
        // the pull back before the move.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
        // Each half is scaled by 0.5, which would also halve the overshoot. The larger factor
        // makes up for it: 1.70158 becomes about 2.595, and the dip stays near 10 %.
        const float k = s * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((k + 1.0f) * u - k));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InBounce:
        return 1.0f - BounceOut(1.0f - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        if (t < 0.5f)
            return 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t));
        return 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only when ease holds a value outside the enum; it then acts as Linear.
    return t;
}

bool ParseEase(std::string_view name, Ease& out)
{
    // The match is exact, including case; out is left untouched when no name fits.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease)
{
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

} // namespace engine
