/*
 * Serves each time query from one process-wide source pointer, g_source, which Clock reads again
 * on every call, so a source passed to SetSource takes effect at the next query. Clock wraps the
 * source's raw tick counts in DateTime and TimeSpan. The system source reads the OS clocks, while
 * the manual one holds atomics that move only when told to.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

const SystemClockSource g_systemSource;
// Null stands for g_systemSource, so the null that SetSource may return can be passed straight
// back to restore the default.
std::atomic<const IClockSource*> g_source{nullptr};

} // namespace

int64_t SystemClockSource::UtcNowTicks() const
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 ns, hence the division.
    return DateTime::UnixEpochTicks + sinceEpoch / 100;
}

int64_t SystemClockSource::LocalUtcOffsetTicks() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // When the conversion fails the offset is 0, so local time reads the same as UTC.
    if (!localtime_r(&now, &local))
        return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

double SystemClockSource::MonotonicSeconds() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ManualClockSource::ManualClockSource() : ManualClockSource(DateTime::FromCivil(2020, 1, 1)) {}

ManualClockSource::ManualClockSource(DateTime utcNow, TimeSpan localOffset)
    : utcTicks_(utcNow.Ticks()), offsetTicks_(localOffset.Ticks())
{}

void ManualClockSource::Advance(TimeSpan span)
{
    // Going through DateTime makes the wall clock saturate at the ends of the date range.
    utcTicks_.store(DateTime(utcTicks_.load()).Add(span).Ticks());
    if (span.Ticks() > 0)
        monotonic_.store(monotonic_.load() + span.TotalSeconds());
}

const IClockSource& Clock::Source()
{
    const IClockSource* source = g_source.load(std::memory_order_acquire);
    return source ? *source : g_systemSource;
}

const IClockSource* Clock::SetSource(const IClockSource* source)
{
    // The release half pairs with the acquire load in Source, so a thread that sees the new
    // pointer also sees the object behind it initialised.
    return g_source.exchange(source, std::memory_order_acq_rel);
}

DateTime Clock::UtcNow()
{
    return DateTime(Source().UtcNowTicks(), DateTimeKind::Utc);
}

DateTime Clock::Now()
{
    // Both reads use one fetched source, so a SetSource in between cannot mix one source's time
    // with another's offset.
    const IClockSource& source = Source();
    return DateTime(source.UtcNowTicks() + source.LocalUtcOffsetTicks(), DateTimeKind::Local);
}

TimeSpan Clock::LocalUtcOffset()
{
    return TimeSpan(Source().LocalUtcOffsetTicks());
}

double Clock::MonotonicSeconds()
{
    return Source().MonotonicSeconds();
}

} // namespace engine
