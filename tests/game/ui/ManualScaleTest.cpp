/*
 * Feeds screen sizes straight into Measure and checks the shape flags, positions and scales that
 * the layout sets. The aspect ratio decides the outcome: one test compares four screens, the other
 * follows the narrow layout into the loading tips. Elements are bound, or placed where the layout
 * looks for them, before Measure is called, because the results are read right after it with no
 * frame run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIBoxCollider.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingTipCotroller.h"
#include "game/ui/ManualScale.h"
#include "tests/game/ui/UiTestWorld.h"

TEST(ManualScale, ShapeFlagsForTheFourScreens)
{
    struct Row
    {
        int w, h;
        bool iphoneX, scale, is8x5;
        bool narrowColumn; // r <= 1.3666667 placement
        bool reminderMoved, patrickBig;
    };
    // The ratio is width over height. 1024 by 768 gives 1.333, below the 1.3666667 limit, so that
    // row alone expects the scaled flag, the narrow placement and the smaller reminder.
    const Row rows[] = {
        {2436, 1125, true, false, false, false, false, false}, // r 2.165: the wide background rule skipped
        {1024, 768, false, true, false, true, true, false},    // r 1.333
        {2560, 1600, false, false, true, false, false, false}, // r 1.6
        {1920, 1080, false, false, false, false, false, false}, // r 1.778: only the touch areas
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.w);
        // A new world for each row, so the elements start again at position 0 and scale 1, and an
        // expected 0 or 1 means that the layout left them alone.
        UiTestWorld ui;
        ManualScale* scale = ui.world.CreateObject("MapUI")->AddComponent<ManualScale>();
        auto element = [&](const char* name) { return ui.world.CreateObject(name)->transform(); };
        engine::Transform* option = element("Option");
        engine::Transform* info = element("StPatrickBtnInfo");
        engine::Transform* reminder = element("Popup");
        engine::Transform* patrick = element("BgPatrick");
        scale->bigMap_btnOption = option;
        scale->StPatrickBtnInfo = info;
        scale->remindLoginFB_popup = reminder;
        scale->bgpatrick = patrick;
        engine::UIBoxCollider* rank = ui.world.CreateObject("Rank")->AddComponent<engine::UIBoxCollider>();
        scale->collider_Rank = rank;

        scale->Measure(r.w, r.h);
        EXPECT_EQ(scale->isIphoneX, r.iphoneX);
        EXPECT_EQ(scale->isScale, r.scale);
        EXPECT_EQ(scale->is8x5, r.is8x5);
        // The flags are also copied to the gui, which must agree with the component.
        EXPECT_EQ(ui.gui->isIphoneX, r.iphoneX);
        EXPECT_EQ(ui.gui->isScale, r.scale);
        // The rank touch area gets the same size on all four screens, whatever their shape.
        EXPECT_FLOAT_EQ(rank->size.x, 95.0f);
        EXPECT_FLOAT_EQ(rank->size.y, 150.0f);
        EXPECT_FLOAT_EQ(option->localPosition().x, r.iphoneX ? -50.0f : 0.0f);
        EXPECT_FLOAT_EQ(info->localPosition().x, r.scale ? (r.narrowColumn ? 370.0f : 420.0f) : 0.0f);
        EXPECT_FLOAT_EQ(reminder->localScale().x, r.reminderMoved ? 0.85f : 1.0f);
        EXPECT_FLOAT_EQ(patrick->localScale().x, r.patrickBig ? 1.2f : 1.0f);
    }
}

// The tips shrink whether they hang under the central object, where the layout looks first, or
// stand beside the loading screen, as the start-up scene keeps them.
TEST(ManualScale, TheNarrowLayoutShrinksTheLoadingTipsByLength)
{
    for (const bool underTheCentralObject : {true, false}) {
        SCOPED_TRACE(underTheCentralObject ? "under the central object" : "beside the loading screen");
        UiTestWorld ui;
        KSystem* system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        engine::Transform* parent = nullptr;
        if (underTheCentralObject) {
            parent = system->transform();
            // Each object becomes the parent of the next, which builds one chain from the central
            // object down to LoadingTipController. Both the names and their order form the path.
            for (const char* name : {"SceneManager", "LoadingManager", "Camera", "LoadingTipController"}) {
                engine::GameObject* go = ui.world.CreateObject(name);
                go->transform()->SetParent(parent, false);
                parent = go->transform();
            }
        } else {
            engine::GameObject* loading = ui.world.CreateObject("Loading");
            // The tips object here has another name and parent, so that path leads nowhere and the
            // component has to be found in another way.
            parent = ui.world.CreateObject("Tips", loading->transform())->transform();
        }
        auto* tips = parent->gameObject()->AddComponent<LoadingTipCotroller>();
        // The scales go by position in the list, so the 17 tips must line up with the 17 entries
        // of the expected table.
        for (int i = 0; i < 17; ++i)
            tips->tip.emplace_back(ui.world.CreateObject("Tip" + std::to_string(i)));
        for (int i = 0; i < 2; ++i)
            tips->tip_CNS.emplace_back(ui.world.CreateObject("TipCNS" + std::to_string(i)));
        ManualScale* scale = ui.world.CreateObject("MapUI")->AddComponent<ManualScale>();

        // 2048 by 1536 is again 1.333, the narrow shape at twice the size of the row above.
        scale->Measure(2048, 1536);
        // Index 14 keeps its full size, 3, 15 and 16 go to 0.9, 0 to 2 and 4 to 0.8, and the rest
        // to 0.85.
        const float expected[17] = {0.8f,  0.8f,  0.8f,  0.9f,  0.8f,  0.85f, 0.85f, 0.85f, 0.85f,
                                    0.85f, 0.85f, 0.85f, 0.85f, 0.85f, 1.0f,  0.9f,  0.9f};
        for (int i = 0; i < 17; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(tips->tip[i]->transform()->localScale().x, expected[i]);
            EXPECT_FLOAT_EQ(tips->tip[i]->transform()->localScale().z, 1.0f);
        }
        // The CNS list has scales of its own: the first tip is unchanged and the second shrinks to
        // 0.8.
        EXPECT_FLOAT_EQ(tips->tip_CNS[0]->transform()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(tips->tip_CNS[1]->transform()->localScale().x, 0.8f);
    }
}
