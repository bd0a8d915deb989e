#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/UICamera.h"
#include "game/ui/UIReplayControl.h"
#include "game/ui/UIResultControl.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

// Stands for the results screen's view, which belongs to the battle results: it counts the
// calls the controller makes.
class CountingResultView : public engine::Component
{
public:
    CountingResultView()
    {
        RegisterMessage("Init", [this](const engine::MessageArg&) { ++inits; });
        RegisterMessage("ShowMe", [this](const engine::MessageArg&) { ++shows; });
    }
    int inits = 0;
    int shows = 0;
};

// Whether the test's view could take the results view's name (the real one is not linked in).
bool RegisterResultView()
{
    static const bool registered =
        engine::ComponentRegistry::Global().Register<CountingResultView>("ControlResult");
    return registered;
}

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

TEST_F(BattleEndScreens, TheResultsViewIsInitialisedOnceAndShownOnEveryShow)
{
    if (!RegisterResultView())
        GTEST_SKIP() << "the results screen's own view is linked in";
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "h25-result-view";
    std::filesystem::create_directories(root / "Prefab/UI");
    std::ofstream(root / "Prefab/UI/ResultWithView.json")
        << R"({"name": "ResultWithView", "children": [{"name": "View", "components": [{"type": "ControlResult"}]}]})";
    engine::ScopedContentRoot content(root);
    engine::Template::ClearCache();

    auto* result = Controller<UIResultControl>("UIResultControl", "ResultWithView");
    ui.gui->Show(result);
    auto* view = dynamic_cast<CountingResultView*>(result->GetControlResult());
    ASSERT_NE(view, nullptr);
    ui.gui->Hide(result);
    EXPECT_EQ(view->shows, 1); // hiding does not tell the view
    ui.gui->Show(result);
    EXPECT_EQ(view->inits, 1);
    EXPECT_EQ(view->shows, 2);
    EXPECT_FLOAT_EQ(result->guiObject->transform()->localScale().x, 1.0f);
    engine::Template::ClearCache();
}

TEST_F(BattleEndScreens, OnlyTheReplayPromptsOKButtonRestartsTheBattleInOrder)
{
    std::vector<std::string> steps;
    GuiNeighbours& hooks = GuiNeighbours::instance();
    auto step = [&steps](const char* name) { return [&steps, name] { steps.emplace_back(name); }; };
    hooks.despawnAllZombies = step("despawn");
    hooks.battleInitBattleData = step("data");
    hooks.battleInitZombieWaves = step("waves");
    hooks.battleStartInitBattle = step("start");
    hooks.battleClearZombieCounts = step("counts");
    hooks.playerReplay = step("player");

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
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(prompt->activeSelf());

    EXPECT_TRUE(engine::UICamera::Tap(ok->gameObject()));
    EXPECT_EQ(steps, (std::vector<std::string>{"despawn", "data", "waves", "start", "counts", "player"}));
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(ok->gameObject()->activeSelf());
}
