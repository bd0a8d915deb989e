#pragma once

#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"
#include "game/ui/OptionController.h"

// The options dialog's screen controller (GuiManager.optionControllerController).
class OptionControllerController : public GuiController
{
public:
    OptionControllerController() = default;
    OptionControllerController(const OptionControllerController&) = delete;

    engine::Ref<OptionController> optionController;

    // The controller set up beside the screen manager, or nullptr.
    static OptionControllerController* Current();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;
    // After a successful cloud save: the cloud buttons go away.
    void HideSynBtn();

    void OnCreated() override;
};
