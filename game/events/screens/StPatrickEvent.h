#pragma once

// The rank event's screen: the token count, the time left, the rules and a scrolling list of
// rank cells, which scrolls by itself to the rank that can be claimed next. The three top ranks
// (the first three cells) stay hidden until a paying player has claimed rank 4.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/events/screens/EventScreenParts.h"
#include "game/events/EventRewardCells.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UIPanel;
} // namespace engine

class EventRankItem;
class ItemGloveDetail;

class StPatrickEvent : public engine::Component, public EventRewardScreen
{
public:
    // The list's fixed geometry: a cell's height, and the parts of a cell that count as in view
    // above and below the three whole cells.
    static constexpr int32_t kCellHeight = 96;
    static constexpr int32_t kViewAbove = 30;
    static constexpr int32_t kViewBelow = 65;

    StPatrickEvent();
    StPatrickEvent(const StPatrickEvent&) = delete;

    // The world map's rank event screen (GuiManager.stpatrickEvent).
    static StPatrickEvent* Get();

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;

    void ShowEvent();
    void UpdatePumpkin();
    void UpdateBtnClaimStatus();
    void UpdateInfo();
    void InitRankReward();
    void UpdateRankReward();
    void CheckRollToReward() override;
    void ShowTop3Rank() override;
    void HideTop3Rank();
    // The top three shown to a paying event player whose tokens reach them and who claimed rank 4,
    // else hidden.
    void SettleTop3Rank();
    void OnContentEnable();
    void GotoStoreForToken() override;
    void Hide();
    void ShowInfo();
    void HideInfo();
    void ShowSkinDetail();
    // A rank cell's skin or glove picture tapped: its details in the screen's panels.
    void ShowSkinInfo(int32_t gunId, int32_t skinIndex) override;
    void ShowGloveInfo(int32_t gloveId) override;
    void HideSkinDetail();
    void ForScreen3x4() {}
    void UpdateEventTime();

    // The cells (by grid index) in view at scroll position y, with the top three open or not.
    static std::vector<int32_t> CurIndexItemDisplay(int32_t y, bool top3Open, int32_t cells);
    // The position among the shown cells of the next claimable rank; -1 when none.
    static int32_t NextClaimIndex(int32_t cells, bool top3Open);
    void RollToIndex(int32_t position);

    engine::Ref<engine::GameObject> goContent, goInfo, goSkinDetail;
    engine::Ref<ItemGloveDetail> glovedetail;
    engine::Ref<engine::UILabel> lbEventName, lbEventNameInfo, lbEventItem, lbEventTime, lbInfo;
    engine::Ref<engine::UIGrid> rankGrid;
    engine::Ref<engine::UIPanel> rankPanel;
    engine::Ref<engine::GameObject> background, goEventItemAlign;
    // The rank cell's template.
    std::string RankTemplate;

    bool initRankReward = false;
    bool isUpdateRoll = false;
    int32_t RollToY = 0;
    float RollSpeed = 1000.0f;
    int32_t RollDir = 1;

    // The built cells, in rank order.
    std::vector<engine::Ref<EventRankItem>> cells;

private:
    void UpdateRollToReward();
    float ScrollY() const;
    void PlaceList(float y);
    engine::Routine OnContentEnableLater();

    engine::Subscription tokensChanged_;
    event_screens::EventTimeShown timeShown_;
};

// On the rank and box event screens' content: whenever the content comes up, the rank screen shows
// the top three as the claims stand (and the box screen re-centres its tokens).
class StPatrickEventContent : public engine::Component
{
public:
    void OnEnabled() override;
};

class HalloweenEventContent : public engine::Component
{
public:
    void OnEnabled() override;
};
