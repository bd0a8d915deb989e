/*
 * Brings up the results screen through the screen manager and drives its view by messages: Init
 * when the screen is built, ShowMe ahead of the base class's Show.
 */
#include "game/ui/UIResultControl.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/PauseGameUI.h"
#include "game/ui/GuiManager.h"

void UIResultControl::ShowResults()
{
    // Runs before the results are shown, and even when no results screen is found below.
    PauseGameUI::GiveWayToResults();
    if (GuiManager* gui = GuiManager::Existing())
        if (UIResultControl* result = gui->uiResultControl.Get())
            gui->Show(result);
}

engine::GameObject* UIResultControl::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // Looked up by its registered name, so the view is held as a plain Component and reached here
    // only through ReceiveMessage.
    controlResult = GuiManager::FindRegisteredComponent(*go, "ControlResult");
    if (engine::Component* view = controlResult.Get())
        view->ReceiveMessage("Init");
    else
        engine::Log::Warning("{}{}: the results screen has no ControlResult", PrefabPath, PrefabName);
    autoDeactiveOnLoadMap = false;
    autoDeactiveOnLoadMapEnd = true;
    return GuiController::Init();
}

void UIResultControl::Show(const GuiParams& params)
{
    if (engine::Component* view = controlResult.Get())
        view->ReceiveMessage("ShowMe");
    GuiController::Show(params);
}

SP_REGISTER_COMPONENT(UIResultControl, "UIResultControl", engine::BaseFields<GuiController>());
