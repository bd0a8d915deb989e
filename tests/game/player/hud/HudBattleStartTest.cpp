// The battle HUD from the battle's start to its first wave: the battle-loaded step hides it, the
// cut scene (or the start without one) shows it again, with or without a tutorial.
#include "tests/game/player/hud/HudWorld.h"

#include "engine/ui/UIDrawList.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/player/hud/BattleHud.h"
#include "game/core/LoadingBattle.h"

namespace {

class HudBattleStart : public HudWorld, public ::testing::WithParamInterface<bool>
{};

// The fire button as the player finds it: drawn with a size, and a tap at its middle reaches it.
bool FireButtonReachable(const engine::World& world)
{
    const engine::UIDrawList list = engine::UIDrawList::BuildAll();
    bool drawn = false;
    for (const engine::UIDrawCommand& command : list.commands) {
        if (command.widgetName != "FireBtn" || command.vertices.empty())
            continue;
        float x0 = 1e9f, x1 = -1e9f;
        for (const engine::UIDrawVertex& v : command.vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
        }
        drawn = drawn || x1 - x0 > 4.0f;
    }
    engine::GameObject* button = world.FindObject("FireBtn");
    const engine::GameObject* hit =
        button ? engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*button)) : nullptr;
    return drawn && hit == button;
}

TEST_P(HudBattleStart, TheHudHiddenAtTheBattleStartShowsAgainWhenTheFirstWaveComes)
{
    KTutorialManager::isTutorialPlay = GetParam();
    StartBattle();
    ASSERT_TRUE(FireButtonReachable(world));

    // The preview's tap let the loading end: the battle-loaded step hides the HUD for the cut
    // scene, which this scene does not have, so the first wave comes at once and the HUD with it.
    CutSceneManager* scene = CutSceneManager::instance();
    ASSERT_NE(scene, nullptr);
    scene->Scenarios.clear();
    BattleLoading loader(loading, SceneID::Hospital, "Hospital");
    loader.OnLoadedBattle();
    Frames(1);
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_TRUE(FireButtonReachable(world));

    // Hidden by the battle-loaded step, it shows again when a cut scene ends.
    battlehud::VisibleAll(false);
    EXPECT_FALSE(FireButtonReachable(world));
    scene->SkipCutSceneForTutorial();
    EXPECT_TRUE(FireButtonReachable(world));
    KTutorialManager::isTutorialPlay = false;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTutorial, HudBattleStart, ::testing::Bool());

} // namespace
