/*
 * Keeps one current controller for the not-enough dialog and turns static Open and Close calls
 * into GuiManager calls on it. OnCreated makes the newest controller current; Init must run before
 * Show or Hide can reach the dialog. The static showing flag is set by Open and Show and cleared
 * by Close, Hide and the current controller's destruction.
 */
#include "game/ui/DialogNotEnoughController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ui/GuiManager.h"

namespace {
engine::Ref<DialogNotEnoughController>& CurrentRef()
{
    static engine::Ref<DialogNotEnoughController> current;
    return current;
}
} // namespace

DialogNotEnoughController::~DialogNotEnoughController() = default;

void DialogNotEnoughController::OnCreated()
{
    CurrentRef() = engine::Ref<DialogNotEnoughController>(this);
}

void DialogNotEnoughController::OnDestroyed()
{
    // A controller that a newer one has replaced must not clear the newer one's flag. An already
    // empty reference counts as nothing showing.
    if (CurrentRef().Get() == this || !CurrentRef())
        isShowing = false;
    GuiController::OnDestroyed();
}

DialogNotEnoughController* DialogNotEnoughController::Current()
{
    return CurrentRef().Get();
}

void DialogNotEnoughController::Open(const Request& request)
{
    requests.push_back(request);
    isShowing = true;
    DialogNotEnoughController* controller = Current();
    GuiManager* gui = GuiManager::Existing();
    if (!controller || !gui)
        return;
    // Entry order matters, and std::any keeps exact types: a reader must cast entry 0 to
    // eTypeMoney and the others to int32_t. A GameMoney request for 500 with openFrom 0 gives
    // {GameMoney, 500, 0}.
    GuiParams params{request.type, request.amount};
    if (request.type == eTypeMoney::GameMoney)
        params.emplace_back(request.openFrom);
    // Without its screen (the template did not load) the request still stands until Close.
    gui->ShowController(controller, params);
}

void DialogNotEnoughController::Close()
{
    DialogNotEnoughController* controller = Current();
    GuiManager* gui = GuiManager::Existing();
    if (controller && gui)
        gui->HideController(controller, {});
    isShowing = false;
}

engine::GameObject* DialogNotEnoughController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    dialog = go->GetComponentInChildren<DialogNotEnough>(true);
    if (DialogNotEnough* d = dialog.Get())
        d->Init();
    return GuiController::Init();
}

void DialogNotEnoughController::Show(const GuiParams& params)
{
    // The dialog takes the parameters before the base Show runs; without a dialog the flag is
    // still set.
    if (DialogNotEnough* d = dialog.Get())
        d->ShowMe(params);
    GuiController::Show(params);
    isShowing = true;
}

void DialogNotEnoughController::Hide(const GuiParams& params)
{
    if (DialogNotEnough* d = dialog.Get())
        d->HideMe();
    GuiController::Hide(params);
    isShowing = false;
}

SP_REGISTER_COMPONENT(DialogNotEnoughController, "DialogNotEnoughController", engine::BaseFields<GuiController>());
