#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SceneID.h"

// What a screen's Show, Hide and Reset are given: each screen defines what its entries mean.
using GuiParams = std::vector<std::any>;

// Base of every screen controller. A controller sits on a scene object beside the screen
// manager, builds its screen in Init (from the template PrefabPath + PrefabName) and is opened
// and closed only through GuiManager::Show and GuiManager::Hide. The three flags destroy the
// screen at scene loads (despite the word "Deactive", every one of them destroys it), so the
// next Show builds a fresh one.
class GuiController : public engine::Component
{
public:
    // The scene being loaded (or just loaded): KSystem records it when the load starts; without
    // the central object the loading manager's own record serves.
    static SceneID SceneOfLoad();

    GuiController() = default;
    GuiController(const GuiController&) = delete;
    ~GuiController() override = default;

    std::string PrefabPath = "Prefab/UI/";
    std::string PrefabName;
    // Destroy the screen when a load of the world map starts.
    bool autoDeactiveOnLoadMap = true;
    // Destroy the screen when a load of the world map has ended.
    bool autoDeactiveOnLoadMapEnd = false;
    // Destroy the screen when any scene load starts.
    bool autoDestroyOnLoad = false;
    // The built screen; none before Init and after destruction.
    engine::Ref<engine::GameObject> guiObject;

    // Hooks the scene-load events and returns guiObject. Subclasses build their screen first
    // (BuildScreen), adjust their flags, then call this.
    virtual engine::GameObject* Init();
    virtual void Show(const GuiParams& params) { (void)params; }
    virtual void Hide(const GuiParams& params) { (void)params; }
    // Only the daily bonus uses it; nothing in the framework calls it.
    virtual void Reset(const GuiParams& params) { (void)params; }
    // The battle HUD is turned edge-on instead of being shrunk when hidden.
    virtual bool HidesByRotation() const { return false; }

    void LoadingSceneStart();
    void LoadingSceneEnd();
    // Hides the screen (its own Hide, not the manager's), unregisters it, destroys it at once
    // and unhooks the scene-load events.
    void DestroyThisUI();

    // Loads PrefabPath + PrefabName and instantiates it into guiObject (no parent: the manager
    // places it). nullptr when the template does not load.
    engine::GameObject* BuildScreen();
    // Whether the scene-load handlers are hooked (tests, and a rebuilt screen is hooked once).
    bool hookedStart() const { return startSub_.Active(); }
    bool hookedEnd() const { return endSub_.Active(); }

private:
    engine::Subscription startSub_;
    engine::Subscription endSub_;
};
