/*
 * Drives the loading of scenes in an engine world that is stepped by hand, so each expectation
 * belongs to a known frame. A test asks for a scene with LoadToScene, and Begin is then called
 * directly or, where a TransitionManager exists, left to the fade. From there the frames carry the
 * loading from step to step until the manager lets go of it. The battle test puts its own loading
 * in place to reach the two ready flags that hold the end back. The tutorial test runs no loading
 * at all: it calls the touch handler and reads the flags it leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingBattle.h"
#include "game/core/LoadingFirst.h"
#include "game/core/LoadingManager.h"
#include "game/core/LoadingMap.h"
#include "game/core/TransitionManager.h"
#include "game/data/ConfigManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "SourcePaths.h"

namespace {

// Frame counts below follow from this length: 90 frames are 3 seconds.
constexpr double kFrame = 1.0 / 30.0;

// A battle loader whose preview can be switched on.
struct PreviewBattle : BattleLoading
{
    // The 4 is the number of steps, so the steps are 0 to 3 and the battle waits at 3. In
    // preview(preview) the member takes the value of the parameter with the same name.
    PreviewBattle(LoadingManager* m, bool preview) : BattleLoading(m, SceneID::Hospital, "", 4), preview(preview) {}
    bool HasZombiePreview() const override { return preview; }
    void ShowZombiePreview() override { ++shown; }
    bool preview;
    // Counts the calls, so a preview started again on each waiting frame would show up as more
    // than 1.
    int shown = 0;
};

class LoadingManagerTest : public ::testing::Test
{
protected:
    // The active scene matters: a request for the map is answered with a different loading
    // depending on the scene it comes from.
    void SetUp() override
    {
        engine::Scene* splash = world.CreateScene(1, "Splash");
        world.SetSceneLoaded(splash, true);
        world.SetActiveScene(splash);
        manager = world.CreateObject("LoadingManager")->AddComponent<LoadingManager>();
    }
    void Frame() { world.Step(kFrame); }

    // Members are destroyed in reverse order, so the world goes first, while the store and its
    // override still exist for the objects in it.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    // Owned by the world through its game object; the fixture only points at it.
    LoadingManager* manager = nullptr;
};

} // namespace

TEST_F(LoadingManagerTest, TheMapFromTheSplashSceneIsTheBootLoadingAndReportsItsProgress)
{
    // Before a request the status is Pending and the progress exactly 0, while a loading at step 0
    // already reports 0.01.
    EXPECT_EQ(manager->GetProgressStatus(), ProgressableStatus::Pending);
    EXPECT_FLOAT_EQ(manager->GetProgress(), 0.0f);
    manager->LoadToScene(SceneID::Map, "");
    manager->Begin(); // no transition here: the fade is done
    ASSERT_NE(dynamic_cast<FirstLoading*>(manager->currentLoading.get()), nullptr);
    EXPECT_EQ(manager->step, 0);
    EXPECT_FLOAT_EQ(manager->GetProgress(), 0.01f);
    EXPECT_EQ(manager->GetProgressStatus(), ProgressableStatus::Running);
    for (int i = 0; i < 100; ++i) {
        // The loading's own step trails the manager's by one: it is -1 before the first frame and
        // 98 before the hundredth.
        EXPECT_EQ(manager->currentLoading->currentStep(), i - 1);
        Frame();
    }
    EXPECT_EQ(manager->step, 100);
    EXPECT_FLOAT_EQ(manager->GetProgress(), 1.0f);
    EXPECT_EQ(manager->GetProgressStatus(), ProgressableStatus::Finished);
    // The status and IsFinished differ for one frame: at step 100 the progress is complete, but
    // the manager drops the loading only on the next frame, when it also returns to step -1 and
    // SceneID::End.
    EXPECT_FALSE(manager->IsFinished());
    Frame();
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(manager->loadScene, SceneID::End);
    EXPECT_EQ(manager->step, -1);
}

// Same request as in the boot test; only the active scene differs, and that alone selects the
// other loading.
TEST_F(LoadingManagerTest, TheMapFromABattleSceneIsTheMapLoading)
{
    engine::Scene* battle = world.CreateScene(2, "Hospital");
    world.SetSceneLoaded(battle, true);
    world.SetActiveScene(battle);
    manager->LoadToScene(SceneID::Map, "");
    manager->Begin();
    EXPECT_NE(dynamic_cast<MapLoading*>(manager->currentLoading.get()), nullptr);
}

TEST_F(LoadingManagerTest, TheFadeRunsTheLoadingAndTheEventsComeInOrder)
{
    TransitionManager* transition = world.CreateObject("Transition")->AddComponent<TransitionManager>();
    ASSERT_EQ(TransitionManager::Instance(), transition);
    // Declared before the subscriptions because both handlers write to it by reference.
    std::vector<std::string> events;
    engine::Subscription a = manager->LoadingSceneStart.Subscribe([&] { events.push_back("start"); });
    engine::Subscription b = manager->LoadingSceneEnd.Subscribe([&] { events.push_back("end"); });
    Frame();
    manager->LoadToScene(SceneID::Map, "");
    // No frame has run since the request, so the start event is raised inside LoadToScene and not
    // by the fade.
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_EQ(transition->fadingSpriteName, "00Splash"); // the map shows no tip
    int frames = 0;
    // The loading appears only once the screen is fully covered. The limit of 200 ends the loop if
    // the fade never gets there.
    while (!manager->currentLoading && frames < 200) {
        Frame();
        ++frames;
    }
    // 2 x 1.5 s of fade at 30 frames a second.
    EXPECT_NEAR(frames, 90, 1);
    EXPECT_FLOAT_EQ(transition->alpha(), 1.0f);
    // The counter goes on from about 90, which leaves some 310 frames for the loading before the
    // limit of 400.
    while (manager->currentLoading && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(transition->fadeInScene);
    // 100 frames are about 3.3 seconds, longer than the 3 seconds the screen took to cover.
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_FLOAT_EQ(transition->alpha(), 0.0f);
}

TEST_F(LoadingManagerTest, ABattleLoadingWaitsForTheTouchAndItsEventFiresOnce)
{
    engine::GameObject* touch = world.CreateObject("TouchToPlay");
    touch->SetActive(false);
    manager->touchToPlay = touch;
    manager->isReviewZombies = false;
    int battleEnds = 0;
    manager->OnLoadedBattle->Subscribe([&] { ++battleEnds; }).Reset(); // an unsubscribed handler never runs
    // Stays in scope to the end of the test, so the count of 1 after the second battle is not
    // caused by this handle going away.
    engine::Subscription once = manager->OnLoadedBattle->Subscribe([&] { ++battleEnds; });

    // Replaces the loading made for the request with the test's own and starts it at step 0
    // without Begin. That is why the ready flags have to be cleared by hand: the second run would
    // otherwise inherit them from the first.
    auto run = [&](bool preview) {
        manager->LoadToScene(SceneID::Hospital, "");
        manager->currentLoading = std::make_unique<PreviewBattle>(manager, preview);
        manager->step = 0;
        // Begin clears the gate only when there is a loading screen; this test has none.
        manager->isReady = manager->isReady2 = false;
        for (int i = 0; i < 10; ++i)
            Frame();
    };
    // Ten frames are more than four steps need, so standing at step 3 afterwards shows a wait and
    // not a lack of time.
    run(false);
    // Held at the last step with the prompt shown face-on.
    EXPECT_EQ(manager->step, 3);
    EXPECT_TRUE(touch->activeSelf());
    EXPECT_FALSE(manager->IsFinished());
    manager->OnTouchToPlay();
    Frame(); // isReady2 (no review)
    Frame(); // the step passes
    Frame(); // the loading ends
    EXPECT_TRUE(manager->IsFinished());
    manager->End();
    EXPECT_EQ(battleEnds, 1);

    // The second battle: the first subscription is gone; a preview skips the prompt.
    manager->isReviewZombies = true;
    run(true);
    EXPECT_TRUE(manager->isReady);
    auto* battle = static_cast<PreviewBattle*>(manager->currentLoading.get());
    EXPECT_EQ(battle->shown, 1);
    EXPECT_FALSE(touch->activeSelf());
    // With the preview isReady is already set, and this call opens the second gate. One frame
    // fewer is needed than after the touch, where isReady2 follows a frame later.
    manager->IsReadyPlay2();
    Frame();
    Frame();
    EXPECT_TRUE(manager->IsFinished());
    manager->End();
    EXPECT_EQ(battleEnds, 1);
}

// The touch of a China Town battle switches the sniper tutorial on once it is due.
TEST_F(LoadingManagerTest, TheTouchInChinaTownSwitchesTheSniperTutorialOnWhenDue)
{
    engine::ScopedContentRoot content(SP_FIXTURES_DIR "/core/tutorial"); // both tutorials end at step 4
    // Drops tables that earlier tests may have loaded, so that the tutorials are read from the
    // fixture folder.
    ConfigManager::instance().UnloadAllSlots();
    engine::DeviceSettings online = engine::Device::Current();
    online.internetReachability = engine::InternetReachability::ViaLocalArea;
    engine::ScopedDeviceOverride device(online);
    auto* system = world.CreateObject("KSystem")->AddComponent<KSystem>();

    struct Row
    {
        SceneID scene;
        int32_t firstStep;  // the first tutorial's saved step
        int32_t sniperStep; // the sniper tutorial's saved step
        bool active;        // already switched on
        bool network;
        bool expected;
    };
    // A saved step of 4 means the tutorial is over. The first row is the case that switches it on;
    // the rows expecting false each change one condition of it.
    const Row rows[] = {
        {SceneID::ChinaTown, 4, 1, false, true, true},   {SceneID::ChinaTownView_2, 4, 3, false, true, true},
        {SceneID::Hospital, 4, 1, false, true, false},   // not China Town
        {SceneID::ChinaTown, 3, 1, false, true, false},  // the first tutorial is not over
        {SceneID::ChinaTown, 4, 4, false, true, false},  // the sniper tutorial is done
        {SceneID::ChinaTown, 4, 1, false, false, false}, // no network
        {SceneID::ChinaTown, 4, 1, true, true, true},    // on already: stays on, the profile too
    };
    for (const Row& row : rows) {
        // The last three digits tell the rows apart in a failure: 411 is first step 4, sniper step
        // 1, network on; 410 is the same without network.
        SCOPED_TRACE(static_cast<int>(row.scene) * 1000 + row.firstStep * 100 + row.sniperStep * 10 + row.network);
        system->curSceneID = row.scene;
        system->userData.tutorialStep = row.firstStep;
        system->userData.tutorialStep3 = row.sniperStep;
        system->userData.tutorialStep3Active = false;
        system->isNetworkAvailable(row.network);
        KTutorialManager::isActiveTutorial3 = row.active;
        manager->isReady = false;

        manager->OnTouchToPlay();
        EXPECT_TRUE(manager->isReady);
        EXPECT_EQ(KTutorialManager::isActiveTutorial3, row.expected);
        // The profile flag is cleared for each row and is set only by the change from off to on.
        // In the last row the tutorial was on before the touch, so the profile flag stays false.
        EXPECT_EQ(system->userData.tutorialStep3Active, row.expected && !row.active);
    }
    // The flag is static and would otherwise carry over into later tests.
    KTutorialManager::isActiveTutorial3 = false;
    ConfigManager::instance().UnloadAllSlots();
}
