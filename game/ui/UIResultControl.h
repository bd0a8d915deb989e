#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

// Opens the results screen when a battle is won or lost. The screen outlives the start of the
// load back to the world map and is destroyed once the map has finished loading, so the next
// battle end builds a fresh one.
class UIResultControl : public GuiController
{
public:
    UIResultControl() = default;
    UIResultControl(const UIResultControl&) = delete;

    // The results screen's view (a ControlResult component in the template); none while the
    // template holds none.
    engine::Ref<engine::Component> controlResult;

    engine::Component* GetControlResult() const { return controlResult.Get(); }

    // The screen manager shows its results screen at a battle's end; nothing while there is no
    // screen manager or it holds no results screen.
    static void ShowResults();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    // The screen manager shrinks the screen; the view is not told.
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }
};
