#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "game/core/KSystem.h"
#include "game/services/AutoDetectCountry.h"

TEST(AutoDetectCountryTest, OnlyTwoUpperCaseLettersCountAsACountry)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"countryCode":"VN"})", "VN"},
        {"  \n{\"countryCode\":\"DE\",\"x\":1}", "DE"},
        {R"({"countryCode":"vn"})", nullptr},
        {R"({"countryCode":"VNM"})", nullptr},
        {R"({"countryCode":"<script>"})", nullptr},
        {R"({"countryCode":12})", nullptr},
        {R"(["VN"])", nullptr},
        {"not json", nullptr},
        {"", nullptr},
    };
    for (const auto& [reply, expected] : cases) {
        const auto code = AutoDetectCountry::ParseCountryCode(reply);
        if (expected) {
            ASSERT_TRUE(code.has_value()) << reply;
            EXPECT_EQ(*code, expected);
        } else {
            EXPECT_FALSE(code.has_value()) << reply;
        }
    }
}

TEST(AutoDetectCountryTest, TheLookUpAsksTheConfiguredAddressAndEndsOnAFailureWithoutAnAnswer)
{
    engine::DeviceSettings online;
    online.internetReachability = engine::InternetReachability::ViaLocalArea;
    engine::ScopedDeviceOverride scopedDevice(online);
    engine::World world;
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    engine::ScriptedHttpTransport transport;
    engine::HttpClient http(transport, {{"https://geo.test/"}, 5.0});
    engine::HttpClient::SetCurrent(&http);
    const std::string url = "https://geo.test/json";
    transport.AddReply(url, engine::ScriptedHttpTransport::Reply::Text(R"({"countryCode":"TH"})"));
    transport.AddReply(url, engine::ScriptedHttpTransport::Reply::Text(R"({"countryCode":"Thailand"})"));

    AutoDetectCountry* country = world.CreateObject("Country")->AddComponent<AutoDetectCountry>();
    country->getCountryCodeURL = url;
    // KSystem's first frame starts the look-up; the second one is started by hand.
    world.Step(1.0 / 30.0);
    for (const char* expected : {"TH", "TH"}) {
        if (country->completedGetCountryCode)
            country->StartGetCountryCode();
        for (int i = 0; i < 5 && !country->completedGetCountryCode; ++i) {
            http.Update(1.0 / 30.0);
            world.Step(1.0 / 30.0);
        }
        EXPECT_TRUE(country->completedGetCountryCode);
        EXPECT_EQ(system->countryAutoDetect, expected); // a bad second reply changes nothing
    }
    // An address that is not a web address is never asked.
    country->getCountryCodeURL = "file:///etc/passwd";
    country->StartGetCountryCode();
    EXPECT_TRUE(country->completedGetCountryCode);
    engine::HttpClient::SetCurrent(nullptr);
}

TEST(AutoDetectCountryTest, AHangingServiceTimesOutAndAnOfflineDeviceAsksNothing)
{
    engine::DeviceSettings online;
    online.internetReachability = engine::InternetReachability::ViaLocalArea;
    engine::ScopedDeviceOverride scopedDevice(online);
    engine::World world;
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    engine::ScriptedHttpTransport transport;
    engine::HttpClient http(transport, {{"https://geo.test/"}, 60.0});
    engine::HttpClient::SetCurrent(&http);
    const std::string url = "https://geo.test/json";
    transport.AddReply(url, engine::ScriptedHttpTransport::Reply::Hang());

    AutoDetectCountry* country = world.CreateObject("Country")->AddComponent<AutoDetectCountry>();
    country->getCountryCodeURL = url;
    country->timeoutSeconds = 2.0f;
    country->StartGetCountryCode();
    int frames = 0;
    while (!country->completedGetCountryCode && frames++ < 200) {
        http.Update(1.0 / 30.0);
        world.Step(1.0 / 30.0);
    }
    EXPECT_TRUE(country->completedGetCountryCode);
    EXPECT_NEAR(frames / 30.0, 2.0, 0.2); // its own limit, not the client's minute
    EXPECT_TRUE(system->countryAutoDetect.empty());
    EXPECT_FALSE(system->isAutoCountry);

    // Offline, nothing is sent and the look-up is over at once.
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
    const size_t sent = transport.sent().size();
    country->StartGetCountryCode();
    EXPECT_TRUE(country->completedGetCountryCode);
    EXPECT_EQ(transport.sent().size(), sent);
    engine::HttpClient::SetCurrent(nullptr);
}
