/*
 * Keeps one shared reference to the options screen's controller and passes the screen's show and
 * hide calls on to the dialog component inside it. Init has to find that component first: until
 * then Show, Hide and HideSynBtn skip the dialog.
 */
#include "game/ui/OptionControllerController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
engine::Ref<OptionControllerController>& CurrentRef()
{
    static engine::Ref<OptionControllerController> current;
    return current;
}
} // namespace

void OptionControllerController::OnCreated()
{
    CurrentRef() = engine::Ref<OptionControllerController>(this);
}

OptionControllerController* OptionControllerController::Current()
{
    return CurrentRef().Get();
}

engine::GameObject* OptionControllerController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // Stored before the base Init runs. If the built screen holds no such component, the reference
    // stays empty and Init still carries on.
    optionController = go->GetComponentInChildren<OptionController>(true);
    go->transform()->position(engine::Vector3(0.0f, 1000.0f, -1.753647f));
    return GuiController::Init();
}

void OptionControllerController::Show(const GuiParams& params)
{
    if (OptionController* o = optionController.Get())
        o->ShowMe();
    GuiController::Show(params);
}

// Mirrors Show: there the dialog goes first and the base second, here the base hides before the
// dialog's HideMe.
void OptionControllerController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
    if (OptionController* o = optionController.Get())
        o->HideMe();
}

void OptionControllerController::HideSynBtn()
{
    if (OptionController* o = optionController.Get()) {
        if (engine::GameObject* sync = o->syncBtns.Get())
            sync->SetActive(false);
    }
}

SP_REGISTER_COMPONENT(OptionControllerController, "OptionControllerController", engine::BaseFields<GuiController>());
