#pragma once

// Where every analytics and attribution sender puts its event. The outside services are not
// linked into this build: an event is stamped (the analytics clock, AnalyticsClock.h), tagged
// with the run's session id, kept in a bounded list in memory (tests and the developer log board
// read it) and appended as one JSON line to the analytics file when one is open
// (AnalyticsFile.h). Nothing in the game reads an event back.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "game/analytics/AnalyticsValue.h"

struct SentAnalyticsEvent
{
    // "social" (the social network's app events), "appanalytics", "gameanalytics",
    // "attribution", "dna" (the A/B analytics service, switched off), or a stand-in's own.
    std::string service;
    std::string name;
    AnalyticsParams params;
    // The value the service sums per event name; none for the stop event and non-social routes.
    std::optional<float> valueToSum;
    std::string time;    // "yyyy/MM/dd HH:mm:ss" of the analytics clock
    std::string session; // the run's session id

    // The value sent under `key` as text; empty when the event has none.
    std::string Param(std::string_view key) const;
    // The value sent under `key`; null when the event has none.
    const AnalyticsValue* Value(std::string_view key) const;
    bool Has(std::string_view key) const { return Value(key) != nullptr; }
    // The event as one JSON object: time, session, service, name, value, params (in their order)
    // and the kind of each parameter.
    std::string Json() const;
};

class AnalyticsLog
{
public:
    static constexpr size_t kMaxEntries = 512;

    static void Send(std::string service, std::string name, AnalyticsParams params = {},
                     std::optional<float> valueToSum = std::nullopt);

    static const std::deque<SentAnalyticsEvent>& Sent() { return Entries(); }
    static void Clear() { Entries().clear(); }

    static int Count(std::string_view name);
    // The newest event of that name, or null.
    static const SentAnalyticsEvent* Last(std::string_view name);

    // The run's session id stamped on every event (the hub makes it at its creation).
    static void SetSession(std::string id) { Session() = std::move(id); }
    static const std::string& session() { return Session(); }

private:
    static std::deque<SentAnalyticsEvent>& Entries();
    static std::string& Session();
};
