/*
 * Checks the ease functions and AnimationCurve, the two ways to shape a tween's progress. Eases
 * are tested for exact ends, clamping, name parsing and sample points of their formulas. Curves
 * are built from ready-made shapes, added keys or explicit keyframes, then read with Evaluate
 * inside and outside their key range.
 */
#include "engine/tween/Ease.h"
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndNamesRoundTrip)
{
    // The loop counts from zero up to InOutBounce, so an ease declared after that one would not be
    // covered here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // The ends are compared exactly, not within a tolerance, and inputs outside 0 to 1 must
        // give the same end values.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f);
        EXPECT_TRUE(std::isfinite(EaseValue(ease, 0.37f)));
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    Ease untouched = Ease::OutBack;
    // Names must match in case too, and a failed parse leaves the output argument as it was.
    EXPECT_FALSE(ParseEase("outquad", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}

TEST(Ease, FamiliesHaveTheirShape)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    // The expected values come from the usual formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125, InExpo at 0.5 is 2 to the power -5 = 0.03125, and InBounce mirrors OutBounce, 1 -
    // 0.765625 = 0.234375. Some are rounded to five decimals, hence the tolerance below.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InOutQuint, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
    }
    // Back overshoots past the end before settling; InBack dips below the start.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
    // Elastic swings around the end.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
    // Starting at zero means the check passes only if some sample truly dips below the start.
    float lowest = 0.0f;
    for (float t = 0.05f; t < 1.0f; t += 0.05f)
        lowest = std::min(lowest, EaseValue(Ease::InElastic, t));
    EXPECT_LT(lowest, 0.0f);
}

TEST(AnimationCurve, EvaluatesLinesSCurvesAndStepsAndClampsOutside)
{
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.0f);

    const AnimationCurve s = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    // The S shape lags behind the straight line near the start and runs ahead of it near the end.
    EXPECT_LT(s.Evaluate(0.1f), 0.1f);
    EXPECT_GT(s.Evaluate(0.9f), 0.9f);

    // A bump that rises to 1 and comes back: keys added out of order are sorted.
    AnimationCurve bump;
    bump.AddKey(1.0f, 0.0f);
    bump.AddKey(0.0f, 0.0f);
    bump.AddKey(0.5f, 1.0f);
    ASSERT_EQ(bump.length(), 3);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 0.0f);
    EXPECT_GT(bump.Evaluate(0.25f), 0.0f);

    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents on both sides of the segment make it hold the left key's value until the
    // right key's time is reached: 1 at 0.99, then 3 at exactly 1.
    const AnimationCurve step({Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 3.0f, inf, 0.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);

    // A curve without keys evaluates to zero.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

} // namespace engine
