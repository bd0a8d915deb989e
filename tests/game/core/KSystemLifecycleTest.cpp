/*
 * Drives the central KSystem object through app pauses, hard and soft pauses, quitting,
 * restarting, the return of boosts and the raising of events, and checks the state left behind.
 * KSystemTestWorld supplies the system, its store, its message box and the frames; timed steps
 * such as the delayed quit advance while a test calls Run or Frame. The clock rate, the cut scene
 * and tutorial flags and the analytics log are statics outside the fixture, so tests write the
 * ones they depend on before acting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/GlobalData.h"
#include "game/core/KUtil.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/profile/BoostItems.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

using GS = GameState;

// The pause screen's controller with a plain screen made in code; it counts its showings.
class CountingPauseScreen : public PauseGameUIController
{
public:
    // guiObject is set before the base Init runs, so the base class starts from an object that
    // already exists.
    engine::GameObject* Init() override
    {
        guiObject = engine::World::Current()->CreateObject("PauseScreen");
        return GuiController::Init();
    }
    // Replaces the base class's showing, so a higher count means the screen was asked for, not
    // that a real one opened.
    void Show(const GuiParams&) override { ++shows; }
    void Hide(const GuiParams&) override {}
    int shows = 0;
};

// gtest builds a new fixture for each test, so t starts afresh every time. Inside one test it is
// shared, and loop cases inherit whatever the case before them left in it.
class KSystemLifecycleTest : public ::testing::Test
{
protected:
    // A running battle that an app pause may turn into the in-game menu.
    void RunningBattle()
    {
        t.State(GS::GAME_STATE_ACTION_PHRASE);
        // The flags are written even if they already hold these values, because cases switch
        // isGameEnded and isGameAskRevive on in a world that the next case uses again.
        t.system->isGameStarted = true;
        t.system->isGameEnded = false;
        t.system->isGameAskRevive = false;
    }

    KSystemTestWorld t;
};

} // namespace

// Each pass first restores a plain battle that may open the menu, then setUp breaks at most one
// condition, so a failure points at that condition alone.
TEST_F(KSystemLifecycleTest, PauseInBattleOpensTheMenuDirectlyOnlyWhenNothingElseHoldsTheBattle)
{
    struct Case
    {
        const char* what;
        // The cut scene flag goes out through a parameter; the loop copies it to the static after
        // setUp has run.
        std::function<void(KSystemTestWorld&, bool& cutScene)> setUp;
        bool opensMenu;
    };
    const Case cases[] = {
        {"plain battle", [](KSystemTestWorld&, bool&) {}, true},
        {"revive dialog open", [](KSystemTestWorld& w, bool&) { w.system->isGameAskRevive = true; }, false},
        {"battle over", [](KSystemTestWorld& w, bool&) { w.system->isGameEnded = true; }, false},
        {"cut scene", [](KSystemTestWorld&, bool& cut) { cut = true; }, false},
        {"first tutorial running",
         [](KSystemTestWorld& w, bool&) {
             // Step 0 counts as a running tutorial only together with isShowFirstPlay; the next
             // case has the same step with the flag off and does open the menu.
             w.system->isShowFirstPlay = true;
             w.system->userData.tutorialStep = 0;
         },
         false},
        {"first tutorial not offered",
         [](KSystemTestWorld& w, bool&) {
             w.system->isShowFirstPlay = false;
             w.system->userData.tutorialStep = 0;
         },
         true},
        {"sniper tutorial running",
         [](KSystemTestWorld& w, bool&) {
             // The loop resets isActiveTutorial3 but not tutorialStep3. That does no harm while
             // this case is last; a case added after it would start with step 0.
             KTutorialManager::isActiveTutorial3 = true;
             w.system->userData.tutorialStep3 = 0;
         },
         false},
    };
    // The screen manager with the pause screen, as in a battle scene.
    t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    auto* pause = t.world.CreateObject("PauseGameUIController")->AddComponent<CountingPauseScreen>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One pause screen serves all cases and its count keeps growing, so each case compares
        // with the count at its own start.
        const int pauseScreens = pause->shows;
        RunningBattle();
        KTutorialManager::isActiveTutorial3 = false;
        t.system->isShowFirstPlay = false;
        // Any step other than 0 would keep the tutorial cases apart from the others; cases that
        // need step 0 set it in setUp.
        t.system->userData.tutorialStep = 1000;
        bool cutScene = false;
        c.setUp(t, cutScene);
        CutSceneManager::isPlayingCutScene = cutScene;
        engine::Time::timeScale(1.0f);

        t.world.SendAppPause(true);
        EXPECT_TRUE(t.system->isGamePaused);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f); // the clock stops in every case
        if (c.opensMenu) {
            // The menu is both the current and the next state, while the old state keeps the
            // battle it was opened from.
            EXPECT_EQ(t.system->gameCurState(), GS::GAME_STATE_IGM);
            EXPECT_EQ(t.system->gameNextState, GS::GAME_STATE_IGM);
            EXPECT_EQ(t.system->gameOldState, GS::GAME_STATE_ACTION_PHRASE);
            EXPECT_EQ(pause->shows, pauseScreens + 1);
        } else {
            EXPECT_EQ(t.system->gameCurState(), GS::GAME_STATE_ACTION_PHRASE);
            EXPECT_EQ(pause->shows, pauseScreens);
        }
        // Coming back to the menu (shown or requested) leaves the clock stopped.
        t.world.SendAppPause(false);
        EXPECT_FALSE(t.system->isGamePaused);
        // With the menu open the rate stays 0 after the app returns; without it the rate goes back
        // to the 1 that was set before the pause.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.opensMenu ? 0.0f : 1.0f);
        CutSceneManager::isPlayingCutScene = false;
    }
}

// The rate from before the pause has to survive a resume that does not use it. The first return
// finds the menu requested and stays at 0; the second, with no pause in between, must still bring
// back 0.75.
TEST_F(KSystemLifecycleTest, ComingBackWhileTheMenuIsRequestedKeepsTheClockStopped)
{
    t.State(GS::GAME_STATE_ACTION_PHRASE);
    engine::Time::timeScale(0.75f);
    t.world.SendAppPause(true);
    t.system->gameNextState = GS::GAME_STATE_IGM;
    t.world.SendAppPause(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Taking the menu request back is the only change between the two returns, so it alone decides
    // whether the clock runs again.
    t.system->gameNextState = GS::GAME_STATE_ACTION_PHRASE;
    t.world.SendAppPause(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
}

// The second pause finds the clock already at 0. If it stored that rate, the single resume would
// restore 0 instead of 0.5.
TEST_F(KSystemLifecycleTest, TwoHardPausesAndOneResumeRestoreTheFirstRate)
{
    engine::Time::timeScale(0.5f);
    t.system->PauseGame();
    t.system->PauseGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    t.system->ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);

    // Before the game has a state a resume changes nothing.
    t.system->PauseGame();
    // The state is cleared after the pause, so the resume finds a remembered rate but no game
    // state, and the clock stays at 0.
    t.State(GS::GAME_STATE_NONE);
    t.system->ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

// Halves show the rounding rule: 90 s is 1.5 and gives 2, 150 s is 2.5 and also gives 2, 210 s is
// 3.5 and gives 4. Rounding halves up would turn 150 s into 3.
TEST_F(KSystemLifecycleTest, PlaySpansRoundToWholeMinutesWithHalvesToEven)
{
    struct Case
    {
        double seconds;
        int64_t minutes;
    };
    for (const Case c : {Case{29.0, 0}, Case{31.0, 1}, Case{90.0, 2}, Case{150.0, 2}, Case{210.0, 4}}) {
        SCOPED_TRACE(c.seconds);
        t.system->playingTimeInMin = 10;
        // The span is measured from this mark, so setting it to the present makes the one long
        // frame below the whole span.
        t.system->realTimeStartPlayingGame = engine::Time::realtimeSinceStartup();
        t.Frame(c.seconds);
        t.world.SendAppPause(true);
        EXPECT_EQ(t.system->playingTimeInMin, 10 + c.minutes);
        EXPECT_EQ(t.store.GetString("playingTimeInMin"), std::to_string(10 + c.minutes));
        // The pause moves the mark to the present; otherwise the next pause would count the same
        // span a second time.
        EXPECT_FLOAT_EQ(t.system->realTimeStartPlayingGame, engine::Time::realtimeSinceStartup());
        t.world.SendAppPause(false);
    }
}

TEST_F(KSystemLifecycleTest, GoingToTheBackgroundRunsTheGuardedSave)
{
    t.system->isGameResourceChanged = true;
    const int saves = t.store.saveCount();
    t.world.SendAppPause(true);
    // A cleared flag shows that the save ran to the point where it takes the changes as written.
    EXPECT_FALSE(t.system->isGameResourceChanged);
    EXPECT_GT(t.store.saveCount(), saves);
    EXPECT_TRUE(t.store.HasKey("playingTimeInMin"));

    // During the first tutorial the guard keeps the store as it is.
    t.world.SendAppPause(false);
    t.system->isShowFirstPlay = true;
    t.system->userData.tutorialStep = 0;
    t.system->isGameResourceChanged = true;
    // The count is read after the return to the foreground and after the flags are set, so only
    // writes made by the second pause could raise it.
    const int before = t.store.saveCount();
    t.world.SendAppPause(true);
    EXPECT_EQ(t.store.saveCount(), before);
}

TEST_F(KSystemLifecycleTest, QuitFromTheSplashSavesNothingAndStillQuitsAfterOneSecond)
{
    t.State(GS::GAME_STATE_SPLASH);
    // The log is shared by the whole process, so an earlier stop event would spoil the count of 1
    // below.
    AnalyticsLog::Clear();
    const int saves = t.store.saveCount();
    t.system->DoPreApplicationQuit();
    EXPECT_EQ(t.store.saveCount(), saves);
    EXPECT_EQ(AnalyticsLog::Count("Stop game"), 1);
    // 0.9 s and then 0.2 s more put the two checks on either side of the one-second delay.
    t.Run(0.9);
    EXPECT_FALSE(t.world.quitRequested());
    t.Run(0.2);
    EXPECT_TRUE(t.world.quitRequested());
}

TEST_F(KSystemLifecycleTest, QuitWhileTheGameClockIsStoppedCompletes)
{
    t.State(GS::GAME_STATE_IGM);
    // With the rate at 0 a delay counted in game time would never end, so the quit has to wait in
    // real time.
    engine::Time::timeScale(0.0f);
    const int saves = t.store.saveCount();
    t.system->DoPreApplicationQuit();
    EXPECT_GT(t.store.saveCount(), saves); // past the splash and the tutorial: saved
    t.Run(1.1);
    EXPECT_TRUE(t.world.quitRequested());
}

TEST_F(KSystemLifecycleTest, QuitStopsEveryOtherRoutineAndQuitWithoutSavingWritesNothing)
{
    bool otherRan = false;
    // A coroutine lambda reaches its captures through the closure object. The closure is therefore
    // a named variable that outlives the routine; a temporary would be gone by the time the wait
    // ends.
    auto other = [&otherRan]() -> engine::Routine {
        co_await engine::WaitRealSeconds(0.5);
        otherRan = true;
    };
    t.system->StartRoutine(other());
    const int saves = t.store.saveCount();
    t.system->ApplicationQuitWithoutSaveData(0.2f);
    // One second runs past the routine's 0.5 s wait, so otherRan staying false means the routine
    // was stopped and not merely still waiting.
    t.Run(1.0);
    EXPECT_FALSE(otherRan);
    EXPECT_EQ(t.store.saveCount(), saves);
    EXPECT_TRUE(t.world.quitRequested());
}

TEST_F(KSystemLifecycleTest, RestartKeepsOnlyTheKeptRootsAndWaitsInRealTime)
{
    engine::GameObject* kept = t.world.CreateObject("AnalyticsService");
    engine::GameObject* other = t.world.CreateObject("MapRoot");
    engine::GameObject* child = t.world.CreateObject("Child", other->transform());
    // The raw pointers cannot be tested once their objects are destroyed. A Ref turns false
    // instead, so all four are taken before the restart.
    engine::Ref<engine::GameObject> keptRef(kept), otherRef(other), childRef(child), systemRef(t.system->gameObject());
    // The cache points at a root that survives, so its being empty afterwards shows that the cache
    // itself was cleared.
    GlobalData::cache()["Splash"] = engine::Ref<engine::GameObject>(kept);
    KSystem::after_initscene = true;
    engine::Time::timeScale(0.0f);

    t.system->RestartGame(0.5f);
    // 0.4 s and then 0.2 s more bracket the 0.5 s delay, with the game clock stopped throughout.
    // After the second run the test reads only refs and statics, because the system object is
    // gone.
    t.Run(0.4);
    EXPECT_TRUE(otherRef);
    t.Run(0.2);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(otherRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(systemRef); // the central object's own root goes too, at the end of that frame
    EXPECT_FALSE(KSystem::after_initscene);
    EXPECT_TRUE(GlobalData::cache().empty());
}

// Answering No closes the box and leaves the game running, so the question has to be opened again
// before Yes can be tried.
TEST_F(KSystemLifecycleTest, ExitQuestionQuitsOnExitAndStaysOnStay)
{
    t.system->ShowExitGameBox();
    EXPECT_EQ(t.Box().shownType, KMessageType::ExitGame);
    EXPECT_EQ(t.Box().shownTitle, KUtil::GetString(3003));
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(3004));
    t.Box().PressNo();
    EXPECT_FALSE(t.Box().isShowing);

    t.system->ShowExitGameBox();
    t.Box().PressYes();
    t.Run(1.1);
    EXPECT_TRUE(t.world.quitRequested());
}

TEST_F(KSystemLifecycleTest, SoftPauseBoxStopsAndRestartsTheReviveCountdown)
{
    // The revive dialog open with its countdown running.
    GuiManager* gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    auto* controller = t.world.CreateObject("ReviveUIController")->AddComponent<ReviveUIController>();
    ReviveUI* revive = t.world.CreateObject("ReviveUI")->AddComponent<ReviveUI>();
    revive->enabled(false); // its own countdown frames are not under test
    controller->reviveUI = engine::Ref<ReviveUI>(revive);
    // Links manager to controller to dialog, so that the open revive dialog can be reached from
    // the GuiManager.
    gui->reviveUIController = engine::Ref<ReviveUIController>(controller);
    revive->isShowing = true;
    revive->isCheckAutoDie = true;

    t.system->HideGamePausedBox(false); // nothing open: nothing happens
    EXPECT_TRUE(revive->isCheckAutoDie);

    engine::Time::timeScale(1.0f);
    t.system->ShowGamePausedBox();
    EXPECT_TRUE(t.system->isSoftPauseGame);
    EXPECT_TRUE(t.system->isPauseGameBoxShowing);
    EXPECT_EQ(t.Box().shownCaption, "Game paused");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f); // the soft pause leaves the clock alone
    // The soft pause halts the countdown by clearing the dialog's own flag, since the clock goes
    // on running; pressing Yes on the box sets it again.
    EXPECT_FALSE(revive->isCheckAutoDie);
    t.Box().PressYes();
    EXPECT_FALSE(t.system->isSoftPauseGame);
    EXPECT_FALSE(t.system->isPauseGameBoxShowing);
    EXPECT_FALSE(t.Box().isShowing);
    EXPECT_TRUE(revive->isCheckAutoDie);
}

TEST_F(KSystemLifecycleTest, BoostsMarkedForABattleThatNeverStartedGoBack)
{
    // The equip screen's cells hold boosts 1, 7 and 3; only 1 and 7 are marked for the battle.
    BattleEquip* equip = t.world.CreateObject("BattleEquip")->AddComponent<BattleEquip>();
    equip->enabled(false); // its own frames are not under test
    std::vector<EquippedBoostControl*> cells;
    for (int boost : {1, 7, 3}) {
        auto* cell = t.world.CreateObject("Cell")->AddComponent<EquippedBoostControl>();
        // Marks are looked up by boost number, not by cell position: cell 1 holds boost 7 and is
        // emptied because curBoostItemUsed[7] is set.
        cell->boostItem = static_cast<BoostItems>(boost);
        equip->arrEBoostCtrl.emplace_back(cell);
        cells.push_back(cell);
    }
    int changes = 0;
    engine::Subscription sub = t.system->InventoryBoostItemChange.Subscribe([&changes] { ++changes; });
    t.system->curBoostItemUsed.fill(false);
    t.system->curBoostItemUsed[1] = true;
    t.system->curBoostItemUsed[7] = true;
    t.system->CheckReStoreBoostIfUnused();
    EXPECT_EQ(cells[0]->boostItem, BoostItems::None);
    EXPECT_EQ(cells[1]->boostItem, BoostItems::None);
    EXPECT_EQ(cells[2]->boostItem, static_cast<BoostItems>(3));
    EXPECT_FALSE(t.system->curBoostItemUsed[1]);
    EXPECT_FALSE(t.system->curBoostItemUsed[7]);
    EXPECT_EQ(changes, 3); // each boost given back tells of the change, and the check once more at its end
}

TEST_F(KSystemLifecycleTest, BadgeEventsReachEverySubscriptionInOrder)
{
    KSystem& k = *t.system;
    // Pairs each event with the call that should raise it, so a call wired to the wrong event
    // fails in its own row.
    const std::vector<std::pair<engine::Event<>*, std::function<void()>>> events = {
        {&k.QuestComplete, [&k] { k.CallQuestComplete(); }},
        {&k.UnlockDailyQuest, [&k] { k.CallUnlockDailyQuest(); }},
        {&k.ResetDailyQuest, [&k] { k.CallResetDailyQuest(); }},
        {&k.ResetEventQuest, [&k] { k.CallResetEventQuest(); }},
        {&k.ActivityNotifications, [&k] { k.CallActivityNotifications(); }},
        {&k.NewFriendNotifications, [&k] { k.CallNewFriendNotifications(); }},
        {&k.AchievementComplete, [&k] { k.CallAchievementComplete(); }},
        {&k.FirstEndlessMission, [&k] { k.CallFirstEndlessMissionComplete(); }},
        {&k.DownloadingMission, [&k] { k.CallMissionDownloadUpdateStatus(); }},
        {&k.FirstChallengeMission, [&k] { k.CallFirstChallengeMissionComplete(); }},
        {&k.CheckPromoNotification, [&k] { k.CallCheckPromoNotification(); }},
        {&k.DoneToLoadGameData, [&k] { k.CallDoneToLoadGameData(); }},
    };
    int index = 0;
    for (const auto& [event, raise] : events) {
        // The events carry no names, so the trace number in a failure is the row in the table
        // above, counted from 0.
        SCOPED_TRACE(index++);
        raise(); // nobody listening: nothing happens
        // Declared before the subscriptions, so it is destroyed after them and the callbacks never
        // hold a dead reference.
        std::vector<int> calls;
        auto a = event->Subscribe([&calls] { calls.push_back(1); });
        auto b = event->Subscribe([&calls] { calls.push_back(2); });
        auto again = event->Subscribe([&calls] { calls.push_back(1); }); // the same callback twice
        raise();
        EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
        // Removing the middle subscription must leave the other two in place and in their order.
        b.Reset();
        calls.clear();
        raise();
        EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    }
}
