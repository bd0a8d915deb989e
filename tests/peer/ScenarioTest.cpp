#include <gtest/gtest.h>

#include <span>

#include "game/profile/FBDecode.h"
#include "game/profile/KXKeys.h"
#include "peer/Scenario.h"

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
    EXPECT_FALSE(scenario.status.has_value());
    EXPECT_EQ(scenario.redeemCodes.at("x").amount, 500);
    EXPECT_EQ(scenario.files.at("/StaticCDN/a.txt"), "text");
    EXPECT_EQ(scenario.bundleFiles.at("/StaticCDN/1.0.0/b.kxobj"), "/StaticCDN/other/b.kxobj");
    const peer::Route* route = scenario.Find("101");
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(route->reply.has_value());
    ASSERT_EQ(route->reply->size(), 2u);
    EXPECT_EQ((*route->reply)[1].ints, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(route->fault.kind, peer::Fault::Kind::Delay);
    EXPECT_EQ(route->fault.milliseconds, 250);
    EXPECT_EQ(route->fault.times, 1);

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
    ASSERT_TRUE(profile.decode(std::span<const uint8_t>(scenario.profileCopy)));
    EXPECT_EQ(profile.getInt(KXKeys::KX_USERDATA_KEY_LEVEL, 0), 3);
    EXPECT_EQ(profile.getInt(KXKeys::KX_USERDATA_KEY_PAYMONEY, 0), 600);
}

} // namespace
