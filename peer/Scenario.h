#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace peer {

// One entry of a reply message: a key and a typed value, written with the game's own writer.
struct ReplyEntry
{
    enum class Kind
    {
        Bool,
        Int,
        Long,
        Float,
        Double,
        String,
        Ints,
        Strings,
        Binary,
        Message, // a nested message of `entries`
    };
    int32_t key = 0;
    Kind kind = Kind::Int;
    bool boolean = false;
    int64_t number = 0;
    double real = 0.0;
    std::string text; // String, and Binary's bytes
    std::vector<int32_t> ints;
    std::vector<std::string> texts;
    std::vector<ReplyEntry> entries;
};

// What goes wrong with an answer, for the game's failure paths.
struct Fault
{
    enum class Kind
    {
        None,
        Delay,    // answers after `milliseconds`
        Hang,     // never answers (until the peer stops)
        Fail,     // answers with HTTP `status` and no body
        BadHash,  // answers with a reply hash that does not match the body
        Cut,      // announces the whole body, sends half of it and closes the connection
        Oversize, // answers `bytes` bytes
    };
    Kind kind = Kind::None;
    int milliseconds = 0;
    int status = 500;
    uint64_t bytes = 2u << 20;
    // Requests the fault applies to, from the first; -1: every one.
    int times = -1;
};

// How the peer answers one route: a command ("101"), the mail ("mail"), the status file
// ("status") or a plain file (its path).
struct Route
{
    // Given: the reply of a command instead of the peer's own handler.
    std::optional<std::vector<ReplyEntry>> reply;
    Fault fault;
};

struct RedeemCode
{
    int32_t type = 0;
    int32_t amount = 0;
    std::string name;
};

// One period of a scenario's live-operations calendar: from one day of the year to another (both
// in, by the server's clock; a period may run over the new year), every year. While it runs its
// routes and bundle files stand over the scenario's own, and its texts' "$periodStart" and
// "$periodEnd" read as the server's time texts of its first day and of the day after its last
// ("yyyy/MM/dd 00:00:00"), "$periodStartDay" and "$periodEndDay" as those days ("dd/MM/yyyy").
struct CalendarPeriod
{
    std::string name;
    int32_t fromMonth = 1, fromDay = 1, toMonth = 12, toDay = 31;
    std::map<std::string, std::string, std::less<>> bundleFiles;
    std::map<std::string, Route, std::less<>> routes;
};

// A test scenario: what the peer answers (see docs/architecture.md for the file's form).
struct Scenario
{
    std::optional<int32_t> hashKey; // none: the game's setting
    // The status file's text; none: the file is missing (404).
    std::optional<std::string> status = std::string("alive");
    // The server's own time text ("yyyy/MM/dd HH:mm:ss", UTC+7); empty: the clock's.
    std::string serverTime;
    // A/B groups by slot ("A" or "B"); a slot without one alternates.
    std::vector<std::string> abGroups;
    std::map<std::string, RedeemCode, std::less<>> redeemCodes;
    std::map<std::string, std::string, std::less<>> files;
    // Paths the content server answers with another of its own files ("/StaticCDN/1.0.0/x.kxobj" ->
    // "/StaticCDN/spring2027/x.kxobj"): a scenario that hands out another event definition.
    std::map<std::string, std::string, std::less<>> bundleFiles;
    std::map<std::string, Route, std::less<>> routes;
    // The largest frame taken, in bytes.
    uint64_t maxFrameBytes = 4u << 20;
    // A profile the player keeps on another device: the server copy of every account that has
    // saved none of its own (the file's form is the game's profile blob; "profileCopy" names it as
    // a resource path, read when the scenario is).
    std::vector<uint8_t> profileCopy;

    // The live-operations calendar, in order; the first period that holds the day runs.
    std::vector<CalendarPeriod> calendar;

    const Route* Find(std::string_view route) const;

    // The calendar's period on that server time ("yyyy/MM/dd HH:mm:ss"), or none.
    const CalendarPeriod* PeriodAt(std::string_view serverTime) const;
    // The scenario as it answers at that server time: the running period's routes and bundle
    // files over its own, their period texts as dates. Itself without a calendar.
    Scenario At(std::string_view serverTime) const;

    // Parses a scenario file's text; false with `error` naming the place otherwise.
    static bool Parse(std::string_view json, Scenario& out, std::string& error);
};

} // namespace peer
