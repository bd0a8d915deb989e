#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/device/DeviceSettings.h"
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/HttpClient.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogPromoPack.h"
#include "game/quests/DailyBonusGui.h"
#include "game/server/Fhash.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerConfigManager.h"
#include "peer/LocalServerPeer.h"
#include "game/ui/GuiManager.h"
#include "tests/game/map/MapBoot.h"

// The real boot against the local game server peer: the game's hosts point at the peer, its
// requests go over HTTPS trusting only the peer's certificate, and everything the peer's answers
// set (hosts, clock, live settings, the event definition) is put back after the test.
class PeerMapBoot : public MapBoot
{
protected:
    // Starts the peer on a fresh folder of its own; call before BootToMap. The folder, the
    // in-memory store and the command key are set here; the rest of `options` is the test's.
    void StartPeer(peer::PeerOptions options = {})
    {
        namespace fs = std::filesystem;
        static std::atomic<int> counter{0};
        folder_ = fs::path(::testing::TempDir()) / fmt::format("standpoint-peer-{}-{}", ::getpid(), counter++);
        saved_ = {NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                  NetworkInfos::SERVER_MAIL_DOMAIN_FINAL, NetworkInfos::SERVER_MAIL_PORT_FINAL, NetworkInfos::CDN_HOST};
        reachability_ = engine::Device::Current().internetReachability;
        started_ = true;
        options.dataFolder = folder_;
        options.memoryStore = true;
        options.hashKey = Fhash::HASH_KEY_COMMAND;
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
        if (!started_)
            return;
        engine::HttpClient::SetCurrent(nullptr);
        engine::Device::Current().internetReachability = reachability_;
        NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL = saved_[0];
        NetworkInfos::SERVER_LOGIC_PORT_FINAL = saved_[1];
        NetworkInfos::SERVER_MAIL_DOMAIN_FINAL = saved_[2];
        NetworkInfos::SERVER_MAIL_PORT_FINAL = saved_[3];
        NetworkInfos::CDN_HOST = saved_[4];
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        // The boot read the served event's definition; the tests after these expect none read.
        LazyEventController::ForgetServedEvent();
        // The client lets go of its requests still running and of its kept connections first: the
        // peer's stop waits out an open connection, and one whose request was never sent whole
        // holds it for the server's whole read time-out.
        http_.AbortAll();
        transport_.CloseIdleConnections();
        peer_.Stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void WaitForTheNetwork() override { transport_.WaitForActivityForTesting(5); }

    // Frames, with network time between them, until `done` holds.
    bool RunUntil(const std::function<bool()>& done, int frames = 300)
    {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Step();
            transport_.WaitForActivityForTesting(5);
        }
        return done();
    }
    // How many requests of one command the peer has seen.
    int Requests(int command) const
    {
        int n = 0;
        for (const peer::LocalServerPeer::Seen& seen : peer_.requests())
            n += seen.command == command ? 1 : 0;
        return n;
    }
    // Whether the peer answered `route` with success.
    bool Answered(const std::string& route) const
    {
        for (const peer::LocalServerPeer::Seen& seen : peer_.requests())
            if (seen.route == route && seen.status == 200)
                return true;
        return false;
    }
    // Online, the day's login bonus opens first over the map and the first map's offer after it:
    // the player takes the one and puts the other off, and the map's main menu comes back.
    void PutOffTheFirstPopups()
    {
        StepUntil([] { return engine::FindObjectOfType<DailyBonusGui>() != nullptr; }, 90);
        if (DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>()) {
            bonus->BtnAcceptClick();
            Step(2);
            if (bonus->gameObject()->activeInHierarchy())
                bonus->HideMe();
        }
        KMessageBox::HideExisting();
        const auto offer = [this]() -> DialogPromoPack* {
            DialogPromoPackController* controller = gui->dialogPromoPackController.Get();
            DialogPromoPack* dialog = controller ? controller->dialog.Get() : nullptr;
            return dialog && dialog->gameObject()->activeInHierarchy() ? dialog : nullptr;
        };
        if (StepUntil([&] { return offer() != nullptr; }, 150))
            offer()->BtnLater();
        ASSERT_TRUE(StepUntil([this] {
            ControlMap2D* map = gui->bigMap.Get();
            return map && map->mainMenu && map->mainMenu->activeInHierarchy();
        }, 120));
        Step(12);
    }

    peer::LocalServerPeer peer_;
    engine::CurlMultiTransport transport_;
    engine::HttpClient http_{transport_};

private:
    std::filesystem::path folder_;
    std::vector<std::string> saved_;
    engine::InternetReachability reachability_{};
    bool started_ = false;
};
