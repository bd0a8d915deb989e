/*
 * Declares the screen controller that finds the revive dialog in Init and forwards Show and Hide
 * to it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

class ReviveUI;

// The revive dialog's screen controller (GuiManager.reviveUIController).
class ReviveUIController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<ReviveUI> reviveUI;
};
