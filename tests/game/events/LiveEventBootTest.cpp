// The real scenes booted to the world map against a local server peer that answers from the
// shipped live-event scenario: the game-constants bundle's definition names the event, the
// start-up reply switches it on, the event bundle is taken into use, the map shows the event icon
// and the box event's tasks count a battle's reports. With the window over, the event is off.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/quests/DialogLoginReward.h"
#include "game/events/LazyEventController.h"
#include "game/ui/KMessageBox.h"
#include "game/map/ControlMap2D.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiTaskTabs.h"
#include "game/ui/GuiManager.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "peer/LocalServerPeer.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

class LiveEventBoot : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        peer::PeerOptions options;
        options.scenarioText = engine::Resources::LoadText("Server/Scenarios/live-event").value_or("");
        ASSERT_FALSE(options.scenarioText.empty());
        StartPeer(options);
    }
    // The scenario with the server's clock at `serverTime`.
    void AtServerTime(const std::string& serverTime)
    {
        std::string text = engine::Resources::LoadText("Server/Scenarios/live-event").value_or("");
        text.insert(text.find('{') + 1, "\"serverTime\": \"" + serverTime + "\",");
        peer::Scenario scenario;
        std::string error;
        ASSERT_TRUE(peer::Scenario::Parse(text, scenario, error)) << error;
        peer_.SetScenario(std::move(scenario));
    }
    void BootAndWaitForTheServer()
    {
        BootToMap();
        for (int i = 0; i < 300 && !ServerClock::HaveServerTime(); ++i) {
            Step();
            transport_.WaitForActivityForTesting(20);
        }
        ASSERT_TRUE(ServerClock::HaveServerTime());
        Step(10);
    }

};

} // namespace

TEST_F(LiveEventBoot, TheServerSwitchesTheShippedEventOnAndItsTasksCountByTypeAndObject)
{
    AtServerTime("2026/12/29 09:30:00");
    BootAndWaitForTheServer();
    // The game-constants bundle's definition was read before the start-up command.
    EXPECT_EQ(EventStatics::currentEventCodeName, "halloween2026");
    EXPECT_EQ(EventStatics::currentEventCodeNumer, 17);
    EXPECT_EQ(LazyEventController::crtUserDataMiniEventStoreData, "5crossbowminieventstoredata");
    EXPECT_TRUE(LazyEventController::isValidEventTime());
    // The boot loading took the event bundle into use after the reply.
    ASSERT_TRUE(StepUntil([] { return LazyEventController::isValidEventConditionInCDNData(); }, 60));
    EXPECT_TRUE(LazyEventController::isValidEventTimeAndDownloadDone());
    // The map shows the event's icon.
    ControlMap2D* map = engine::FindObjectOfType<ControlMap2D>(true);
    ASSERT_NE(map, nullptr);
    map->CheckShowBtnEvent();
    ASSERT_NE(map->eventBtn.Get(), nullptr);
    EXPECT_TRUE(map->eventBtn.Get()->transform()->parent()->gameObject()->activeSelf());

    // The box event's tasks, one per row of its task table.
    std::vector<EventQuestData>& tasks = system->userData.eventQuestData;
    ASSERT_EQ(tasks.size(), 8u);
    const auto task = [&tasks](int32_t type, int32_t object) -> EventQuestData& {
        for (EventQuestData& q : tasks)
            if (q.questType == type && q.objectId == object)
                return q;
        ADD_FAILURE() << type << "/" << object;
        return tasks.front();
    };
    // A walker (type 1) dies: the any-zombie task and the walkers' task count; a zombie of type 5
    // counts for the any-zombie task only.
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, -1);
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, 1);
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, -1);
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, 5);
    EXPECT_EQ(task(1, -1).curCounter, 2);
    EXPECT_EQ(task(1, 1).curCounter, 1);
    // Two fuel tanks complete their task; it pays its 50 tokens once.
    EventQuestManager::Counter(EventQuestType::Destroy, 2, 1);
    ASSERT_EQ(task(3, 1).status, 1);
    const int32_t tokens = system->userData.lazyEventTokens;
    EventQuestManager::Claim(task(3, 1));
    EventQuestManager::Claim(task(3, 1));
    EXPECT_EQ(system->userData.lazyEventTokens - tokens, 50);
    EXPECT_EQ(task(2, -1).curCounter, 1) << "a completion counts for the completions task";
}

TEST_F(LiveEventBoot, OnceTheServersWindowIsOverTheEventIsOffAndNothingCounts)
{
    AtServerTime("2027/02/02 09:30:00");
    BootAndWaitForTheServer();
    EXPECT_EQ(EventStatics::currentEventCodeNumer, 17);
    EXPECT_FALSE(LazyEventController::isValidEventTime());
    EXPECT_FALSE(LazyEventController::isValidEventTimeAndDownloadDone());
    ControlMap2D* map = engine::FindObjectOfType<ControlMap2D>(true);
    ASSERT_NE(map, nullptr);
    map->CheckShowBtnEvent();
    EXPECT_FALSE(map->eventBtn.Get()->transform()->parent()->gameObject()->activeSelf());
    const std::vector<EventQuestData> before = system->userData.eventQuestData;
    EventQuestManager::Counter(EventQuestType::Destroy, 2, 1);
    ASSERT_EQ(system->userData.eventQuestData.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(system->userData.eventQuestData[i].curCounter, before[i].curCounter);
}

TEST_F(LiveEventBoot, AStalledEventDownloadOnTheSplashAsksOnceAndTheNextStallGoesOnWithoutTheBundle)
{
    // The server switches the event on while the player is still on the splash, and its bundle
    // never comes. The download's time-out is a second here.
    std::string text = engine::Resources::LoadText("Server/Scenarios/live-event").value_or("");
    nlohmann::json scenario = nlohmann::json::parse(text);
    scenario["serverTime"] = "2026/12/29 09:30:00";
    scenario["routes"]["/StaticCDN/EventData_v07/EventBundles.kxobj"] = {{"fault", {{"kind", "hang"}}}};
    peer::Scenario parsed;
    std::string error;
    ASSERT_TRUE(peer::Scenario::Parse(scenario.dump(), parsed, error)) << error;
    peer_.SetScenario(std::move(parsed));
    EventStatics::realDownloadingTimeout = 1;
    BundleUtil::Clear(); // an event bundle an earlier boot took into use

    KSystem::after_initscene = false;
    ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
    ASSERT_TRUE(StepUntil([] { return KSystem::instance() != nullptr; }, 120));
    system = KSystem::instance();
    const auto live = [this] {
        Step();
        transport_.WaitForActivityForTesting(10);
        return system->gameCurState() == GameState::GAME_STATE_DOWNLOAD_CDN;
    };
    ASSERT_TRUE(StepUntil(live, 900));
    engine::GameObject* play = system->splashScreenControlButtons[0].Get();
    EXPECT_FALSE(play->activeSelf());
    EXPECT_TRUE(system->splashScreenControlButtons[2].Get()->activeSelf());

    // The first stall asks; yes gives the download another minute.
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(StepUntil([box] { return box->isShowing; }, 90));
    EXPECT_EQ(box->txtCaption->text(), KUtil::GetString(5562));
    box->PressYes();
    EXPECT_EQ(EventStatics::checkingStatusTimeoutExtraRealDownloading, 60);
    EXPECT_FALSE(box->isShowing);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_DOWNLOAD_CDN);

    // The next stall (the minute cut short here) gives up without a question: the splash is
    // back with its buttons and the game goes on without the event bundle.
    EventStatics::checkingStatusTimeoutExtraRealDownloading = 1;
    ASSERT_TRUE(StepUntil([this] { return system->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME; }, 120));
    EXPECT_FALSE(box->isShowing);
    EXPECT_FALSE(BundleUtil::requestLoadFromBundles);
    EXPECT_EQ(EventStatics::checkingStatusTimeoutExtra, 0);
    EXPECT_TRUE(play->activeSelf());
    Step(30);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME) << "asked once a run";
    EventStatics::realDownloadingTimeout = 100;
    EventStatics::checkingStatusTimeoutExtraRealDownloading = 0;
}

// The quest screen opened from the map while the served event runs: its event tab is there
// under the event's title, lists one row per event task with the task's own text and count, and
// its two boxes show the event's own trunks.
TEST_F(LiveEventBoot, TheQuestScreensEventTabListsTheRunningEventsTasks)
{
    AtServerTime("2026/12/29 09:30:00");
    BootAndWaitForTheServer();
    ASSERT_TRUE(StepUntil([] { return LazyEventController::isValidEventTimeAndDownloadDone(); }, 60));
    ASSERT_NO_FATAL_FAILURE(PutOffTheFirstPopups());
    // The running event's login reward stands over the first map and takes its taps; the player
    // puts it off.
    DialogLoginRewardController* rewards = DialogLoginRewardController::Get();
    if (DialogLoginReward* reward = rewards ? rewards->dialog.Get() : nullptr;
        reward && reward->gameObject()->activeInHierarchy()) {
        reward->HideMe();
        Step(2);
    }
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    engine::Transform* questButton = map->transform()->Find("MainMenu/Bottom/Quest");
    ASSERT_NE(questButton, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(questButton->gameObject()));
    Step(2);
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    engine::Transform* tab = screen->transform()->Find("Tabs/EventTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->gameObject()->activeInHierarchy()) << "the event tab shows while the event runs";
    const engine::UILabel* title = tab->Find("Label")->gameObject()->GetComponent<engine::UILabel>();
    EXPECT_EQ(title->text(), KUtil::GetString(100007));

    ASSERT_TRUE(engine::UICamera::Tap(tab->Find("Tab")->gameObject()));
    Step(2);
    GuiEventTaskEvent* tasks = screen->eventtask.Get();
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(tasks->gameObject()->activeInHierarchy());
    const std::vector<EventQuestData>& saved = system->userData.eventQuestData;
    ASSERT_EQ(saved.size(), 8u);
    const std::vector<int32_t> order = GuiEventTaskEvent::SortedView();
    ASSERT_EQ(order.size(), saved.size());
    for (size_t i = 0; i < saved.size() && i < tasks->listEventTaskItem.size(); ++i) {
        GuiEventTaskItem* row = tasks->listEventTaskItem[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->gameObject()->activeSelf()) << i;
        const EventQuestData& shown = saved[static_cast<size_t>(order[i])];
        const std::string count = "(" + std::to_string(shown.curCounter) + "/" +
                                  std::to_string(shown.counterObjective) + ")";
        EXPECT_TRUE(row->lbDesc.Get()->text().ends_with(count)) << row->lbDesc.Get()->text();
        EXPECT_GT(row->lbDesc.Get()->text().size(), count.size() + 1) << "the task's own text";
    }
    // The served event bundle brings the event's own atlas, and its picture beside it: the boxes
    // and the tasks' token are drawn from it.
    ASSERT_EQ(gui->uiAtlasEventCDN, "DataEvents/UI_Event_CDN");
    const auto eventAtlas = engine::Atlas::Load(gui->uiAtlasEventCDN);
    ASSERT_NE(eventAtlas, nullptr);
    static constexpr std::string_view kPng[] = {".png"};
    EXPECT_TRUE(engine::Resources::Exists(eventAtlas->texture(), kPng)) << eventAtlas->texture();
    for (const auto& [box, sprite] : {std::pair{tasks->silverbox.Get(), "halloween_silver_trunk"},
                                      std::pair{tasks->goldenbox.Get(), "halloween_gold_trunk"}}) {
        EXPECT_EQ(box->atlasPath(), gui->uiAtlasEventCDN) << sprite;
        EXPECT_EQ(box->spriteName(), sprite);
        EXPECT_TRUE(box->isValid()) << sprite;
    }
}
