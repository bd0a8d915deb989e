/*
 * Connects the general screen handling of GuiController to one NewFeaturePopup, which Init finds
 * and Show fills before the base class shows the screen.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"
#include "game/ui/NewFeaturePopup.h"

// The popup's screen controller (GuiManager.newFeaturePopupController).
class NewFeaturePopupController : public GuiController
{
public:
    NewFeaturePopupController() = default;
    NewFeaturePopupController(const NewFeaturePopupController&) = delete;

    // Empty until Init has built the screen; Show then skips the filling.
    engine::Ref<NewFeaturePopup> popup;

    engine::GameObject* Init() override;
    // [0] the NewFeature.
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }
};
