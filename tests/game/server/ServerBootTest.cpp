// The real scenes booted to the world map against a local server peer: the splash logos' start-up
// command and the network check are real requests, answered over HTTPS.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <fmt/format.h>

#include "engine/device/DeviceSettings.h"
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/HttpClient.h"
#include "game/events/LazyEventController.h"
#include "game/map/MapNeighbours.h"
#include "game/server/Fhash.h"
#include "game/server/HttpClient.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "peer/LocalServerPeer.h"
#include "tests/game/map/MapBoot.h"

namespace {

namespace fs = std::filesystem;

class ServerBoot : public MapBoot
{
protected:
    void SetUp() override
    {
        folder_ = fs::path(::testing::TempDir()) / fmt::format("standpoint-boot-{}", ::getpid());
        saved_ = {NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                  NetworkInfos::SERVER_MAIL_DOMAIN_FINAL, NetworkInfos::SERVER_MAIL_PORT_FINAL, NetworkInfos::CDN_HOST};
        reachability_ = engine::Device::Current().internetReachability;
        peer::PeerOptions options;
        options.dataFolder = folder_;
        options.memoryStore = true;
        options.hashKey = Fhash::HASH_KEY_COMMAND;
        options.scenarioText = R"({"serverTime": "2026/12/29 09:30:00"})";
        std::string error;
        ASSERT_TRUE(peer_.Start(options, error)) << error;
        ASSERT_TRUE(NetworkInfos::PointAt(peer_.url(), std::to_string(peer_.mailPort())));
        engine::HttpClientSettings settings;
        settings.allowedAddressPrefixes = {NetworkInfos::LogicRoot(), NetworkInfos::MailRoot(),
                                           NetworkInfos::CdnRoot()};
        settings.certificateAuthorityFile = peer_.certificateFile().string();
        http_.SetSettings(settings);
        engine::HttpClient::SetCurrent(&http_);
        engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
        world.AddHook(engine::World::Phase::FrameStart, [this] { http_.Update(world.clock().UnscaledDeltaTime()); });
    }
    void TearDown() override
    {
        engine::HttpClient::SetCurrent(nullptr);
        engine::Device::Current().internetReachability = reachability_;
        NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL = saved_[0];
        NetworkInfos::SERVER_LOGIC_PORT_FINAL = saved_[1];
        NetworkInfos::SERVER_MAIL_DOMAIN_FINAL = saved_[2];
        NetworkInfos::SERVER_MAIL_PORT_FINAL = saved_[3];
        NetworkInfos::CDN_HOST = saved_[4];
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        // The boot read the shipped event's definition; the tests after these expect none read.
        EventStatics::Form = 1;
        EventStatics::currentEventCodeName = "lazyevent";
        EventStatics::currentEventCodeNumer = 0;
        EventStatics::currentMonkeyEventCodeNumer = 0;
        LazyEventController::ReInitAllStaticVariables();
        peer_.Stop();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    bool Answered(const std::string& route) const
    {
        for (const peer::LocalServerPeer::Seen& seen : peer_.requests())
            if (seen.route == route && seen.status == 200)
                return true;
        return false;
    }

    peer::LocalServerPeer peer_;
    engine::CurlMultiTransport transport_;
    engine::HttpClient http_{transport_};

private:
    fs::path folder_;
    std::vector<std::string> saved_;
    engine::InternetReachability reachability_{};
};

} // namespace

TEST_F(ServerBoot, TheStartUpAsksTheServerAndChecksTheStatusFileForReal)
{
    BootToMap();
    // The answers come over real sockets: frames go on until they are in (bounded).
    for (int i = 0; i < 300 && !(HttpClient::instance() && HttpClient::instance()->answeredCount >= 1 &&
                                 !system->waitForCheckingInternet);
         ++i) {
        Step();
        transport_.WaitForActivityForTesting(20);
    }
    ASSERT_NE(HttpClient::instance(), nullptr) << "the splash scene's managers hold the client";
    EXPECT_TRUE(Answered("101"));
    EXPECT_TRUE(Answered("status"));
    EXPECT_GE(HttpClient::instance()->answeredCount, 1);
    EXPECT_EQ(HttpClient::instance()->failedCount, 0);
    EXPECT_TRUE(system->isNetworkAvailable());
    EXPECT_EQ(system->getNetworkStatus(), "ONLINE");
    EXPECT_TRUE(system->userData.abTestingManager.isInit);
    // A release build does not honour a developer list.
    EXPECT_FALSE(system->isAccountAllowCheat);
}

TEST_F(ServerBoot, TheStartUpReplysSettingsAndClockReachTheMapAndTheBattle)
{
    peer::Scenario scenario;
    std::string error;
    ASSERT_TRUE(peer::Scenario::Parse(R"({"serverTime": "2026/12/29 09:30:00", "routes": {"101": {"reply": [
        {"key": 4, "string": "$serverTime"}, {"key": 67, "int": 15}, {"key": 69, "int": 1},
        {"key": 1017, "message": [{"key": 37, "string": "ALL"}, {"key": 6, "string": "2027/01/05 00:00:00"},
                                  {"key": 38, "string": "ALL"}]}]}}})",
                                      scenario, error))
        << error;
    peer_.SetScenario(std::move(scenario));
    ServerConfigManager::ResetSettings();
    ServerConfigManager::ResetServerTime();
    BootToMap();
    for (int i = 0; i < 300 && !ServerClock::HaveServerTime(); ++i) {
        Step();
        transport_.WaitForActivityForTesting(20);
    }
    ASSERT_TRUE(ServerClock::HaveServerTime());
    // The revive dialog's price and the player's blood read the reply; the event's window is open
    // by the server's clock.
    EXPECT_EQ(ServerConfigManager::battleRespawnPrice, 15);
    EXPECT_TRUE(ServerConfigManager::IsPlayerBeHitAlienBlood);
    EXPECT_TRUE(LazyEventController::isValidEventTime());
    // The map's endless refresh reads the same clock.
    MapNeighbours& map = MapNeighbours::instance();
    EXPECT_TRUE(map.isConnectingServer());
    EXPECT_EQ(map.serverRealDateTime(), ServerClock::TakenLocalTicks());
    EXPECT_EQ(ServerConfigManager::servertime, "2026/12/29 09:30:00");
}
