#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UICamera.h"
#include "game/core/KSystem.h"
#include "game/ui/KMessageBox.h"

// The back key on the shipped splash scene, as a new player meets it: over the menu, the quit
// question, the language chooser and the data-policy question, each press answered by what is
// on top and nothing replacing it.
TEST(SplashBackKeyTest, EachPressIsAnsweredByTheTopBoxOrChooserWithItsOwnAction)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride(store);
    engine::World world;
    engine::SceneLoader scenes(world);
    const double frame = 1.0 / 30.0;
    KSystem::after_initscene = false;
    ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
    for (int i = 0; !KSystem::instance() && i < 120; ++i)
        world.Step(frame);
    KSystem* system = KSystem::instance();
    ASSERT_NE(system, nullptr);
    engine::GameObject* play = system->splashScreenControlButtons[0].Get();
    for (int i = 0; (!play->activeInHierarchy() || system->isGameLogoShowing) && i < 400; ++i)
        world.Step(frame);
    ASSERT_TRUE(play->activeInHierarchy());
    ASSERT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);
    auto pressBack = [&] {
        world.inputQueue().KeyDown(engine::KeyCode::Escape);
        world.Step(frame);
        world.inputQueue().KeyUp(engine::KeyCode::Escape);
        world.Step(frame);
    };
    KMessageBox* box = KMessageBox::instance();

    // The menu with nothing open: the central object asks whether to quit, and the same press
    // does not answer that question at once.
    const int asked = system->exitQuestions;
    pressBack();
    EXPECT_EQ(system->exitQuestions, asked + 1);
    ASSERT_TRUE(box->isMessageBoxShowing);
    EXPECT_EQ(box->shownType, KMessageType::ExitGame);
    // The quit question: its no closes it, and no new question takes its place.
    pressBack();
    EXPECT_FALSE(box->isMessageBoxShowing);
    EXPECT_EQ(system->exitQuestions, asked + 1);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);

    // The language chooser: the back key accepts the language tapped.
    ASSERT_TRUE(engine::UICamera::Tap(system->splashScreenControlButtons[1].Get()));
    ASSERT_TRUE(system->IsOnLanguageChooseState);
    ASSERT_TRUE(engine::UICamera::TapObject("LangChoose/Lang_DE"));
    pressBack();
    EXPECT_FALSE(system->IsOnLanguageChooseState);
    EXPECT_FALSE(system->goLangChoose->activeSelf());
    EXPECT_EQ(store.GetInt("langUse2"), static_cast<int>(Country_Use_Lang::DE));
    EXPECT_EQ(store.GetString("countryCode2"), "DE");
    EXPECT_FALSE(box->isMessageBoxShowing);
    EXPECT_EQ(system->exitQuestions, asked + 1);

    // The data-policy question after Play: the back key defers, and the game goes on.
    ASSERT_TRUE(engine::UICamera::Tap(play));
    ASSERT_TRUE(box->isMessageBoxShowing);
    ASSERT_EQ(box->shownType, KMessageType::GDPRQuestion);
    pressBack();
    EXPECT_FALSE(box->isMessageBoxShowing);
    EXPECT_EQ(store.GetInt("GDPRCounter", -1), 2);
    EXPECT_EQ(system->exitQuestions, asked + 1);
    world.Step(frame);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_LOADING_MAP);
}
