/*
 * Compares the easing functions of KUtil with values worked out by hand. Two table-driven tests
 * sample each listed curve at its start, middle and end: one for curves taking time, start, change
 * and duration, the other for curves taking a progress from 0 to 1. Two further tests scan many
 * points for symmetry, peak height and overshoot.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "game/core/KUtil.h"

namespace {

using Curve4 = std::function<float(float, float, float, float)>;
using Curve1 = std::function<float(float)>;

} // namespace

// Start 2, change 10, duration 4: the values at the start, the middle and the end.
TEST(KUtilEasing, FourArgumentCurvesAtStartMiddleAndEnd)
{
    struct Case
    {
        const char* name;
        Curve4 curve;
        float atStart, atMiddle, atEnd;
    };
    // With b = 2 and c = 10 the middle follows from half progress: easeInQuad gives 2 + 10 * 0.25
    // = 4.5, easeInCubic 2 + 10 * 0.125 = 3.25, easeInExpo 2 + 10 / 32 = 2.3125. easeInCubic is
    // overloaded, so a cast must pick the signature before std::function can hold it.
    const Case cases[] = {
        {"easeInQuad", KUtil::easeInQuad, 2.0f, 4.5f, 12.0f},
        {"easeOutQuad", KUtil::easeOutQuad, 2.0f, 9.5f, 12.0f},
        {"easeInOutQuad", KUtil::easeInOutQuad, 2.0f, 7.0f, 12.0f},
        {"easeOutInQuad", KUtil::easeOutInQuad, 2.0f, 7.0f, 12.0f},
        {"easeInCubic", static_cast<float (*)(float, float, float, float)>(KUtil::easeInCubic), 2.0f, 3.25f, 12.0f},
        {"easeOutCubic", KUtil::easeOutCubic, 2.0f, 10.75f, 12.0f},
        // No special case at 0: b + c/1024.
        {"easeInExpo", KUtil::easeInExpo, 2.0f + 10.0f / 1024.0f, 2.3125f, 12.0f},
        // Peaks at b + c/2 and comes back to b.
        {"easeInOutSinePingPong", KUtil::easeInOutSinePingPong, 2.0f, 7.0f, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(0.0f, 2.0f, 10.0f, 4.0f), c.atStart, 1e-5f) << c.name;
        EXPECT_NEAR(c.curve(2.0f, 2.0f, 10.0f, 4.0f), c.atMiddle, 1e-5f) << c.name;
        EXPECT_NEAR(c.curve(4.0f, 2.0f, 10.0f, 4.0f), c.atEnd, 1e-5f) << c.name;
    }
}

TEST(KUtilEasing, ProgressCurvesAtStartMiddleAndEnd)
{
    struct Case
    {
        const char* name;
        Curve1 curve;
        float at0, atHalf, at1;
        // Set per row, because the elastic curve needs a wider margin than the others.
        float tolerance;
    };
    // The sine middles are 1 - cos(pi/4) and sin(pi/4); the elastic one is 1 + sin(pi/4) / 32.
    const Case cases[] = {
        {"easeInCubic", static_cast<float (*)(float)>(KUtil::easeInCubic), 0.0f, 0.125f, 1.0f, 1e-6f},
        {"SineEaseIn", KUtil::SineEaseIn, 0.0f, 0.2928932f, 1.0f, 1e-5f},
        {"SineEaseOut", KUtil::SineEaseOut, 0.0f, 0.7071068f, 1.0f, 1e-5f},
        // sin(-13 pi/2) is -1 only up to single-precision error; at 0.5 it overshoots 1.
        {"ElasticEaseOut", KUtil::ElasticEaseOut, 0.0f, 1.0220971f, 1.0f, 1e-3f},
        {"easeInOutQuadPingPong", KUtil::easeInOutQuadPingPong, 0.0f, 1.0f, 0.0f, 1e-6f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(0.0f), c.at0, c.tolerance) << c.name;
        EXPECT_NEAR(c.curve(0.5f), c.atHalf, c.tolerance) << c.name;
        EXPECT_NEAR(c.curve(1.0f), c.at1, c.tolerance) << c.name;
    }
}

TEST(KUtilEasing, PingPongCurvesAreSymmetricAndPeakInTheMiddle)
{
    EXPECT_FLOAT_EQ(KUtil::easeInOutQuadPingPong(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(KUtil::easeInOutQuadPingPong(0.75f), 0.5f);
    float highest = 0.0f;
    for (int i = 0; i <= 40; ++i) {
        // Steps of 0.1 over the duration of 4; i = 20 lands on t = 2, so the scan hits the peak
        // itself.
        const float t = 4.0f * static_cast<float>(i) / 40.0f;
        const float v = KUtil::easeInOutSinePingPong(t, 2.0f, 10.0f, 4.0f);
        EXPECT_NEAR(v, KUtil::easeInOutSinePingPong(4.0f - t, 2.0f, 10.0f, 4.0f), 1e-4f) << t;
        highest = std::max(highest, v);
    }
    EXPECT_NEAR(highest, 7.0f, 1e-5f); // b + c/2, never b + c
}

// Both ends are left out of the scan, so a value above 1 must come from inside the curve. For
// easeInQuad, time 8 of 4 gives (8 / 4)^2 = 4.
TEST(KUtilEasing, ElasticOvershootsBeforeSettling)
{
    float highest = 0.0f;
    for (int i = 1; i < 100; ++i)
        highest = std::max(highest, KUtil::ElasticEaseOut(static_cast<float>(i) / 100.0f));
    EXPECT_GT(highest, 1.0f);
    // The curves do not clamp: past the end they go on.
    EXPECT_FLOAT_EQ(KUtil::easeInQuad(8.0f, 0.0f, 1.0f, 4.0f), 4.0f);
}
