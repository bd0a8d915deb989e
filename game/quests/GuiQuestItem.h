#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigQuest.h"

namespace engine {
class UILabel;
class UISprite;
class UISlider;
class UIProgressBar;
class Transform;
} // namespace engine
class GuiQuestEvent;

// One rank-quest row of the quest screen: the quest's text, progress and rewards; a complete quest
// is claimed in the row, its skulls fly to the bar and the row slides out and back in with the next
// quest.
class GuiQuestItem : public engine::Component
{
public:
    enum class STEP : int32_t
    {
        MOVE_SKULL_N = -1,
        MOVE_SKULL_1 = 0,
        MOVE_SKULL_2 = 1,
        MOVE_SKULL_3 = 2,
        MOVE_SKULL_F = 3,
    };

    GuiQuestItem();
    GuiQuestItem(const GuiQuestItem&) = default;

    void ItemQShow(GuiQuestEvent* handler, int32_t questID);
    void RefreshInfo(int32_t questID);
    void ItemQuestUpdateReward();
    void CheckMyQuest() { CheckMyQuest2(); }
    void CheckMyQuest2();
    void MoveSkull1();
    void MoveSkull2();
    void MoveSkull3();
    void MoveOut();
    void OnCompletedMoveOut();
    void OnCompletedMoveIn();
    void OnBtnSkipClick();
    void ShowTip();
    void HideTip();
    bool RunningEffect() const { return runningEffect; }
    void RunningEffect(bool value) { runningEffect = value; }

    void OnFirstFrame() override;
    void FrameUpdate() override;

    engine::Ref<GuiQuestEvent> parentHandler;
    engine::Ref<engine::UISlider> progressBar, progressBarCur;
    engine::Ref<engine::UILabel> txtPayMoney, lbNumSkull;
    engine::Ref<engine::GameObject> goBoost;
    engine::Ref<engine::UISprite> spBoost;
    engine::Ref<engine::UILabel> lbNumBoost, txtDesc;
    engine::Ref<engine::GameObject> iconCheck, bkgFinish, finishGO, tipGO, groupOB1, groupOB2;
    engine::Ref<engine::Transform> skullSource, skullTarget1, skullTarget2;
    engine::Ref<engine::GameObject> skullEffect1, skullEffect2, skullNumber;
    std::optional<QuestRecord> questRecord;
    // The quest the row shows (-1 none).
    int32_t questId = -1;
    float outTime = 0.3f;
    float outTimeDelay1 = 1.5f;
    float outTimeDelay2 = 0.3f;
    float useDelay = 0.0f;
    STEP moveSkullStep = STEP::MOVE_SKULL_N;
    float moveSkullStepTime = std::numeric_limits<float>::max();
    bool runningEffect = false;
    float lastValue = 0.0f;

private:
    void PlayAppearance();
    bool claiming_ = false;
};

// The compact quest line of the battle's pause panel.
class GuiQuestItemSimple : public engine::Component
{
public:
    GuiQuestItemSimple() = default;
    GuiQuestItemSimple(const GuiQuestItemSimple&) = default;

    void SetInfo(int32_t questID);

    engine::Ref<engine::UILabel> lbDes, lbprogress;
    engine::Ref<engine::GameObject> goFinished;
    engine::Ref<engine::UISlider> Progress;
    float lastValue = 0.0f;
};
