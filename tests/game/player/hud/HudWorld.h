#pragma once

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UICamera.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigEndlessReward.h"
#include "game/data/ConfigManager.h"
#include "game/player/hud/EndlessProcessUI.h"
#include "game/ui/MyProgressBar.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/profile/UserData.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

// A battle of the shipped content in a world of its own: the central object with a small profile,
// the screen manager under a UI camera, the battle controller, the battle's player from its
// template (which carries the battle screen) and the screen's controller, stepped frame by frame.
class HudWorld : public ::testing::Test
{
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override
    {
        KTutorialManager::isTutorialPlay = false;
        ConfigManager::instance().UnloadAllSlots();
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->userData = UserData{};
        system->missiontype = MissionType::Normal;
        system->curSceneID = SceneID::Hospital;
        system->userData.equipedItems = {{0, 1}, {1, 2}};
        system->userData.inventory = {{1, 1}, {2, 1}};
        system->userData.ammoInventory = {{1, 100}, {2, 100}};
        system->userData.grenadesCount = 2;
        system->userData.aidKitCount = 2;
        system->random.Seed(7);
        loading = world.CreateObject("LoadingManager")->AddComponent<LoadingManager>();
        loading->enabled(false);
        loading->loadScene = SceneID::End;
        camera = world.CreateObject("_UICamera")->AddComponent<engine::UICamera>();
        gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        gui->_UIcamera = camera;
    }

    void TearDown() override { ConfigManager::instance().UnloadAllSlots(); }

    // The battle scene's screen controller and battle controller: the battle's first frame makes
    // the player from its template and shows the battle screens; then the battle state sets the
    // player up.
    void StartBattle()
    {
        controller = world.CreateObject("MainUIController")->AddComponent<MainUIController>();
        battle = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
        Frames(1);
        player = system->player.Get();
        ASSERT_NE(player, nullptr);
        hud = controller->mainUIEvent.Get();
        ASSERT_NE(hud, nullptr);
        ASSERT_EQ(gui->mainUIController.Get(), controller);
        player->Init();
        gun = player->gun.Get();
        Frames(20);
    }

    void Frames(int count, double seconds = kFrame)
    {
        for (int i = 0; i < count; ++i)
            world.Step(seconds);
    }

    engine::GameObject* Find(const std::string& path) const
    {
        engine::Transform* t = hud ? hud->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    LoadingManager* loading = nullptr;
    engine::UICamera* camera = nullptr;
    GuiManager* gui = nullptr;
    Gameplay* battle = nullptr;
    PlayerController* player = nullptr;
    GunController* gun = nullptr;
    MainUIController* controller = nullptr;
    MainUIEvent* hud = nullptr;
};
