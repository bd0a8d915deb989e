#pragma once

#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

class ShotPopup;

// The controller of the shot-popup layer (head, arm and leg shot titles and bonus numbers).
class ShotPopupController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    // The battle's popup layer, linked from its scene controller on first use; null off a battle.
    static ShotPopup* Running();

    engine::Ref<ShotPopup> shotPopup;
};
