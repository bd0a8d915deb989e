/*
 * Connects the screen's open and close calls to the ReviveUI found inside the built screen.
 */
#include "game/player/ReviveUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/player/ReviveUI.h"

engine::GameObject* ReviveUIController::Init()
{
    engine::GameObject* go = BuildScreen();
    // Without a built screen there is no dialog to find or place.
    if (!go)
        return nullptr;
    reviveUI = engine::Ref<ReviveUI>(go->GetComponentInChildren<ReviveUI>(true));
    // A missing dialog only warns; Show and Hide check the reference and still handle the screen.
    if (!reviveUI)
        engine::Log::Warning("{}{}: the revive dialog has no ReviveUI", PrefabPath, PrefabName);
    go->transform()->position(engine::Vector3{0.0f, 1000.0f, -0.2436011f});
    return GuiController::Init();
}

void ReviveUIController::Show(const GuiParams& params)
{
    if (ReviveUI* dialog = reviveUI.Get())
        dialog->Show();
    GuiController::Show(params);
}

void ReviveUIController::Hide(const GuiParams& params)
{
    // Closes the screen first, then lets the dialog clear its state.
    GuiController::Hide(params);
    if (ReviveUI* dialog = reviveUI.Get())
        dialog->Hide();
}

SP_REGISTER_COMPONENT(ReviveUIController, "ReviveUIController", engine::BaseFields<GuiController>());
