/*
 * Builds the prompt, finds its UIReplay view and lets a click on the OK button restart the battle.
 * The control activates the view before the base class shows the screen; the view's OnClick works
 * out which object was clicked and ignores any other.
 */
#include "game/ui/UIReplayControl.h"

#include <any>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UICamera.h"
#include "game/battle/Gameplay.h"

namespace {

// The object a tap or the back key clicked: the one a message carries, else the one the UI
// camera hovers (the back key sets it), else the last one hit.
engine::GameObject* ClickedObject(const engine::MessageArg& arg)
{
    // any_cast on a pointer gives null for another type instead of throwing, and a null object in
    // the message falls through to the camera as well.
    if (const auto* go = std::any_cast<engine::GameObject*>(&arg); go && *go)
        return *go;
    if (engine::GameObject* hovered = engine::UICamera::hoveredObject.Get())
        return hovered;
    return engine::UICamera::lastHit.Get();
}

} // namespace

UIReplay::UIReplay()
{
    RegisterMessage<UIReplay>("Init", &UIReplay::Init);
    RegisterMessage<UIReplay>("OnClick", &UIReplay::OnClick);
}

void UIReplay::Show()
{
    gameObject()->SetActiveRecursively(true);
}

void UIReplay::OnClick(const engine::MessageArg& arg)
{
    engine::GameObject* clicked = ClickedObject(arg);
    if (!clicked || clicked->name() != "OKBtn")
        return;
    ReplayClick();
    gameObject()->SetActiveRecursively(false);
}

void UIReplay::ReplayClick()
{
    Gameplay::Replay();
}

engine::GameObject* UIReplayControl::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiReplay = go->GetComponentInChildren<UIReplay>(true);
    // A missing view is only logged; Show then skips it and still calls the base class.
    if (!guiReplay)
        engine::Log::Warning("{}{}: the replay prompt has no UIReplay", PrefabPath, PrefabName);
    return GuiController::Init();
}

void UIReplayControl::Show(const GuiParams& params)
{
    if (UIReplay* view = guiReplay.Get())
        view->Show();
    GuiController::Show(params);
}

SP_REGISTER_COMPONENT(UIReplay, "UIReplay");
SP_REGISTER_COMPONENT(UIReplayControl, "UIReplayControl", engine::BaseFields<GuiController>());
