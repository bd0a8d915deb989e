#include "game/quests/QuestClock.h"

#include "engine/device/DeviceSettings.h"
#include "engine/time/Clock.h"
#include "game/core/KUtil.h"
#include "game/server/ServerClock.h"

engine::DateTime QuestClock::Now()
{
    // The server clock once a server answered; before that the device's UTC clock stands in while
    // the device is online (as the other readers of the server time do), and an offline device has
    // no server date at all.
    if (ServerClock::HaveServerTime())
        return engine::DateTime(ServerClock::UtcTicksNow(), engine::DateTimeKind::Utc);
    if (!engine::Device::Current().isInternetReachable())
        return engine::DateTime::MinValue();
    return engine::Clock::UtcNow();
}

int32_t QuestClock::Today()
{
    return KUtil::GetNumberOfDayFromMilestoneFMaster(Now());
}
