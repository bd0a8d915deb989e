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

namespace {

// Ticks between 0001-01-01 and 1601-01-01.
constexpr int64_t kFileTimeOffset = 504911232000000000LL;

} // namespace

int32_t QuestClock::DayOfFileTime(int64_t fileTime)
{
    // Whole days rounded down, so a date before the milestone is not taken for its first day.
    const int64_t since = fileTime + kFileTimeOffset - KUtil::Milestone().Ticks();
    int64_t days = since / engine::TimeSpan::TicksPerDay;
    if (since % engine::TimeSpan::TicksPerDay < 0)
        days -= 1;
    return static_cast<int32_t>(days);
}

int64_t QuestClock::FileTimeOfDay(int32_t day)
{
    return KUtil::Milestone().Ticks() + day * engine::TimeSpan::TicksPerDay - kFileTimeOffset;
}
