#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "engine/device/DeviceSettings.h"
#include "engine/input/Input.h"
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/core/World.h"
#include "game/map/ControlMap2D.h"
#include "game/quests/DailyBonusGui.h"
#include "game/server/Fhash.h"
#include "game/server/KXCmd.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerConfigManager.h"
#include "game/store/PaymentController.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"
#include "peer/LocalServerPeer.h"
#include "platform/store/Store.h"
#include "tests/game/map/MapBoot.h"

// The booted world map with the headless phone store and the local game server peer, which
// verifies every purchase's receipt over HTTPS before the store's grant runs.
class OfferStoreBoot : public MapBoot
{
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        static std::atomic<int> counter{0};
        folder_ = fs::path(::testing::TempDir()) / fmt::format("standpoint-offers-{}-{}", ::getpid(), counter++);
        saved_ = {NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                  NetworkInfos::SERVER_MAIL_DOMAIN_FINAL, NetworkInfos::SERVER_MAIL_PORT_FINAL, NetworkInfos::CDN_HOST};
        reachability_ = engine::Device::Current().internetReachability;
        peer::PeerOptions options;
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
        phoneStore.script.answerSeconds = 0.1f;
        KSystem::showPromoPackCurSection = false;
        ControlMap2D::packBlacklist.clear();
        BootToMap();
        payment = PaymentController::instance();
        ASSERT_NE(payment, nullptr);
        ASSERT_TRUE(StepUntil([this] { return phoneStore.IsReady(); }, 60));
        if (!PopupController::Instance()) {
            world.CreateObject("PopupController")->AddComponent<PopupController>();
            Step();
        }
        // The first map of the day opens its login bonus first; this player has taken it.
        StepUntil([] { return engine::FindObjectOfType<DailyBonusGui>(false) != nullptr; }, 60);
        if (DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>(false))
            bonus->HideMe();
        StepUntil([this] { return Queued() == 0; }, 60);
    }
    void TearDown() override
    {
        KMessageBox::HideExisting();
        KSystem::showPromoPackCurSection = false;
        ControlMap2D::packBlacklist.clear();
        engine::HttpClient::SetCurrent(nullptr);
        engine::Device::Current().internetReachability = reachability_;
        NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL = saved_[0];
        NetworkInfos::SERVER_LOGIC_PORT_FINAL = saved_[1];
        NetworkInfos::SERVER_MAIL_DOMAIN_FINAL = saved_[2];
        NetworkInfos::SERVER_MAIL_PORT_FINAL = saved_[3];
        NetworkInfos::CDN_HOST = saved_[4];
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        // The peer's answers set the server's clock and settings: the next test starts without them.
        ServerConfigManager::ResetServerTime();
        ServerConfigManager::ResetSettings();
    }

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
    int VerifyRequests() const
    {
        int n = 0;
        for (const auto& seen : peer_.requests())
            n += seen.command == KXCmd::KX_CMD_VERIFY_PURCHASE ? 1 : 0;
        return n;
    }
    void PressBack()
    {
        world.inputQueue().KeyDown(engine::KeyCode::Escape);
        Step();
        world.inputQueue().KeyUp(engine::KeyCode::Escape);
        Step();
    }
    // The kinds waiting in the popup queue, for failure messages.
    std::string QueueNames() const
    {
        std::string names;
        if (PopupController* queue = PopupController::Instance())
            for (const auto& popup : queue->PopupList)
                names += std::to_string(popup ? static_cast<int>(popup->PopupName) : -1) + " ";
        return names;
    }
    size_t Queued() const
    {
        PopupController* queue = PopupController::Instance();
        return queue ? queue->PopupList.size() : 0;
    }

    platform::HeadlessStore phoneStore;
    platform::ScopedStore scopedStore{phoneStore};
    peer::LocalServerPeer peer_;
    engine::CurlMultiTransport transport_;
    engine::HttpClient http_{transport_};
    PaymentController* payment = nullptr;

private:
    std::filesystem::path folder_;
    std::vector<std::string> saved_;
    engine::InternetReachability reachability_{};
};
