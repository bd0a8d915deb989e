#pragma once

#include <string>
#include <string_view>

namespace peer {

// The public time-zone service as the game asks it ("/v2/get-time-zone?key=&format=json&by=zone&
// zone="), answered from the server's clock text ("yyyy/MM/dd HH:mm:ss", UTC+7): its JSON with the
// zone's wall clock under "formatted" and the zone's offset under "gmtOffset" (seconds), or a
// "FAILED" status for a malformed key, an unknown zone or another form of request, as the service
// answers those.
std::string TimeZoneAnswer(std::string_view key, std::string_view format, std::string_view by, std::string_view zone,
                           std::string_view serverTime);

inline constexpr std::string_view kTimeServicePath = "/v2/get-time-zone";

} // namespace peer
