#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/ImmediateGui.h"

namespace {

using engine::Gui;

// Draws one button and a scroll view with a text area each frame, as a debug board does.
class Board : public engine::Component
{
public:
    int clicks = 0;
    engine::Vector2 scroll;

    void OnGuiDraw() override
    {
        if (Gui::Button({1030.0f, 5.0f, 250.0f, 100.0f}, "Toggle"))
            ++clicks;
        Gui::Label(">>id");
        scroll = Gui::BeginScrollView(scroll, 640.0f, 690.0f);
        Gui::TextArea("a\nb");
        Gui::EndScrollView();
    }
};

struct GuiFixture : ::testing::Test
{
    engine::World world;
    Board* board = nullptr;

    void SetUp() override
    {
        Gui::Reset();
        board = world.CreateObject("Board")->AddComponent<Board>();
    }
    void TearDown() override { Gui::Reset(); }
    // Screen positions have their origin at the bottom left of the 1280 x 720 screen.
    static engine::Vector2 FromTop(float x, float y) { return {x, 720.0f - y}; }
};

TEST_F(GuiFixture, TheDrawListHoldsThisFramesControlsInLayoutOrder)
{
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    const auto& items = Gui::DrawList();
    ASSERT_EQ(items.size(), 5u); // the previous frame's controls were dropped
    EXPECT_EQ(items[0].kind, Gui::Item::Kind::Button);
    EXPECT_EQ(items[0].text, "Toggle");
    EXPECT_EQ(items[1].kind, Gui::Item::Kind::Label);
    EXPECT_FLOAT_EQ(items[1].rect.y, 0.0f);
    EXPECT_EQ(items[2].kind, Gui::Item::Kind::BeginScrollView);
    EXPECT_FLOAT_EQ(items[2].rect.y, Gui::LineHeight + Gui::Spacing);
    EXPECT_EQ(items[3].kind, Gui::Item::Kind::TextArea);
    EXPECT_FLOAT_EQ(items[3].rect.width, 640.0f);
    EXPECT_FLOAT_EQ(items[3].rect.height, 2 * Gui::LineHeight);
    EXPECT_EQ(items[4].kind, Gui::Item::Kind::EndScrollView);
}

TEST_F(GuiFixture, AButtonClicksOnlyWhenTheTouchBeganAndEndedInsideIt)
{
    world.inputQueue().Tap(FromTop(1100.0f, 50.0f));
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(board->clicks, 1);

    // Began outside, ended inside: no click.
    world.inputQueue().TouchDown(0, FromTop(10.0f, 600.0f));
    world.Step(1.0 / 60);
    world.inputQueue().TouchUp(0, FromTop(1100.0f, 50.0f));
    world.Step(1.0 / 60);
    // Began inside, slid off: no click.
    world.inputQueue().TouchDown(1, FromTop(1100.0f, 50.0f));
    world.Step(1.0 / 60);
    world.inputQueue().TouchUp(1, FromTop(10.0f, 600.0f));
    world.Step(1.0 / 60);
    EXPECT_EQ(board->clicks, 1);
}

TEST_F(GuiFixture, DraggingInsideTheScrollViewScrollsAndNeverBelowZero)
{
    world.inputQueue().TouchDown(0, FromTop(100.0f, 300.0f));
    world.Step(1.0 / 60);
    world.inputQueue().TouchMove(0, FromTop(100.0f, 260.0f)); // finger moves up by 40
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(board->scroll.y, 40.0f);
    world.inputQueue().TouchMove(0, FromTop(100.0f, 400.0f)); // and down by 140
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(board->scroll.y, 0.0f);
}

} // namespace
