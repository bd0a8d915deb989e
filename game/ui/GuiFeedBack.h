#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// The feedback dialog: the player's words and an optional e-mail address go to the game
// server's feedback service with a line of player and device data.
class GuiFeedBack : public engine::Component
{
public:
    GuiFeedBack();
    GuiFeedBack(const GuiFeedBack&) = default;

    static constexpr const char* kPlaceholder = "Enter your feedback";

    engine::Ref<engine::GameObject> _BaseDialog;
    engine::Ref<engine::UILabel> title, sEmail, sFeedback, sYes, sNo, emailInput, fbInput;

    void ShowFeedbackPopup();
    void OnBtnYes();
    void OnBtnNo() { Hide(); }
    void Hide();

    void OnFirstFrame() override;
};
