/*
 * Answers a time-zone query over HTTP from the server's clock text. OnTimeService copies the
 * route's fault under the lock, has TimeZoneAnswer build the JSON body, then lets PlayFault act or
 * sends the body itself, and records the request last. TimeZoneAnswer depends on its arguments
 * alone, and its refusals are bodies with status FAILED, not HTTP errors.
 */
#include "peer/TimeService.h"

#include <httplib.h>

#include <cstdio>
#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "peer/LocalServerPeer.h"

namespace peer {

namespace {

constexpr long kServerOffsetSeconds = 7 * 3600;

// The zones the stand-in knows, with their offsets (no summer time kept).
constexpr std::pair<std::string_view, long> kZones[] = {
    {"Asia/Bangkok", 7 * 3600},
    {"Asia/Ho_Chi_Minh", 7 * 3600},
    {"Asia/Jakarta", 7 * 3600},
    {"Europe/London", 0},
    {"UTC", 0},
};

std::string Failed(std::string_view message)
{
    return nlohmann::json{{"status", "FAILED"}, {"message", message}}.dump();
}

bool ValidKey(std::string_view key)
{
    // Only the key's form is checked: twelve capitals or digits, so a lowercase letter is refused.
    if (key.size() != 12)
        return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace

std::string TimeZoneAnswer(std::string_view key, std::string_view format, std::string_view by, std::string_view zone,
                           std::string_view serverTime)
{
    if (!ValidKey(key))
        return Failed("Invalid API key.");
    if (format != "json" || by != "zone")
        return Failed("Invalid request.");
    long offset = 0;
    bool known = false;
    for (const auto& [name, seconds] : kZones)
        if (name == zone) {
            offset = seconds;
            known = true;
        }
    if (!known)
        return Failed("Record not found.");
    std::tm parts{};
    // All six fields must be read; an empty or shortened clock text ends in a refusal.
    if (std::sscanf(std::string(serverTime).c_str(), "%d/%d/%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6)
        return Failed("Server clock unavailable.");
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the fields as UTC, so the server's seven hours come off first. 2027/03/01
    // 05:00:00 becomes 2027-02-28 22:00:00 UTC, which Europe/London shows as it is and
    // Asia/Bangkok shifts back to 05:00:00.
    const std::time_t utc = timegm(&parts) - kServerOffsetSeconds;
    const std::time_t wall = utc + offset;
    std::tm local{};
    // The offset is already added, so localtime_r would shift the time again by the machine's own
    // zone.
    gmtime_r(&wall, &local);
    char formatted[32];
    std::strftime(formatted, sizeof(formatted), "%Y-%m-%d %H:%M:%S", &local);
    // The timestamp includes the offset, so it matches the formatted text; subtract gmtOffset to
    // get the UTC instant.
    return nlohmann::json{{"status", "OK"},
                          {"message", ""},
                          {"zoneName", zone},
                          {"gmtOffset", offset},
                          {"timestamp", utc + offset},
                          {"formatted", formatted}}
        .dump();
}

void LocalServerPeer::OnTimeService(const httplib::Request& request, httplib::Response& response)
{
    Seen seen;
    seen.route = "timeService";
    Fault fault;
    {
        // The fault is copied so that the lock is free again before PlayFault, as a fault may
        // delay or hang.
        std::lock_guard lock(mutex_);
        if (const Route* route = scenario_.Find("timeService"))
            fault = route->fault;
    }
    const std::string body =
        TimeZoneAnswer(request.get_param_value("key"), request.get_param_value("format"), request.get_param_value("by"),
                       request.get_param_value("zone"), ServerTimeText());
    seen.note = "zone " + request.get_param_value("zone");
    if (!PlayFault("timeService", fault, body, "application/json", response, seen.note))
        Answer(response, body, "application/json", false);
    // A request that ends while the peer is stopping is recorded with status 0.
    seen.status = stopping_ ? 0 : response.status;
    Record(seen);
}

} // namespace peer
