/*
 * Runs the tutorial manager in a small scene against tables held in memory, frame by frame at a
 * thirtieth of a second. The fixture puts the saved step, the screens' guide and lock objects and
 * a manager in one world, and the tests tap, pause, skip or end nodes, then read back the step
 * counter and the manager's static flags. Those flags outlive a test, so they are reset on both
 * sides of it. The last three tests need no scene: they check the node's layout maths and the
 * automatic player's timing and turning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"
#include "game/ui/GuiManager.h"

namespace {

using TD = KTutorialManager::TUTORIALDATA;

// The first tutorial: two talks, a node (control 9, one use) and a talk that ends phase one,
// then a row that never runs. The sniper table ends on a node step (control 212).
struct TutorialTables : engine::IResourceProvider
{
    // Names the fourteen tab-separated columns, so a row needs thirteen tabs even where cells are
    // empty. A talk row leaves its three side cells and its image blank but still keeps their
    // tabs.
    static constexpr const char* kHeader =
        "step\tidControl\tuseCount\tdelay\tisPause\tisShowNext\tsideText\tsideFinger\tsideBtnNext\t"
        "showNextScene\tisWaitSignalNPC\tstringTip\timage\tdes\n";
    std::string first = std::string(kHeader) + "1\t0\t0\t0\t0\t0\t\t\t\t0\t0\tHello\t\tNPC talk\n"
                                               "2\t0\t0\t0\t0\t0\t\t\t\t0\t0\tAim\t\tNPC talk\n"
                                               "3\t9\t1\t0\t0\t0\tT\tB\tB\t0\t0\tFire\tfinger\tSHOT\n"
                                               "4\t0\t0\t0\t0\t0\t\t\t\t0\t0\tDone\t\tNPC talk EndPhaseONE\n"
                                               "5\t0\t0\t0\t0\t0\t\t\t\t0\t0\tNever\t\tNPC talk\n";
    std::string sniper = std::string(kHeader) + "1\t212\t1\t0\t0\t0\tT\tB\tB\t0\t0\tZoom\t\tSCOPE\n";
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName == "ConfigTutorial")
            return first;
        if (fileName == "ConfigTutorialSniper")
            return sniper;
        // The second tutorial's table is present but holds no rows, only its header.
        if (fileName == "ConfigTutorial2")
            return std::string(kHeader);
        return std::nullopt;
    }
};

// Holds the scene the manager tests share. Members are destroyed in reverse order, so the world
// and its components go before the store override, and the override goes before the store it
// refers to.
class TutorialManager : public ::testing::Test
{
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override
    {
        KTutorialManager::ResetRun();
        // Tables kept from an earlier test are dropped before this fixture's provider is added, so
        // the rows read are the ones above.
        ConfigManager::instance().UnloadAllSlots();
        engine::Resources::AddProvider(tables);
        engine::GameObject* systemGO = world.CreateObject("KSystem");
        system = systemGO->AddComponent<KSystem>();
        // The system serves only as the holder of the saved data and game state; disabled, it gets
        // no frame updates of its own that could change them between steps.
        system->enabled(false);
        system->isShowFirstPlay = true;
        engine::GameObject* guiGO = world.CreateObject("GuiManager");
        gui = guiGO->AddComponent<GuiManager>();
        gui->enabled(false);
        npc = world.CreateObject("Npc");
        npc->transform()->SetParent(guiGO->transform());
        // The guide and the lock start inactive, so finding the guide active later shows that the
        // manager raised it.
        npc->SetActive(false);
        lock = world.CreateObject("LockAllControl");
        lock->transform()->SetParent(guiGO->transform());
        lock->SetActive(false);
        gui->goNpc = npc;
        gui->lockAllControl = lock;
        manager = world.CreateObject("Tutorial")->AddComponent<KTutorialManager>();
        // One frame lets the manager start before its loading flag is cleared; while that flag is
        // set, taps on the guide are ignored.
        Step();
        manager->isLoading = false;
    }
    void TearDown() override
    {
        KTutorialManager::ResetRun();
        ConfigManager::instance().UnloadAllSlots();
        engine::Resources::Reset();
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // A tap on the guide once its text is out and the half second after it has passed.
    void TapTalk()
    {
        // Twenty frames at 1/30 s are about 0.67 s, which passes the half second. The frame after
        // the tap lets the manager take up the step that follows.
        Step(20);
        manager->NPCClick();
        Step();
    }

    std::shared_ptr<TutorialTables> tables = std::make_shared<TutorialTables>();
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    GuiManager* gui = nullptr;
    engine::GameObject* npc = nullptr;
    engine::GameObject* lock = nullptr;
    KTutorialManager* manager = nullptr;
};

TEST_F(TutorialManager, TheScreensOwnManagerIsTheOneTheGameFinds)
{
    // Another manager found first in the scene does not take the place of the screens' own.
    auto* other = world.CreateObject("OtherTutorial")->AddComponent<KTutorialManager>();
    gui->kTutorialManager = other;
    EXPECT_EQ(KTutorialManager::Current(), other);
    gui->kTutorialManager = manager;
    EXPECT_EQ(KTutorialManager::Current(), manager);
}

TEST_F(TutorialManager, TalksHoldTheZombiesAndATapAdvancesOnlyOnceTheTextHasSettled)
{
    // The end step is one past the last row: five rows give 6.
    EXPECT_EQ(KTutorialManager::EndStep(TD::FRISTGAME), 6);
    Step();
    EXPECT_TRUE(npc->activeSelf());
    EXPECT_TRUE(KTutorialManager::isTutorialPlay);
    EXPECT_TRUE(KTutorialManager::isSlowMotion);
    EXPECT_EQ(manager->curNpcStep, 1);

    // Within half a second of the text settling, a tap only completes the text.
    manager->isCompleteTextEff = true;
    // The text was marked complete only just now, with no frame in between, so this tap leaves the
    // counter at 1. The one after twenty more frames moves it to 2.
    manager->NPCClick();
    EXPECT_EQ(system->userData.tutorialStep, 1);
    Step(20);
    manager->NPCClick();
    EXPECT_EQ(system->userData.tutorialStep, 2);
    // The tap itself lifts the slow motion and hides the guide, and the next talk is raised only
    // on the following frame.
    EXPECT_FALSE(KTutorialManager::isSlowMotion);
    EXPECT_FALSE(npc->activeSelf());
    Step();
    EXPECT_EQ(manager->curNpcStep, 2); // the next talk is up
    EXPECT_TRUE(npc->activeSelf());
}

TEST_F(TutorialManager, TheGuideWaitsForTheNewZombieCardToClose)
{
    // A talk up when the card opens steps aside for it, and comes back when it closes.
    Step();
    ASSERT_TRUE(npc->activeSelf());
    system->isOpenIntroNewZombie = true;
    Step();
    EXPECT_FALSE(npc->activeSelf());
    Step(10);
    EXPECT_FALSE(npc->activeSelf());
    system->isOpenIntroNewZombie = false;
    Step();
    EXPECT_TRUE(npc->activeSelf());
    EXPECT_EQ(manager->curNpcStep, 1);
    EXPECT_EQ(system->userData.tutorialStep, 1);

    // The next talk, starting while the card is open, is not drawn with it either.
    Step(20);
    manager->NPCClick();
    ASSERT_EQ(system->userData.tutorialStep, 2);
    system->isOpenIntroNewZombie = true;
    Step();
    // The step is taken up even though the guide stays hidden, so closing the card only has to
    // show it.
    EXPECT_EQ(manager->curNpcStep, 2);
    EXPECT_FALSE(npc->activeSelf());
    system->isOpenIntroNewZombie = false;
    Step();
    EXPECT_TRUE(npc->activeSelf());
}

TEST_F(TutorialManager, TheGuideStandsAsideWhileTheBattleIsPaused)
{
    // A talk up when the battle pauses would stand over the pause screen and its options: it goes
    // with the pause and comes back on the resume, its step where it was.
    system->gameCurState(GameState::GAME_STATE_ACTION_PHRASE);
    Step();
    ASSERT_TRUE(npc->activeSelf());
    system->gameCurState(GameState::GAME_STATE_IGM);
    Step(10);
    EXPECT_FALSE(npc->activeSelf());
    system->gameCurState(GameState::GAME_STATE_ACTION_PHRASE);
    Step();
    EXPECT_TRUE(npc->activeSelf());
    EXPECT_EQ(manager->curNpcStep, 1);
    EXPECT_EQ(system->userData.tutorialStep, 1);
}

TEST_F(TutorialManager, ANodeStepShowsItsNodeAndTheTalkThatEndsPhaseOneCompletesTheTutorial)
{
    // Two taps take the counter from 1 to 3, the node's row.
    TapTalk();
    TapTalk();
    ASSERT_EQ(system->userData.tutorialStep, 3);
    TutorialNode* node = world.CreateObject("FireButton")->AddComponent<TutorialNode>();
    node->idControl = 9;
    Step(2);
    ASSERT_TRUE(node->isShowing);
    EXPECT_FALSE(npc->activeSelf());
    // Ending the node destroys it, so the raw pointer must not be used after that call. The
    // reference turns null instead, which is how the end is checked.
    const engine::Ref<TutorialNode> ref(node);
    node->OnClick();
    Step(2); // the node has no pointer: its own end is what the use count asks for
    node->EndShow();
    EXPECT_FALSE(ref);
    EXPECT_EQ(system->userData.tutorialStep, 4);
    TapTalk(); // the EndPhaseONE talk: the counter jumps past row 5
    // Row 4 carries the EndPhaseONE mark, so the counter goes from 4 straight to the end step 6
    // and not to 5.
    EXPECT_EQ(system->userData.tutorialStep, 6);
    EXPECT_FALSE(KTutorialManager::isTutorialPlay);
    EXPECT_TRUE(system->IsFirstTutorialDone());
    // Zero means that no talk is up.
    EXPECT_EQ(manager->curNpcStep, 0);
}

TEST_F(TutorialManager, ATutorialEndingOnANodeStepLiftsTheLockAndCompletes)
{
    KTutorialManager::isActiveTutorial3 = true;
    // The first tutorial is put at its end step, so it counts as done and only the sniper one is
    // left to run.
    system->userData.tutorialStep = KTutorialManager::EndStep(TD::FRISTGAME);
    TutorialNodeSniper* node = world.CreateObject("ScopeSlider")->AddComponent<TutorialNodeSniper>();
    node->idControl = 212;
    Step(2);
    ASSERT_TRUE(node->isShowing);
    node->EndShow();
    // The sniper table has a single row, so its end step is 2.
    EXPECT_EQ(system->userData.tutorialStep3, 2);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(KTutorialManager::isTutorialPlay3);
    EXPECT_FALSE(KTutorialManager::isActiveTutorial3);
    EXPECT_TRUE(system->isGameResourceChanged);
}

TEST_F(TutorialManager, AConfirmedSkipCompletesTheTutorialEvenWhileASceneLoads)
{
    // Both slots start with values other than those the skip leaves (5 becomes 1, 6 becomes 5), so
    // the checks at the end cannot pass on an untouched loadout.
    system->userData.equipedItems[DataPlayerDefault::Default_SlotEqui1] = 5;
    system->userData.equipedItems[DataPlayerDefault::Default_SlotEqui2] = 6;
    Step();
    manager->isLoading = true; // the tap the skip used to rely on is ignored now
    manager->ConfirmSkip();
    EXPECT_TRUE(system->IsFirstTutorialDone());
    EXPECT_FALSE(KTutorialManager::isTutorialPlay);
    EXPECT_FALSE(KTutorialManager::isSlowMotion);
    EXPECT_FALSE(npc->activeSelf());
    EXPECT_EQ(system->userData.equipedItems[DataPlayerDefault::Default_SlotEqui1], 1);
    EXPECT_EQ(system->userData.equipedItems[DataPlayerDefault::Default_SlotEqui2], 5);
}

// Signal 25 is refused at step 25 and kept at 26, and signal 33 is refused at 26 and kept at 27.
// Other signals are kept at once, repeats included: id 7 sent twice adds two entries, so the list
// ends with four. Assist hints differ in that a repeated step is stored once.
TEST_F(TutorialManager, SignalsTwentyFiveAndThirtyThreeCountOnlyAtTheirSteps)
{
    const struct
    {
        int32_t step, id;
        bool kept;
    } cases[] = {{26, 25, true}, {25, 25, false}, {27, 33, true}, {26, 33, false}, {3, 7, true}, {3, 7, true}};
    size_t expected = 0;
    for (const auto& c : cases) {
        system->userData.tutorialStep = c.step;
        KTutorialManager::AddIDNpcNext(c.id);
        expected += c.kept ? 1 : 0;
        EXPECT_EQ(KTutorialManager::stepNPCCanShow.size(), expected) << c.step << " " << c.id;
    }
    KTutorialManager::AddTutoAssistShow(27);
    KTutorialManager::AddTutoAssistShow(27);
    EXPECT_EQ(KTutorialManager::tutoAssistCanShow.size(), 1u);
}

TEST(TutorialNodeLayout, SideCodesAnchorOppositeAndTheContinueButtonSitsOnItsEdges)
{
    EXPECT_EQ(TutorialNode::SetPivot("T"), engine::UIPivot::Bottom);
    EXPECT_EQ(TutorialNode::SetPivot("BR"), engine::UIPivot::TopLeft);
    // Side codes are case-sensitive: lower-case letters match no side and give the centre.
    EXPECT_EQ(TutorialNode::SetPivot("tl"), engine::UIPivot::Center);
    const struct
    {
        const char* side;
        float x, y;
    } cases[] = {{"TR", 1280 - 60, 720 - 30}, {"", 640, 360}, {"TB", 640, 30}, {"LR", 60, 360}};
    for (const auto& c : cases) {
        const engine::Vector3 p = TutorialNode::ContinueButtonScreenPoint(c.side, 1280, 720, 120.0f, 60.0f);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.side;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.side;
    }
}

TEST(AutoPlayDecisions, OnlyTheMissionSwitchSchedulesAndADecisionWaitsStrictlyPastItsTime)
{
    // The bot's decisions wait on the frame clock's real time.
    engine::FrameClock clock;
    engine::FrameClock* previous = engine::FrameClock::SetCurrent(&clock);
    // The clock starts at 10 s and the decision falls due 1.5 s later, at 11.5. These values are
    // exact in binary, so the test can land precisely on the due time.
    clock.BeginFrame(10.0);
    AutoPlay bot;
    EXPECT_FLOAT_EQ(bot.RotateSpeed, 0.75f);
    bot.isAutoPlayBattle = true;
    bot.CheckNewAction();
    // The battle switch alone schedules nothing.
    EXPECT_FALSE(bot.needchecknewaction);
    bot.isAutoProcessMission = true;
    bot.CheckNewAction();
    ASSERT_TRUE(bot.needchecknewaction);
    clock.BeginFrame(1.5); // exactly due: not yet
    ASSERT_EQ(engine::Time::realtimeSinceStartupAsDouble(), 11.5);
    bot.FrameUpdate();
    EXPECT_EQ(bot.decisions, 0);
    clock.BeginFrame(0.0001);
    bot.FrameUpdate();
    // Just past 11.5 s the decision is made once and the request is cleared.
    EXPECT_EQ(bot.decisions, 1);
    EXPECT_FALSE(bot.needchecknewaction);
    engine::FrameClock::SetCurrent(previous);
}

TEST(AutoPlayAim, TurningKeepsTheLengthAndStopsAtItsRate)
{
    const engine::Vector3 forward(0.0f, 0.0f, 2.0f);
    // The two directions are 90 degrees apart, so the limit of 0.1 radians, about 5.73 degrees,
    // decides the turn. The result keeps the first vector's length of 2, not the target's length
    // of 1.
    const engine::Vector3 turned = AutoPlay::RotateTowards(forward, engine::Vector3(1.0f, 0.0f, 0.0f), 0.1f);
    EXPECT_NEAR(turned.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(engine::Vector3::Angle(forward, turned), 0.1f * 57.29578f, 1e-3f);
    EXPECT_FLOAT_EQ(AutoPlay::Score(3.0f, 8.0f), 32.0f);
}

} // namespace
