/*
 * Runs battle loads with the zombie preview switched on and checks when the player sees it and
 * what releases the load. The fixture adds a controller to the battle world; a load is then
 * stepped to 99, where it waits either for the preview to be closed by two taps or, with nothing
 * to show, for the touch to play. The choice rests on two pieces of shared state: the saved string
 * of met kinds and the random draws, which tests script before a check and clear after it. The
 * last two tests leave the loading out and call the controller and the previewer directly.
 */
#include "game/map/Missions.h"
#include "tests/game/battle/BattleFixture.h"

#include "engine/random/Random.h"
#include "engine/ui/UILabel.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"

namespace {

class PreviewTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already use its loading, world
        // and system.
        BattleFixture::SetUp();
        loading->isReviewZombies = true;
        engine::GameObject* go = world.CreateObject("UiZombie3DController");
        // The controller is made before the load starts, so it must outlive the scene change to be
        // there when the last step is reached.
        world.KeepAcrossLoads(go);
        controller = go->AddComponent<UiZombie3DController>();
        controller->PrefabName = "UiZombie3D";
        // With no kind saved as met, the first test is certain to have something to preview.
        system->userData.dataPreviewZombie.clear();
    }

    // Loads the battle up to its last step.
    void LoadToLastStep(SceneID scene)
    {
        loading->LoadToScene(scene, {});
        loading->Begin();
        ASSERT_NE(loading->currentLoading, nullptr);
        int guard = 0;
        // The count caps the wait at 200 frames, so a load that gets stuck fails the check below
        // instead of hanging the run. A failed ASSERT returns from this helper only; the calling
        // test still runs on.
        while (loading->step < 99 && guard++ < 200)
            Frame();
        ASSERT_EQ(loading->step, 99);
    }

    UiZombie3DController* controller = nullptr;
};

TEST_F(PreviewTest, ABattleLoadWithThePreviewOnReachesTouchToPlay)
{
    Select(MissionType::Normal, 1, 1);
    LoadToLastStep(SceneID::Hospital);
    Frames(3);
    UiZombie3D* view = controller->uiZombie3D.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    ASSERT_FALSE(view->listView.empty());
    EXPECT_TRUE(system->isOpenIntroNewZombie);
    EXPECT_FALSE(system->userData.dataPreviewZombieTemp.empty());
    // The loading holds at its last step while the preview is up.
    Frames(30);
    EXPECT_EQ(loading->step, 99);
    EXPECT_FALSE(loading->IsFinished());

    // The first tap only finishes the typing; half a second later the player may go on.
    view->OnBtnOKClick();
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // These frames let the half second pass, after which the label shows the touch text and the
    // next tap closes the view.
    Frames(20);
    ASSERT_NE(view->lbTouchToReady.Get(), nullptr);
    EXPECT_EQ(view->lbTouchToReady->text(), UiZombie3D::kTouchText);
    view->OnBtnOKClick();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_FALSE(system->isOpenIntroNewZombie);
    int guard = 0;
    while (!loading->IsFinished() && guard++ < 10)
        Frame();
    EXPECT_TRUE(loading->IsFinished());
}

TEST_F(PreviewTest, WithEveryKindMetTheLoadGoesOnAtTheTouch)
{
    // Met kinds are saved as bracketed numbers in one string. With these fifteen met and draws of
    // 50, no preview stands in the way and the touch prompt is up at the last step.
    system->userData.dataPreviewZombie = "[1][14][16][17][13][18][15][6][20][22][9][19][21][23][24]";
    Select(MissionType::Normal, 1, 1);
    // Every draw of the load is 50 (each clamped into its own range): below 90, met kinds stay away.
    engine::Random::Current().Script(std::vector<double>(256, 50.0));
    LoadToLastStep(SceneID::Hospital);
    engine::Random::Current().script().Clear();
    Frames(3);
    EXPECT_TRUE(touch->activeSelf());
    loading->OnTouchToPlay();
    int guard = 0;
    while (!loading->IsFinished() && guard++ < 10)
        Frame();
    EXPECT_TRUE(loading->IsFinished());
}

TEST_F(PreviewTest, NoPreviewInASniperMissionButTheListIsStillBuilt)
{
    Select(MissionType::Normal, 1, 1);
    system->missiontype = MissionType::Sniper;
    // The flag is raised again before every check in this test, because the mission type or the
    // met kinds have just changed.
    controller->reCheck = true;
    EXPECT_FALSE(controller->CheckPreview());
    system->missiontype = MissionType::Normal;
    controller->reCheck = true;
    EXPECT_TRUE(controller->CheckPreview());
    // One entry per model, Homeless and Machinist never again once met.
    std::vector<int32_t> models;
    for (const PreviewZBInfo& info : controller->listIFZB) {
        const ZombieRecord* row = GetConfigZombie(*system)->GetZombieRecord(info.idZB);
        ASSERT_NE(row, nullptr);
        // Entries are compared by the model in their record, not by id, as different records can
        // share one model. Counting before the push means an entry never finds itself.
        EXPECT_EQ(std::count(models.begin(), models.end(), row->zombieType), 0);
        models.push_back(row->zombieType);
    }
    system->userData.dataPreviewZombie = "[1][14]";
    // Draws of 99 would let an ordinary met kind return, so the absence of 1 and 14 below can't be
    // put down to luck.
    engine::Random::Current().Script(std::vector<double>(64, 99.0)); // 90 or more: a met kind may come back
    controller->reCheck = true;
    controller->CheckPreview();
    engine::Random::Current().script().Clear();
    for (const PreviewZBInfo& info : controller->listIFZB) {
        const int32_t model = GetConfigZombie(*system)->GetZombieRecord(info.idZB)->zombieType;
        EXPECT_NE(model, 1);
        EXPECT_NE(model, 14);
    }
}

// Each previewed kind stands on the preview's stand, the ceiling crawler as the walkers (once
// raised to the screen's middle, its head above the screen's top).
TEST_F(PreviewTest, TheCeilingCrawlerStandsOnTheStandAsAWalkerDoes)
{
    const ConfigZombie* zombies = GetConfigZombie(*system);
    ASSERT_NE(zombies, nullptr);
    engine::GameObject* stage = world.CreateObject("Stage");
    engine::GameObject* stand = world.CreateObject("Stand");
    stand->transform()->SetParent(stage->transform(), false);
    stand->transform()->localPosition(engine::Vector3(0.0f, -260.0f, -200.0f));
    for (const ZombieModel kind : {ZombieModel::Homeless, ZombieModel::CrawlCeiling}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ZombieRecord* record = nullptr;
        // Several records may have the same kind; the first one found is kept.
        for (const ZombieRecord& row : zombies->Records())
            if (row.zombieType == static_cast<int32_t>(kind) && !record)
                record = &row;
        ASSERT_NE(record, nullptr);
        ZombiePreviewer* previewer = world.CreateObject("Previewer")->AddComponent<ZombiePreviewer>();
        previewer->Setup(PreviewZBInfo{record->zombieId, 0, 0}, stage, stand);
        previewer->ShowModel({}, {}, nullptr, nullptr);
        ASSERT_NE(previewer->model.Get(), nullptr);
        // The stand and the model are compared in local coordinates: both kinds must end at the
        // stand's own -260 and -200, with no extra height for the crawler.
        const engine::Vector3 at = previewer->model->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.y, -260.0f);
        EXPECT_FLOAT_EQ(at.z, -200.0f);
    }
}

} // namespace
