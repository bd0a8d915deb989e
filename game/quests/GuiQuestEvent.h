#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/quests/progress/KRecommend.h"

namespace engine {
class UILabel;
class UISprite;
class UISlider;
class UIProgressBar;
class UIButton;
class Transform;
} // namespace engine
class GuiDailyTaskEvent;
class GuiEventTaskEvent;
class GuiQuestItem;
class UnlockItemControl;
struct QuestRecord;

// The quest screen: the world-map dialog with the rank quests (tab 0), the daily tasks (tab 1)
// and the event tasks (tab 2). The rank tab shows the rank with its icon, the skull bar, the next
// rank's rewards and three quest rows; a claim flies the row's skulls to the bar, a full bar flies
// the rank's skulls into the rank icon and moves the rank up.
class GuiQuestEvent : public engine::Component
{
public:
    GuiQuestEvent();
    GuiQuestEvent(const GuiQuestEvent&) = default;

    // The screen once the screen manager built it (nullptr before; never builds it).
    static GuiQuestEvent* Built();
    // The screen, built on first use.
    static GuiQuestEvent* Get();

    void Init();
    // The 4:3 layout: the four panels a little smaller and the task lists' clips taller, so the
    // rows fill the taller screen.
    void AutoScale34();
    void UpdateTitleEventQuest();
    // Opens the screen on a tab (QuestSubTab).
    void ShowQuest(int32_t type);
    bool _LoadItem();
    void RefreshInfo(int32_t level);
    void ShowUnlockArmor();
    void CurrSkullChange();
    void UpdateNumSkull() { CurrSkullChange(); }
    void UpdateNumSkullDelay();
    void CheckLevelUp();
    void StartLevelUp();
    void DestroyIcon1(engine::GameObject* gobj, bool showlevelup);
    void QuestClick() { QuestClickDetail(true); }
    void DailyClick() { DailyClickDetail(true); }
    void EventClick() { EventClickDetail(true); }
    void QuestClickDetail(bool isTrackingClick);
    void DailyClickDetail(bool isTrackingClick);
    void EventClickDetail(bool isTrackingClick);
    void UpdateDailyQuestNotify();
    void UpdateEventQuestNotify();
    void DailyQuestShow();
    void EventQuestShow();
    void SetActiveGroupBtn(QuestSubTab tab, bool value);
    void SetActiveBtnBack(bool value);
    void QuestPanelUpdateReward();
    static int32_t NumberOfQuestComplete();
    bool RunningEffect() const;
    void guiSkipQuest_OnClosed(int32_t idQuest);
    void MoveAllOut();
    void ShowTip(const QuestRecord& questRecord);
    bool InitInfoTip(const QuestRecord& questRecord);
    void HideTip();
    static void AutoHideSlider(engine::UIProgressBar* slider);
    void OnBtnExitClick();
    void Hide(bool isGoToEventUI);
    void ShowRecommend();
    void OnBtnCheatRankClick();

    void OnDestroyed() override;

    // --- widgets (from the template)
    engine::Ref<engine::GameObject> gridContainer;
    std::vector<engine::Ref<GuiQuestItem>> uiItems = std::vector<engine::Ref<GuiQuestItem>>(3);
    engine::Ref<engine::UILabel> lbNumRank, lbNameRank, lbNumNeed, lbNumCollected, lbTotalSkull;
    engine::Ref<engine::UISlider> progressBarSkull;
    engine::Ref<engine::GameObject> overReward, goLockNextRank;
    std::vector<engine::Ref<UnlockItemControl>> listUnlockItemControl;
    engine::Ref<engine::GameObject> tipGO;
    engine::Ref<engine::UILabel> lbNameZBTip, lbTip;
    engine::Ref<engine::UISprite> spPic;
    engine::Ref<engine::GameObject> btnBackGO;
    std::vector<engine::Ref<engine::GameObject>> goQuestTabs;
    engine::Ref<engine::GameObject> goInfoPanel, goQuestPanel, goDailyPanel, goEventPanel;
    engine::Ref<GuiDailyTaskEvent> dailytask;
    engine::Ref<GuiEventTaskEvent> eventtask;
    engine::Ref<engine::UILabel> lbNotify_Daily, lbNotify_Event;
    engine::Ref<engine::GameObject> step3, goCheatRank;
    engine::Ref<engine::GameObject> lockDailyQuest;
    engine::Ref<engine::UILabel> lockDailyQuestTxt1, lockDailyQuestTxt2;
    engine::Ref<engine::GameObject> dailyQuestReward, dailyQuestTemp, eventQuestReward, eventQuestTemp;
    // The map's rank icon (found on the map when the template names none).
    engine::Ref<engine::GameObject> rankIcon;

    // --- state
    bool runningEffect = false;
    int32_t curLevelShow = 0;
    int32_t indexRewardControl = 0;
    int32_t tempPosShowIndex = 0;
    int32_t curTipquestid = -1;
    // The last hint made (for curTipquestid).
    bool curTipFound = false;

private:
    engine::GameObject* RankIcon();
    void SelectTab(QuestSubTab tab);
    float skullBarValue_ = 0.0f;
    engine::Subscription skullSub_, skipSub_;
};
