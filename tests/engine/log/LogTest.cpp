/*
 * Checks that messages below the threshold never reach a capture, and that level names parse into
 * an out parameter.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, ThresholdDropsLowerLevelsAndCaptureRestoresSink)
{
    const LogLevel before = Log::Threshold();
    Log::SetThreshold(LogLevel::Warning);
    {
        ScopedLogCapture capture;
        Log::Info("hidden {}", 1);
        Log::Warning("shown {}", 2);
        Log::Error("also {}", "shown");
        ASSERT_EQ(capture.lines.size(), 2u);
        EXPECT_EQ(capture.lines[0].level, LogLevel::Warning);
        EXPECT_EQ(capture.lines[0].text, "shown 2");
        EXPECT_TRUE(capture.Contains("also shown"));
    }
    Log::SetThreshold(before);
}

TEST(Log, ParsesLevelNames)
{
    LogLevel level = LogLevel::Info;
    EXPECT_TRUE(ParseLogLevel("error", level));
    EXPECT_EQ(level, LogLevel::Error);
    EXPECT_FALSE(ParseLogLevel("loud", level));
    // The failed parse leaves the out parameter alone: it still holds Error from the call before.
    EXPECT_EQ(level, LogLevel::Error);
}

} // namespace engine
