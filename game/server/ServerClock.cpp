/*
 * Carries the last server time forward on the real time since start-up, and reads the server's
 * date texts. FileTimeNow is the base of the clock: UtcTicksNow moves it to the year 1 epoch, and
 * the wall-clock reads add a zone offset to that. The state behind it is kept in
 * ServerConfigManager, whose GetServerTimeOnly sets it. Both parsers go through Civil, which
 * accepts one fixed layout, and differ in the separators and zones they allow.
 */
#include "game/server/ServerClock.h"

#include <charconv>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/server/ServerConfigManager.h"

namespace {

using Settings = ServerConfigManager;

// Whole seconds of real time since the time was taken, cut toward zero.
int64_t WholeSecondsSinceTaken()
{
    // The subtraction is done in double and cut afterwards, so 10.9 seconds count as 10 and the
    // clock moves in whole-second steps.
    const double since = engine::Time::realtimeSinceStartupAsDouble() - Settings::fTimeFromGetServerTime;
    return static_cast<int64_t>(since);
}

// Takes plain digits only. The check comes first because from_chars alone would accept a minus
// sign; a number too large for int is refused by its error code.
bool Number(std::string_view text, int& into)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc() && end == text.data() + text.size();
}

std::string_view StripQuotes(std::string_view text)
{
    // Strips every quote at either end, whether or not they pair up.
    while (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == '"')
        text.remove_suffix(1);
    return text;
}

// "yyyy?MM?dd?HH:mm:ss" with the given date separators and date-time separators; the civil parts
// as a date of the kind asked for, or nothing.
std::optional<engine::DateTime> Civil(std::string_view text, std::string_view dateSeparators,
                                      std::string_view middleSeparators)
{
    // The exact length makes all the fixed positions below valid to index.
    if (text.size() != 19)
        return std::nullopt;
    const auto is = [&](std::size_t at, std::string_view allowed) {
        return allowed.find(text[at]) != std::string_view::npos;
    };
    // The second date separator must equal the first, so "2024/05-01" is refused even where both
    // signs are allowed.
    if (!is(4, dateSeparators) || text[7] != text[4] || !is(10, middleSeparators) || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Number(text.substr(0, 4), year) || !Number(text.substr(5, 2), month) || !Number(text.substr(8, 2), day) ||
        !Number(text.substr(11, 2), hour) || !Number(text.substr(14, 2), minute) || !Number(text.substr(17, 2), second))
        return std::nullopt;
    bool ok = true;
    const engine::DateTime date =
        engine::DateTime::FromCivil(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local, &ok);
    if (!ok)
        return std::nullopt;
    return date;
}

} // namespace

namespace ServerClock {

bool HaveServerTime()
{
    return Settings::HaveServerTime;
}

int64_t FileTimeNow()
{
    // No server date yet: the device's clock stands in, as it is now.
    if (!Settings::HaveServerTime)
        return engine::Clock::UtcNow().Ticks() - kFileTimeEpochTicks;
    // For example, 90.7 seconds after the answer this adds 90 seconds, which is 900,000,000 ticks.
    return Settings::lServerTimeFromStartUp + WholeSecondsSinceTaken() * engine::TimeSpan::TicksPerSecond;
}

int64_t UtcTicksNow()
{
    return FileTimeNow() + kFileTimeEpochTicks;
}

engine::DateTime ServerWallClockNow()
{
    // The ticks are shifted by seven hours by hand: 20:00 UTC reads as 03:00 on the next day.
    return engine::DateTime(UtcTicksNow() + kServerUtcOffsetTicks, engine::DateTimeKind::Local);
}

engine::DateTime LocalNow()
{
    // The device's offset is asked for on each call, so a change of its zone shifts this reading
    // but not the UTC moment beneath it.
    return engine::DateTime(UtcTicksNow() + engine::Clock::LocalUtcOffset().Ticks(), engine::DateTimeKind::Local);
}

std::optional<engine::DateTime> ServerDateNow()
{
    if (!HaveServerTime())
        return std::nullopt;
    return LocalNow();
}

int64_t TakenLocalTicks()
{
    if (!HaveServerTime())
        return 0;
    // Unlike LocalNow, this leaves out the time elapsed since, so it stands still until the next
    // answer.
    return Settings::lServerTimeFromStartUp + kFileTimeEpochTicks + engine::Clock::LocalUtcOffset().Ticks();
}

float TakenAtRealtime()
{
    return static_cast<float>(Settings::fTimeFromGetServerTime);
}

std::optional<engine::DateTime> ParseServerDate(std::string_view text)
{
    return Civil(StripQuotes(text), "/", " ");
}

std::optional<int64_t> ParseUtcTicks(std::string_view text)
{
    text = StripQuotes(text);
    // Only trailing blanks are dropped; a leading one shifts the fixed positions and makes the
    // text fail.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.size() < 19)
        return std::nullopt;
    const std::optional<engine::DateTime> civil = Civil(text.substr(0, 19), "/-", " T");
    if (!civil)
        return std::nullopt;
    std::string_view zone = text.substr(19);
    // A text without a zone counts as server time, so "2024/05/01 10:00:00" becomes 03:00 UTC.
    int64_t offset = kServerUtcOffsetTicks;
    if (zone == "Z") {
        offset = 0;
    } else if (!zone.empty()) {
        // "+hh:mm" or "-hh:mm"
        int hours = 0, minutes = 0;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
            !Number(zone.substr(1, 2), hours) || !Number(zone.substr(4, 2), minutes) || hours > 14 || minutes > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: "-03:30" is minus 210 minutes.
        offset = (hours * engine::TimeSpan::TicksPerHour + minutes * engine::TimeSpan::TicksPerMinute) *
                 (zone[0] == '-' ? -1 : 1);
    }
    // Local time is UTC plus the offset, so the offset is taken away to get back to UTC.
    return civil->Ticks() - offset;
}

} // namespace ServerClock
