#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

// The date the login bonus and the new day of the progress trackers go by: the game server's
// date. This is the one place it is read, so the server clock can take over here alone.
class QuestClock
{
public:
    // The server's date now; DateTime::MinValue() when there is none (no server time received and
    // the device is offline).
    static engine::DateTime Now();
    // Whole days from 2011-01-01 00:00 to Now(); -1 without a server date.
    static int32_t Today();
    // The profile keeps the days of the daily packs as file times (100 ns since 1601-01-01) of a
    // midnight. The day number of such a file time's calendar date, and the file time of the
    // midnight that starts a day number.
    static int32_t DayOfFileTime(int64_t fileTime);
    static int64_t FileTimeOfDay(int32_t day);
};
