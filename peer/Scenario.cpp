/*
 * Turns a JSON text into a Scenario and works out which of its answers hold on a given server day.
 * Parse checks the root's fields one by one, leaves routes, bundle files and the calendar to
 * helpers, and fills the caller's object only once every step has passed. At finds the first
 * calendar period that holds the day and lays its bundle files and routes over a copy of the
 * scenario, with the period's dates written into the replies. Find and PeriodAt return pointers
 * into the scenario, which are valid only as long as it lives unchanged.
 */
#include "peer/Scenario.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/resources/Resources.h"

namespace peer {

namespace {

using nlohmann::json;

// Returns false so that a caller can set the error and leave in one statement.
bool Fail(std::string& error, std::string text)
{
    error = std::move(text);
    return false;
}

// The entry passed in must be fresh, since the list kinds append to it. After a failure it may be
// half filled, and the callers drop it.
bool ParseEntry(const json& node, ReplyEntry& entry, std::string& error, const std::string& where)
{
    if (!node.is_object() || !node.contains("key") || !node["key"].is_number_integer())
        return Fail(error, where + ": an entry needs an integer \"key\"");
    // Read as 64 bits and checked before narrowing, so 2147483648 is refused instead of becoming a
    // negative key.
    const int64_t key = node["key"].get<int64_t>();
    if (key < INT32_MIN || key > INT32_MAX)
        return Fail(error, where + ": the key is not a 32-bit integer");
    entry.key = static_cast<int32_t>(key);
    static const std::pair<const char*, ReplyEntry::Kind> kinds[] = {
        {"bool", ReplyEntry::Kind::Bool},     {"int", ReplyEntry::Kind::Int},
        {"long", ReplyEntry::Kind::Long},     {"float", ReplyEntry::Kind::Float},
        {"double", ReplyEntry::Kind::Double}, {"string", ReplyEntry::Kind::String},
        {"ints", ReplyEntry::Kind::Ints},     {"strings", ReplyEntry::Kind::Strings},
        {"binary", ReplyEntry::Kind::Binary}, {"message", ReplyEntry::Kind::Message},
    };
    // The table's order, not the JSON's, decides when an entry has several values: {"key": 1,
    // "string": "a", "int": 5} becomes an Int of 5 and its "string" is not looked at.
    for (const auto& [name, kind] : kinds) {
        auto it = node.find(name);
        if (it == node.end())
            continue;
        entry.kind = kind;
        const json& value = *it;
        switch (kind) {
        case ReplyEntry::Kind::Bool:
            if (!value.is_boolean())
                return Fail(error, where + ": \"bool\" takes true or false");
            entry.boolean = value.get<bool>();
            return true;
        case ReplyEntry::Kind::Int:
        case ReplyEntry::Kind::Long:
            if (!value.is_number_integer())
                return Fail(error, where + ": \"" + name + "\" takes an integer");
            entry.number = value.get<int64_t>();
            // Int and Long share the 64-bit number field; only Int has to fit in 32 bits.
            if (kind == ReplyEntry::Kind::Int && (entry.number < INT32_MIN || entry.number > INT32_MAX))
                return Fail(error, where + ": \"int\" is a 32-bit integer");
            return true;
        case ReplyEntry::Kind::Float:
        case ReplyEntry::Kind::Double:
            if (!value.is_number())
                return Fail(error, where + ": \"" + name + "\" takes a number");
            entry.real = value.get<double>();
            return true;
        case ReplyEntry::Kind::String:
        case ReplyEntry::Kind::Binary:
            if (!value.is_string())
                return Fail(error, where + ": \"" + name + "\" takes a text");
            // A Binary entry's text is kept just as written; nothing here checks what it holds.
            entry.text = value.get<std::string>();
            return true;
        case ReplyEntry::Kind::Ints:
            if (!value.is_array())
                return Fail(error, where + ": \"ints\" takes a list");
            for (const json& item : value) {
                if (!item.is_number_integer() || item.get<int64_t>() < INT32_MIN || item.get<int64_t>() > INT32_MAX)
                    return Fail(error, where + ": \"ints\" takes 32-bit integers");
                entry.ints.push_back(item.get<int32_t>());
            }
            return true;
        case ReplyEntry::Kind::Strings:
            if (!value.is_array())
                return Fail(error, where + ": \"strings\" takes a list");
            for (const json& item : value) {
                if (!item.is_string())
                    return Fail(error, where + ": \"strings\" takes texts");
                entry.texts.push_back(item.get<std::string>());
            }
            return true;
        case ReplyEntry::Kind::Message:
            if (!value.is_array())
                return Fail(error, where + ": \"message\" takes a list of entries");
            for (const json& item : value) {
                ReplyEntry nested;
                // Nested entries follow the same rules to any depth, and each level adds
                // "(nested)" to the place named in the error.
                if (!ParseEntry(item, nested, error, where + " (nested)"))
                    return false;
                entry.entries.push_back(std::move(nested));
            }
            return true;
        }
    }
    return Fail(error, where + ": an entry needs a value (bool, int, long, float, double, string, ints, strings, "
                               "binary, message)");
}

bool ParseFault(const json& node, Fault& fault, std::string& error, const std::string& where)
{
    if (!node.is_object() || !node.contains("kind") || !node["kind"].is_string())
        return Fail(error, where + ": a fault needs a \"kind\"");
    static const std::pair<const char*, Fault::Kind> kinds[] = {
        {"delay", Fault::Kind::Delay},     {"hang", Fault::Kind::Hang}, {"fail", Fault::Kind::Fail},
        {"badHash", Fault::Kind::BadHash}, {"cut", Fault::Kind::Cut},   {"oversize", Fault::Kind::Oversize},
    };
    const std::string kind = node["kind"].get<std::string>();
    // None doubles as the mark for "not found": the table has no name for it, so a fault of kind
    // "none" is refused like any unknown one.
    fault.kind = Fault::Kind::None;
    for (const auto& [name, value] : kinds)
        if (kind == name)
            fault.kind = value;
    if (fault.kind == Fault::Kind::None)
        return Fail(error, where + ": unknown fault kind \"" + kind + "\"");
    // Reads an optional number into a field of whatever integer type. A missing one returns true
    // and leaves the field's default; a present one is checked against both bounds before the
    // cast, so the cast cannot lose anything within the ranges used below.
    const auto number = [&](const char* name, auto& into, int64_t low, int64_t high) {
        auto it = node.find(name);
        if (it == node.end())
            return true;
        if (!it->is_number_integer() || it->get<int64_t>() < low || it->get<int64_t>() > high)
            return Fail(error, where + ": \"" + name + "\" is out of range");
        into = static_cast<std::remove_reference_t<decltype(into)>>(it->get<int64_t>());
        return true;
    };
    // The four numbers are allowed with every kind, so {"kind": "cut", "ms": 500} passes. The
    // chain stops at the first bad one, and the error names that one.
    return number("ms", fault.milliseconds, 0, 60000) && number("status", fault.status, 100, 599) &&
           number("bytes", fault.bytes, 0, int64_t{1} << 30) && number("times", fault.times, -1, INT32_MAX);
}

// Serves both the scenario's own routes and those of a calendar period; the prefix tells the two
// apart in errors.
bool ParseRoutes(const json& node, std::map<std::string, Route, std::less<>>& routes, std::string& error,
                 const std::string& prefix)
{
    if (!node.is_object())
        return Fail(error, prefix + "\"routes\" maps routes to their answers");
    for (const auto& [name, entry] : node.items()) {
        const std::string where = prefix + "route \"" + name + "\"";
        if (!entry.is_object())
            return Fail(error, where + " is not an object");
        Route route;
        if (auto reply = entry.find("reply"); reply != entry.end()) {
            if (!reply->is_array())
                return Fail(error, where + ": \"reply\" is a list of entries");
            // Set even for an empty list: "reply": [] is a reply without entries, while a missing
            // "reply" leaves the route with none.
            route.reply.emplace();
            for (const json& item : *reply) {
                ReplyEntry parsed;
                if (!ParseEntry(item, parsed, error, where))
                    return false;
                route.reply->push_back(std::move(parsed));
            }
        }
        if (auto fault = entry.find("fault"); fault != entry.end() && !ParseFault(*fault, route.fault, error, where))
            return false;
        routes[name] = std::move(route);
    }
    return true;
}

bool ParseBundleFiles(const json& node, std::map<std::string, std::string, std::less<>>& files, std::string& error,
                      const std::string& prefix)
{
    if (!node.is_object())
        return Fail(error, prefix + "\"bundleFiles\" maps paths to paths of the content server's files");
    for (const auto& [path, other] : node.items()) {
        // The test for an empty path has to come before front(), which needs at least one
        // character.
        if (!other.is_string() || path.empty() || path.front() != '/' || !other.get<std::string>().starts_with('/'))
            return Fail(error, prefix + "bundle file \"" + path + "\" needs a path from the root and another path");
        files[path] = other.get<std::string>();
    }
    return true;
}

// "dd/MM" of a day of the year; false for another text or a day no year has.
bool ParseDayOfYear(const json& node, int32_t& month, int32_t& day)
{
    if (!node.is_string())
        return false;
    const std::string text = node.get<std::string>();
    // The length is checked first, so the indexes that follow are in range. Both numbers need two
    // digits: "1/12" is refused, "01/12" is not.
    if (text.size() != 5 || text[2] != '/' || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])) || !std::isdigit(static_cast<unsigned char>(text[3])) ||
        !std::isdigit(static_cast<unsigned char>(text[4])))
        return false;
    // "24/12" gives day 24 and month 12.
    day = (text[0] - '0') * 10 + (text[1] - '0');
    month = (text[3] - '0') * 10 + (text[4] - '0');
    // No year is known here, so February has 29 days: "29/02" passes and "31/04" does not.
    static constexpr int32_t kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it serves as an index into the table.
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

bool ParseCalendar(const json& node, std::vector<CalendarPeriod>& calendar, std::string& error)
{
    if (!node.is_array())
        return Fail(error, "\"calendar\" is a list of periods");
    for (const json& item : node) {
        CalendarPeriod period;
        // Counts from 1: the third item of the list is named "calendar period 3".
        const std::string where = "calendar period " + std::to_string(calendar.size() + 1) + ": ";
        if (!item.is_object())
            return Fail(error, where + "is not an object");
        period.name = item.value("name", std::string());
        // Both ends are required, but "to" may come earlier in the year than "from": RunHolding
        // takes such a period to run over the new year.
        if (!item.contains("from") || !ParseDayOfYear(item["from"], period.fromMonth, period.fromDay) ||
            !item.contains("to") || !ParseDayOfYear(item["to"], period.toMonth, period.toDay))
            return Fail(error, where + "\"from\" and \"to\" are days of the year (dd/MM)");
        if (auto it = item.find("bundleFiles"); it != item.end() && !ParseBundleFiles(*it, period.bundleFiles, error, where))
            return false;
        if (auto it = item.find("routes"); it != item.end() && !ParseRoutes(*it, period.routes, error, where))
            return false;
        calendar.push_back(std::move(period));
    }
    return true;
}

struct Date
{
    int32_t year = 0, month = 0, day = 0;
};

// 2024 and 2000 are leap years, 1900 and 2023 are not.
bool IsLeap(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; callers pass only months already checked.
int32_t DaysIn(int32_t year, int32_t month)
{
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// 31/12/2024 becomes 01/01/2025, and 28/02/2023 becomes 01/03/2023.
Date NextDay(Date date)
{
    if (++date.day > DaysIn(date.year, date.month)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

// The period's day in that year; 29/02 falls on 28/02 in a year without it.
Date DayIn(int32_t year, int32_t month, int32_t day)
{
    return {year, month, std::min(day, DaysIn(year, month))};
}

// Orders days within a year: 24/12 becomes 1224 and 05/01 becomes 105. The gaps between months do
// not matter, as keys are only compared.
int32_t Key(int32_t month, int32_t day)
{
    return month * 100 + day;
}

// The first day and the day after the last of the period's run that holds `today`.
bool RunHolding(const CalendarPeriod& period, const Date& today, Date& first, Date& after)
{
    const int32_t from = Key(period.fromMonth, period.fromDay), to = Key(period.toMonth, period.toDay);
    const int32_t now = Key(today.month, today.day);
    // Both ends belong to the period, so one with equal ends lasts a single day. first and after
    // are written only when the answer is true.
    if (from <= to) {
        if (now < from || now > to)
            return false;
        first = DayIn(today.year, period.fromMonth, period.fromDay);
        // A period that ends on 29/02 has its last day moved to 28/02/2023 in that year, so the
        // day after is 01/03/2023.
        after = NextDay(DayIn(today.year, period.toMonth, period.toDay));
        return true;
    }
    // Over the new year: from its first day to the year's end, then on to its last.
    if (now >= from) {
        // For 20/12 to 05/01 and today 24/12/2024, the run goes from 20/12/2024 to the day after
        // its last, 06/01/2025.
        first = DayIn(today.year, period.fromMonth, period.fromDay);
        after = NextDay(DayIn(today.year + 1, period.toMonth, period.toDay));
        return true;
    }
    if (now <= to) {
        // The same period on 03/01/2025 began the year before, so it gives the same two dates as
        // on 24/12/2024 and the answers do not shift at midnight of the new year.
        first = DayIn(today.year - 1, period.fromMonth, period.fromDay);
        after = NextDay(DayIn(today.year, period.toMonth, period.toDay));
        return true;
    }
    return false;
}

bool ParseServerDay(std::string_view text, Date& date)
{
    // "yyyy/MM/dd HH:mm:ss"
    if (text.size() < 10 || text[4] != '/' || text[7] != '/')
        return false;
    // Reads a fixed count of digits. The size test above covers the ten characters the three calls
    // look at.
    const auto number = [&](size_t at, size_t length, int32_t& into) {
        into = 0;
        for (size_t i = at; i < at + length; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return false;
            into = into * 10 + (text[i] - '0');
        }
        return true;
    };
    // The month is checked before DaysIn, which indexes by it. What follows the tenth character is
    // not examined, so a date without a time passes too.
    return number(0, 4, date.year) && number(5, 2, date.month) && number(8, 2, date.day) && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= DaysIn(date.year, date.month);
}

// The search goes on behind the inserted text, so a replacement that contains the token is not
// replaced again. The token must not be empty, as an empty one is found at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& token, const std::string& by)
{
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}

// Works on the entry in place and goes down into nested messages.
void Substitute(ReplyEntry& entry, const std::vector<std::pair<std::string, std::string>>& texts)
{
    const auto apply = [&](std::string& text) {
        // The longer tokens first: "$periodStartDay" before "$periodStart".
        for (const auto& [token, by] : texts)
            text = ReplaceAll(std::move(text), token, by);
    };
    // Binary entries use the same text field, and the test on the kind keeps them as they were
    // written. The two lists below need no such test, since they are empty for kinds that do not
    // use them.
    if (entry.kind == ReplyEntry::Kind::String)
        apply(entry.text);
    for (std::string& text : entry.texts)
        apply(text);
    for (ReplyEntry& nested : entry.entries)
        Substitute(nested, texts);
}

} // namespace

// A null pointer means that the scenario says nothing about the route.
const Route* Scenario::Find(std::string_view route) const
{
    auto it = routes.find(route);
    return it == routes.end() ? nullptr : &it->second;
}

// Where periods overlap, the one listed first wins. A time text that does not parse gives no
// period, just as a day outside all of them does.
const CalendarPeriod* Scenario::PeriodAt(std::string_view serverTime) const
{
    Date today, first, after;
    if (calendar.empty() || !ParseServerDay(serverTime, today))
        return nullptr;
    for (const CalendarPeriod& period : calendar)
        if (RunHolding(period, today, first, after))
            return &period;
    return nullptr;
}

Scenario Scenario::At(std::string_view serverTime) const
{
    // Works on a copy, so the scenario itself keeps its calendar and its untouched tokens for
    // other days.
    Scenario now = *this;
    const CalendarPeriod* period = PeriodAt(serverTime);
    if (!period)
        return now;
    Date today, first, after;
    // The results need no test: PeriodAt has just run the same two calls with the same input, and
    // it returns a period only when both succeed.
    ParseServerDay(serverTime, today);
    RunHolding(*period, today, first, after);
    const auto time = [](const Date& d) { return fmt::format("{:04}/{:02}/{:02} 00:00:00", d.year, d.month, d.day); };
    const auto day = [](const Date& d) { return fmt::format("{:02}/{:02}/{:04}", d.day, d.month, d.year); };
    // The end is the day after the last, at midnight. For a period to 05/01 in the run that ends
    // in 2025, "$periodEnd" becomes "2025/01/06 00:00:00" and "$periodEndDay" becomes
    // "06/01/2025". With the shorter token first, "$periodEndDay" would turn into that time with
    // "Day" behind it.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"$periodStartDay", day(first)}, {"$periodEndDay", day(after)},
        {"$periodStart", time(first)},   {"$periodEnd", time(after)}};
    // A path the scenario maps already gets the period's file; its other paths stay.
    for (const auto& [path, other] : period->bundleFiles)
        now.bundleFiles[path] = other;
    for (const auto& [name, route] : period->routes) {
        Route copy = route;
        if (copy.reply)
            for (ReplyEntry& entry : *copy.reply)
                Substitute(entry, texts);
        // The whole route is replaced, not merged: a period's route without a fault also drops the
        // fault of the scenario's route of that name.
        now.routes[name] = std::move(copy);
    }
    // With no calendar left, calling At on the result finds no period and changes nothing more.
    now.calendar.clear();
    return now;
}

bool Scenario::Parse(std::string_view text, Scenario& out, std::string& error)
{
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so gets the same error as a JSON list would.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object())
        return Fail(error, "the scenario is not a JSON object");
    // Built apart from out, so a failed parse leaves the caller's scenario as it was.
    Scenario scenario;
    if (auto it = root.find("hashKey"); it != root.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
            return Fail(error, "\"hashKey\" is a 32-bit integer");
        scenario.hashKey = it->get<int32_t>();
    }
    // Leaving "status" out and setting it to null are different: the first keeps the default, the
    // second clears it.
    if (auto it = root.find("status"); it != root.end()) {
        if (it->is_null())
            scenario.status.reset();
        else if (it->is_string())
            scenario.status = it->get<std::string>();
        else
            return Fail(error, "\"status\" is a text or null");
    }
    if (auto it = root.find("serverTime"); it != root.end() && it->is_string())
        scenario.serverTime = it->get<std::string>();
    if (auto it = root.find("maxFrameBytes"); it != root.end()) {
        // The JSON library keeps integers without a minus sign as unsigned, so this refuses -1 and
        // 1.5 alike.
        if (!it->is_number_unsigned())
            return Fail(error, "\"maxFrameBytes\" is a count of bytes");
        scenario.maxFrameBytes = it->get<uint64_t>();
    }
    if (auto it = root.find("abGroups"); it != root.end()) {
        if (!it->is_array())
            return Fail(error, "\"abGroups\" is a list of texts");
        for (const json& group : *it) {
            if (!group.is_string())
                return Fail(error, "\"abGroups\" is a list of texts");
            scenario.abGroups.push_back(group.get<std::string>());
        }
    }
    if (auto it = root.find("redeemCodes"); it != root.end()) {
        if (!it->is_object())
            return Fail(error, "\"redeemCodes\" maps codes to their gifts");
        for (const auto& [code, gift] : it->items()) {
            // A missing field reads as a JSON null, which is no integer, so one test covers both a
            // missing and a mistyped type or amount. The name is optional.
            if (!gift.is_object() || !gift.value("type", json()).is_number_integer() ||
                !gift.value("amount", json()).is_number_integer())
                return Fail(error, "redeem code \"" + code + "\" needs an integer type and amount");
            scenario.redeemCodes[code] = {gift["type"].get<int32_t>(), gift["amount"].get<int32_t>(),
                                          gift.value("name", std::string())};
        }
    }
    if (auto it = root.find("files"); it != root.end()) {
        if (!it->is_object())
            return Fail(error, "\"files\" maps paths to their texts");
        for (const auto& [path, body] : it->items()) {
            if (!body.is_string() || path.empty() || path.front() != '/')
                return Fail(error, "file \"" + path + "\" needs a path from the root and a text");
            scenario.files[path] = body.get<std::string>();
        }
    }
    if (auto it = root.find("bundleFiles"); it != root.end() && !ParseBundleFiles(*it, scenario.bundleFiles, error, ""))
        return false;
    if (auto it = root.find("profileCopy"); it != root.end()) {
        if (!it->is_string())
            return Fail(error, "\"profileCopy\" is the resource path of a profile blob");
        // The blob is loaded while parsing, so a wrong path shows up here and not at the first
        // request. An empty resource is refused too, since an empty profileCopy means elsewhere
        // that the scenario has no copy.
        const std::optional<std::string> bytes = engine::Resources::LoadText(it->get<std::string>());
        if (!bytes || bytes->empty())
            return Fail(error, "\"profileCopy\": there is no resource " + it->get<std::string>());
        scenario.profileCopy.assign(bytes->begin(), bytes->end());
    }
    if (auto it = root.find("routes"); it != root.end() && !ParseRoutes(*it, scenario.routes, error, ""))
        return false;
    if (auto it = root.find("calendar"); it != root.end() && !ParseCalendar(*it, scenario.calendar, error))
        return false;
    out = std::move(scenario);
    return true;
}

} // namespace peer
