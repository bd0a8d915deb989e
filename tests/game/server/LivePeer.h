/*
 * Redirects process-wide state to a peer, store, HTTP client and world owned by each test, then
 * restores or clears that state afterwards. Requests advance when the world steps, because a
 * frame-start hook drives the HTTP client. A test usually installs a scenario, notes the answer
 * count, sends a command and steps frames until the count grows.
 */
#pragma once

// The local server peer on a free loopback port with the central object and the game's server
// client on a world the test steps: what the live settings, the server clock, the A/B groups, the
// invites and the texture packs are tested over.

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/HttpClient.h"
#include "game/core/KSystem.h"
#include "game/server/Fhash.h"
#include "game/server/HttpClient.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerConfigManager.h"
#include "peer/LocalServerPeer.h"

class LivePeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The process id separates test runs in parallel and the counter separates tests within
        // one process: the first two in process 4242 end in 4242-0 and 4242-1.
        folder_ =
            std::filesystem::path(::testing::TempDir()) / fmt::format("standpoint-live-{}-{}", ::getpid(), counter++);
        // Filled before the first assertion, because TearDown runs even when SetUp fails and
        // indexes all six entries. The order here must match the indices there.
        saved_ = {NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL,
                  NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                  NetworkInfos::SERVER_MAIL_DOMAIN_FINAL,
                  NetworkInfos::SERVER_MAIL_PORT_FINAL,
                  NetworkInfos::CDN_HOST,
                  NetworkInfos::DATETIME_3RDPARTY_WEBSERVICE};
        reachability_ = engine::Device::Current().internetReachability;
        dataPath_ = engine::Device::Current().persistentDataPath;
        engine::KeyValueStore::SetCurrent(&store_);
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        peer::PeerOptions options;
        options.dataFolder = folder_ / "peer";
        options.memoryStore = true;
        options.hashKey = Fhash::HASH_KEY_COMMAND;
        std::string error;
        ASSERT_TRUE(peer_.Start(options, error)) << error;
        // Needs a started peer, since its address and mail port are passed on here; the allowed
        // prefixes below are read only after this.
        ASSERT_TRUE(NetworkInfos::PointAt(peer_.url(), std::to_string(peer_.mailPort())));
        engine::HttpClientSettings settings;
        settings.allowedAddressPrefixes = {NetworkInfos::LogicRoot(), NetworkInfos::MailRoot(),
                                           NetworkInfos::CdnRoot()};
        settings.certificateAuthorityFile = peer_.certificateFile().string();
        http_.SetSettings(settings);
        engine::HttpClient::SetCurrent(&http_);
        engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
        std::filesystem::create_directories(folder_ / "data");
        engine::Device::Current().persistentDataPath = (folder_ / "data").string();
        // Without a Step the HTTP client gets no Update, so waiting alone never completes a
        // request. The hook captures this, which holds because the world is a member of the
        // fixture.
        world_.AddHook(engine::World::Phase::FrameStart, [this] { http_.Update(world_.clock().UnscaledDeltaTime()); });
        engine::GameObject* managers = world_.CreateObject("Managers");
        client = managers->AddComponent<HttpClient>();
        system = world_.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->userData.newUserVersion = 7;
    }
    void TearDown() override
    {
        // The client lets go of its kept connections first: the peer's stop waits out an open one.
        transport_.CloseIdleConnections();
        peer_.Stop();
        // The current client and store are members of this fixture, so the global pointers must be
        // cleared before it is destroyed.
        engine::HttpClient::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
        engine::Device::Current().internetReachability = reachability_;
        engine::Device::Current().persistentDataPath = dataPath_;
        NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL = saved_[0];
        NetworkInfos::SERVER_LOGIC_PORT_FINAL = saved_[1];
        NetworkInfos::SERVER_MAIL_DOMAIN_FINAL = saved_[2];
        NetworkInfos::SERVER_MAIL_PORT_FINAL = saved_[3];
        NetworkInfos::CDN_HOST = saved_[4];
        NetworkInfos::DATETIME_3RDPARTY_WEBSERVICE = saved_[5];
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        // The error_code overload keeps a failed removal from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // May be called again mid-test to change the replies. A parse failure returns before
    // SetScenario and ends only this helper, not the calling test.
    void UseScenario(const std::string& json)
    {
        peer::Scenario scenario;
        std::string error;
        ASSERT_TRUE(peer::Scenario::Parse(json, scenario, error)) << error;
        peer_.SetScenario(std::move(scenario));
    }

    // Steps frames of `dt` until `done` holds (bounded), giving the sockets time between frames.
    bool RunUntil(const std::function<bool()>& done, double dt = 1.0 / 30.0, int maxFrames = 400)
    {
        // The condition is checked after a step, so at least one frame runs even if it already
        // holds. The defaults cover 400 / 30, about 13.3 seconds of world time.
        for (int i = 0; i < maxFrames; ++i) {
            world_.Step(dt);
            if (done())
                return true;
            transport_.WaitForActivityForTesting(20);
        }
        // A last check, as the final wait may have changed something; false only reports the
        // timeout, so callers must assert it.
        return done();
    }
    // Every request the peer has answered (or refused) on that route.
    int Seen(const std::string& route) const
    {
        int count = 0;
        // Routes must match exactly. The count carries on across scenario changes.
        for (const peer::LocalServerPeer::Seen& seen : peer_.requests())
            count += seen.route == route ? 1 : 0;
        return count;
    }
    // Failures count too, so a wait for a higher value ends whether the request succeeds or not.
    int32_t Answers() const { return client->answeredCount + client->failedCount; }

    std::filesystem::path folder_;
    engine::MemoryKeyValueStore store_;
    peer::LocalServerPeer peer_;
    engine::CurlMultiTransport transport_;
    // Holds on to the transport, so it must stay declared after it: members are built in order and
    // destroyed in reverse.
    engine::HttpClient http_{transport_};
    engine::World world_;
    // Both pointers refer to components created in the world and stay null until SetUp reaches
    // them.
    HttpClient* client = nullptr;
    KSystem* system = nullptr;

private:
    std::vector<std::string> saved_;
    engine::InternetReachability reachability_{};
    std::string dataPath_;
};
