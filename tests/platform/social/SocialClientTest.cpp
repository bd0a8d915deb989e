/*
 * Drives the headless social client with JSON scenarios and checks the answers its callbacks
 * receive. A scenario sets how log-ins, shares, app requests and Graph paths are answered; a
 * log-in's callback runs not in the call itself but in a later Step. Both tests try bad scenarios
 * before good ones, then collect the results in vectors, so their order and count can be checked.
 */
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
    // The same client takes all four texts, so a change left behind by a refused one would show in
    // the check of login below.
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
    // Asked while logged out: reply 0 is an error although the log-in that follows is accepted.
    client.Graph("GET", "/me", {}, keep);
    client.login = "accept";
    client.LogInWithReadPermissions({"public_profile"}, {});
    client.Step();
    client.Graph("GET", "/me", {}, keep);
    client.Graph("GET", "/unknown", {}, keep);
    client.Step();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_FALSE(replies[0].error.empty());
    // The reply is the scenario's object written out again without its spaces: {"name": "N"} goes
    // in, {"name":"N"} comes out.
    EXPECT_EQ(replies[1].rawResult, R"({"name":"N"})");
    EXPECT_NE(replies[2].error.find("/unknown"), std::string::npos);
}

TEST(SocialClientTest, AListOfAnswersIsGivenInTurnAndItsLastOneStays)
{
    platform::HeadlessSocialClient client;
    std::string error;
    // One bad entry refuses the whole list, though "post" and "cancel" around it are valid; an
    // empty list and one holding a number are refused too.
    EXPECT_FALSE(client.LoadScenario(R"({"share": ["post", "maybe", "cancel"]})", &error));
    EXPECT_NE(error.find("unknown share answer \"maybe\""), std::string::npos) << error;
    EXPECT_FALSE(client.LoadScenario(R"({"login": []})", &error));
    EXPECT_FALSE(client.LoadScenario(R"({"login": ["accept", 2]})", &error));

    ASSERT_TRUE(client.LoadScenario(R"({"login": ["cancel", "error", "accept"], "share": ["error", "post"],
                                        "appRequest": ["cancel"]})",
                                    &error))
        << error;
    std::vector<platform::SocialLoginResult> logins;
    // Four log-ins against three answers: cancel, error, accept, then accept again once the list
    // has run out.
    for (int i = 0; i < 4; ++i) {
        client.LogInWithReadPermissions({"public_profile"},
                                        [&](const platform::SocialLoginResult& r) { logins.push_back(r); });
        client.Step();
    }
    ASSERT_EQ(logins.size(), 4u);
    EXPECT_TRUE(logins[0].cancelled);
    EXPECT_FALSE(logins[1].error.empty());
    EXPECT_TRUE(logins[2].error.empty());
    EXPECT_FALSE(logins[2].cancelled);
    EXPECT_TRUE(logins[3].error.empty());
    EXPECT_TRUE(client.IsLoggedIn());

    std::vector<platform::SocialResult> shares;
    std::vector<platform::SocialResult> requests;
    // Three shares and three requests wait for a single Step, so a list moves on per request and
    // not per Step: the shares get error, post, post.
    for (int i = 0; i < 3; ++i) {
        client.ShareLink({}, [&](const platform::SocialResult& r) { shares.push_back(r); });
        client.AppRequest({}, [&](const platform::SocialResult& r) { requests.push_back(r); });
    }
    client.Step();
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_FALSE(shares[0].error.empty());
    EXPECT_TRUE(shares[1].error.empty() && shares[2].error.empty());
    EXPECT_FALSE(shares[2].cancelled);
    ASSERT_EQ(requests.size(), 3u);
    for (const platform::SocialResult& r : requests)
        EXPECT_TRUE(r.cancelled); // a list of one answer is that answer every time
}
