// The map's event download button over a scripted download manager: a stalled download is stopped
// after 45 s, a finished one is put to use on its fifth frame at 100 % and the button is ready on
// the frame after.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/HalloweenEventButton.h"
#include "game/profile/EventStatics.h"

namespace {

// The button reads its progress from the shared manager, so a test sets the bundle's size, puts
// the button in the Downloading state by hand and steps the world. The analytics log is cleared in
// SetUp, so the counts of end events belong to one test.
class EventButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AnalyticsLog::Clear();
        BundleUtil::Clear();
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        DownloadManager::Instance().Init({"EventBundles.kxobj"}, [](std::string_view) {
            return std::make_shared<MemoryBundle>("EventBundles", std::map<std::string, std::string, std::less<>>{});
        });
        engine::GameObject* object = world.CreateObject("BtnEvent");
        button = object->AddComponent<HalloweenEventButton>();
        engine::GameObject* percent = world.CreateObject("Percent");
        percent->transform()->SetParent(object->transform());
        // The test world has no template for the button, so the label it writes the percentage to
        // is made and linked here.
        button->lbPercent = engine::Ref<engine::UILabel>(percent->AddComponent<engine::UILabel>());
        button->allowActive = true;
        // The tap that started the download reported its start.
        TrackingManager::LogFBGameTimeBeginDownloadCDN(button->ObjectName());
    }
    void TearDown() override
    {
        // Manager and bundle state are shared by the whole process and would otherwise reach the
        // next test.
        DownloadManager::Instance().Reset();
        BundleUtil::Clear();
    }
    void Seconds(double seconds, double dt = 0.1)
    {
        // The small tolerance keeps the frame count exact. Ten additions of 0.1 give slightly less
        // than 1.0, so a plain `t < seconds` would run an eleventh frame for Seconds(1.0); with it
        // there are ten.
        for (double t = 0.0; t < seconds - 1e-9; t += dt)
            world.Step(dt);
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    HalloweenEventButton* button = nullptr;
};

} // namespace

TEST_F(EventButtonTest, AProgressStandingStillFor45SecondsStopsTheDownload)
{
    // The index gives the bundle a size, and nothing ever arrives: the percentage stands at 0.
    DownloadManager::Instance().buildStatesDict["EventBundles"].size = 1000;
    // The state is set without a StartDownload, so no transfer runs and the progress cannot move.
    button->state = HalloweenEventButton::EventState::Downloading;
    Seconds(44.0);
    EXPECT_EQ(button->state, HalloweenEventButton::EventState::Downloading);
    // 44 s is still under the limit; with this 1.5 s the standstill reaches 45.5 s and passes it.
    Seconds(1.5);
    EXPECT_EQ(button->state, HalloweenEventButton::EventState::NeedDownload);
    ASSERT_EQ(AnalyticsLog::Count("End Download CDN"), 1);
    // The stop is reported as the end of the download, with its own reason, and exactly once.
    EXPECT_EQ(AnalyticsLog::Last("End Download CDN")->Param("ErrorMsg"), "GameManualStopDownload");
    EXPECT_FALSE(button->lbPercent->gameObject()->activeSelf());
}

TEST_F(EventButtonTest, AtFullProgressTheBundleIsUsedOnTheFifthFrameAndTheButtonIsReadyOnTheNext)
{
    DownloadManager& manager = DownloadManager::Instance();
    manager.buildStatesDict["EventBundles"].size = 1000;
    manager.StartDownload("EventBundles.kxobj");
    // Three frames bring the bundle in before the button starts to watch, so it sees full progress
    // from its very first frame below.
    Seconds(0.3);
    ASSERT_NE(manager.GetWWW("EventBundles.kxobj"), nullptr);
    button->state = HalloweenEventButton::EventState::Downloading;
    // Frames one to four at 100 % change nothing; the fifth uses the bundle and the sixth makes
    // the button ready.
    for (int frame = 1; frame <= 4; ++frame) {
        world.Step(0.1);
        EXPECT_EQ(button->state, HalloweenEventButton::EventState::Downloading) << "frame " << frame;
    }
    world.Step(0.1);
    EXPECT_EQ(button->state, HalloweenEventButton::EventState::DownloadDone);
    EXPECT_EQ(button->lbPercent->text(), "100%");
    world.Step(0.1);
    ASSERT_EQ(button->state, HalloweenEventButton::EventState::Ready);
    ASSERT_EQ(AnalyticsLog::Count("End Download CDN"), 1);
    // One end event only, although the button passed through two states after the download.
    EXPECT_EQ(AnalyticsLog::Last("End Download CDN")->Param("IsError"), "Success");
}

TEST_F(EventButtonTest, ABattlePassBundleBuysTheTiersTheTokensEarnedBeforeItReach)
{
    // The shipped board: tier 2 needs 100 tokens, tier 3 250, tier 4 450.
    EventStatics::Form = 4;
    EventStatics::currentFileNameDataEvent4_Board = "Spring_Board";
    system->userData.battlePassTier = 1;
    // Each tier is paid for from what is left: 400 - 100 buys tier 2, 300 - 250 buys tier 3, and
    // the remaining 50 do not reach the 450 of tier 4. Hence tier 3 and 50 tokens below.
    system->userData.lazyEventTokens = 400;
    DownloadManager& manager = DownloadManager::Instance();
    manager.buildStatesDict["EventBundles"].size = 1000;
    manager.StartDownload("EventBundles.kxobj");
    button->state = HalloweenEventButton::EventState::Downloading;
    // Ten frames, enough for the transfer, the five frames at full progress and the step to Ready.
    Seconds(1.0);
    ASSERT_EQ(button->state, HalloweenEventButton::EventState::Ready);
    EXPECT_EQ(system->userData.battlePassTier, 3);
    EXPECT_EQ(system->userData.lazyEventTokens, 50);
    // These are statics and outlive the test, so they are set away from the battle-pass form
    // before the next one runs.
    EventStatics::Form = 1;
    EventStatics::currentFileNameDataEvent4_Board = "EventForm4_Board";
}

// A ready button puts its download caption away; asked for a download again (the next event's
// bundle), it shows "DOWNLOAD" once more.
TEST_F(EventButtonTest, AReadyButtonThatNeedsADownloadAgainShowsItsCaption)
{
    engine::GameObject* group = world.CreateObject("Download");
    group->transform()->SetParent(button->gameObject()->transform());
    engine::GameObject* caption = world.CreateObject("Caption");
    caption->transform()->SetParent(group->transform());
    // The caption hangs below the group, so hiding the group hides the caption without touching
    // the caption's own flag.
    button->goDownload = engine::Ref<engine::GameObject>(group);
    button->lbDownload = engine::Ref<engine::UILabel>(caption->AddComponent<engine::UILabel>());
    button->EventReady();
    EXPECT_FALSE(group->activeSelf());
    button->NeedDownloadEvent();
    EXPECT_EQ(button->state, HalloweenEventButton::EventState::NeedDownload);
    // Asks for the whole chain of parents: it holds only if the group that EventReady hid is shown
    // again.
    EXPECT_TRUE(caption->activeInHierarchy());
    EXPECT_EQ(button->lbDownload->text(), "DOWNLOAD");
}
