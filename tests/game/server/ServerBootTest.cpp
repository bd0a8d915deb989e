// The real scenes booted to the world map against a local server peer: the splash logos' start-up
// command and the network check are real requests, answered over HTTPS.
#include <gtest/gtest.h>

#include "game/events/LazyEventController.h"
#include "game/server/HttpClient.h"
#include "game/server/NetworkCheck.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "peer/LocalServerPeer.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

class ServerBoot : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        peer::PeerOptions options;
        options.scenarioText = R"({"serverTime": "2026/12/29 09:30:00"})";
        StartPeer(options);
    }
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
    EXPECT_EQ(getNetworkStatus(*system), "ONLINE");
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
    // The map's endless refresh estimates from that answer.
    EXPECT_TRUE(ServerClock::HaveServerTime());
    EXPECT_GT(ServerClock::TakenLocalTicks(), 0);
    EXPECT_EQ(ServerConfigManager::servertime, "2026/12/29 09:30:00");
}
