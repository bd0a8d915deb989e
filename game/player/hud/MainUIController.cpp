/*
 * Runs the battle HUD as a screen of the framework. The constructor names the template, Init finds
 * or builds the HUD object and starts its view, and Show prepares that view before the base class
 * shows the screen. Init has to come before Show, which passes over an empty mainUIEvent.
 */
#include "game/player/hud/MainUIController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/Current.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(MainUIController, "MainUIController", engine::BaseFields<GuiController>());

MainUIController::MainUIController()
{
    PrefabPath = "Prefab/UI/HUD/";
    PrefabName = "MainUI";
}

engine::GameObject* MainUIController::Init()
{
    // The battle's player carries the battle screen, already wired to its gun; without one the
    // screen is built from the template.
    engine::GameObject* go = nullptr;
    if (PlayerController* player = Player())
        if (MainUIEvent* carried = player->gameObject()->GetComponentInChildren<MainUIEvent>(true)) {
            go = carried->gameObject();
            // This path skips BuildScreen, so the carried object is stored as the screen's object
            // here.
            guiObject = go;
        }
    if (!go)
        go = BuildScreen();
    if (!go)
        return nullptr;
    mainUIEvent = go->GetComponentInChildren<MainUIEvent>(true);
    // A HUD without its view is only logged: Init still goes on to the base class, and Show then
    // skips the view.
    if (MainUIEvent* hud = mainUIEvent.Get())
        hud->Init();
    else
        engine::Log::Warning("{}{}: the battle screen has no MainUIEvent", PrefabPath, PrefabName);
    return GuiController::Init();
}

void MainUIController::Show(const GuiParams& params)
{
    if (MainUIEvent* hud = mainUIEvent.Get())
        hud->Show();
    GuiController::Show(params);
}

void MainUIController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
}

MainUIEvent* MainUIController::RunningHud()
{
    // The manager's view wins; the scene is searched when any link on the way is missing, and the
    // result can still be null.
    if (GuiManager* gui = GuiManager::Existing())
        if (MainUIController* controller = gui->mainUIController.Get())
            if (MainUIEvent* hud = controller->mainUIEvent.Get())
                return hud;
    return engine::FindObjectOfType<MainUIEvent>(true);
}
