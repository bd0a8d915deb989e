#pragma once

// The real scenes booted to the world map against a local server peer answering from the shipped
// live-event scenario, which switches the shipped box event (with its boss challenge) on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/EventStatics.h"
#include "game/quests/DialogLoginReward.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiController.h"
#include "game/ui/PopupController.h"
#include "tests/game/map/PeerMapBoot.h"

class LiveEventMap : public PeerMapBoot
{
protected:
    // What the peer answers from: the shipped scenario.
    virtual std::string ScenarioText() const
    {
        return engine::Resources::LoadText("Server/Scenarios/live-event").value_or("");
    }
    void SetUp() override
    {
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        peer::PeerOptions options;
        std::string text = ScenarioText();
        ASSERT_FALSE(text.empty());
        // Inside the event's window.
        text.insert(text.find('{') + 1, "\"serverTime\": \"2026/12/29 09:30:00\",");
        options.scenarioText = text;
        ASSERT_NO_FATAL_FAILURE(StartPeer(options));
        screensSeen_ = GuiManager::Report().Subscribe([this](const std::string& line) {
            const std::string opened = "screen opened: ", closed = "screen closed: ";
            if (line.rfind(opened, 0) == 0)
                openScreens_.push_back(line.substr(opened.size()));
            else if (line.rfind(closed, 0) == 0)
                std::erase(openScreens_, line.substr(closed.size()));
        });
    }
    void TearDown() override
    {
        screensSeen_.Reset();
        PeerMapBoot::TearDown();
        LazyEventController::UnLoad();
    }

    // Boots to the map and waits for the server's reply and the event bundle.
    void BootWithLiveEvent()
    {
        BootToMap();
        for (int i = 0; i < 300 && !ServerClock::HaveServerTime(); ++i) {
            Step();
            transport_.WaitForActivityForTesting(20);
        }
        ASSERT_TRUE(ServerClock::HaveServerTime());
        ASSERT_TRUE(RunUntil([] { return LazyEventController::isValidEventTimeAndDownloadDone(); }, 300));
        map = engine::FindObjectOfType<ControlMap2D>(true);
        ASSERT_NE(map, nullptr);
        map->CheckShowBtnEvent();
        DismissPopups();
    }

    // The popups of the first map show (the login bonus, the event's login reward, an offer),
    // each closed as it comes up.
    void DismissPopups()
    {
        for (int i = 0; i < 120; ++i) {
            Step(10);
            DialogLoginRewardController* login = DialogLoginRewardController::Get();
            DialogLoginReward* loginDialog = login ? login->dialog.Get() : nullptr;
            if (loginDialog && loginDialog->gameObject()->activeInHierarchy()) {
                loginDialog->HideMe();
                std::erase(openScreens_, std::string("DialogLoginRewardController"));
                continue;
            }
            for (const std::string& name : std::vector<std::string>(openScreens_))
                if (auto it = gui->_dicGui.find(name); it != gui->_dicGui.end() && it->second)
                    gui->HideController(it->second.Get(), {});
            PopupController* popups = PopupController::Instance();
            if (i > 30 && openScreens_.empty() && (!popups || (popups->PopupList.empty() && !popups->CurPopup)))
                break;
        }
        Step(30);
        EXPECT_TRUE(openScreens_.empty());
        EXPECT_FALSE(KMessageBox::instance()->isShowing);
    }

    // The shipped event's definition with another form (the same event otherwise).
    static void RedefineAsForm(int form)
    {
        std::string text = engine::Resources::LoadText("Bundles/gameConst_v2/eventConfigs").value_or("");
        const std::string from = "\"FORM\": \"1\"";
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), "\"FORM\": \"" + std::to_string(form) + "\"");
        ASSERT_TRUE(EventStatics::LoadConfigText(text));
        LazyEventController::UnLoad();
        ASSERT_EQ(EventStatics::Form, form);
    }

    // The profile a fresh start of the app reads back from the store.
    UserData Reloaded()
    {
        UserData stored;
        {
            engine::World other;
            KSystem* fresh = other.CreateObject("KSystem")->AddComponent<KSystem>();
            fresh->enabled(false);
            EXPECT_TRUE(fresh->LoadGameLocal());
            stored = fresh->userData;
        }
        world.MakeCurrent();
        EXPECT_EQ(KSystem::instance(), system);
        return stored;
    }

    ControlMap2D* map = nullptr;

private:
    // The screens opened and not closed yet, by the screen manager's report.
    std::vector<std::string> openScreens_;
    engine::Subscription screensSeen_;
};
