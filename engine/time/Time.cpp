#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

FrameClock g_defaultClock;
FrameClock* g_current = nullptr;

// Scaled time is a sum of frame deltas; a step that is due up to rounding noise still runs, so
// that fifty frames of 0.02 s give fifty fixed steps of 0.02 s.
constexpr double FixedStepTolerance = 1e-9;

} // namespace

void FrameClock::BeginFrame(double frameSeconds)
{
    const double real = frameSeconds > 0.0 ? frameSeconds : 0.0;
    inFixedStep_ = false;
    ++frameCount_;
    unscaledDeltaTime_ = real;
    deltaTime_ = std::min(real, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += real;
    realtime_ += real;
}

bool FrameClock::NextFixedStep()
{
    if (fixedTime_ + fixedDeltaTime_ > time_ + FixedStepTolerance) {
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

FrameClock& FrameClock::Current()
{
    return g_current ? *g_current : g_defaultClock;
}

FrameClock* FrameClock::SetCurrent(FrameClock* clock)
{
    FrameClock* previous = g_current;
    g_current = clock;
    return previous;
}

} // namespace engine
