#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingFirst.h"
#include "game/core/LoadingManager.h"
#include "game/core/TransitionManager.h"
#include "game/core/UILoadingController.h"
#include "game/ui/KMessageBox.h"

// A fresh profile from the splash scene of content/ to the world map, frame by frame.
TEST(KSystemStartupTest, AFreshProfileReachesTheWorldMapThroughTheRealScenes)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride(store);
    engine::World world;
    engine::SceneLoader scenes(world);
    ASSERT_EQ(scenes.sceneCountInBuildSettings(), 15);
    const double frame = 1.0 / 30.0;

    // A cold start: scene 0's boot component shows the logo and brings the splash scene up.
    KSystem::after_initscene = false;
    ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
    ASSERT_NE(world.FindObject("InitGame/Camera"), nullptr);
    EXPECT_EQ(world.FindObject("MAPHUDFPS"), nullptr);
    int bootFrames = 0;
    while (!KSystem::instance() && bootFrames++ < 120)
        world.Step(frame);
    KSystem* system = KSystem::instance();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(scenes.GetActiveScene()->buildIndex(), static_cast<int>(SceneID::Splash));
    EXPECT_EQ(world.FindObject("InitGame"), nullptr); // the map scene made way for the splash scene
    LoadingManager* loading = LoadingManager::instance();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->progressPanel); // the scene's manager, not a made one
    ASSERT_NE(TransitionManager::Instance(), nullptr);
    ASSERT_TRUE(system->client);
    ASSERT_EQ(system->arrLangOB.size(), 16u);
    ASSERT_EQ(system->splashScreenControlButtons.size(), 4u);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_SPLASH);

    std::vector<std::string> events;
    engine::Subscription start = loading->LoadingSceneStart.Subscribe([&] { events.push_back("LoadingSceneStart"); });
    engine::Subscription end = loading->LoadingSceneEnd.Subscribe([&] { events.push_back("LoadingSceneEnd"); });

    world.Step(frame); // frame 1: the deferred initialisation only
    EXPECT_TRUE(system->had_init_system);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_SPLASH);
    EXPECT_TRUE(system->IsNewRegisterUser);
    world.Step(frame); // frame 2
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_REQUIREMENT);
    // The splash buttons: Play and language on, download and status off.
    EXPECT_TRUE(system->splashScreenControlButtons[0]->activeSelf());
    EXPECT_TRUE(system->splashScreenControlButtons[1]->activeSelf());
    EXPECT_FALSE(system->splashScreenControlButtons[2]->activeSelf());
    EXPECT_FALSE(system->splashScreenControlButtons[3]->activeSelf());
    world.Step(frame); // frame 3
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);
    EXPECT_FALSE(system->btnLoad->activeSelf());

    // The splash logos run their course; then the menu's Play button is on screen.
    engine::GameObject* play = system->splashScreenControlButtons[0].Get();
    EXPECT_FALSE(play->activeInHierarchy()); // the logos hide the menu first
    int logoFrames = 0;
    while (!play->activeInHierarchy() && logoFrames++ < 300)
        world.Step(frame);
    ASSERT_TRUE(play->activeInHierarchy());
    EXPECT_FALSE(system->isGameLogoShowing);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);

    // The Play tap, through the UI: a new player is asked for the data-policy consent first.
    ASSERT_TRUE(engine::UICamera::Tap(play));
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownType, KMessageType::GDPRQuestion);
    EXPECT_FALSE(system->isClickPlay);
    world.Step(frame);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME); // the notice holds the road
    engine::GameObject* accept = box->GroupGDPRQuestion->transform()->Find("BtnYes")->gameObject();
    ASSERT_TRUE(engine::UICamera::Tap(accept));
    EXPECT_FALSE(box->isShowing);
    EXPECT_EQ(store.GetInt("GDPRCounter", -1), 0);
    EXPECT_TRUE(system->isClickPlay);
    world.Step(frame);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_LOADING_MAP);
    EXPECT_EQ(events, (std::vector<std::string>{"LoadingSceneStart"}));
    EXPECT_FALSE(system->goSuperMenu); // destroyed on entering the game

    // The fade, then the boot loading: one step a frame, with its progress on the screen.
    int frames = 0;
    while (!loading->currentLoading && frames++ < 200)
        world.Step(frame);
    ASSERT_NE(dynamic_cast<FirstLoading*>(loading->currentLoading.get()), nullptr);
    UILoadingController* panel = loading->progressPanel.Get();
    // Attached before the loader exists: an empty bar and "Loading . . ." until the first step.
    EXPECT_FLOAT_EQ(panel->progress->value(), 0.0f);
    EXPECT_EQ(panel->caption->text(), "Loading . . .");
    for (int step = 0; step < 100; ++step) {
        ASSERT_EQ(loading->step, step);
        world.Step(frame);
        EXPECT_EQ(loading->currentLoading->currentStep(), step);
        if (step == 2) {
            EXPECT_FALSE(system->_callEnterGameTrigger); // the enter-game work ran
        }
        if (step < 99) {
            EXPECT_NEAR(panel->progress->value(), (step + 2) / 100.0f, 1e-5f);
        }
    }
    // Step 95 loaded the map in place of the splash scene; the kept objects live on.
    ASSERT_NE(scenes.GetActiveScene(), nullptr);
    EXPECT_EQ(scenes.GetActiveScene()->buildIndex(), static_cast<int>(SceneID::Map));
    EXPECT_EQ(KSystem::instance(), system);
    // This time the boot component keeps the map's frame-rate display.
    ASSERT_NE(world.FindObject("InitGame/MAPHUDFPS"), nullptr);
    // Step 98 asked for the map; the next step applies it.
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_MAP);

    frames = 0;
    while (!loading->IsFinished() && frames++ < 5)
        world.Step(frame);
    world.Step(frame);
    // A new player goes on from the map into the first tutorial battle: its load has started.
    EXPECT_EQ(events, (std::vector<std::string>{"LoadingSceneStart", "LoadingSceneEnd", "LoadingSceneStart"}));
    EXPECT_TRUE(loading->currentLoading);
}

// The fade picture behind every loading covers the whole screen, from a 4:3 tablet to the widest
// phones (a 1600-wide picture left bands of the battle beside it on a 21:9 phone).
TEST(KSystemStartupTest, TheLoadingBackdropCoversTheWholeScreenOfEveryShape)
{
    for (const auto& [width, height] : {std::pair{1200, 900}, std::pair{1280, 720}, std::pair{2400, 1000}}) {
        engine::DeviceSettings settings = engine::Device::Current();
        settings.screenWidth = width;
        settings.screenHeight = height;
        engine::ScopedDeviceOverride device(settings);
        engine::MemoryKeyValueStore store;
        engine::ScopedKeyValueStoreOverride storeOverride(store);
        engine::World world;
        engine::SceneLoader scenes(world);
        KSystem::after_initscene = false;
        ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
        for (int frames = 0; !TransitionManager::Instance() && frames < 120; ++frames)
            world.Step(1.0 / 30.0);
        ASSERT_NE(TransitionManager::Instance(), nullptr);
        world.Step(1.0 / 30.0);
        world.Step(1.0 / 30.0);
        engine::GameObject* fade = TransitionManager::Instance()->fadingTexture.Get();
        ASSERT_NE(fade, nullptr);
        const auto* sprite = fade->GetComponent<engine::UIWidget>();
        const engine::UICamera* camera = engine::UICamera::ForObject(fade);
        ASSERT_TRUE(sprite && camera);
        const engine::UICorners c = sprite->worldCorners();
        const engine::Vector2 low = camera->WorldToScreenPoint(c[0]), high = camera->WorldToScreenPoint(c[2]);
        EXPECT_LE(low.x, 0.5f) << width << "x" << height;
        EXPECT_LE(low.y, 0.5f) << width << "x" << height;
        EXPECT_GE(high.x, width - 0.5f) << width << "x" << height;
        EXPECT_GE(high.y, height - 0.5f) << width << "x" << height;
    }
}
