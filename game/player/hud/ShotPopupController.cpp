/*
 * Builds the shot-popup screen, keeps a link to the ShotPopup found beneath it and gives other
 * code access to it through Running(). Init sets that link; while it is empty, Show runs only the
 * base step and Running() returns null.
 */
#include "game/player/hud/ShotPopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/ShotPopup.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(ShotPopupController, "ShotPopupController", engine::BaseFields<GuiController>());

engine::GameObject* ShotPopupController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    shotPopup = go->GetComponentInChildren<ShotPopup>(true);
    if (ShotPopup* popup = shotPopup.Get())
        popup->Init();
    else
        engine::Log::Warning("{}{}: the shot-popup layer has no ShotPopup", PrefabPath, PrefabName);
    return GuiController::Init();
}

void ShotPopupController::Show(const GuiParams& params)
{
    if (ShotPopup* popup = shotPopup.Get())
        popup->ShowMe();
    GuiController::Show(params);
}

ShotPopup* ShotPopupController::Running()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    // The search runs only while the manager's link is empty; its result is stored there, so later
    // calls go straight to the controller.
    if (!gui->shotPopupController)
        gui->shotPopupController = engine::FindObjectOfType<ShotPopupController>(true);
    ShotPopupController* controller = gui->shotPopupController.Get();
    return controller ? controller->shotPopup.Get() : nullptr;
}
