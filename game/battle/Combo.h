#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/UILabel.h"
#include "game/ui/GuiController.h"

namespace engine {
class Tween;
}

// The kill combo: kills that follow each other within the window count up on screen with the
// combo's title; when the window has passed the count fades, and a combo the combo table rewards
// pays its cash bonus, which flies to the cash counter.
class Combo : public engine::Component
{
public:
    void OnFirstFrame() override;
    void FrameUpdate() override;

    // One more kill.
    void PlusCombo();
    // The running combo expires now (the battle is abandoned or its results open).
    void EndCombo();
    void FinishMove();
    void FinishScale();
    void Init() {}
    void ShowMe() {}
    // The cash bonus of a combo of `count` kills with the row's gold: doubled with the DoubleGold
    // boost, times the battle's reward multiplier. Computed wide and held at the largest int, so a
    // big multiplier never wraps it.
    static int32_t ComboBonus(uint16_t gold, bool doubleGold, int32_t biasReward);

    engine::Color baseNumberColor;
    engine::Ref<engine::UILabel> kills;
    engine::Color baseKillsColor;
    engine::Ref<engine::UILabel> plusGold;
    engine::Ref<engine::UILabel> textPlusGold;
    engine::Ref<engine::GameObject> backPlusGold;
    engine::Ref<engine::Transform> target;
    engine::Vector3 lastBackPlusGoldLocalPos;
    float timeMove = 0.5f;
    engine::Color basePlusGoldColor;
    bool inVisiblePlusGold = false;
    float timePunch = 0.0f;
    float biasScale = 0.0f;
    float t = 0.0f;
    float scaleNumber = 1.0f;
    float scaleKills = 1.0f;
    float scalePlusGold = 1.0f;
    bool changeValue = false;
    bool showPlusGold = false;
    int32_t maxCombo = 0;
    uint8_t currentCombo = 0;
    float timeCombo = 1.0f;
    float currentTimeCombo = 0.0f;
    bool visible = false;
    float alphaNumberColor = 0.0f;
    float alphaKillsColor = 0.0f;
    float alphaPlusGoldColor = 0.0f;
    std::shared_ptr<engine::Tween> tweener1;
    std::shared_ptr<engine::Tween> tweener2;
    std::shared_ptr<engine::Tween> AnimScaleK;
    uint8_t tempCountCombo = 0;
    // The last bonus paid (0 when the combo ended without one).
    int32_t lastBonus = 0;
};

class ComboController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override { GuiController::Show(params); }
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    engine::Ref<Combo> combo;
};
