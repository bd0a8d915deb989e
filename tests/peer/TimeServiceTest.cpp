/*
 * Checks the time-zone answer built from the server's clock, and the reading of reply messages
 * nested inside each other. TimeZoneAnswer is given the request's fields and the server time as
 * text and returns JSON, which is parsed again here so that members are compared and not raw text.
 * The nested-message test uses Scenario::Parse alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "peer/Scenario.h"
#include "peer/TimeService.h"

TEST(PeerTimeService, AnswersTheZoneAskedFromTheServersClockOrFailsAsTheServiceDoes)
{
    struct Case
    {
        const char* key;
        const char* zone;
        const char* status;
        const char* formatted; // for "OK"
        int offset;
    };
    // The server's time is taken as seven hours ahead of UTC: 07:00 stays 07:00 in Bangkok, whose
    // offset is 7 * 3600 = 25200, and becomes 00:00 in London in winter. An unknown zone fails,
    // and so does a key that differs only in letter case.
    const Case cases[] = {
        {"STANDPOINT01", "Asia/Bangkok", "OK", "2026-12-29 07:00:00", 25200},
        {"STANDPOINT01", "Europe/London", "OK", "2026-12-29 00:00:00", 0},
        {"STANDPOINT01", "Mars/Olympus", "FAILED", "", 0},
        {"standpoint01", "Asia/Bangkok", "FAILED", "", 0},
        {"SHORT", "Asia/Bangkok", "FAILED", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.zone);
        const nlohmann::json answer =
            nlohmann::json::parse(peer::TimeZoneAnswer(c.key, "json", "zone", c.zone, "2026/12/29 07:00:00"));
        EXPECT_EQ(answer.value("status", ""), c.status);
        if (std::string(c.status) == "OK") {
            EXPECT_EQ(answer.value("formatted", ""), c.formatted);
            // The fallback of -1 keeps a missing offset from passing as London's 0.
            EXPECT_EQ(answer.value("gmtOffset", -1), c.offset);
        } else {
            EXPECT_FALSE(answer.contains("formatted"));
        }
    }
    // A day boundary moves with the zone.
    const nlohmann::json early =
        nlohmann::json::parse(peer::TimeZoneAnswer("STANDPOINT01", "json", "zone", "UTC", "2026/01/01 03:00:00"));
    // 03:00 less seven hours is 20:00 on the day before, which here also changes the month and the
    // year.
    EXPECT_EQ(early.value("formatted", ""), "2025-12-31 20:00:00");
}

TEST(PeerScenario, NestedMessagesReadAndNameTheirFaultyPlace)
{
    peer::Scenario scenario;
    std::string error;
    ASSERT_TRUE(peer::Scenario::Parse(R"({"routes": {"101": {"reply": [
        {"key": 9, "message": [{"key": 2, "string": "ALL"}, {"key": 8, "message": [{"key": 7, "long": 5}]}]}]}}})",
                                      scenario, error))
        << error;
    const peer::Route* route = scenario.Find("101");
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->reply->size(), 1u);
    const peer::ReplyEntry& offer = route->reply->front();
    EXPECT_EQ(offer.kind, peer::ReplyEntry::Kind::Message);
    ASSERT_EQ(offer.entries.size(), 2u);
    // Two levels down, the "long" value is found in number, so nesting is not limited to one
    // message inside an entry.
    EXPECT_EQ(offer.entries[1].entries.front().number, 5);
    // The inner entry has a key but no value. The fault is found inside the message, yet the error
    // still names the route that holds it.
    EXPECT_FALSE(peer::Scenario::Parse(R"({"routes": {"101": {"reply": [{"key": 9, "message": [{"key": 1}]}]}}})",
                                       scenario, error));
    EXPECT_NE(error.find("route \"101\""), std::string::npos) << error;
    EXPECT_FALSE(peer::Scenario::Parse(R"({"routes": {"101": {"reply": [{"key": 9, "message": 3}]}}})", scenario,
                                       error));
}
