// The cut scene of a real battle scene, between its loading and the first wave.
#include "tests/game/battle/BattleFixture.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/BattlePlayer.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"

namespace {

// Loads whole battles and compares what a cut scene must leave behind: the shown HUD, the wave
// number, the camera's place and the record of scenes played. The tests assert right after
// LoadBattle, because by then the cut scene is either running or has been passed over and the
// first wave has begun.
class CutSceneBattle : public BattleFixture
{
protected:
    void TearDown() override
    {
        // The flag is static and outlives the scene, so a test that stops in the middle of a cut
        // scene would hand it on to the next test.
        CutSceneManager::isPlayingCutScene = false;
        BattleFixture::TearDown();
    }
    static bool HudShown()
    {
        // Hidden and shown are told apart by scale, not by the active state; with no running HUD
        // the answer is false.
        const MainUIEvent* hud = MainUIController::RunningHud();
        return hud && hud->transform()->localScale() == engine::Vector3::one();
    }
    int Played(SceneID scene) const
    {
        const auto& played = system->userData.CutSceneMapPlayed;
        // Counts entries instead of looking for one, so a scene recorded twice gives 2 and fails
        // the checks for 1.
        return static_cast<int>(std::count(played.begin(), played.end(), static_cast<int32_t>(scene)));
    }
    static engine::Transform* Camera() { return battleplayer::CameraTransform(); }
};

TEST_F(CutSceneBattle, AFirstBattleInAScenePlaysItsCutSceneThenTheFirstWaveComes)
{
    Select(MissionType::Normal, 1, 1);
    LoadBattle(SceneID::Hospital);
    ASSERT_TRUE(CutSceneManager::isPlayingCutScene);
    CutSceneManager* manager = CutSceneManager::instance();
    // -1 stands until the first wave starts, and the first wave is 0.
    EXPECT_EQ(battle->currWaveBattle, -1);
    EXPECT_FALSE(HudShown());
    engine::Transform* camera = Camera();
    ASSERT_NE(camera, nullptr);
    // The camera's local place as the manager keeps it, read now to compare with the real camera
    // once the cut scene is over.
    const engine::Vector3 camLocal = manager->camorgpos;

    int frames = 0;
    // Gives up after 1200 frames; the ASSERT below then fails instead of the loop hanging.
    while (CutSceneManager::isPlayingCutScene && frames++ < 30 * 40)
        Frame();
    ASSERT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_EQ(manager->doneCount(), 1);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(battle->currWaveBattle, 0);
    EXPECT_EQ(Played(SceneID::Hospital), 1);
    EXPECT_LT(engine::Vector3::Distance(camera->localPosition(), camLocal), 1e-3f);
    // The actors are gone one by one and the zombies of the first wave come.
    frames = 0;
    // The counter is shared with the loop above, hence the reset; this wait may take up to 1800
    // frames.
    while (battle->currZombieActive == 0 && frames++ < 30 * 60)
        Frame();
    EXPECT_GT(battle->currZombieActive, 0);
    EXPECT_TRUE(manager->ZombieInCutscene.empty());
}

TEST_F(CutSceneBattle, ASkippedCutSceneRestoresTheViewAndStartsTheFirstWaveOnce)
{
    Select(MissionType::Normal, 1, 1);
    LoadBattle(SceneID::Hospital);
    ASSERT_TRUE(CutSceneManager::isPlayingCutScene);
    CutSceneManager* manager = CutSceneManager::instance();
    Frames(30);
    const auto* controller = engine::FindObjectOfType<CutSceneUIController>(true);
    ASSERT_NE(controller, nullptr);
    CutSceneUIEvent* overlay = controller->cutsceneUIEvent.Get();
    ASSERT_NE(overlay, nullptr);
    // The skip button reads its caption: the words ride on the button, wherever it is kept on the
    // screen, in front of its picture.
    const engine::UILabel* caption = overlay->txtSkip.Get();
    const engine::GameObject* button = overlay->Skipbtn.Get();
    ASSERT_TRUE(caption && button);
    EXPECT_EQ(caption->text(), "SKIP");
    EXPECT_TRUE(caption->gameObject()->activeInHierarchy());
    EXPECT_TRUE(caption->transform()->IsChildOf(button->transform())) << "the caption stays behind as its button moves";
    const engine::UIWidget* picture = button->GetComponent<engine::UIWidget>();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(caption->depth(), picture->depth()) << "the skip button's picture covers its caption";
    overlay->SkipCutScene();
    // The second press must change nothing: one end counted, one play recorded, and the wave still
    // 0 instead of moving on to 1.
    overlay->SkipCutScene();
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_EQ(manager->doneCount(), 1);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(battle->currWaveBattle, 0);
    EXPECT_EQ(Played(SceneID::Hospital), 1);
    ASSERT_NE(Camera(), nullptr);
    EXPECT_LT(engine::Vector3::Distance(Camera()->localPosition(), manager->camorgpos), 1e-3f);
    EXPECT_FALSE(overlay->Discription->gameObject()->activeSelf());
    // The element that was playing when the skip came. An advance still scheduled would raise this
    // index during the 450 frames that follow.
    const int32_t elemt = manager->CurrentElemt;
    Frames(30 * 15);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(manager->CurrentElemt, elemt);
}

TEST_F(CutSceneBattle, AManagerWithoutScenariosStartsTheBattleAsIfThereWereNone)
{
    Select(MissionType::Normal, 1, 1);
    // The scenarios are cleared from inside the loading, since after LoadBattle returns the cut
    // scene would already be playing, as the tests above show.
    LoadBattle(SceneID::Hospital, {}, [] {
        if (CutSceneManager* manager = CutSceneManager::instance())
            manager->Scenarios.clear();
    });
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(battle->currWaveBattle, 0);
    // A scene whose cut scene did not play is not recorded.
    EXPECT_EQ(Played(SceneID::Hospital), 0);
}

TEST_F(CutSceneBattle, ASeenSceneOrATutorialBattleTakesTheNoCutScenePath)
{
    // Seen: the replay draw decides; the tutorial always skips and records nothing.
    Select(MissionType::Normal, 1, 1);
    // Set before LoadBattle, because the choice between cut scene and battle is made while
    // loading.
    KTutorialManager::isTutorialPlay = true;
    LoadBattle(SceneID::Hospital);
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(battle->currWaveBattle, 0);
    EXPECT_EQ(Played(SceneID::Hospital), 0);
    EXPECT_TRUE(CutSceneManager::instance()->ZombieInCutscene.empty());
    // Static as well, so it must be put back. The checks above are EXPECTs, which go on after a
    // failure; a failed ASSERT would leave the test before this line.
    KTutorialManager::isTutorialPlay = false;
}

} // namespace
