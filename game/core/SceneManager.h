#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SceneID.h"

// A small scene utility of the splash scene: loads a scene at once or through the loading
// screen, and says which scene is loaded.
class SceneManager : public engine::Component
{
public:
    void OnFirstFrame() override;

    // At once, without the loading screen.
    void LoadScene(SceneID scene);
    void LoadSceneWithLoading(SceneID scene);
    // The build index of the scene loaded now; -1 when none is.
    int GetCurrentScene() const;
    // Has no effect: the state machine calls it on entering the splash-menu and map-loading states.
    void HideSplash() {}

    engine::Ref<engine::GameObject> uiLoading; // scene
};
