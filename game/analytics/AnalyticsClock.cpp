#include "game/analytics/AnalyticsClock.h"

#include <cstdint>
#include <cstdio>

#include "engine/time/Clock.h"
#include "game/server/ServerConfigManager.h"

namespace analytics {

namespace {

// The server time last seen and the device's UTC clock when it was first seen: a stamp is that
// server time moved on by the device time passed since, so two events a minute apart are stamped
// a minute apart even while the server is not asked again.
struct ServerAnchor
{
    int64_t serverTicks = 0;
    int64_t deviceTicks = 0;
};

ServerAnchor& Anchor()
{
    static ServerAnchor anchor;
    return anchor;
}

} // namespace

bool IsTimeFromServer()
{
    return ServerConfigManager::lServerTime > 0;
}

engine::DateTime Now()
{
    if (!IsTimeFromServer())
        return engine::Clock::Now();
    ServerAnchor& anchor = Anchor();
    const int64_t device = engine::Clock::UtcNow().Ticks();
    if (anchor.serverTicks != ServerConfigManager::lServerTime) {
        anchor.serverTicks = ServerConfigManager::lServerTime;
        anchor.deviceTicks = device;
    }
    return engine::DateTime(anchor.serverTicks).AddTicks(device - anchor.deviceTicks);
}

std::string FormatStamp(const engine::DateTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

} // namespace analytics
