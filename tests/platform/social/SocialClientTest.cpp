#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/social/SocialClient.h"

TEST(SocialClientTest, AScenarioIsCheckedWholeAndAnswersComeOnALaterStep)
{
    platform::HeadlessSocialClient client;
    const std::pair<const char*, const char*> bad[] = {
        {R"({"login": "maybe"})", "unknown login answer"},
        {R"({"graph": {"/me": {"nothing": 1}}})", "graph path \"/me\""},
        {R"({"loginn": "accept"})", "unknown key"},
        {"[1]", "not a JSON object"},
    };
    for (const auto& [text, why] : bad) {
        std::string error;
        EXPECT_FALSE(client.LoadScenario(text, &error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    EXPECT_EQ(client.login, "accept"); // a refused scenario changes nothing

    ASSERT_TRUE(client.LoadScenario(R"({"login": "cancel", "graph": {"/me": {"reply": {"name": "N"}}}})"));
    std::vector<platform::SocialLoginResult> logins;
    client.LogInWithReadPermissions({"public_profile"},
                                    [&](const platform::SocialLoginResult& r) { logins.push_back(r); });
    EXPECT_TRUE(logins.empty());
    client.Step();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0].cancelled);
    EXPECT_FALSE(client.IsLoggedIn());

    // Graph requests of a logged-out player fail; logged in, the scenario answers.
    std::vector<platform::SocialResult> replies;
    auto keep = [&replies](const platform::SocialResult& r) { replies.push_back(r); };
    client.Graph("GET", "/me", {}, keep);
    client.login = "accept";
    client.LogInWithReadPermissions({"public_profile"}, {});
    client.Step();
    client.Graph("GET", "/me", {}, keep);
    client.Graph("GET", "/unknown", {}, keep);
    client.Step();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_FALSE(replies[0].error.empty());
    EXPECT_EQ(replies[1].rawResult, R"({"name":"N"})");
    EXPECT_NE(replies[2].error.find("/unknown"), std::string::npos);
}
