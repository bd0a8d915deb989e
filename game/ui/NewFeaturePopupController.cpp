/*
 * Builds the popup's screen and hands it the feature to announce, passed as the first parameter.
 */
#include "game/ui/NewFeaturePopupController.h"

#include <any>

#include "engine/scene/ComponentRegistry.h"

engine::GameObject* NewFeaturePopupController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // Searches inactive children too, as the popup may be built switched off.
    popup = go->GetComponentInChildren<NewFeaturePopup>(true);
    return GuiController::Init();
}

void NewFeaturePopupController::Show(const GuiParams& params)
{
    if (NewFeaturePopup* p = popup.Get()) {
        NewFeaturePopup::NewFeature feature = NewFeaturePopup::NewFeature::GunTrial;
        if (!params.empty()) {
            // The pointer form of any_cast gives null on another type instead of throwing. An
            // int32_t 1 becomes Endless; no parameter or another type leaves GunTrial.
            if (const auto* f = std::any_cast<NewFeaturePopup::NewFeature>(&params[0]))
                feature = *f;
            else if (const auto* i = std::any_cast<int32_t>(&params[0]))
                feature = static_cast<NewFeaturePopup::NewFeature>(*i);
        }
        p->Show(feature);
    }
    GuiController::Show(params);
}

SP_REGISTER_COMPONENT(NewFeaturePopupController, "NewFeaturePopupController", engine::BaseFields<GuiController>());
