#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UICamera.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/results/ControlResult.h"
#include "game/ui/UIReplayControl.h"
#include "game/ui/UIResultControl.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

class BattleEndScreens : public ::testing::Test
{
protected:
    template <typename C> C* Controller(const std::string& name, const std::string& prefab)
    {
        C* c = ui.world.CreateObject(name)->AddComponent<C>();
        c->PrefabName = prefab;
        return c;
    }
    UiTestWorld ui;
};

} // namespace

TEST_F(BattleEndScreens, TheResultsScreenOutlivesTheStartOfTheMapLoadAndGoesWhenItEnds)
{
    auto* result = Controller<UIResultControl>("UIResultControl", "UIResult");
    ui.gui->uiResultControl = result;
    ui.gui->Show(result);
    engine::Ref<engine::GameObject> first = result->guiObject;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), ui.camera->transform());
    EXPECT_FALSE(result->autoDeactiveOnLoadMap);
    EXPECT_TRUE(result->autoDeactiveOnLoadMapEnd);
    EXPECT_NE(result->GetControlResult(), nullptr); // the shipped screen carries its view

    ui.LoadStart(SceneID::Map);
    EXPECT_TRUE(first);
    EXPECT_TRUE(ui.gui->IsRegistered("UIResultControl"));
    ui.LoadEnd(SceneID::Map);
    EXPECT_FALSE(first);
    EXPECT_FALSE(ui.gui->IsRegistered("UIResultControl"));

    // A battle load leaves a fresh one alone; the next battle end builds a new screen.
    ui.gui->Show(result);
    engine::Ref<engine::GameObject> second = result->guiObject;
    ASSERT_TRUE(second);
    EXPECT_NE(second.Id(), first.Id());
    ui.LoadStart(SceneID::Hospital);
    ui.LoadEnd(SceneID::Hospital);
    EXPECT_TRUE(second);
    EXPECT_TRUE(result->hookedEnd());
    EXPECT_FALSE(result->hookedStart());
}

// The shipped results screen and its own view: the view is built with the screen (once for the
// battle's end), told at every show and not at a hide.
TEST_F(BattleEndScreens, TheResultsViewIsInitialisedOnceAndShownOnEveryShow)
{
    auto* result = Controller<UIResultControl>("UIResultControl", "UIResult");
    ui.gui->Show(result);
    auto* view = dynamic_cast<ControlResult*>(result->GetControlResult());
    ASSERT_NE(view, nullptr);
    const engine::Ref<engine::GameObject> screen = result->guiObject;
    ASSERT_TRUE(screen);
    // Told at the first show: the battle is settled and a banner is up (a loss: no battle won).
    EXPECT_TRUE(view->isEndBattle);
    ASSERT_TRUE(view->goLos && view->goWin);
    EXPECT_TRUE(view->goLos->activeSelf());
    EXPECT_FALSE(view->goWin->activeSelf());

    // With the settled mark taken off, a hide leaves the view untold and the next show tells it
    // again, on the same screen and view: nothing is built or initialised a second time.
    view->isEndBattle = false;
    ui.gui->Hide(result);
    EXPECT_FALSE(view->isEndBattle);
    ui.gui->Show(result);
    EXPECT_TRUE(view->isEndBattle);
    EXPECT_EQ(result->GetControlResult(), view);
    EXPECT_EQ(result->guiObject.Id(), screen.Id());
    EXPECT_FLOAT_EQ(result->guiObject->transform()->localScale().x, 1.0f);
}

TEST_F(BattleEndScreens, OnlyTheReplayPromptsOKButtonRestartsTheBattleInOrder)
{
    // The battle of the scene, some zombies in: a restart starts it again with none counted.
    Gameplay* battle = ui.world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    battle->enabled(false); // its own frames are not under test
    battle->currZombieActive = battle->currZombieAlive = 4;
    KSystem::battleState = BattleState::NONE;

    auto* replay = Controller<UIReplayControl>("UIReplayControl", "UIReplay");
    replay->autoDeactiveOnLoadMap = false; // as the scene sets it
    ui.gui->Show(replay);
    ASSERT_TRUE(replay->guiReplay);
    engine::GameObject* prompt = replay->guiObject.Get();
    engine::Transform* ok = prompt->transform()->Find("OKBtn");
    ASSERT_NE(ok, nullptr);
    ok->gameObject()->SetActive(false); // Show activates every part of the prompt
    ui.gui->Show(replay);
    EXPECT_TRUE(ok->gameObject()->activeSelf());
    EXPECT_FALSE(replay->hookedStart() || replay->hookedEnd());
    ui.Frame();

    engine::GameObject* background = prompt->transform()->Find("Background")->gameObject();
    EXPECT_TRUE(engine::UICamera::Tap(background));
    EXPECT_EQ(battle->currZombieActive, 4);
    EXPECT_TRUE(prompt->activeSelf());

    EXPECT_TRUE(engine::UICamera::Tap(ok->gameObject()));
    EXPECT_EQ(battle->currZombieActive, 0);
    EXPECT_EQ(battle->currZombieAlive, 0);
    EXPECT_EQ(KSystem::battleState, BattleState::START);
    KSystem::battleState = BattleState::NONE;
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(ok->gameObject()->activeSelf());
}
