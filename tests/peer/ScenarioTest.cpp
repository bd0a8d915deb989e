/*
 * Checks how a peer scenario is read from JSON and what it answers at a given server time. Parse
 * fills a Scenario or returns false with a message, and the tables of bad texts pin a fragment of
 * that message so the faulty place stays named. For dated behaviour the tests call PeriodAt to
 * learn which calendar period is running, and At to get a scenario with that period's routes and
 * bundle files laid over the base ones. PeriodText then digs a single nested text out of the 101
 * reply, so expectations can be written as plain strings. The last test runs the same checks on
 * the shipped default scenario.
 */
#include <gtest/gtest.h>

#include <span>
#include <utility>

#include <fmt/format.h>

#include "game/profile/FBDecode.h"
#include "game/profile/KXKeys.h"
#include "peer/Scenario.h"

#include "engine/resources/Resources.h"

namespace {

TEST(PeerScenario, ReadsRepliesFaultsAndGiftsAndNamesTheFaultyPlace)
{
    peer::Scenario scenario;
    std::string error;
    ASSERT_TRUE(peer::Scenario::Parse(R"({"hashKey": -5, "status": null,
        "redeemCodes": {"x": {"type": 2, "amount": 500}},
        "files": {"/StaticCDN/a.txt": "text"},
        "bundleFiles": {"/StaticCDN/1.0.0/b.kxobj": "/StaticCDN/other/b.kxobj"},
        "routes": {"101": {"reply": [{"key": 4, "string": "$serverTime"}, {"key": 9, "ints": [1, -1]}],
                           "fault": {"kind": "delay", "ms": 250, "times": 1}}}})",
                                      scenario, error))
        << error;
    EXPECT_EQ(scenario.hashKey, -5);
    // A JSON null for the status is accepted and reads as no status at all, not as zero or an
    // error.
    EXPECT_FALSE(scenario.status.has_value());
    EXPECT_EQ(scenario.redeemCodes.at("x").amount, 500);
    EXPECT_EQ(scenario.files.at("/StaticCDN/a.txt"), "text");
    EXPECT_EQ(scenario.bundleFiles.at("/StaticCDN/1.0.0/b.kxobj"), "/StaticCDN/other/b.kxobj");
    const peer::Route* route = scenario.Find("101");
    ASSERT_NE(route, nullptr);
    // The reply is optional, because a route may carry a fault alone, as two of the bad texts
    // below do; it has to be checked before it is dereferenced.
    ASSERT_TRUE(route->reply.has_value());
    ASSERT_EQ(route->reply->size(), 2u);
    // Entries keep the order of the JSON list, so index 1 is the entry with key 9.
    EXPECT_EQ((*route->reply)[1].ints, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(route->fault.kind, peer::Fault::Kind::Delay);
    EXPECT_EQ(route->fault.milliseconds, 250);
    EXPECT_EQ(route->fault.times, 1);

    // Each row pairs a text with a fragment its error must contain, so the wording around the
    // fragment can change freely. 4294967296 is 2 to the power 32, one more than the largest
    // unsigned 32-bit value, so it would turn into 0 if it were cut down instead of refused.
    const std::pair<const char*, const char*> bad[] = {
        {"[]", "not a JSON object"},
        {R"({"hashKey": 4294967296})", "32-bit"},
        {R"({"routes": {"101": {"reply": [{"int": 1}]}}})", "route \"101\": an entry needs an integer \"key\""},
        {R"({"routes": {"101": {"reply": [{"key": 1, "int": 4294967296}]}}})", "32-bit"},
        {R"({"routes": {"101": {"fault": {"kind": "explode"}}}})", "unknown fault kind \"explode\""},
        {R"({"routes": {"mail": {"fault": {"kind": "fail", "status": 99}}}})", "\"status\" is out of range"},
        {R"({"files": {"relative.txt": "x"}})", "a path from the root"},
        {R"({"bundleFiles": {"/StaticCDN/1.0.0/b.kxobj": "other/b.kxobj"}})", "another path"},
        {R"({"bundleFiles": ["/StaticCDN/1.0.0/b.kxobj"]})", "\"bundleFiles\" maps paths"},
        {R"({"profileCopy": 5})", "resource path of a profile blob"},
        {R"({"profileCopy": "Server/ProfileCopies/nowhere"})", "there is no resource Server/ProfileCopies/nowhere"},
    };
    for (const auto& [text, why] : bad) {
        // The error string is shared by the rows; without clearing it, a message left by the row
        // before could satisfy the search below.
        error.clear();
        EXPECT_FALSE(peer::Scenario::Parse(text, scenario, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
    }
}

TEST(PeerScenario, AnotherDevicesProfileIsReadFromItsResource)
{
    peer::Scenario scenario;
    std::string error;
    ASSERT_TRUE(peer::Scenario::Parse(R"({"profileCopy": "Server/ProfileCopies/another-device"})", scenario, error))
        << error;
    // The shipped copy is the seasoned player's profile as the game sends it.
    FBDecode profile;
    // The bytes are already in the scenario when Parse returns: the resource is looked up while
    // parsing, which is why the missing one in the table above makes Parse itself fail.
    ASSERT_TRUE(profile.decode(std::span<const uint8_t>(scenario.profileCopy)));
    EXPECT_EQ(profile.getInt(KXKeys::KX_USERDATA_KEY_LEVEL, 0), 3);
    EXPECT_EQ(profile.getInt(KXKeys::KX_USERDATA_KEY_PAYMONEY, 0), 600);
}

// The text the running period's 101 reply carries under `key`, nested one deep (the event window's
// start under 5, the crossbow weeks' first under 1); empty without one.
std::string PeriodText(const peer::Scenario& scenario, int32_t key, int32_t inner)
{
    // A missing route, reply, outer key or inner key all give the empty string, so callers can use
    // "" to mean that the period does not provide the entry. An entry present with an empty text
    // looks the same.
    const peer::Route* route = scenario.Find("101");
    if (!route || !route->reply)
        return {};
    // The search does not stop at the first entry with the outer key: if that one lacks the inner
    // key, later entries with the same outer key are still tried.
    for (const peer::ReplyEntry& entry : *route->reply)
        if (entry.key == key)
            for (const peer::ReplyEntry& nested : entry.entries)
                if (nested.key == inner)
                    return nested.text;
    return {};
}

TEST(PeerScenario, TheCalendarsPeriodAnswersOnItsDaysWithItsOwnDates)
{
    peer::Scenario scenario;
    std::string error;
    // A period over the new year, one after it, and the scenario's own answer outside both.
    ASSERT_TRUE(peer::Scenario::Parse(R"({"routes": {"101": {"reply": [{"key": 0, "int": 1}]}},
        "bundleFiles": {"/StaticCDN/1.0.0/g.kxobj": "/StaticCDN/own/g.kxobj"},
        "calendar": [
          {"name": "winter", "from": "21/12", "to": "05/01",
           "bundleFiles": {"/StaticCDN/1.0.0/g.kxobj": "/StaticCDN/winter/g.kxobj"},
           "routes": {"101": {"reply": [{"key": 1017, "message": [
               {"key": 5, "string": "$periodStart"}, {"key": 6, "string": "$periodEnd"},
               {"key": 1, "string": "$periodStartDay;$periodEndDay;1;1"}]}]}}},
          {"name": "february", "from": "20/02", "to": "29/02",
           "routes": {"101": {"reply": [{"key": 1018, "message": [{"key": 6, "string": "$periodEnd"}]}]}}}]})",
                                      scenario, error))
        << error;
    // Both periods must have been kept before any date is asked, otherwise an empty result below
    // would prove nothing.
    ASSERT_EQ(scenario.calendar.size(), 2u);
    struct Case
    {
        const char* now;
        const char* period; // "" outside every period
        const char* start;
        const char* end;
        const char* weeks;
    };
    // The "to" day belongs to the period, and the end handed out is the midnight after it: "05/01"
    // gives 2027/01/06 00:00:00, so 23:59:59 on the 5th is inside and one second later is outside.
    // Since 21/12 is later in the year than 05/01, the period spans two years, and a January date
    // gets a start in the year before. A time that cannot be read matches no period.
    const Case cases[] = {
        {"2026/12/20 23:59:59", "", "", "", ""},
        {"2026/12/21 00:00:00", "winter", "2026/12/21 00:00:00", "2027/01/06 00:00:00", "21/12/2026;06/01/2027;1;1"},
        {"2026/12/31 12:00:00", "winter", "2026/12/21 00:00:00", "2027/01/06 00:00:00", "21/12/2026;06/01/2027;1;1"},
        {"2027/01/05 23:59:59", "winter", "2026/12/21 00:00:00", "2027/01/06 00:00:00", "21/12/2026;06/01/2027;1;1"},
        {"2027/01/06 00:00:00", "", "", "", ""},
        {"not a time", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const peer::CalendarPeriod* period = scenario.PeriodAt(c.now);
        EXPECT_EQ(period ? period->name : std::string(), c.period) << c.now;
        // At gives a separate scenario with the $period words already replaced, while the parsed
        // one stays as it was and serves the next row.
        const peer::Scenario now = scenario.At(c.now);
        EXPECT_EQ(PeriodText(now, 1017, 5), c.start) << c.now;
        EXPECT_EQ(PeriodText(now, 1017, 6), c.end) << c.now;
        EXPECT_EQ(PeriodText(now, 1017, 1), c.weeks) << c.now;
        // The period's bundle stands over the scenario's own while it runs.
        EXPECT_EQ(now.bundleFiles.at("/StaticCDN/1.0.0/g.kxobj"),
                  *c.period ? "/StaticCDN/winter/g.kxobj" : "/StaticCDN/own/g.kxobj")
            << c.now;
    }
    // A period to 29/02 ends after 28/02 in a year without the 29th.
    EXPECT_EQ(PeriodText(scenario.At("2027/02/28 10:00:00"), 1018, 6), "2027/03/01 00:00:00");
    // In 2028 the 29th exists, so the period still runs on that day and ends at the same 1 March
    // midnight as in 2027.
    EXPECT_EQ(PeriodText(scenario.At("2028/02/29 10:00:00"), 1018, 6), "2028/03/01 00:00:00");
    EXPECT_EQ(scenario.PeriodAt("2027/03/01 00:00:00"), nullptr);

    // "32/01" fails on the day and "01/13" on the month, which fixes the order as day then month.
    // A period without its "to" gets the same message. Periods are counted from 1 in errors, and
    // the route's own message follows the period's number.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"calendar": {}})", "a list of periods"},
        {R"({"calendar": [{"from": "32/01", "to": "05/02"}]})", "days of the year"},
        {R"({"calendar": [{"from": "01/13", "to": "05/02"}]})", "days of the year"},
        {R"({"calendar": [{"from": "01/01"}]})", "days of the year"},
        {R"({"calendar": [{"from": "01/01", "to": "02/01", "routes": {"101": 5}}]})",
         "calendar period 1: route \"101\" is not an object"},
    };
    for (const auto& [text, why] : bad) {
        error.clear();
        EXPECT_FALSE(peer::Scenario::Parse(text, scenario, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
    }
}

// The shipped default scenario: every day of a year runs one timed event, the box, rank and
// battle-pass events in turn, each with its own event definition and crossbow weeks.
TEST(PeerScenario, TheDefaultScenarioRunsATimedEventOnEveryDay)
{
    const std::optional<std::string> text = engine::Resources::LoadText("Server/Scenarios/default");
    ASSERT_TRUE(text.has_value());
    peer::Scenario scenario;
    std::string error;
    ASSERT_TRUE(peer::Scenario::Parse(*text, scenario, error)) << error;
    // 2027 is not a leap year, so February has 28 days here and the loops ask 365 dates; 29
    // February is not among them.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= kDays[month - 1]; ++day) {
            const std::string now = fmt::format("2027/{:02}/{:02} 09:00:00", month, day);
            EXPECT_NE(scenario.PeriodAt(now), nullptr) << now;
        }
    struct Case
    {
        const char* now;
        int32_t eventKey;   // the start-up reply's entry of the event's code number
        const char* bundle; // the event definition handed out; "" the shipped one
        const char* start;
        int32_t offerKey, offerField; // the period's offer and a field of it that it names
        const char* offerText;
    };
    // The box event brings the special offer of form 1, the rank event that of form 2, the battle
    // pass the static selling window (its first field the platforms it shows on).
    const Case cases[] = {
        {"2026/12/05 09:00:00", 1017, "", "2026/12/01 00:00:00", 9, 0, "WINTER2026"},
        {"2026/12/15 09:00:00", 1019, "/StaticCDN/stpatrick2027/gameConst_v2.kxobj", "2026/12/11 00:00:00", 21, 11,
         "FROST2026"},
        {"2026/12/31 09:00:00", 1018, "/StaticCDN/spring2027/gameConst_v2.kxobj", "2026/12/21 00:00:00", 53, 2, "ALL"},
        {"2027/01/10 09:00:00", 1017, "", "2027/01/01 00:00:00", 9, 0, "WINTER2026"},
    };
    for (const Case& c : cases) {
        const peer::Scenario now = scenario.At(c.now);
        EXPECT_EQ(PeriodText(now, c.eventKey, 5), c.start) << c.now;
        // The row expects "" where the running period does not replace this bundle, so a path that
        // is not in the map has to be turned into an empty string before comparing.
        auto bundle = now.bundleFiles.find("/StaticCDN/1.0.0/gameConst_v2.kxobj");
        EXPECT_EQ(bundle == now.bundleFiles.end() ? std::string() : bundle->second, c.bundle) << c.now;
        EXPECT_FALSE(PeriodText(now, 1515, 1).empty()) << c.now;
        EXPECT_EQ(PeriodText(now, c.offerKey, c.offerField), c.offerText) << c.now;
        // and none of the other periods' offers
        for (const auto& [key, field] : {std::pair{9, 0}, std::pair{21, 11}, std::pair{53, 2}}) {
            // The row's own offer was compared just above; the other two must read as empty, so a
            // period that also carried another's offer would fail here.
            if (key != c.offerKey) {
                EXPECT_EQ(PeriodText(now, key, field), "") << c.now << " offer " << key;
            }
        }
    }
}

} // namespace
