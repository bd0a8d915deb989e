#include "game/quests/QuestClock.h"

#include "engine/device/DeviceSettings.h"
#include "engine/time/Clock.h"
#include "game/core/KUtil.h"
#include "game/server/ServerConfigManager.h"

engine::DateTime QuestClock::Now()
{
    // The server-configuration reply's clock when it came; until the server clock is wired in,
    // the device's UTC clock stands in for it while the device is online (as the other readers of
    // the server time do), and an offline device has no server date at all.
    if (ServerConfigManager::lServerTime > 0)
        return engine::DateTime(ServerConfigManager::lServerTime, engine::DateTimeKind::Utc);
    if (!engine::Device::Current().isInternetReachable())
        return engine::DateTime::MinValue();
    return engine::Clock::UtcNow();
}

int32_t QuestClock::Today()
{
    return KUtil::GetNumberOfDayFromMilestoneFMaster(Now());
}
