#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigAchievement.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UISprite;
class UISlider;
class UIScrollView;
class UITweener;
class Transform;
} // namespace engine
class SkullLevel;

// One row of the achievement screen: a type's current level with its skulls, its progress or its
// gold waiting for the claim.
class AchievementItem : public engine::Component
{
public:
    AchievementItem();
    AchievementItem(const AchievementItem&) = default;

    void Show(int32_t achievementId, int32_t progress);
    void Hide();
    void MoveOut();
    void OnMoveOutFinished();
    void MoveIn();
    void OnMoveInFinished();
    void OnBtnRewardClick();
    void ShowForPerfomance();
    void HideForPerfomance();

    engine::Ref<engine::UILabel> lbName, lbDesc;
    engine::Ref<engine::GameObject> groupCompleted;
    engine::Ref<engine::UILabel> lbRewardCompleted;
    engine::Ref<engine::GameObject> groupProcess;
    engine::Ref<engine::UISlider> progress;
    engine::Ref<engine::UILabel> lbRewardProcess;
    engine::Ref<SkullLevel> skullLevel;
    engine::Ref<engine::GameObject> goGui;
    engine::Event<int32_t> onRewardedAchievement, onReceivedAchievement;
    std::optional<AchievementRecord> achieRecord;
    engine::Ref<engine::UITweener> tweener;
    float timeMove = 0.3f;
    int32_t feedFBPayMoney = 0;
};

// The achievement screen: every type's current level, reached ones first; a claim pays the gold,
// slides the row out and brings the type's next level in. The header shows the claimed skulls and
// a medal of six grades.
class GuiAchievementEvent : public engine::Component
{
public:
    GuiAchievementEvent();
    GuiAchievementEvent(const GuiAchievementEvent&) = delete;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void RecheckShowHide();
    void Show();
    void RefreshSkull();
    void Resort();
    void RefreshMedal(int32_t claimed);
    void OnChallengeFriend();
    void OnRewardedAchievement(int32_t id);
    void OnReceivedAchievement(int32_t id);
    void Hide();
    void OnBtnExitClick();
    void AutoScale34();
    void OnLeaderboard();
    void OnAchievement();

    engine::Ref<engine::GameObject> gridContainer;
    engine::Ref<engine::UIScrollView> draggablePanel;
    engine::Ref<engine::UILabel> completedCounter;
    engine::Ref<engine::UISprite> spMedal;
    // The rows put away when the screen closed, taken again by the next opening (the row pool).
    std::vector<engine::Ref<AchievementItem>> poolAchi;
    // The row template.
    std::string itemTrans = "Prefab/UI/Quest/AchievementItem";
    engine::Ref<engine::Transform> topOBY, botOBY;
    engine::Ref<engine::GameObject> bttShare, bttLeaderboard, bttAchievement, btnExit;
    std::vector<AchievementType> listAdded;
    int32_t saveY = 0;
    int32_t needRefreshframe = -10;
    int32_t numMedal = 6;
    int32_t numMedalChange = 0;

private:
    AchievementItem* PlaceRow(const AchievementRecord& level, int32_t progress, const std::string& name, int32_t n);
    std::vector<engine::Ref<AchievementItem>> rows_;
    std::vector<engine::Subscription> rowSubs_;
};

class GuiAchievementEventController : public GuiController
{
public:
    GuiAchievementEventController() { PrefabName = "GuiManager/_UICamera/GuiAchievement"; }

    // The controller of the screen manager, made beside it on first use.
    static GuiAchievementEventController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { (void)params; }

    engine::Ref<GuiAchievementEvent> guiAchievementEvent;
};
