#pragma once

#include "engine/core/GameObject.h"
#include "game/ui/GuiController.h"

// The gift-code dialog's controller: it shows an empty screen object and counts its openings (the
// options dialog opens it through the screen manager).
class GiftCodeController : public GuiController
{
public:
    engine::GameObject* Init() override
    {
        if (!guiObject)
            guiObject = engine::GameObject::Create("GiftCodeScreen");
        return GuiController::Init();
    }
    void Show(const GuiParams& params) override
    {
        (void)params;
        ++shows;
    }
    int shows = 0;
};
