#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/core/AutoEnableUIPanel.h"
#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/ui/GuiController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/NoticeControl.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

// A controller whose screen is a plain object made in code; it counts what the manager calls.
class CountingController : public GuiController
{
public:
    engine::GameObject* Init() override
    {
        ++inits;
        guiObject = engine::World::Current()->CreateObject(gameObject()->name() + "Screen");
        guiObject->transform()->position(placement);
        return GuiController::Init();
    }
    void Show(const GuiParams& params) override
    {
        ++shows;
        lastParams = params.size();
    }
    void Hide(const GuiParams&) override { ++hides; }
    bool HidesByRotation() const override { return hud; }

    int inits = 0;
    int shows = 0;
    int hides = 0;
    size_t lastParams = 0;
    bool hud = false;
    engine::Vector3 placement; // where Init puts the screen in the world
};

// A controller whose template does not load.
class BrokenController : public GuiController
{
public:
    engine::GameObject* Init() override
    {
        PrefabName = "NoSuchScreen";
        if (!BuildScreen())
            return nullptr;
        return GuiController::Init();
    }
};

class GuiManagerTest : public ::testing::Test
{
protected:
    CountingController* Controller(const std::string& name)
    {
        return ui.world.CreateObject(name)->AddComponent<CountingController>();
    }
    UiTestWorld ui;
};

} // namespace

TEST_F(GuiManagerTest, ShowingTwiceBuildsOnceAndReopensAHiddenScreen)
{
    CountingController* pause = Controller("PauseGameUIController");
    ui.gui->Show(pause, GuiParams{1, 2});
    ASSERT_TRUE(pause->guiObject);
    EXPECT_EQ(pause->guiObject->transform()->parent(), ui.camera->transform());
    EXPECT_TRUE(ui.gui->IsRegistered("PauseGameUIController"));

    ui.gui->Hide(pause);
    EXPECT_EQ(pause->guiObject->transform()->localScale(), engine::Vector3(0.001f, 0.001f, 0.001f));
    EXPECT_TRUE(pause->guiObject->activeSelf());
    ui.gui->Show(pause);
    EXPECT_EQ(pause->inits, 1);
    EXPECT_EQ(pause->shows, 2);
    EXPECT_EQ(pause->hides, 1);
    EXPECT_EQ(pause->guiObject->transform()->localScale(), engine::Vector3::one());

    // The battle HUD is turned edge-on instead, and back.
    CountingController* hud = Controller("MainUIController");
    hud->hud = true;
    ui.gui->Show(hud);
    ui.gui->Hide(hud);
    EXPECT_NEAR(hud->guiObject->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(hud->guiObject->transform()->localScale(), engine::Vector3::one());
    ui.gui->Show(hud);
    EXPECT_NEAR(hud->guiObject->transform()->localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_EQ(hud->inits, 1);
}

TEST_F(GuiManagerTest, AScreenPlacedAtTheUiHeightStandsInTheMiddleOfTheCamerasView)
{
    // Dialogs place themselves at (0, 1000, z): the middle of the UI, z in front of the rest.
    CountingController* revive = Controller("ReviveUIController");
    revive->placement = engine::Vector3(0.0f, 1000.0f, -0.2436011f);
    ui.gui->Show(revive);
    engine::Transform* screen = revive->guiObject->transform();
    EXPECT_EQ(screen->parent(), ui.camera->transform());
    EXPECT_EQ(screen->localPosition(), engine::Vector3(0.0f, 0.0f, -0.2436011f));
    const engine::Vector2 seen = ui.camera->WorldToScreenPoint(screen->position());
    const engine::Vector2 size = engine::UICamera::screenSize();
    EXPECT_NEAR(seen.x, size.x * 0.5f, 1.0f);
    EXPECT_NEAR(seen.y, size.y * 0.5f, 1.0f);

    // A screen laid out by its template keeps that place round the camera.
    CountingController* pause = Controller("PauseGameUIController");
    pause->placement = engine::Vector3(120.0f, -40.0f, 0.0f);
    ui.gui->Show(pause);
    EXPECT_EQ(pause->guiObject->transform()->localPosition(), engine::Vector3(120.0f, -40.0f, 0.0f));
}

TEST_F(GuiManagerTest, HidingAnUnregisteredControllerDoesNothingAndABrokenTemplateStaysUnbuilt)
{
    CountingController* never = Controller("Never");
    ui.gui->Hide(never);
    EXPECT_EQ(never->hides, 0);
    ui.gui->RemoveGuiObject(never); // no entry: nothing happens

    BrokenController* broken = ui.world.CreateObject("Broken")->AddComponent<BrokenController>();
    EXPECT_FALSE(ui.gui->ShowController(broken, {}));
    EXPECT_FALSE(ui.gui->IsRegistered("Broken"));
    EXPECT_FALSE(broken->hookedStart());
}

TEST_F(GuiManagerTest, DestroyFlagsPerLoadEvent)
{
    struct Row
    {
        bool onLoadMap, onLoadMapEnd, onAnyLoad;
        bool start; // the load's start (else its end)
        SceneID scene;
        bool destroyed;
    };
    const Row rows[] = {
        {true, false, false, true, SceneID::Map, true},        {true, false, false, true, SceneID::Hospital, false},
        {true, false, false, false, SceneID::Map, false},      {false, true, false, true, SceneID::Map, false},
        {false, true, false, false, SceneID::Map, true},       {false, true, false, false, SceneID::Hospital, false},
        {false, false, true, true, SceneID::Hospital, true},   {false, false, true, true, SceneID::Map, true},
        {false, false, true, false, SceneID::Hospital, false}, {false, false, false, true, SceneID::Map, false},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(n);
        CountingController* c = Controller("Screen" + std::to_string(n++));
        c->autoDeactiveOnLoadMap = r.onLoadMap;
        c->autoDeactiveOnLoadMapEnd = r.onLoadMapEnd;
        c->autoDestroyOnLoad = r.onAnyLoad;
        ui.gui->Show(c);
        engine::Ref<engine::GameObject> screen = c->guiObject;
        if (r.start)
            ui.LoadStart(r.scene);
        else
            ui.LoadEnd(r.scene);
        EXPECT_EQ(!screen, r.destroyed);
        EXPECT_EQ(!ui.gui->IsRegistered(c->gameObject()->name()), r.destroyed);
        EXPECT_EQ(c->hides, r.destroyed ? 1 : 0); // its own Hide, directly
        if (r.destroyed) {
            EXPECT_FALSE(c->hookedStart() || c->hookedEnd());
            // Built again by the next Show, hooked once.
            ui.gui->Show(c);
            EXPECT_EQ(c->inits, 2);
        }
        ui.gui->RemoveGuiObject(c);
        c->DestroyThisUI();
    }
}

TEST_F(GuiManagerTest, ADestroyedScreenUnhooksWhileTheEventRunsAndTheOthersStillRun)
{
    CountingController* a = Controller("A");
    CountingController* b = Controller("B");
    a->autoDestroyOnLoad = b->autoDestroyOnLoad = true;
    ui.gui->Show(a);
    ui.gui->Show(b);
    ui.LoadStart(SceneID::Hospital);
    EXPECT_FALSE(a->guiObject);
    EXPECT_FALSE(b->guiObject);
    ui.gui->Show(a);
    ui.LoadStart(SceneID::Hospital);
    EXPECT_EQ(a->hides, 2);
    EXPECT_EQ(b->hides, 1); // unhooked: not called again
}

TEST_F(GuiManagerTest, DialogStackRestoresCoveredDialogsAndTheMap)
{
    engine::GameObject* map = ui.world.CreateObject("Map");
    ui.world.CreateObject("MapChild", map->transform());
    ui.gui->mapGO = map;
    // The world map's scanner sweep starts again (its counter back at 2) each time the map returns.
    ControlMap2D* worldMap = map->AddComponent<ControlMap2D>();
    worldMap->scanCounter = 0.0f;

    auto dialog = [&](const char* name) {
        engine::GameObject* d = ui.world.CreateObject(name);
        ui.world.CreateObject(std::string(name) + "Child", d->transform());
        d->SetActiveRecursively(false);
        return d;
    };
    engine::GameObject* a = dialog("A");
    engine::GameObject* b = dialog("B");
    engine::GameObject* c = dialog("C");
    engine::GameObject* aChild = a->transform()->GetChild(0)->gameObject();

    ui.gui->ShowShow(a);
    ui.gui->ShowShow(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(aChild->activeSelf()); // covered by its own flag only
    ui.gui->ShowShow(c);
    EXPECT_EQ(ui.gui->curDialogShow.Get(), c);
    EXPECT_TRUE(c->transform()->GetChild(0)->gameObject()->activeSelf());

    // A child of the covered A switched off meanwhile comes back with A.
    aChild->SetActive(false);
    map->SetActiveRecursively(false);

    ui.gui->HideHide(c);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    EXPECT_FALSE(map->activeSelf());
    EXPECT_EQ(ui.gui->curDialogShow.Get(), b);

    ui.gui->HideHide(b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(aChild->activeSelf());
    EXPECT_TRUE(map->activeSelf()); // history empty: the map too, while A is still open
    EXPECT_TRUE(map->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(worldMap->scanCounter, 2.0f);

    worldMap->scanCounter = 0.0f;
    map->SetActiveRecursively(false);
    ui.gui->HideHide(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(aChild->activeSelf());
    EXPECT_TRUE(map->activeSelf());
    EXPECT_FLOAT_EQ(worldMap->scanCounter, 2.0f);
    // Closing the first dialog leaves it current: showing it again returns at once.
    EXPECT_EQ(ui.gui->curDialogShow.Get(), a);
    ui.gui->ShowShow(a);
    EXPECT_FALSE(a->activeSelf());
}

// A dialog closed once the game has left the map for a battle (the bank shut while the battle
// loads) leaves the map hidden: it is not drawn over the battle. Back on the map, the next one
// brings it back.
TEST_F(GuiManagerTest, TheLastDialogClosedDuringABattlesLoadLeavesTheMapHidden)
{
    KSystem* system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    engine::GameObject* map = ui.world.CreateObject("Map");
    ui.gui->mapGO = map;
    engine::GameObject* bank = ui.world.CreateObject("Bank");
    bank->SetActiveRecursively(false);

    system->curSceneID = SceneID::Map;
    ui.gui->ShowShow(bank);
    map->SetActiveRecursively(false);
    system->curSceneID = SceneID::Bridge;
    ui.gui->HideHide(bank);
    EXPECT_FALSE(bank->activeSelf());
    EXPECT_FALSE(map->activeSelf());

    system->curSceneID = SceneID::Map;
    ui.gui->ShowShow(bank);
    ui.gui->HideHide(bank);
    EXPECT_TRUE(map->activeSelf());
}

TEST_F(GuiManagerTest, LoadLockAndTheQuestScreenOnTheSixthFrameStepAfterTheMapLoad)
{
    engine::GameObject* lock = ui.world.CreateObject("LockAllControl");
    lock->AddComponent<engine::UIBlocker>();
    lock->SetActive(false);
    ui.gui->lockAllControl = lock;
    // The map's panel switcher with one panel of the map, and the world map whose quest screen opens.
    engine::GameObject* mapGo = ui.world.CreateObject("Map");
    ui.gui->autoEnableUIPanel = mapGo->AddComponent<AutoEnableUIPanel>();
    engine::GameObject* mapPanelObject = ui.world.CreateObject("MapPanel", mapGo->transform());
    engine::UIPanel* mapPanel = mapPanelObject->AddComponent<engine::UIPanel>();
    mapPanelObject->AddComponent<engine::UISprite>();
    ControlMap2D* worldMap = ui.world.CreateObject("ControlMap2D")->AddComponent<ControlMap2D>();
    worldMap->enabled(false); // its own frames are not under test
    // The quest screen opens for the player of the central object, whose scene is the one that
    // loads; each opening is counted.
    KSystem* system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    int quests = 0;
    const engine::Subscription seen = GuiManager::Report().Subscribe(
        [&](const std::string& line) { quests += line == "screen opened: Quest" ? 1 : 0; });
    ui.Frame(); // the manager's first frame hooks the load events

    system->curSceneID = SceneID::Hospital;
    ui.LoadStart(SceneID::Hospital);
    EXPECT_TRUE(lock->activeSelf());
    ui.LoadEnd(SceneID::Hospital);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(mapPanel->enabled());

    ui.gui->autoShowQ = true;
    system->curSceneID = SceneID::Map;
    ui.LoadStart(SceneID::Map);
    EXPECT_TRUE(mapPanel->enabled());
    ui.LoadEnd(SceneID::Map);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_TRUE(worldMap->waitingbackfromquest);
    EXPECT_FALSE(ui.gui->autoShowQ);
    for (int step = 1; step <= 5; ++step) {
        ui.Frame();
        EXPECT_EQ(quests, 0) << step;
        EXPECT_TRUE(lock->activeSelf()) << step;
    }
    ui.Frame();
    EXPECT_EQ(quests, 1);
    EXPECT_FALSE(lock->activeSelf());
    ui.Frame();
    EXPECT_EQ(quests, 1);
}

TEST_F(GuiManagerTest, TheMessageBoxIsBuiltOnceFromItsTemplateUnderTheCamera)
{
    EXPECT_FALSE(ui.gui->IsLazyScreenBuilt(LazyScreen::kMessageBox));
    KMessageBox* box = ui.gui->kMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent(), ui.camera->transform());
    EXPECT_TRUE(box->GroupYesNo);
    EXPECT_EQ(box->starList.size(), 5u);
    EXPECT_EQ(ui.gui->kMessageBox(), box);
    EXPECT_EQ(KMessageBox::instance(), box);
    EXPECT_FALSE(box->isMessageBoxShowing);
    EXPECT_FALSE(box->mainUI->activeSelf());
    // Another screen is built on first use too, and only once.
    EXPECT_FALSE(ui.gui->IsLazyScreenBuilt(LazyScreen::eventController));
    const auto* items = ui.gui->GetLazyScreen(LazyScreen::eventController);
    EXPECT_NE(items, nullptr);
    EXPECT_EQ(ui.gui->GetLazyScreen(LazyScreen::eventController), items);
    EXPECT_TRUE(ui.gui->IsLazyScreenBuilt(LazyScreen::eventController));
}

// The notice banner is built once, under the UI root, and shown each time.
TEST_F(GuiManagerTest, TheNoticeBannerIsBuiltOnceUnderTheUiRootAndShown)
{
    engine::GameObject* rootGo = ui.world.CreateObject("UI Root");
    rootGo->AddComponent<engine::UIRoot>();
    GuiManager::noticeControl = {};
    ui.gui->ShowNotice();
    NoticeControl* notice = GuiManager::noticeControl.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->transform()->parent(), rootGo->transform());
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    notice->OnCloseClick();
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    ui.gui->ShowNotice();
    EXPECT_EQ(GuiManager::noticeControl.Get(), notice);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    engine::Component::DestroyImmediate(notice->gameObject());
    GuiManager::noticeControl = {};
}
