/*
 * Checks calendar dates against tick counts in both directions, date arithmetic with its clamping
 * and saturation, and a clock whose source can be swapped. The clock tests install a hand-driven
 * source for the length of a scope, because the current source is shared by the whole process and
 * must be put back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

using namespace engine;

TEST(DateTime, CivilRoundTripsAcrossTheCalendar)
{
    struct Case
    {
        int y, mo, d, h, mi, s, ms;
        DayOfWeek dow;
        int doy;
    };
    // The day of the year shows the leap rule: 29 February 2000 is 31 + 29 = 60, and 1 March 1900
    // is 31 + 28 + 1 = 60 as well. The first and last rows are the ends of the supported range.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
        {1900, 3, 1, 12, 0, 0, 0, DayOfWeek::Thursday, 60}, // 1900 is not a leap year
        {2024, 12, 31, 6, 30, 15, 250, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so FromCivil has to write it; the test of
        // invalid parts starts from true for the same reason.
        bool ok = false;
        const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc, &ok);
        SCOPED_TRACE(t.ToString());
        ASSERT_TRUE(ok);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.DayOfWeek(), c.dow);
        EXPECT_EQ(t.DayOfYear(), c.doy);
    }
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A tick is 100 nanoseconds, so a millisecond has 10000 of them. The last millisecond starts
    // 9999 ticks before the maximum.
    EXPECT_EQ(DateTime::FromCivil(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
}

TEST(DateTime, InvalidCivilPartsAreRejectedNotRolledOver)
{
    const int bad[][6] = {{2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                          {2024, 1, 1, 24, 0, 0}, {0, 1, 1, 0, 0, 0},     {2024, 1, 1, 0, 60, 0}};
    for (const auto& b : bad) {
        bool ok = true;
        const DateTime t = DateTime::FromCivil(b[0], b[1], b[2], b[3], b[4], b[5], 0, DateTimeKind::Utc, &ok);
        EXPECT_FALSE(ok) << b[0] << "-" << b[1] << "-" << b[2] << " " << b[3] << ":" << b[4];
        // A refused date gives tick 0, which by itself looks like a real date, so callers need the
        // ok flag to tell them apart.
        EXPECT_EQ(t.Ticks(), 0);
    }
}

TEST(DateTime, ArithmeticAndDifferences)
{
    const DateTime a = DateTime::FromCivil(2024, 2, 28, 22, 0, 0);
    const DateTime b = a.AddHours(3);
    EXPECT_EQ(b.ToString(), "2024-02-29 01:00:00");
    EXPECT_DOUBLE_EQ((b - a).TotalSeconds(), 3 * 3600.0);
    EXPECT_DOUBLE_EQ((a - b).TotalHours(), -3.0);
    EXPECT_EQ((b - a).Hours(), 3);
    EXPECT_EQ(b.Date().ToString(), "2024-02-29 00:00:00");
    // One day on is 29 February 22:00, and the remaining 12 hours lead to 1 March 10:00.
    EXPECT_EQ(a.AddDays(1.5).ToString(), "2024-03-01 10:00:00");
    EXPECT_EQ(a.AddSeconds(-0.001).Millisecond(), 999);
    // The day is cut to the length of the target month: 31 January becomes 29 February, as 2024 is
    // a leap year.
    EXPECT_EQ(DateTime::FromCivil(2024, 1, 31).AddMonths(1).ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2024, 1, 31).AddMonths(-2).ToString(), "2023-11-30 00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 29).AddYears(1).ToString(), "2025-02-28 00:00:00");
    // Saturates at the ends instead of wrapping into nonsense dates.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::MaxValue().AddYears(5).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(86400).ToString(), "1970-01-02 00:00:00");
    // The moment is half a second before the epoch. It rounds down to -1; cutting towards zero
    // would give 0.
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
}

TEST(Clock, ManualSourceDrivesWallClockAndLocalConversions)
{
    // The local offset is three hours, so 22:30 UTC is 01:30 on the next day, which makes the date
    // change too.
    ManualClockSource source(DateTime::FromCivil(2024, 6, 1, 22, 30, 0), TimeSpan::FromParts(0, 3, 0, 0));
    ScopedClockSource scope(source);
    EXPECT_EQ(Clock::UtcNow().ToString(), "2024-06-01 22:30:00");
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    const DateTime local = Clock::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString(), "2024-06-02 01:30:00");
    EXPECT_EQ(local.ToUtc().ToString(), "2024-06-01 22:30:00");
    EXPECT_EQ(local.ToLocal(), local); // already local: unchanged
    EXPECT_EQ(Clock::UtcNow().ToLocal(), local);

    source.AdvanceSeconds(90);
    EXPECT_EQ(Clock::UtcNow().ToString(), "2024-06-01 22:31:30");
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 90.0);
    source.Advance(TimeSpan::FromSeconds(-30)); // the wall clock may be set back; monotonic never
    EXPECT_EQ(Clock::UtcNow().ToString(), "2024-06-01 22:31:00");
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 90.0);
}

TEST(Clock, ScopedSourceRestoresTheSystemSource)
{
    {
        ManualClockSource source;
        // Declared after the source, so it is destroyed first and the clock never points at a
        // source that is gone.
        ScopedClockSource scope(source);
        EXPECT_EQ(&Clock::Source(), &source);
    }
    EXPECT_NE(dynamic_cast<const SystemClockSource*>(&Clock::Source()), nullptr);
}
