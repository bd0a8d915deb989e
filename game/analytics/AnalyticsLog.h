#pragma once

// What the analytics and attribution senders would put on the wire. The services themselves are
// not linked into this build, so every sender appends its event here instead; nothing in the
// game reads it back (tests and the developer log board do). The log keeps the newest entries
// only, so a long session does not grow it without end.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SentAnalyticsEvent
{
    std::string service; // "analytics", "attribution", "social", "dna"
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;

    // The value sent under `key`; empty when the event has none.
    std::string Param(std::string_view key) const
    {
        for (const auto& [k, v] : params)
            if (k == key)
                return v;
        return {};
    }
};

class AnalyticsLog
{
public:
    static constexpr size_t kMaxEntries = 512;

    static void Send(std::string service, std::string name,
                     std::vector<std::pair<std::string, std::string>> params = {})
    {
        auto& log = Entries();
        if (log.size() >= kMaxEntries)
            log.pop_front();
        log.push_back({std::move(service), std::move(name), std::move(params)});
    }

    static const std::deque<SentAnalyticsEvent>& Sent() { return Entries(); }
    static void Clear() { Entries().clear(); }

    static int Count(std::string_view name)
    {
        int n = 0;
        for (const auto& e : Entries())
            n += e.name == name ? 1 : 0;
        return n;
    }
    // The newest event of that name, or null.
    static const SentAnalyticsEvent* Last(std::string_view name)
    {
        const auto& log = Entries();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }

private:
    static std::deque<SentAnalyticsEvent>& Entries()
    {
        static std::deque<SentAnalyticsEvent> entries;
        return entries;
    }
};
