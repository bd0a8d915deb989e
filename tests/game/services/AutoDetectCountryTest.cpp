/*
 * Checks the country look-up from its parser up to a whole request, with scripted replies in place
 * of a web service. A test installs an HTTP client on the fixture's transport, queues replies,
 * then steps the client and the world by hand until the look-up reports that it is over. An
 * accepted code ends up in the central object's countryAutoDetect. Failures are judged by that
 * field keeping its value and by the look-up still ending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "game/core/KSystem.h"
#include "game/services/AutoDetectCountry.h"

namespace {

engine::DeviceSettings Online()
{
    engine::DeviceSettings online;
    online.internetReachability = engine::InternetReachability::ViaLocalArea;
    return online;
}

// An online device with the central object, and a scripted transport behind the HTTP client that
// a test installs with its own time-out; the client is uninstalled after the test.
class AutoDetectCountryTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // client it names is still alive.
    ~AutoDetectCountryTest() override { engine::HttpClient::SetCurrent(nullptr); }

    // Members are destroyed in reverse order, so the client goes before the transport it was built
    // on; keep transport declared above http.
    engine::HttpClient& UseClient(double timeoutSeconds)
    {
        http = std::make_unique<engine::HttpClient>(transport,
                                                    engine::HttpClientSettings{{"https://geo.test/"}, timeoutSeconds});
        engine::HttpClient::SetCurrent(http.get());
        return *http;
    }

    // Declared first so that the device is already online when the world and KSystem are built,
    // and the override is undone last.
    engine::ScopedDeviceOverride scopedDevice{Online()};
    engine::World world;
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    engine::ScriptedHttpTransport transport;
    std::unique_ptr<engine::HttpClient> http;
    const std::string url = "https://geo.test/json";
};

} // namespace

TEST_F(AutoDetectCountryTest, OnlyTwoUpperCaseLettersCountAsACountry)
{
    // A null second entry means that the reply must give no code at all, as opposed to an empty
    // one.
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

TEST_F(AutoDetectCountryTest, TheLookUpAsksTheConfiguredAddressAndEndsOnAFailureWithoutAnAnswer)
{
    engine::HttpClient& http = UseClient(5.0);
    transport.AddReply(url, engine::ScriptedHttpTransport::Reply::Text(R"({"countryCode":"TH"})"));
    transport.AddReply(url, engine::ScriptedHttpTransport::Reply::Text(R"({"countryCode":"Thailand"})"));

    AutoDetectCountry* country = world.CreateObject("Country")->AddComponent<AutoDetectCountry>();
    country->getCountryCodeURL = url;
    // KSystem's first frame starts the look-up; the second one is started by hand.
    world.Step(1.0 / 30.0);
    // The first pass waits for the look-up already running and gets "TH"; the second receives
    // "Thailand", which is not two letters, so the stored "TH" must survive.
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
    // No frame runs after the start, so the look-up has to be over when the call returns.
    EXPECT_TRUE(country->completedGetCountryCode);
}

TEST_F(AutoDetectCountryTest, AHangingServiceTimesOutAndAnOfflineDeviceAsksNothing)
{
    engine::HttpClient& http = UseClient(60.0);
    transport.AddReply(url, engine::ScriptedHttpTransport::Reply::Hang());

    AutoDetectCountry* country = world.CreateObject("Country")->AddComponent<AutoDetectCountry>();
    country->getCountryCodeURL = url;
    // Far below the client's 60 seconds, so the measured time shows which of the two limits ended
    // the request.
    country->timeoutSeconds = 2.0f;
    country->StartGetCountryCode();
    int frames = 0;
    // Once the look-up is over the count is no longer raised, so frames equals the steps made:
    // about 60 for 2 seconds at 30 a second. The cap of 200 keeps a look-up that never ends from
    // looping forever.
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
    // The hanging request was already sent, so the count is compared with its value here and not
    // with zero.
    const size_t sent = transport.sent().size();
    country->StartGetCountryCode();
    EXPECT_TRUE(country->completedGetCountryCode);
    EXPECT_EQ(transport.sent().size(), sent);
}
