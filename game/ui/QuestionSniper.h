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

// One question of the sniper questionnaire: five stars, a score 0..5 (0 unanswered).
class QuestionSniper : public engine::Component
{
public:
    QuestionSniper();
    QuestionSniper(const QuestionSniper&) = default;

    engine::Ref<engine::UILabel> txtQuest;
    std::vector<engine::Ref<engine::UISprite>> btnUncheck;
    int32_t score = 0;

    // A star button with its number "1".."5"; any other value clears the stars.
    void OnBtnUncheckClick(const std::string& value);
    void EnableBtn(bool on);
};
