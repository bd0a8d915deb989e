#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/QuestionSniper.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// The sniper questionnaire, asked once per player after the tenth sniper mission won.
class GuiFeedBackSniper : public engine::Component
{
public:
    GuiFeedBackSniper();
    GuiFeedBackSniper(const GuiFeedBackSniper&) = default;

    engine::Ref<engine::UILabel> txtTitle, txtDis, txtInput;
    engine::Ref<engine::GameObject> _BaseDialog;
    std::vector<engine::Ref<QuestionSniper>> question;
    std::array<int32_t, 4> dataScore{};

    static bool IsShowFeedBackSniper();
    // Queues it on the popup queue; when it opens, the dialog shows with every star cleared.
    void Show();
    void OnBtnSubmit();
    void OnBtnNo() { Hide(); }
    void Hide();

    void OnFirstFrame() override;
};
