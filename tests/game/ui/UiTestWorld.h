#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/ui/UICamera.h"
#include "game/core/LoadingManager.h"
#include "game/ui/GuiManager.h"

// A world with the screen manager under a UI camera and the loading manager whose scene-load
// events the screens hook, stepped frame by frame.
class UiTestWorld
{
public:
    static constexpr double kFrame = 1.0 / 30.0;

    UiTestWorld()
    {
        loading = world.CreateObject("LoadingManager")->AddComponent<LoadingManager>();
        loading->enabled(false); // its steps are not under test: the tests raise its events
        engine::GameObject* cameraGo = world.CreateObject("_UICamera");
        camera = cameraGo->AddComponent<engine::UICamera>();
        gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        gui->_UIcamera = camera;
    }

    void Frame() { world.Step(kFrame); }
    // A scene load as the loading manager raises it (the scene recorded first).
    void LoadStart(SceneID scene)
    {
        loading->loadScene = scene;
        loading->LoadingSceneStart.Invoke();
    }
    void LoadEnd(SceneID scene)
    {
        loading->loadScene = scene;
        loading->LoadingSceneEnd.Invoke();
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    LoadingManager* loading = nullptr;
    engine::UICamera* camera = nullptr;
    GuiManager* gui = nullptr;
};
