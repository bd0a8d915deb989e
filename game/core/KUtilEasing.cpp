// The easing curves of scripted movements (boss jumps and falls, shader pulses). Single
// precision on purpose: the movements were tuned with these exact values. Nothing is clamped,
// so a caller that overshoots the duration gets the curve's continuation.
#include <cmath>

#include "game/core/KUtil.h"

float KUtil::easeInQuad(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t + b;
}

float KUtil::easeOutQuad(float t, float b, float c, float d)
{
    t /= d;
    return -c * t * (t - 2.0f) + b;
}

float KUtil::easeInOutQuad(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f)
        return c / 2.0f * t * t + b;
    t -= 1.0f;
    return -c / 2.0f * (t * (t - 2.0f) - 1.0f) + b;
}

// Out-quad up to the middle, in-quad after it.
float KUtil::easeOutInQuad(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f)
        return -c / 2.0f * t * (t - 2.0f) + b;
    t -= 1.0f;
    return c / 2.0f * (t * t + 1.0f) + b;
}

float KUtil::easeInCubic(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t * t + b;
}

float KUtil::easeInCubic(float p)
{
    return p * p * p;
}

float KUtil::easeOutCubic(float t, float b, float c, float d)
{
    t = t / d - 1.0f;
    return c * (t * t * t + 1.0f) + b;
}

// No special case at t = 0: the curve starts at b + c/1024, as the jumps were tuned.
float KUtil::easeInExpo(float t, float b, float c, float d)
{
    return c * std::pow(2.0f, 10.0f * (t / d - 1.0f)) + b;
}

float KUtil::SineEaseIn(float p)
{
    return std::sin((p - 1.0f) * HALFPI) + 1.0f;
}

float KUtil::SineEaseOut(float p)
{
    return std::sin(p * HALFPI);
}

float KUtil::ElasticEaseOut(float p)
{
    constexpr float kThirteenHalfPi = 20.420353f; // 13 * pi/2
    return std::sin(-kThirteenHalfPi * (p + 1.0f)) * std::pow(2.0f, -10.0f * p) + 1.0f;
}

// Rises from b to b + c/2 at half the duration and falls back to b at the end.
float KUtil::easeInOutSinePingPong(float t, float b, float c, float d)
{
    const float half = d / 2.0f;
    const float x = t < half ? t : d - t;
    return -c / 2.0f * (std::cos(x * HALFPI / half) - 1.0f) + b;
}

// 0 at p = 0, 1 at p = 0.5, back to 0 at p = 1, in-out quadratic on each side.
float KUtil::easeInOutQuadPingPong(float p)
{
    const float u = p < 0.5f ? 2.0f * p : 2.0f * (1.0f - p);
    return u < 0.5f ? 2.0f * u * u : u * (4.0f - 2.0f * u) - 1.0f;
}
