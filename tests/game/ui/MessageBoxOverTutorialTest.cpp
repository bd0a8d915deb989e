// The message box over the tutorial's guide: the guide's panel lies over every screen and takes
// every tap on it (its whole-screen touch area moves the talk on), but the box is modal and lies
// over it, so the skip question the guide's own button asks can be seen and answered.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "game/core/KSystem.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/KMessageBox.h"
#include "tests/engine/device/ScreenSettings.h"
#include "tests/game/ui/UiTestWorld.h"
#include "SourcePaths.h"

namespace {

class MessageBoxOverTutorial : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KTutorialManager::isTutorialPlay = true;
        ui.camera->transform()->localScale(engine::Vector3(2.0f / 720.0f, 2.0f / 720.0f, 2.0f / 720.0f));
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->isShowFirstPlay = true; // the tutorial's manager stays up for a first play
        // The tutorial's screens under the screen manager's UI camera, as the splash scene has them.
        const auto source = engine::Template::Load("Prefab/UI/Tutorial/Tutorial");
        ASSERT_NE(source, nullptr);
        tutorial = engine::Instantiate(source, ui.camera->transform());
        ASSERT_NE(tutorial, nullptr);
        npc = tutorial->transform()->Find("-1NPCGirl")->gameObject();
        ui.gui->goNpc = npc;
        npc->SetActiveRecursively(true);
        ui.Frame();
    }
    void TearDown() override { KTutorialManager::isTutorialPlay = false; }

    engine::GameObject* InBox(const std::string& path) const
    {
        engine::Transform* t = KMessageBox::instance()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    UiTestWorld ui;
    KSystem* system = nullptr;
    engine::GameObject* tutorial = nullptr;
    engine::GameObject* npc = nullptr;
};

TEST_F(MessageBoxOverTutorial, TheSkipQuestionOverTheGuideTakesTheTapsAndIsDrawnOverIt)
{
    engine::GameObject* talk = npc->transform()->Find("back/backTran")->gameObject();
    const engine::Vector2 corner(4.0f, 4.0f);
    ASSERT_EQ(engine::UICamera::RaycastAll(corner), talk); // the guide's panel takes the whole screen

    // The guide's skip button asks first.
    ASSERT_TRUE(engine::UICamera::TapObject("skipBtn"));
    tutorial->GetComponentInChildren<KTutorialManager>(true)->SkipTutorial();
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box->isMessageBoxShowing);
    ui.Frame();

    engine::GameObject* no = InBox("mainUI/GroupYesNo/BtnNo");
    engine::GameObject* yes = InBox("mainUI/GroupYesNo/BtnYes");
    ASSERT_NE(no, nullptr);
    ASSERT_NE(yes, nullptr);
    // Both answers and the box's own blocker lie over the guide's touch area.
    EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*no)), no);
    EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*yes)), yes);
    engine::GameObject* atCorner = engine::UICamera::RaycastAll(corner);
    ASSERT_NE(atCorner, nullptr);
    EXPECT_TRUE(atCorner->transform()->IsChildOf(box->transform()));
    // ...and the box is drawn after (over) every widget of the guide.
    const engine::UIDrawList list = engine::UIDrawList::BuildAll();
    int lastGuide = -1, firstBox = -1;
    for (int i = 0; i < static_cast<int>(list.commands.size()); ++i) {
        const std::string& name = list.commands[static_cast<size_t>(i)].widgetName;
        if (name == "Speech" || name == "Guide" || name == "back" || name == "skipBtn")
            lastGuide = i;
        if (name == "Background" && firstBox < 0)
            firstBox = i;
    }
    ASSERT_GE(lastGuide, 0);
    EXPECT_GT(firstBox, lastGuide);

    // "No": the box closes through a tap on its button, the tutorial goes on where it was.
    const int32_t step = system->userData.tutorialStep;
    EXPECT_TRUE(engine::UICamera::Tap(no));
    EXPECT_FALSE(box->isMessageBoxShowing);
    EXPECT_EQ(system->userData.tutorialStep, step);
    EXPECT_TRUE(npc->activeInHierarchy());
    EXPECT_EQ(engine::UICamera::RaycastAll(corner), talk); // the guide takes the taps again
}

// The guide's talk on each shape of screen: its words stand right of the guide's picture (on a
// 4:3 tablet they ran over it), and its panel spans the screen's width (on a wide phone it stopped
// short, its skip button beside it over the screen under the talk).
class GuideTalkShapes : public ::testing::TestWithParam<std::pair<int, int>>
{};

TEST_P(GuideTalkShapes, TheWordsStandBesideTheGuideOnAPanelAsWideAsTheScreen)
{
    const engine::ScopedDeviceOverride device(engine::testing::Screen(GetParam().first, GetParam().second));
    KTutorialManager::isTutorialPlay = true;
    UiTestWorld ui;
    ui.camera->transform()->localScale(engine::Vector3(2.0f / 720.0f, 2.0f / 720.0f, 2.0f / 720.0f));
    KSystem* system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    system->isShowFirstPlay = true;
    const auto source = engine::Template::Load("Prefab/UI/Tutorial/Tutorial");
    ASSERT_NE(source, nullptr);
    engine::GameObject* tutorial = engine::Instantiate(source, ui.camera->transform());
    ASSERT_NE(tutorial, nullptr);
    engine::GameObject* npc = tutorial->transform()->Find("-1NPCGirl")->gameObject();
    npc->SetActiveRecursively(true);
    ui.Frame();
    ui.Frame();
    const auto corners = [npc](const char* path) {
        engine::Transform* t = npc->transform()->Find(path);
        const engine::UIWidget* widget = t ? t->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
        return widget ? widget->worldCorners() : engine::UICorners{};
    };
    const engine::UICorners words = corners("Speech"), guide = corners("Guide"), panel = corners("back");
    const engine::UICorners view = ui.camera->worldCorners();
    EXPECT_GE(words[0].x, guide[2].x) << "the words' left edge lies on the guide's picture";
    const float slack = (view[2].x - view[0].x) * 0.001f;
    EXPECT_LE(panel[0].x, view[0].x + slack);
    EXPECT_GE(panel[2].x, view[2].x - slack);
    KTutorialManager::isTutorialPlay = false;
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuideTalkShapes,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1600, 1200}, std::pair{2436, 1125}));

// Every panel of the shipped screens and scenes lies under the box's.
TEST(MessageBoxPanel, TheBoxLiesOverThePanelOfEveryScreen)
{
    namespace fs = std::filesystem;
    int box = -1;
    std::vector<std::pair<int, std::string>> panels;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& object,
                                                                              const std::string& where) {
        if (!object.is_object())
            return;
        const std::string name = where + "/" + object.value("name", std::string("?"));
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", std::string()) == "UIPanel") {
                const int depth = component.value("fields", nlohmann::json::object()).value("depth", 0);
                if (name.ends_with("/220KMessageBox"))
                    box = depth;
                else
                    panels.emplace_back(depth, name);
            }
        for (const auto& child : object.value("children", nlohmann::json::array()))
            walk(child, name);
        for (const auto& root : object.value("objects", nlohmann::json::array()))
            walk(root, name);
    };
    for (const char* folder : {"Prefab", "Scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SP_CONTENT_DIR) / folder)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path());
            const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
            walk(file, entry.path().filename().string());
        }
    ASSERT_GE(box, 0);
    ASSERT_GT(panels.size(), 20u);
    for (const auto& [depth, name] : panels)
        EXPECT_LT(depth, box) << name;
}

} // namespace
