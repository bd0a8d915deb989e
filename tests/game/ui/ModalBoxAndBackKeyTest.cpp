#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "game/core/KSystem.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/BackHWMine.h"
#include "game/ui/GuiController.h"
#include "game/ui/KMessageBox.h"
#include "tests/game/ui/UiTestWorld.h"

// Screens as a player meets them: under the UI camera in virtual pixels (720 from top to bottom),
// with the central object holding the back-key stack. Taps go through the touch routing, the
// back key through the input.
namespace {

// A screen of the controller pattern with one button in its middle that counts its clicks.
class ButtonScreenController : public GuiController
{
public:
    engine::GameObject* Init() override
    {
        engine::World* world = engine::World::Current();
        guiObject = world->CreateObject(gameObject()->name() + "Screen");
        guiObject->AddComponent<engine::UIPanel>()->depth(100);
        button = world->CreateObject(gameObject()->name() + "Btn", guiObject->transform());
        button->AddComponent<engine::UIWidget>()->SetDimensions(180, 70);
        button->AddComponent<engine::UIBoxCollider>()->size = engine::Vector3(180.0f, 70.0f, 0.0f);
        button->AddComponent<engine::UIButton>()->onClick.emplace_back([this] { ++clicks; });
        return GuiController::Init();
    }
    bool HidesByRotation() const override { return hud; }

    engine::GameObject* button = nullptr;
    int clicks = 0;
    bool hud = false;
};

class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KTutorialManager::isTutorialPlay = KTutorialManager::isActiveTutorial2 = false;
        // The UI root's scale: the camera sees 720 virtual pixels top to bottom.
        ui.camera->transform()->localScale(engine::Vector3(2.0f / 720.0f, 2.0f / 720.0f, 2.0f / 720.0f));
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false); // its own step is not under test
        ui.Frame();
    }
    ButtonScreenController* Screen(const std::string& name)
    {
        return ui.world.CreateObject(name)->AddComponent<ButtonScreenController>();
    }
    void PressBack()
    {
        ui.world.inputQueue().KeyDown(engine::KeyCode::Escape);
        ui.Frame();
        ui.world.inputQueue().KeyUp(engine::KeyCode::Escape);
        ui.Frame();
    }

    UiTestWorld ui;
    KSystem* system = nullptr;
};

} // namespace

TEST_F(ScreenTest, AHiddenScreenTakesNoTapsAndItsButtonsCannotBeTappedByName)
{
    ButtonScreenController* pause = Screen("PauseGameUIController");
    ButtonScreenController* hud = Screen("MainUIController");
    hud->hud = true;
    for (ButtonScreenController* screen : {pause, hud}) {
        SCOPED_TRACE(screen->gameObject()->name());
        ui.gui->Show(screen);
        ASSERT_TRUE(engine::UICamera::TapObject(screen->button->name()));
        EXPECT_EQ(screen->clicks, 1);

        // Shrunk to a thousandth (the HUD turned edge-on): still active, but out of reach.
        ui.gui->Hide(screen);
        ASSERT_TRUE(screen->button->activeInHierarchy());
        EXPECT_FALSE(engine::UICamera::TapObject(screen->button->name()));
        EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*screen->button)), nullptr);
        EXPECT_EQ(screen->clicks, 1);

        ui.gui->Show(screen);
        EXPECT_TRUE(engine::UICamera::TapObject(screen->button->name()));
        EXPECT_EQ(screen->clicks, 2);
        ui.gui->Hide(screen);
    }
}

TEST_F(ScreenTest, TapsUnderAnOpenMessageBoxReachNothingBehindIt)
{
    ButtonScreenController* screen = Screen("OptionControllerController");
    ui.gui->Show(screen);
    KMessageBox* box = ui.gui->kMessageBox();
    ASSERT_NE(box, nullptr);
    const engine::Vector2 corner(4.0f, 4.0f); // far from every button of the box
    engine::GameObject* behind = screen->button;
    for (KMessageType type : {KMessageType::Information, KMessageType::Question, KMessageType::Blank,
                              KMessageType::ExitGame, KMessageType::GDPRQuestion, KMessageType::BuyGun}) {
        SCOPED_TRACE(static_cast<int>(type));
        int yes = 0;
        int no = 0;
        box->Show(
            type, "Title", "Caption", [&] { ++yes; }, [&] { ++no; });
        EXPECT_FALSE(engine::UICamera::Tap(behind));
        EXPECT_FALSE(engine::UICamera::TapObject(behind->name()));
        engine::GameObject* atCorner = engine::UICamera::RaycastAll(corner);
        ASSERT_NE(atCorner, nullptr);
        EXPECT_TRUE(atCorner->transform()->IsChildOf(box->transform())); // the box's own blocker
        EXPECT_EQ(screen->clicks, 0);
        EXPECT_EQ(yes + no, 0); // the blocker itself runs nothing
        EXPECT_TRUE(box->isMessageBoxShowing);
        box->Hide();
    }
    // Closed, the box lets taps through again.
    EXPECT_TRUE(engine::UICamera::Tap(behind));
    EXPECT_EQ(screen->clicks, 1);
}

// The revive question dims the battle and takes every tap off it: a HUD button behind its dim
// (the ammunition's, whose tap bought a clip under the question) takes none while it is asked.
TEST_F(ScreenTest, TheReviveQuestionTakesTheTapsOffTheBattleBehindIt)
{
    ButtonScreenController* hud = Screen("MainUIController");
    ui.gui->Show(hud);
    hud->button->transform()->localPosition(engine::Vector3(-500.0f, 300.0f, 0.0f)); // clear of the dialog
    auto source = engine::Template::Load("Prefab/UI/ReviveUI");
    ASSERT_TRUE(source);
    engine::GameObject* revive = engine::Instantiate(source, ui.camera->transform());
    ASSERT_NE(revive, nullptr);
    ui.Frame();
    engine::GameObject* hit = engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*hud->button));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->IsChildOf(revive->transform())) << hit->name();
    EXPECT_FALSE(engine::UICamera::Tap(hud->button));
    EXPECT_EQ(hud->clicks, 0);
    // The dialog's own buttons, over its dim, take theirs.
    for (const char* name : {"BtnOk", "BtnCancel", "BtnVideo"}) {
        engine::Transform* button = revive->transform()->Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*button->gameObject())),
                  button->gameObject())
            << name;
    }
    // Answered, the battle takes its taps again.
    revive->SetActive(false);
    EXPECT_TRUE(engine::UICamera::Tap(hud->button));
    EXPECT_EQ(hud->clicks, 1);
}

// The back key over every layout of the box: the box on top answers it with its own action, and
// nothing under it (the screen behind, the central object's quit question) sees the press.
TEST_F(ScreenTest, TheBackKeyOverEachBoxLayoutRunsThatBoxsOwnAction)
{
    ButtonScreenController* screen = Screen("OptionControllerController");
    ui.gui->Show(screen);
    engine::GameObject* screenBack = screen->button;
    screenBack->AddComponent<BackHWMine>();     // the screen's own close button, below the box
    KMessageBox* box = KMessageBox::instance(); // built through the screen manager from its template
    ASSERT_EQ(box, ui.gui->kMessageBox());

    enum class Ran
    {
        Nothing,
        Yes,
        No,
        Tri,
        Closed, // the box hid itself (no action of the caller's)
    };
    struct Row
    {
        KMessageType type;
        bool withYes;
        Ran ran;
        bool stillShown;
    };
    using T = KMessageType;
    const Row rows[] = {
        {T::Information, false, Ran::Closed, false},
        {T::Information, true, Ran::Yes, false},
        {T::Question, true, Ran::No, false},
        {T::OKBtnOnly, true, Ran::Yes, false},
        {T::Blank, true, Ran::Nothing, true}, // "Please wait": the key is swallowed
        {T::QuestionBuyWithPrice, true, Ran::No, false},
        {T::CustomOfferWall, true, Ran::Closed, false}, // its "no" is the second offer wall: the key closes
        {T::ExitGame, true, Ran::No, false},
        {T::CustomRateApp, true, Ran::Tri, false},
        {T::QuestionBuyWithPrice_Simple, true, Ran::No, false},
        {T::GetReward, true, Ran::Yes, false},
        {T::GDPRQuestion, true, Ran::No, false},   // defer
        {T::GDPROKOnly, true, Ran::Nothing, true}, // consent is never given by the back key
        {T::BuyGun, true, Ran::Closed, false},     // closes without buying
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        std::vector<Ran> ran;
        auto action = [&](Ran what) {
            return [&ran, what] {
                ran.push_back(what);
                KMessageBox::HideExisting();
            };
        };
        KMessageBox::Action yes = r.withYes ? KMessageBox::Action(action(Ran::Yes)) : KMessageBox::Action();
        box->ShowFreeGold(r.type, "Title", "Caption", yes, action(Ran::No), action(Ran::Tri));
        ui.Frame();
        ASSERT_TRUE(box->isMessageBoxShowing);
        ASSERT_NE(BackHWMine::lastBackActive(), screenBack);

        PressBack();
        if (r.ran == Ran::Nothing || r.ran == Ran::Closed)
            EXPECT_TRUE(ran.empty());
        else
            EXPECT_EQ(ran, std::vector<Ran>{r.ran});
        EXPECT_EQ(box->isMessageBoxShowing, r.stillShown);
        EXPECT_EQ(screen->clicks, 0); // the screen under the box never took the press
        box->OnCloseRatingPopup();
        box->Hide();
        // Closed, the box leaves the screen's button on top again.
        EXPECT_EQ(BackHWMine::lastBackActive(), screenBack);
    }
}

namespace {

// Asks the quit question on a back press when no button takes it, as the central object does on
// the splash menu and the world map.
class QuitAsker : public engine::Component
{
public:
    void FrameUpdate() override
    {
        if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !KSystem::instance()->listBtnBack.empty())
            return;
        ++asked;
        KMessageBox::instance()->Show(KMessageType::ExitGame, "Exit", "Quit the game?", {},
                                      [] { KMessageBox::HideExisting(); });
    }
    int asked = 0;
};

} // namespace

TEST_F(ScreenTest, TheQuitQuestionOpenedByAPressIsNotClosedByThatSamePress)
{
    // The central object lives from the start, before any box is built, so its step comes first.
    auto* asker = ui.world.CreateObject("Asker")->AddComponent<QuitAsker>();
    KMessageBox* box = ui.gui->kMessageBox();
    system->listBtnBack.clear();
    PressBack();
    EXPECT_EQ(asker->asked, 1);
    ASSERT_TRUE(box->isMessageBoxShowing);
    EXPECT_EQ(box->shownType, KMessageType::ExitGame);
    PressBack(); // the box's no
    EXPECT_FALSE(box->isMessageBoxShowing);
    EXPECT_EQ(asker->asked, 1); // answered by the box, not asked again
}
