// The session's player reaches what lies past a clipped list's edge as a finger does: by dragging
// the list from a row in view, and only where the list's rows drag it.
#include <gtest/gtest.h>

#include <string>

#include "app/SessionScreens.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using engine::GameObject;
using engine::Vector4;
using engine::testing::UIScene;

// A list 400 wide showing two and a bit of eight rows of 200 side by side, each row with its own
// buy button (which does not drag).
struct ListScene
{
    UIScene ui;
    GameObject* view = nullptr;
    GameObject* buttons[8] = {};

    explicit ListScene(bool rowsDrag)
    {
        view = ui.Plain("List");
        auto* panel = view->AddComponent<engine::UIPanel>();
        panel->clipping = engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = Vector4(0.0f, 0.0f, 400.0f, 200.0f);
        auto* scroll = view->AddComponent<engine::UIScrollView>();
        scroll->movement = engine::UIScrollView::Movement::Horizontal;
        scroll->dragEffect = engine::UIScrollView::DragEffect::None;
        for (int i = 0; i < 8; ++i) {
            GameObject* row = ui.Touchable("Row" + std::to_string(i), -100.0f + 200.0f * static_cast<float>(i), 0,
                                           200, 200, 1, view);
            if (rowsDrag)
                row->AddComponent<engine::UIDragScrollView>();
            buttons[i] = ui.Touchable("Buy", 0, -60, 120, 40, 2, row);
        }
        ui.Step();
        scroll->ResetPosition();
    }
};

TEST(SessionScreens, AButtonPastTheListsEdgeIsDraggedWithinReachOnlyWhereTheRowsDragTheList)
{
    ListScene list(true);
    const float start = list.view->transform()->localPosition().x;
    EXPECT_TRUE(app::Reachable(list.buttons[0]));
    EXPECT_TRUE(app::BringWithinReach(list.buttons[0]));
    EXPECT_FLOAT_EQ(list.view->transform()->localPosition().x, start) << "a button in view leaves the list as it is";

    EXPECT_FALSE(app::Reachable(list.buttons[7])) << "clipped away: 1300 right of the list's middle";
    EXPECT_TRUE(app::BringWithinReach(list.buttons[7]));
    EXPECT_TRUE(app::Reachable(list.buttons[7]));
    EXPECT_FALSE(app::Reachable(list.buttons[0]));
    EXPECT_FLOAT_EQ(list.view->transform()->localPosition().x, -1200.0f) << "dragged to the list's end, no further";
    EXPECT_TRUE(app::BringWithinReach(list.buttons[0])) << "and back";

    ListScene still(false);
    EXPECT_FALSE(app::BringWithinReach(still.buttons[7]));
    EXPECT_FLOAT_EQ(still.view->transform()->localPosition().x, start);
}

} // namespace
