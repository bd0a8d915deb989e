/*
 * Checks how FrameClock turns real frame times into scaled time and fixed steps, and how the
 * static Time functions read whichever clock is installed. Each frame passes its real length to
 * BeginFrame, then takes fixed steps with NextFixedStep until none is left and closes them with
 * EndFixedSteps. Part of a step that does not fit stays in the clock for the next frame.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"

using namespace engine;

namespace {

// Between NextFixedStep and EndFixedSteps the clock reports step time, so the closing call is what
// makes DeltaTime and Time speak for the frame again.
int RunFixedSteps(FrameClock& clock)
{
    int steps = 0;
    while (clock.NextFixedStep())
        ++steps;
    clock.EndFixedSteps();
    return steps;
}

} // namespace

TEST(FrameClock, FixedStepsFollowScaledTime)
{
    FrameClock clock;
    clock.SetFixedDeltaTime(0.02);
    int steps = 0;
    for (int i = 0; i < 50; ++i) {
        clock.BeginFrame(0.02);
        steps += RunFixedSteps(clock);
    }
    EXPECT_EQ(steps, 50); // no step lost to rounding
    EXPECT_EQ(clock.FrameCount(), 50);

    // 0.05 holds two steps of 0.02 and leaves 0.01; the next frame then has 0.06 to spend, which
    // is three.
    clock.BeginFrame(0.05);
    EXPECT_EQ(RunFixedSteps(clock), 2);
    clock.BeginFrame(0.05);
    EXPECT_EQ(RunFixedSteps(clock), 3); // the half step left over is caught up

    clock.SetTimeScale(2.0);
    clock.BeginFrame(0.02);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.04);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.02);
    EXPECT_EQ(RunFixedSteps(clock), 2);
}

TEST(FrameClock, TimeScaleZeroStopsScaledTimeAndFixedSteps)
{
    FrameClock clock;
    clock.BeginFrame(0.1);
    RunFixedSteps(clock);
    const double timeBefore = clock.Time();
    clock.SetTimeScale(0.0);
    for (int i = 0; i < 10; ++i) {
        clock.BeginFrame(0.1);
        EXPECT_EQ(clock.DeltaTime(), 0.0);
        EXPECT_EQ(RunFixedSteps(clock), 0);
    }
    EXPECT_EQ(clock.Time(), timeBefore);
    // Eleven frames of 0.1 ran in all, one before the scale was set to zero and ten after.
    EXPECT_NEAR(clock.UnscaledTime(), 1.1, 1e-12);
    EXPECT_NEAR(clock.RealtimeSinceStartup(), 1.1, 1e-12);
    // A negative scale is held at zero, so scaled time cannot run backwards.
    clock.SetTimeScale(-3.0);
    EXPECT_EQ(clock.TimeScale(), 0.0);
}

TEST(FrameClock, LongFramesAreCappedAndFixedStepReadsAsDelta)
{
    FrameClock clock;
    clock.SetMaximumDeltaTime(0.1);
    clock.BeginFrame(5.0); // a hitch: scaled time moves by the cap only
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 5.0);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 5.0);
    ASSERT_TRUE(clock.NextFixedStep());
    // Inside the first step the clock reads 0.02 for both values, although the frame itself moved
    // by 0.1.
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.02);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.02);
    clock.EndFixedSteps();
    EXPECT_DOUBLE_EQ(clock.Time(), 0.1);
    clock.BeginFrame(-1.0);
    EXPECT_EQ(clock.DeltaTime(), 0.0);
}

TEST(Time, ReadsTheInstalledClock)
{
    FrameClock clock;
    // The clock lives on this test's stack, so the previous one must be put back before the test
    // returns.
    FrameClock* previous = FrameClock::SetCurrent(&clock);
    Time::timeScale(0.5f);
    clock.BeginFrame(0.2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
    EXPECT_EQ(Time::frameCount(), 1);
    FrameClock::SetCurrent(previous);
    EXPECT_EQ(&FrameClock::Current() == &clock, false);
}
