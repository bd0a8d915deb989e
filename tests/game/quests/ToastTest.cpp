// The completion toast's queue: one toast per title waits, each shows for 3 seconds, a scene load
// hides it at once, and only a daily-task toast tapped on the map opens the quest screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/quests/progress/KNofitication.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// The screen manager, which builds the screens the toast opens; each screen opened is noted.
struct OpenedScreens
{
    explicit OpenedScreens(engine::World& world)
    {
        world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        seen = GuiManager::Report().Subscribe([this](const std::string& line) {
            constexpr std::string_view kOpened = "screen opened: ";
            if (line.starts_with(kOpened))
                opened.push_back(line.substr(kOpened.size()));
        });
    }
    std::vector<std::string> opened;
    engine::Subscription seen;
};

} // namespace

TEST(Toast, OneToastPerTitleWaitsEachShowsThreeSecondsAndASceneLoadHidesIt)
{
    KSystemTestWorld t;
    KNofitication* toast = KNofitication::instance();
    ASSERT_NE(toast, nullptr);
    toast->ShowQuest("Quest completed", "Kill 20 zombies");
    toast->ShowQuest("Quest completed", "Win 2 battles");
    toast->ShowQuest("Quest completed", "Play 3 battles");
    toast->ShowAchi("Achievement unlocked", "Zombie Hunter");
    t.Frame();
    ASSERT_TRUE(toast->isShow);
    EXPECT_EQ(toast->shownTitle, "Quest completed");
    EXPECT_EQ(toast->shownMessage, "Play 3 battles") << "the last message of a title";
    int frames = 0;
    while (toast->isShow && frames < 200) {
        t.Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 90, 2) << "three seconds of 1/30 s frames";
    t.Frame();
    ASSERT_TRUE(toast->isShow);
    EXPECT_EQ(toast->shownMessage, "Zombie Hunter");
    EXPECT_EQ(toast->CurType, NotifycationType::Achievement);

    // A scene that starts loading takes the shown toast off at once.
    t.State(GameState::GAME_STATE_LOADING_SENCE);
    t.Frame();
    EXPECT_FALSE(toast->isShow);
    EXPECT_TRUE(toast->dicMessage.empty());
}

TEST(Toast, OnlyADailyTaskToastTappedOnTheMapOpensTheDailyTab)
{
    KSystemTestWorld t;
    OpenedScreens screens(t.world);
    KNofitication* toast = KNofitication::instance();
    ASSERT_NE(toast, nullptr);
    toast->ShowQuest("Quest completed", "Kill 20 zombies");
    t.Frame();
    toast->NotificationClick();
    EXPECT_TRUE(screens.opened.empty()) << "a rank-quest toast only hides";
    t.Frame();
    EXPECT_FALSE(toast->isShow);

    toast->ShowDailyQuest("Daily quest", "Win 1 battles");
    t.Frame();
    ASSERT_TRUE(toast->isShow);
    toast->NotificationClick();
    EXPECT_EQ(screens.opened, std::vector<std::string>{"Quest"});
    GuiQuestEvent* quest = GuiQuestEvent::Built();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->goDailyPanel->activeSelf()) << "on the daily tab";

    // In battle the same toast cannot open anything.
    screens.opened.clear();
    t.Frame();
    t.State(GameState::GAME_STATE_ACTION_PHRASE);
    toast->ShowDailyQuest("Daily quest", "Kill 1 zombies");
    t.Frame();
    ASSERT_TRUE(toast->isShow);
    toast->NotificationClick();
    EXPECT_TRUE(screens.opened.empty());
}
