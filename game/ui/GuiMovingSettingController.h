#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

namespace engine {
class UIToggle;
}

// The battle's turn-smoothing settings screen: three exclusive toggles and an OK button. No
// screen of the game opens it; it is there for builds that let testers tune the turning.
class GuiMovingSettingEvent : public engine::Component
{
public:
    GuiMovingSettingEvent();
    GuiMovingSettingEvent(const GuiMovingSettingEvent&) = default;

    engine::Ref<engine::UIToggle> cbType1;
    engine::Ref<engine::UIToggle> cbType2;
    engine::Ref<engine::UIToggle> cbType3;

    void Init() {}
    void Show() {}
    void Hide() {}
    // By the tapped object's name: "BtnOK" applies the first checked toggle and goes back to the
    // battle; "Type1" to "Type3" uncheck the other two.
    void OnClick(const engine::MessageArg& arg);
};

class GuiMovingSettingController : public GuiController
{
public:
    GuiMovingSettingController() = default;
    GuiMovingSettingController(const GuiMovingSettingController&) = delete;

    engine::Ref<GuiMovingSettingEvent> guiEvent;

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override { GuiController::Show(params); }
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }
};
