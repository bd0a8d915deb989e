#pragma once

#include <cstdint>

namespace engine {

// The frame clocks of one world. The frame loop owns one and calls BeginFrame once per frame
// and NextFixedStep until it answers false; game code reads the values through `Time`.
//
// Scaled time: each frame adds min(frame seconds, maximumDeltaTime) * timeScale. Unscaled time
// adds the frame seconds as given; realtimeSinceStartup is the sum of the frames' real lengths
// (the headless loop simulates real time, so it is exact in tests). At time scale 0 the scaled
// delta is 0, the scaled time stands still and no fixed step is due.
class FrameClock
{
public:
    // Starts a frame that lasted `frameSeconds` of real time (negative counts as 0).
    void BeginFrame(double frameSeconds);
    // True when another fixed step fits in the scaled time: advances fixedTime by one step and
    // makes deltaTime read the fixed step until EndFixedSteps.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }
    bool InFixedStep() const { return inFixedStep_; }

    // Scaled delta of the frame; inside a fixed step, the fixed step.
    double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledDeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_; }
    // Scaled time at the start of the frame; inside a fixed step, the time of that step.
    double Time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup() const { return realtime_; }
    int64_t FrameCount() const { return frameCount_; }
    double FixedTime() const { return fixedTime_; }

    double TimeScale() const { return timeScale_; }
    // Negative scales make no sense for a clock and are set to 0.
    void SetTimeScale(double scale) { timeScale_ = scale > 0.0 ? scale : 0.0; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    // Steps shorter than a microsecond would stall the frame; they are raised to 1e-6.
    void SetFixedDeltaTime(double seconds) { fixedDeltaTime_ = seconds > 1e-6 ? seconds : 1e-6; }
    double MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds > 0.0 ? seconds : 0.0; }

    // The clock `Time` reads: the one installed by the running world, else a default clock that
    // stands at zero.
    static FrameClock& Current();
    // Installs a clock (nullptr = the default one) and returns the previous one.
    static FrameClock* SetCurrent(FrameClock* clock);

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double fixedTime_ = 0.0;
    int64_t frameCount_ = 0;
    double timeScale_ = 1.0;
    double fixedDeltaTime_ = 0.02;
    double maximumDeltaTime_ = 1.0 / 3.0;
    bool inFixedStep_ = false;
};

// The game's view of the frame clocks (reads FrameClock::Current()). frameCount is 1 during
// the first frame.
class Time
{
public:
    static float deltaTime() { return static_cast<float>(FrameClock::Current().DeltaTime()); }
    static float unscaledDeltaTime() { return static_cast<float>(FrameClock::Current().UnscaledDeltaTime()); }
    static float time() { return static_cast<float>(FrameClock::Current().Time()); }
    static float unscaledTime() { return static_cast<float>(FrameClock::Current().UnscaledTime()); }
    static float realtimeSinceStartup() { return static_cast<float>(FrameClock::Current().RealtimeSinceStartup()); }
    static double realtimeSinceStartupAsDouble() { return FrameClock::Current().RealtimeSinceStartup(); }
    static double timeAsDouble() { return FrameClock::Current().Time(); }
    static int frameCount() { return static_cast<int>(FrameClock::Current().FrameCount()); }
    static float fixedTime() { return static_cast<float>(FrameClock::Current().FixedTime()); }

    static float timeScale() { return static_cast<float>(FrameClock::Current().TimeScale()); }
    static void timeScale(float value) { FrameClock::Current().SetTimeScale(value); }
    static float fixedDeltaTime() { return static_cast<float>(FrameClock::Current().FixedDeltaTime()); }
    static void fixedDeltaTime(float value) { FrameClock::Current().SetFixedDeltaTime(value); }
    static float maximumDeltaTime() { return static_cast<float>(FrameClock::Current().MaximumDeltaTime()); }
    static void maximumDeltaTime(float value) { FrameClock::Current().SetMaximumDeltaTime(value); }
};

} // namespace engine
