#include "game/analytics/AnalyticsClock.h"

#include <cstdint>
#include <cstdio>

#include "engine/time/Clock.h"
#include "game/server/ServerClock.h"

namespace analytics {

bool IsTimeFromServer()
{
    return ServerClock::HaveServerTime();
}

// The server's wall clock once it answered (carried on the real time since, so a stamp never
// repeats the answer's time), the device's clock before.
engine::DateTime Now()
{
    if (!IsTimeFromServer())
        return engine::Clock::Now();
    return ServerClock::ServerWallClockNow();
}

std::string FormatStamp(const engine::DateTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

} // namespace analytics
