/*
 * Stamps each event with time and session, hands it to the installed file as one line of JSON, and
 * keeps it in a bounded queue in memory. Count and Last search that queue, so they see only the
 * events still held there. A failed file write does not stop the event from being kept.
 */
#include "game/analytics/AnalyticsLog.h"

#include "game/analytics/AnalyticsClock.h"
#include "game/analytics/AnalyticsFile.h"

// A missing key and an empty value both give an empty string; Value tells them apart.
std::string SentAnalyticsEvent::Param(std::string_view key) const
{
    const AnalyticsValue* value = Value(key);
    return value ? value->Text() : std::string();
}

// With a repeated key the first one wins. The pointer refers into params and lasts only as long as
// they are unchanged.
const AnalyticsValue* SentAnalyticsEvent::Value(std::string_view key) const
{
    for (const auto& [k, v] : params)
        if (k == key)
            return &v;
    return nullptr;
}

std::string SentAnalyticsEvent::Json() const
{
    std::string line = "{\"time\":" + JsonQuote(time) + ",\"session\":" + JsonQuote(session) +
                       ",\"service\":" + JsonQuote(service) + ",\"name\":" + JsonQuote(name) + ",\"value\":";
    line += valueToSum ? AnalyticsValue(*valueToSum).Json() : "null";
    std::string values;
    std::string kinds;
    for (const auto& [key, value] : params) {
        // values and kinds grow together, so one test places the comma in both.
        if (!values.empty()) {
            values += ',';
            kinds += ',';
        }
        const std::string quoted = JsonQuote(key);
        values += quoted + ":" + value.Json();
        kinds += quoted + ":\"" + value.kindName() + "\"";
    }
    line += ",\"params\":{" + values + "},\"types\":{" + kinds + "}}";
    return line;
}

void AnalyticsLog::Send(std::string service, std::string name, AnalyticsParams params,
                        std::optional<float> valueToSum)
{
    SentAnalyticsEvent event{std::move(service), std::move(name), std::move(params), valueToSum,
                             analytics::FormatStamp(analytics::Now()), Session()};
    // The line is written before the event is moved into the queue, which would leave it emptied.
    if (AnalyticsFile* file = AnalyticsFile::Current())
        file->Append(event.Json());
    auto& log = Entries();
    if (log.size() >= kMaxEntries)
        log.pop_front();
    log.push_back(std::move(event));
}

int AnalyticsLog::Count(std::string_view name)
{
    int n = 0;
    for (const auto& e : Entries())
        n += e.name == name ? 1 : 0;
    return n;
}

// Searches from the newest back. The pointer stays good until that event is dropped from the front
// of the queue.
const SentAnalyticsEvent* AnalyticsLog::Last(std::string_view name)
{
    const auto& log = Entries();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

std::deque<SentAnalyticsEvent>& AnalyticsLog::Entries()
{
    static std::deque<SentAnalyticsEvent> entries;
    return entries;
}

std::string& AnalyticsLog::Session()
{
    static std::string session;
    return session;
}
