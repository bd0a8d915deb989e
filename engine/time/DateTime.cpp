/*
 * Converts between tick counts and calendar dates and does the date arithmetic. Calendar parts go
 * through a day number: ticks are divided into days, shifted by UnixEpochDays and split by
 * CivilFromDays, while DaysFromCivil goes the other way. Time-of-day parts need only divisions and
 * remainders of the ticks. Those rely on ticks_ never being negative, which the constructor
 * ensures by clamping. Fractional amounts are rounded to whole ticks as a TimeSpan first, then
 * added by AddTicks, which saturates.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/time/Clock.h"

namespace engine {

namespace {

// The epoch falls on midnight, so this division is exact: 719162 days from 0001-01-01 to
// 1970-01-01.
constexpr int64_t UnixEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-date algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years are counted from March here, so that the leap day comes last; January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, after which the calendar repeats. Subtracting 399 turns the truncating
    // division into a floor for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves the origin from 0000-03-01 to 1970-01-01. For
    // 1970-01-01 itself, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil
{
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, using the same eras and years that start in March.
Civil CivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On the last day of an era, doe
    // 146096 becomes 145999 and gives year 399; a plain division would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of DaysFromCivil: doy 306 gives mp 10, which is January, and day
    // 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

int64_t ClampTicks(int64_t ticks)
{
    if (ticks < DateTime::MinTicks)
        return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks)
        return DateTime::MaxTicks;
    return ticks;
}

// Rounds a fractional count of ticks, saturating far beyond the valid date range.
int64_t RoundTicks(double ticks)
{
    // llround has no defined result for NaN, so NaN counts as a zero length.
    if (std::isnan(ticks))
        return 0;
    // Fits in int64_t, yet exceeds MaxTicks, so adding a saturated span to any date still ends at
    // the limit of the range.
    constexpr double limit = 4.0e18;
    if (ticks >= limit)
        return static_cast<int64_t>(limit);
    if (ticks <= -limit)
        return -static_cast<int64_t>(limit);
    return static_cast<int64_t>(std::llround(ticks));
}

} // namespace

TimeSpan TimeSpan::FromDays(double days)
{
    return TimeSpan(RoundTicks(days * TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours)
{
    return TimeSpan(RoundTicks(hours * TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return TimeSpan(RoundTicks(minutes * TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return TimeSpan(RoundTicks(seconds * TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double ms)
{
    return TimeSpan(RoundTicks(ms * TicksPerMillisecond));
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

bool DateTime::IsLeapYear(int year)
{
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also keeps the table index below within bounds.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind, bool* ok)
{
    // The day is checked against the length of its own month, so 29 February passes only in leap
    // years. A second of 60 is rejected.
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                       second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
    if (ok)
        *ok = valid;
    if (!valid)
        return DateTime(MinTicks, kind);
    const int64_t days = DaysFromCivil(year, month, day) + UnixEpochDays;
    const int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                          millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind)
{
    // The limits are compared in seconds, before the multiplication below, so that a huge input
    // cannot overflow it.
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    if (seconds > maxSeconds)
        return DateTime(MaxTicks, kind);
    if (seconds < minSeconds)
        return DateTime(MinTicks, kind);
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, kind);
}

int64_t DateTime::ToUnixSeconds() const
{
    const int64_t diff = ticks_ - UnixEpochTicks;
    int64_t seconds = diff / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so a negative remainder needs one more step down: one tick
    // before the epoch gives -1, not 0.
    if (diff % TimeSpan::TicksPerSecond < 0)
        --seconds;
    return seconds;
}

int DateTime::Year() const
{
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays).year;
}
int DateTime::Month() const
{
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays).month;
}
int DateTime::Day() const
{
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays).day;
}
int DateTime::Hour() const
{
    return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24);
}
int DateTime::Minute() const
{
    return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60);
}
int DateTime::Second() const
{
    return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60);
}
int DateTime::Millisecond() const
{
    return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000);
}

// Adding 1 lines the day count up with the enum, where Sunday is 0: day 0 gives 1 (Monday) and day
// 6 gives 0 (Sunday).
engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const
{
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    const int year = CivilFromDays(days - UnixEpochDays).year;
    // Distance from 1 January of the same year, plus 1 because that day counts as day 1.
    return static_cast<int>(days - (DaysFromCivil(year, 1, 1) + UnixEpochDays)) + 1;
}

DateTime DateTime::Date() const
{
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddTicks(int64_t ticks) const
{
    // Saturate rather than overflow: ticks_ is within [0, MaxTicks].
    if (ticks > MaxTicks - ticks_)
        return DateTime(MaxTicks, kind_);
    // MinTicks is 0, so -ticks_ is the longest step back that stays in range.
    if (ticks < -ticks_)
        return DateTime(MinTicks, kind_);
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double ms) const
{
    return Add(TimeSpan::FromMilliseconds(ms));
}
DateTime DateTime::AddSeconds(double seconds) const
{
    return Add(TimeSpan::FromSeconds(seconds));
}
DateTime DateTime::AddMinutes(double minutes) const
{
    return Add(TimeSpan::FromMinutes(minutes));
}
DateTime DateTime::AddHours(double hours) const
{
    return Add(TimeSpan::FromHours(hours));
}
DateTime DateTime::AddDays(double days) const
{
    // A day is exactly 24 hours of ticks here; no offset change is considered.
    return Add(TimeSpan::FromDays(days));
}

DateTime DateTime::AddMonths(int months) const
{
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays);
    // Counts months from zero so that year and month carry together. 2024-01-31 plus one month
    // gives 24289, which splits into year 2024 and month 2, and the day is cut to 29.
    const int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    int64_t year = total / 12;
    int month = static_cast<int>(total % 12) + 1;
    // A negative total leaves a remainder of zero or below; borrowing a year brings the month back
    // into 1 to 12.
    if (total % 12 < 0) {
        --year;
        month += 12;
    }
    // Both range checks come before the narrowing to int and the day computation.
    if (year < 1)
        return DateTime(MinTicks, kind_);
    if (year > 9999)
        return DateTime(MaxTicks, kind_);
    const int y = static_cast<int>(year);
    const int day = c.day < DaysInMonth(y, month) ? c.day : DaysInMonth(y, month);
    const int64_t days = DaysFromCivil(y, month, day) + UnixEpochDays;
    return DateTime(days * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const
{
    // Shifts this large leave the range from any valid date, and stopping here keeps years * 12
    // from overflowing int.
    if (years > 10000)
        return DateTime(MaxTicks, kind_);
    if (years < -10000)
        return DateTime(MinTicks, kind_);
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocal() const
{
    if (kind_ == DateTimeKind::Local)
        return *this;
    // Uses the offset the source reports at the time of the call, whatever date is being
    // converted.
    return DateTime(ClampTicks(ticks_ + Clock::Source().LocalUtcOffsetTicks()), DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const
{
    if (kind_ == DateTimeKind::Utc)
        return *this;
    return DateTime(ClampTicks(ticks_ - Clock::Source().LocalUtcOffsetTicks()), DateTimeKind::Utc);
}

std::string DateTime::ToString() const
{
    // Fractions of a second are dropped and the kind is not shown, so a UTC and a local date with
    // equal ticks print alike.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace engine
