#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/DateTime.h"

// The game's one server clock. The server's time is taken once (the start-up reply, command 100 on
// resume, or the public time service) and carried on the real time since start-up, which never
// goes back: moving the device's clock changes nothing once a server answered. Every timed rule
// that must not follow the device (the endless refresh, event and offer windows, day changes,
// login days, analytics stamps) reads it here.
//
// The server's date texts are wall-clock times of its zone, UTC+7. Before any answer there is no
// server date yet: HaveServerTime is false, ServerDateNow answers nothing, and the other reads
// stand in with the device's clock.
namespace ServerClock {

// 100-ns ticks from 0001-01-01 to 1601-01-01, where file times start.
inline constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000LL;
// The server's zone: UTC+7.
inline constexpr int64_t kServerUtcOffsetTicks = 7 * engine::TimeSpan::TicksPerHour;

// A server (or the time service) has given its time.
bool HaveServerTime();
// Now as a file time (100-ns ticks since 1601-01-01 UTC): ServerConfigManager.lServerTime.
int64_t FileTimeNow();
// Now in ticks since 0001-01-01 UTC: what analytics stamps and stored moments are written in.
int64_t UtcTicksNow();
// The server's wall clock now (its zone): what its date texts, the event windows, compare with.
engine::DateTime ServerWallClockNow();
// Now in the device's zone by the server clock: day changes and login days.
engine::DateTime LocalNow();
// The same, but nothing while no server date came yet: for rules that must wait for one.
std::optional<engine::DateTime> ServerDateNow();
// The moment of the last answer, in the device's zone (ticks; 0 while none) and the real time
// since start-up then: what the daily bonus and the endless refresh estimate from.
int64_t TakenLocalTicks();
float TakenAtRealtime();

// Reads a server date text "yyyy/MM/dd HH:mm:ss" exactly (double quotes at both ends stripped).
std::optional<engine::DateTime> ParseServerDate(std::string_view text);
// The general reading: "yyyy/MM/dd" or "yyyy-MM-dd", a blank or "T", "HH:mm:ss", and an optional
// UTC offset ("+07:00", "Z"). Without an offset the text is the server's wall clock. The result is
// the moment in ticks since 0001-01-01 UTC.
std::optional<int64_t> ParseUtcTicks(std::string_view text);

} // namespace ServerClock
