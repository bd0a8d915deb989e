#include "UITestScene.h"
#include "../device/ScreenSettings.h"

#include "engine/device/DeviceSettings.h"

#include <gtest/gtest.h>

namespace engine {

using testing::UIScene;
using testing::Screen;

TEST(UICamera, MapsScreenToTheVirtualResolutionAndBack)
{
    UIScene ui;
    ui.Step();
    // 1280 x 720 screen, 720 virtual pixels high: one virtual pixel per screen pixel.
    const Vector3 world = ui.camera->ScreenToWorldPoint(Vector2(1280.0f, 720.0f));
    const Vector3 local = ui.root->transform()->InverseTransformPoint(world);
    EXPECT_NEAR(local.x, 640.0f, 1e-3f);
    EXPECT_NEAR(local.y, 360.0f, 1e-3f);
    const Vector2 back =
        ui.camera->WorldToScreenPoint(ui.root->transform()->TransformPoint(Vector3(-100.0f, 50.0f, 0.0f)));
    EXPECT_NEAR(back.x, 540.0f, 1e-3f);
    EXPECT_NEAR(back.y, 410.0f, 1e-3f);

    // A 2560 x 1440 screen still shows 720 virtual pixels: two screen pixels each.
    DeviceSettings big;
    big.screenWidth = 2560;
    big.screenHeight = 1440;
    ScopedDeviceOverride device(big);
    ui.Step();
    EXPECT_EQ(ui.uiRoot->activeHeight(), 720);
    EXPECT_FLOAT_EQ(ui.uiRoot->pixelSizeAdjustment(), 0.5f);
    const Vector3 corner =
        ui.root->transform()->InverseTransformPoint(ui.camera->ScreenToWorldPoint(Vector2(0.0f, 0.0f)));
    EXPECT_NEAR(corner.x, -640.0f, 1e-3f);
    EXPECT_NEAR(corner.y, -360.0f, 1e-3f);
}

TEST(UICamera, UIRootFitsTheManualSizeToTheScreenShape)
{
    struct Case
    {
        int screenWidth, screenHeight;
        bool fitWidth, fitHeight;
        int expected;
    };
    const Case cases[] = {
        {1280, 720, false, true, 720}, {1024, 768, false, true, 720},
        {1024, 768, true, false, 960}, // 4:3 keeps the whole 1280 width
        {1024, 768, true, true, 960},  // narrower than 16:9: the width decides
        {2436, 1125, true, true, 720}, // wider: the height decides
    };
    for (const Case& c : cases) {
        ScopedDeviceOverride device(Screen(c.screenWidth, c.screenHeight));
        World world;
        UIRoot* root = world.CreateObject("Root")->AddComponent<UIRoot>();
        root->fitWidth = c.fitWidth;
        root->fitHeight = c.fitHeight;
        EXPECT_EQ(root->activeHeight(), c.expected) << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST(UICamera, AViewWithAMinimumWidthGrowsTallerOnScreensBetweenItsAspectAndTheDesignedOne)
{
    // The game's camera: 720 units high, 1280 across kept down to the aspect 1.5802469.
    struct Case
    {
        int screenWidth, screenHeight;
        float height;
    };
    const Case cases[] = {
        {1280, 720, 720.0f},   // 16:9: 1280 across already
        {2436, 1125, 720.0f},  // wider: the height is kept
        {1280, 800, 800.0f},   // 16:10: 1280 across
        {2560, 1600, 800.0f},  // the same shape, more pixels
        {1265, 800, 1280.0f / (1265.0f / 800.0f)}, // just over the aspect
        {1264, 800, 720.0f},   // just under it (1.58): the narrow layout's 720
        {1024, 768, 720.0f},   // 4:3
    };
    for (const Case& c : cases) {
        ScopedDeviceOverride device(Screen(c.screenWidth, c.screenHeight));
        World world;
        UICamera* camera = world.CreateObject("Camera")->AddComponent<UICamera>();
        camera->orthographicSize = 360.0f;
        camera->minimumWidth = 1280.0f;
        camera->fitFromAspect = 1.5802469f;
        EXPECT_NEAR(camera->viewHeight(), c.height, 1e-2f) << c.screenWidth << "x" << c.screenHeight;
        // The corners and the way back follow the view.
        const Vector3 corner = camera->ScreenToWorldPoint(Vector2(static_cast<float>(c.screenWidth), 0.0f));
        EXPECT_NEAR(corner.y, -c.height / 2.0f, 1e-2f);
        EXPECT_NEAR(corner.x, camera->viewSize().x / 2.0f, 1e-2f);
        const Vector2 back = camera->WorldToScreenPoint(Vector3(0.0f, c.height / 4.0f, 0.0f));
        EXPECT_NEAR(back.y, 0.75f * static_cast<float>(c.screenHeight), 1e-2f);
        // Without a minimum width the height is always kept.
        camera->minimumWidth = 0.0f;
        EXPECT_FLOAT_EQ(camera->viewHeight(), 720.0f);
    }
    ScopedDeviceOverride device(Screen(1280, 800));
    const Vector2 none = UICamera::ViewSizeFor(nullptr);
    EXPECT_FLOAT_EQ(none.y, 720.0f);
    EXPECT_FLOAT_EQ(none.x, 1152.0f);
}

TEST(UICamera, TouchReachesTheTopmostColliderByPanelAndWidgetDepth)
{
    UIScene ui;
    GameObject* back = ui.Touchable("Back", 0, 0, 400, 400, 10);
    GameObject* front = ui.Touchable("Front", 50, 0, 100, 100, 20);
    ui.Step();
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), front);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(-150, 0)), back);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(300, 0)), nullptr);

    // A panel of higher depth puts its widgets above, whatever their own depth.
    GameObject* dialog = ui.Plain("Dialog");
    dialog->AddComponent<UIPanel>()->depth(5);
    GameObject* low = ui.Touchable("Low", 50, 0, 100, 100, 0, dialog);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), low);

    // Disabled colliders, inactive objects and a screen hidden by turning it edge-on get nothing.
    low->GetComponent<UIBoxCollider>()->enabled(false);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), front);
    front->SetActive(false);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), back);
    back->transform()->localEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), nullptr);

    // An object flat in depth (scaled to nothing along z) takes the touches on its face, at its
    // scaled size; one scaled to nothing across takes none.
    back->transform()->localEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
    back->transform()->localScale(Vector3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), back);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(-150, 0)), nullptr) << "past its half-width face";
    back->transform()->localScale(Vector3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), nullptr);
    back->transform()->localScale(Vector3::one());

    // Objects on a layer outside the camera's mask are not seen.
    back->layer(8);
    ui.camera->eventReceiverMask = ~(1u << 8);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(50, 0)), nullptr);
}

TEST(UICamera, ColliderWithoutWidgetTakesTheDepthOfItsDeepestChildWidget)
{
    UIScene ui;
    GameObject* button = ui.Plain("Button");
    auto* box = button->AddComponent<UIBoxCollider>();
    box->size = Vector3(200.0f, 100.0f, 0.0f);
    GameObject* label = ui.Plain("Label", button);
    label->AddComponent<UIWidget>()->depth(30);
    GameObject* under = ui.Touchable("Under", 0, 0, 200, 100, 25);
    EXPECT_EQ(UICamera::RaycastDepth(*button), 30);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(0, 0)), button);
    label->GetComponent<UIWidget>()->depth(10);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(0, 0)), under);
}

TEST(UICamera, ClippingPanelsStopTouchesOutsideTheirRegion)
{
    UIScene ui;
    GameObject* list = ui.Plain("List");
    auto* panel = list->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = Vector4(0.0f, 0.0f, 200.0f, 200.0f);
    ui.Touchable("Row", 0, 100, 100, 100, 1, list); // from 50 to 150: half inside the region
    EXPECT_NE(ui.camera->Raycast(UIScene::Screen(0, 60)), nullptr);
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(0, 130)), nullptr);
    panel->clipOffset(Vector2(0.0f, 100.0f)); // scrolled: the region now reaches 200
    EXPECT_NE(ui.camera->Raycast(UIScene::Screen(0, 130)), nullptr);
}

TEST(UICamera, InputTouchesBecomePressClickAndDrag)
{
    UIScene ui;
    ui.Touchable("Button", 0, 0, 200, 100, 1);
    ui.Step();
    ui.world.inputQueue().Tap(UIScene::Screen(10, 10));
    ui.Step(2);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button.OnPress(true)", "Button.OnSelect(true)",
                                                "Button.OnPress(false)", "Button.OnClick"}));

    // Moving past the drag threshold makes a drag and no click.
    ui.log.clear();
    ui.world.inputQueue().TouchDown(1, UIScene::Screen(0, 0));
    ui.Step();
    ui.world.inputQueue().TouchMove(1, UIScene::Screen(30, 0));
    ui.Step();
    ui.world.inputQueue().TouchMove(1, UIScene::Screen(80, 0));
    ui.Step();
    ui.world.inputQueue().TouchUp(1, UIScene::Screen(80, 0));
    ui.Step();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button.OnPress(true)", "Button.OnDragStart", "Button.OnDrag(50,0)",
                                                "Button.OnPress(false)", "Button.OnDragEnd"}));

    // Releasing over another place than the pressed object is no click either.
    ui.log.clear();
    ui.world.inputQueue().TouchDown(2, UIScene::Screen(0, 0));
    ui.Step();
    ui.world.inputQueue().TouchUp(2, UIScene::Screen(0, 300));
    ui.Step(2);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button.OnPress(true)", "Button.OnDragStart", "Button.OnDrag(0,300)",
                                                "Button.OnPress(false)", "Button.OnDragEnd"}));
}

TEST(UICamera, MouseMovesSendHover)
{
    UIScene ui;
    ui.Touchable("Button", 0, 0, 200, 100, 1);
    ui.world.inputQueue().MouseMove(UIScene::Screen(-500, -300));
    ui.Step();
    ui.world.inputQueue().MouseMove(UIScene::Screen(0, 0));
    ui.Step();
    ui.world.inputQueue().MouseMove(UIScene::Screen(500, 0));
    ui.Step();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button.OnHover(true)", "Button.OnHover(false)"}));
}

TEST(UICamera, BlockerSwallowsEveryTouchWhileActive)
{
    UIScene ui;
    GameObject* button = ui.Touchable("Button", 0, 0, 200, 100, 50);
    GameObject* lock = ui.Plain("LockAllControl");
    lock->AddComponent<UIBlocker>();
    lock->AddComponent<testing::MessageLog>(&ui.log);
    ui.Step();
    EXPECT_FALSE(UICamera::TapObject("Button"));
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(600, -300)), lock);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"LockAllControl.OnPress(true)", "LockAllControl.OnSelect(true)",
                                                "LockAllControl.OnPress(false)", "LockAllControl.OnClick"}));
    lock->SetActive(false);
    ui.log.clear();
    EXPECT_TRUE(UICamera::TapObject("Button"));
    EXPECT_EQ(ui.log.back(), "Button.OnClick");
    EXPECT_EQ(UICamera::lastHit.Get(), button);
}

// An object's camera is the one of its tree; without one it is the camera that routes touches:
// the highest depth, the first enabled among equals (the front of All()).
TEST(UICamera, AnObjectsCameraIsItsTreesElseTheRoutingOne)
{
    UIScene ui;
    GameObject* inMain = ui.Plain("Dialog");
    GameObject* hudRoot = ui.world.CreateObject("HUD Root");
    auto* hud = ui.world.CreateObject("HUD Camera", hudRoot->transform())->AddComponent<UICamera>();
    hud->depth = 5;
    GameObject* inHud = ui.world.CreateObject("Bar", hudRoot->transform());
    GameObject* loose = ui.world.CreateObject("Loose");

    const auto expect = [&](UICamera* forMain, UICamera* forHud, UICamera* router) {
        EXPECT_EQ(UICamera::ForObject(inMain), forMain);
        EXPECT_EQ(UICamera::ForObject(inHud), forHud);
        EXPECT_EQ(UICamera::ForObject(loose), router);
        EXPECT_EQ(UICamera::ForObject(nullptr), router);
        const std::vector<UICamera*> all = UICamera::All();
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front(), router);
    };
    expect(ui.camera, hud, hud);
    hud->depth = 0; // a tie: the one enabled first
    expect(ui.camera, hud, ui.camera);
    ui.camera->enabled(false);
    expect(hud, hud, hud);
    ui.camera->enabled(true); // enabled again, so now after the HUD's
    expect(ui.camera, hud, hud);
    hud->gameObject()->SetActive(false);
    expect(ui.camera, ui.camera, ui.camera);
}

TEST(UICamera, TapByNameGoesThroughTheRouting)
{
    UIScene ui;
    GameObject* dialog = ui.Plain("Dialog");
    ui.Touchable("BtnOK", 0, 0, 100, 50, 1, dialog);
    ui.Step();
    EXPECT_TRUE(UICamera::TapObject("UI Root/Dialog/BtnOK"));
    EXPECT_EQ(ui.log.back(), "BtnOK.OnClick");

    // Something above it takes the tap instead.
    ui.log.clear();
    ui.Touchable("Cover", 0, 0, 400, 400, 9);
    EXPECT_FALSE(UICamera::TapObject("BtnOK"));
    EXPECT_EQ(ui.log.back(), "Cover.OnClick");

    // A missing or inactive object is not tapped.
    EXPECT_FALSE(UICamera::TapObject("Nothing"));
    dialog->SetActive(false);
    EXPECT_FALSE(UICamera::TapObject("BtnOK"));
}

TEST(UICamera, AScreenShrunkOutOfSightOrTurnedEdgeOnTakesNoTap)
{
    // Screens hide by shrinking to a thousandth of their size (the battle HUD by turning edge-on):
    // neither a touch at the button's centre nor a tap by name reaches it, the screen under it
    // gets the touch instead.
    UIScene ui;
    GameObject* under = ui.Touchable("Map", 0, 0, 600, 600, 1);
    GameObject* screen = ui.Plain("Screen");
    screen->AddComponent<UIPanel>()->depth(10);
    GameObject* button = ui.Touchable("BtnClose", 0, 0, 180, 70, 5, screen);
    ui.Step();
    EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(0, 0)), button);

    struct Case
    {
        const char* how;
        Vector3 scale;
        Vector3 euler;
        bool reached;
    };
    const Case cases[] = {
        {"shown", Vector3(1, 1, 1), Vector3(0, 0, 0), true},
        {"shrunk to 0.001", Vector3(0.001f, 0.001f, 0.001f), Vector3(0, 0, 0), false},
        {"edge-on", Vector3(1, 1, 1), Vector3(0, 90, 0), false},
        {"half size still seen", Vector3(0.5f, 0.5f, 0.5f), Vector3(0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        screen->transform()->localScale(c.scale);
        screen->transform()->localEulerAngles(c.euler);
        ui.log.clear();
        EXPECT_EQ(ui.camera->Raycast(UIScene::Screen(0, 0)), c.reached ? button : under);
        EXPECT_EQ(UICamera::TapObject("BtnClose"), c.reached);
        ASSERT_FALSE(ui.log.empty());
        EXPECT_EQ(ui.log.back(), c.reached ? "BtnClose.OnClick" : "Map.OnClick");
    }
}

TEST(UICamera, GenericHandlerSeesEveryMessage)
{
    UIScene ui;
    ui.Touchable("Button", 0, 0, 100, 100, 1);
    GameObject* spy = ui.Plain("Spy");
    spy->AddComponent<testing::MessageLog>(&ui.log);
    UICamera::genericEventHandler = spy;
    ui.Step();
    EXPECT_TRUE(UICamera::TapObject("Button"));
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "Spy.OnClick"), 1);
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "Button.OnClick"), 1);
    UICamera::genericEventHandler.Reset();
}

} // namespace engine
