#pragma once

// The quest screen's daily-task tab and event-task tab: a scrolling list of rows made from one row
// template, each with the task's progress, a claim and a go button, and the tab's big reward.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/profile/DailyQuestData.h"
#include "game/profile/EventQuestData.h"

namespace engine {
class UILabel;
class UISprite;
class UISlider;
class UIButton;
} // namespace engine

class GuiDailyTaskItem : public engine::Component
{
public:
    GuiDailyTaskItem();
    GuiDailyTaskItem(const GuiDailyTaskItem&) = default;

    // Shows the task at `index` of the profile's list.
    void Show(int32_t index);
    void SetToClaimed();
    void ClaimRewardClick();
    void GoClick();

    engine::Ref<engine::UILabel> lbDesc;
    engine::Ref<engine::GameObject> groupProcess;
    engine::Ref<engine::UISlider> progress;
    engine::Ref<engine::GameObject> groupCompleted, groupReward;
    engine::Ref<engine::UILabel> lbRewardNumber;
    engine::Ref<engine::GameObject> goldIcon, moneyIcon;
    engine::Ref<engine::UIButton> btnClaim;
    engine::Ref<engine::UILabel> lbClaim;
    engine::Ref<engine::GameObject> btnGo;
    // The task shown, as it was bound (the profile's list holds the live one at `dataIndex`).
    DailyQuestData data;
    int32_t dataIndex = -1;
};

class GuiDailyTaskEvent : public engine::Component
{
public:
    GuiDailyTaskEvent();
    GuiDailyTaskEvent(const GuiDailyTaskEvent&) = default;

    void Init();
    void Show();
    void RefreshTaskItem();
    void MoveToUnclaimedQuest(int32_t position);
    static int32_t CompareDailyQuestData(const DailyQuestData& a, const DailyQuestData& b);
    void ClaimAllClick();
    void RefreshClick();

    std::string _TemplateItem = "Prefab/UI/Quest/DailyTaskItem";
    int32_t _Count = 8;
    engine::Ref<engine::GameObject> TaskGrid;
    std::vector<engine::Ref<GuiDailyTaskItem>> listDailyTaskItem;
    engine::Ref<engine::UILabel> lbAllReward;
    engine::Ref<engine::UIButton> btnClaimAll;
    engine::Ref<engine::UILabel> lbbtnClaimText, lbbtnClaimCount, lbComplete;
    engine::Ref<engine::GameObject> InProcess, btnRefresh;

private:
    void ShowClaimed();
    void ScrollTop();
    void FillRows();
};

class GuiEventTaskItem : public engine::Component
{
public:
    GuiEventTaskItem();
    GuiEventTaskItem(const GuiEventTaskItem&) = default;

    // Shows the event task at `index` of the profile's list.
    void Show(int32_t index);
    void SetToClaimed();
    void ClaimRewardClick();
    void GoClick();

    engine::Ref<engine::UILabel> lbDesc;
    engine::Ref<engine::GameObject> groupProcess;
    engine::Ref<engine::UISlider> progress;
    engine::Ref<engine::GameObject> groupCompleted, groupReward;
    engine::Ref<engine::UILabel> lbRewardNumber;
    engine::Ref<engine::GameObject> goldIcon;
    engine::Ref<engine::UISprite> moneyIcon;
    engine::Ref<engine::UIButton> btnClaim;
    engine::Ref<engine::UILabel> lbClaim;
    engine::Ref<engine::GameObject> btnGo;
    EventQuestData data;
    int32_t dataIndex = -1;
};

class GuiEventTaskEvent : public engine::Component
{
public:
    GuiEventTaskEvent();
    GuiEventTaskEvent(const GuiEventTaskEvent&) = default;

    void Init();
    void Show();
    void RefreshTaskItem();
    void MoveToUnclaimedQuest(int32_t position);
    static int32_t CompareEventQuestData(const EventQuestData& a, const EventQuestData& b);
    // The order the rows show the event tasks in: indexes into the profile's list, sorted; the
    // saved list keeps its own order.
    static std::vector<int32_t> SortedView();
    void GOClick();
    void RefreshClick();

    std::string _TemplateItem = "Prefab/UI/Quest/EventTaskItem";
    int32_t _Count = 8;
    engine::Ref<engine::GameObject> TaskGrid;
    std::vector<engine::Ref<GuiEventTaskItem>> listEventTaskItem;
    engine::Ref<engine::UILabel> lbAllReward;
    engine::Ref<engine::UIButton> btnClaimAll;
    engine::Ref<engine::UILabel> lbbtnClaimText, lbComplete;
    engine::Ref<engine::GameObject> InProcess, btnRefresh;
    engine::Ref<engine::UISprite> silverbox, goldenbox;

private:
    void ScrollTop();
    void FillRows();
};
