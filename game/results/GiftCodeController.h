#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

class GiftCodeEvent;

// The gift-code dialog's controller: the options dialog and the map's gift-code point open it
// through the screen manager.
class GiftCodeController : public GuiController
{
public:
    engine::Ref<GiftCodeEvent> giftcodeEvent;

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }
    int shows = 0;
};
