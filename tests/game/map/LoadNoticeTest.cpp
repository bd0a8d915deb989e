// A saved profile one value of which does not read, started from the real scenes: the load's box
// shows once, over the start-up scene's own screens, and the game goes on behind it. A player
// who answers it and one who leaves it alone both reach a world map that has refilled its
// missions from the profile the load left.
#include <string>

#include "MapBoot.h"
#include "engine/ui/UIButton.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"

namespace {

class LoadNotice : public MapBoot, public ::testing::WithParamInterface<bool>
{};

} // namespace

TEST_P(LoadNotice, ShowsOnceAndTheMapRefillsWhetherTheBoxIsAnsweredOrNot)
{
    const bool answered = GetParam();
    // A returning player past the first tutorial, with no open mission and a mission index that
    // is not a number.
    store.SetInt("_tutorialStep", KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME));
    store.SetInt("SessionId", 2);
    store.SetInt("GDPRCounter", 0); // the data policy was accepted before
    store.SetInt("countBattleInit", 3);
    store.SetString("curIndexMission", "seven");
    store.SetString("dicMissionV2", "");
    int notices = 0;
    const engine::Subscription told = GuiManager::Report().Subscribe([&notices](const std::string& line) {
        if (line.find("Some of your saved data could not be read") != std::string::npos)
            ++notices;
    });

    KSystem::after_initscene = false;
    ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
    ASSERT_TRUE(StepUntil([] { return KSystem::instance() != nullptr; }, 120));
    system = KSystem::instance();
    EXPECT_EQ(system->userData.curIndexMission, 0); // the new player's value
    ASSERT_TRUE(StepUntil([&] { return notices > 0; }, 10));
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box->isShowing);
    // The box is the start-up scene's own: the screens it stands over are the scene's too.
    GuiManager* sceneGui = GuiManager::Existing();
    ASSERT_NE(sceneGui, nullptr);
    EXPECT_TRUE(sceneGui->bigMap);
    if (answered) {
        engine::GameObject* ok = box->GroupOK.Get();
        ASSERT_NE(ok, nullptr);
        engine::UIButton* button = ok->GetComponentInChildren<engine::UIButton>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(engine::UICamera::Tap(button->gameObject()));
        EXPECT_FALSE(box->isShowing);
    }

    // The splash menu comes up (behind the box when it was left) and Play enters the game.
    engine::GameObject* play = system->splashScreenControlButtons[0].Get();
    ASSERT_TRUE(StepUntil([play] { return play->activeInHierarchy(); }));
    if (!answered) {
        EXPECT_TRUE(box->isShowing);
    }
    EXPECT_TRUE(engine::UICamera::Tap(play));
    LoadingManager* loading = LoadingManager::instance();
    ASSERT_TRUE(StepUntil(
        [&] {
            return system->gameCurState() == GameState::GAME_STATE_MAP && !loading->currentLoading &&
                   loading->IsFinished();
        },
        900));
    EXPECT_EQ(notices, 1);
    gui = GuiManager::Existing();
    ASSERT_EQ(gui, sceneGui);
    ASSERT_NE(gui->bigMap.Get(), nullptr);
    EXPECT_TRUE(gui->bigMap->isInitialised);
    EXPECT_EQ(static_cast<int32_t>(system->userData.dicMission().size()), 3);
    EXPECT_EQ(system->listCurPosMission.size(), 3u);
    EXPECT_GE(system->userData.curIndexMission, 3);

    // The map takes taps, past the box when it is still up: a mission point opens its panel.
    EXPECT_EQ(box->isShowing, !answered);
    Step(12); // past the tap guard of the load's end
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_FALSE(map->listGoIconMission.empty());
    engine::GameObject* point = map->listGoIconMission.front().Get();
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(engine::UICamera::Tap(point));
    ASSERT_NE(map->controlMission(), nullptr);
    EXPECT_TRUE(map->controlMission()->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Player, LoadNotice, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "TapsOK" : "LeavesTheBox"); });
