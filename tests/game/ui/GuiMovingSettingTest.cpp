// The turn-smoothing settings screen: exclusive toggles and the OK button back to the battle.
#include <gtest/gtest.h>

#include "engine/ui/UIToggle.h"
#include "game/core/KSystem.h"
#include "game/player/InputManager.h"
#include "game/ui/GuiMovingSettingController.h"
#include "tests/game/ui/CountingHud.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

// Each test gets a new world in which the view, its three toggles and the counting hud are wired
// by hand. No frame is run: the tests call the view's click handler directly and read the result
// at once.
class GuiMovingSettingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        view = ui.world.CreateObject("MovingSetting")->AddComponent<GuiMovingSettingEvent>();
        view->cbType1 = Toggle("Type1");
        view->cbType2 = Toggle("Type2");
        view->cbType3 = Toggle("Type3");
        hud = ui.world.CreateObject("MainUIController")->AddComponent<CountingHud>();
        ui.gui->mainUIController = engine::Ref<MainUIController>(hud);
        InputManager::smoothType = SmoothType::SMOOTH_TYPE_NORMAL;
    }
    // The smoothing type is static and outlives the world, so a test that leaves SMOOTH_TYPE_2
    // behind would change the starting value of whatever runs next.
    void TearDown() override { InputManager::smoothType = SmoothType::SMOOTH_TYPE_NORMAL; }
    engine::UIToggle* Toggle(const char* name)
    {
        engine::GameObject* go = ui.world.CreateObject(name);
        go->transform()->SetParent(view->transform(), false);
        return go->AddComponent<engine::UIToggle>();
    }
    void Tap(const char* name)
    {
        engine::GameObject* go = ui.world.FindObject(name);
        // A fatal assertion leaves only this helper, so the calling test goes on after a missing
        // object.
        ASSERT_NE(go, nullptr) << name;
        view->OnClick(engine::MessageArg(go));
    }

    UiTestWorld ui;
    KSystem* system = nullptr;
    GuiMovingSettingEvent* view = nullptr;
    CountingHud* hud = nullptr;
};

TEST_F(GuiMovingSettingTest, ATypeUnchecksTheOthersAndOkAppliesTheFirstCheckedAndGoesBackToBattle)
{
    // All three start checked, so the tap on Type2 has two others to clear and must leave its own
    // toggle checked.
    view->cbType1->value(true);
    view->cbType3->value(true);
    view->cbType2->value(true);
    Tap("Type2");
    EXPECT_FALSE(view->cbType1->value());
    EXPECT_TRUE(view->cbType2->value());
    EXPECT_FALSE(view->cbType3->value());

    ui.world.CreateObject("BtnOK");
    Tap("BtnOK");
    EXPECT_EQ(InputManager::smoothType, SmoothType::SMOOTH_TYPE_2) << "the battle input turns with it";
    EXPECT_EQ(hud->shows, 1);
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
}

TEST_F(GuiMovingSettingTest, NoCheckedToggleLeavesTheSmoothingAsItWas)
{
    ui.world.CreateObject("BtnOK");
    Tap("BtnOK");
    EXPECT_EQ(InputManager::smoothType, SmoothType::SMOOTH_TYPE_NORMAL);
    EXPECT_EQ(hud->shows, 1);
    // Any other name does nothing.
    ui.world.CreateObject("Elsewhere");
    // The count is cumulative, so it must stay at the 1 left by the OK tap.
    Tap("Elsewhere");
    EXPECT_EQ(hud->shows, 1);
}

} // namespace
