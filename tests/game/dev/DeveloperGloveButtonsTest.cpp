// The equip screen's glove viewer carries two developer buttons (take a glove, drop it again):
// the screen's template gives them buttons the viewer can show, and a developer build shows the
// one that fits the glove in view.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "game/shop/ControlGloveSkin.h"
#include "tests/game/core/BlankProfileFixture.h"

namespace {

class DeveloperGloveButtons : public BlankProfileFixture
{
protected:
    void TearDown() override
    {
        system->isUseCheat = false;
        BlankProfileFixture::TearDown();
    }
    static bool Shown(const engine::Ref<engine::UIButton>& button)
    {
        return button && button->gameObject()->activeSelf();
    }
};

} // namespace

TEST_F(DeveloperGloveButtons, TheTemplateBindsBothButtonsAndADeveloperBuildShowsTheOneThatFits)
{
    engine::ScopedLogCapture log;
    auto source = engine::Template::Load("Prefab/Equip/BattleEquip");
    ASSERT_TRUE(source);
    engine::GameObject* screen = engine::Instantiate(source);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(log.Contains("GlovePanel/BtnDelCheat")) << "the delete button is not bound";
    EXPECT_FALSE(log.Contains("GlovePanel/BtnGetCheat")) << "the get button is not bound";
    ControlGloveSkin* viewer = screen->GetComponentInChildren<ControlGloveSkin>(true);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->Btn_Del_Cheat);
    ASSERT_TRUE(viewer->Btn_Get_Cheat);

    HandSkinRecord glove;
    glove.handID = 7;
    // A player's build: neither button, owned or not.
    viewer->RefreshButtons(glove);
    EXPECT_FALSE(Shown(viewer->Btn_Del_Cheat));
    EXPECT_FALSE(Shown(viewer->Btn_Get_Cheat));

    system->isUseCheat = true;
    viewer->RefreshButtons(glove);
    EXPECT_FALSE(Shown(viewer->Btn_Del_Cheat));
    EXPECT_TRUE(Shown(viewer->Btn_Get_Cheat)) << "a glove not owned offers the get button";

    system->userData.listHandSkin.push_back(7);
    viewer->RefreshButtons(glove);
    EXPECT_TRUE(Shown(viewer->Btn_Del_Cheat)) << "an owned glove offers the delete button";
    EXPECT_FALSE(Shown(viewer->Btn_Get_Cheat));
}
