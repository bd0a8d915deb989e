#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/events/EventReward.h"
#include "game/events/EventRewardCells.h"

namespace engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UIPanel;
class UIProgressBar;
class UIScrollView;
class UISprite;
} // namespace engine
class BattlePassCollectAll;
class BattlePassContainer;
class BattlePassEventItem;
class BoxInfoDetail;
class EventRewardItem;
struct ConfigLazyEvent4BattlePassRecord;

// The battle-pass screen of a form-4 timed event: the reached tier and the tokens toward the next,
// a board with a light holder per tier and a window of at most 13 tier columns moved between the
// holders as it scrolls, the preview of the next big reward, the event's time, the normal and VIP
// boxes, and the ways to buy tiers, collect every pending reward and upgrade to the pass. A tier's
// reward icon opens its box's, skin's or glove's details here.
class BattlePassEvent : public engine::Component, public EventRewardScreen
{
public:
    static constexpr const char* SILVER_BOX_CLOSED_SPRITE_NAME = "halloween_silver_trunk";
    static constexpr const char* SILVER_BOX_OPENED_SPRITE_NAME = "halloween_silver_trunk_opened";
    static constexpr const char* GOLDEN_BOX_CLOSED_SPRITE_NAME = "halloween_gold_trunk";
    static constexpr const char* GOLDEN_BOX_OPENED_SPRITE_NAME = "halloween_gold_trunk_opened";
    // Columns that exist at once, whatever the board's length.
    static constexpr int32_t kWindowTiers = 13;

    BattlePassEvent();
    BattlePassEvent(const BattlePassEvent&) = default;

    // The screen, built on first use by the screen manager; Find never builds it.
    static BattlePassEvent* Instance();
    static BattlePassEvent* Find();

    void Init();
    void AutoScale34();
    void AutoScale85();
    void ShowEvent();
    void Hide();
    void UpdateStatus();
    void UpdateReward();
    void UpdateRewardStatus();
    void UpdateBtnMoreTierStatus();
    void UpdateUpgradeBattlePassStatus();
    void UpdateBtnCollectAllStatus();
    void NormalBoxChange();
    void VipBoxChange();
    void ShowInfo();
    void HideInfo();
    void ShowPurchaseTier();
    void ShowBattlePassPacks();
    // Claims every pending reward of the reached tiers at once, silently, and lists them.
    void OnCollectAll();
    void OpenCollectAll(const std::vector<EventReward>& rewards);

    // The box buttons: one owned box fewer, then it opens (with the paid rates when the pass is
    // bought); nothing without a box.
    void OnNormalBoxClick();
    void OnVipBoxClick();
    // Opens a box (0 normal, 1 VIP): draws its rewards, grants them and saves, then shows them on
    // the opening screen, which calls OpenGachaDone when it ends. The rewards are in the store
    // before the show starts, so leaving the app during it loses nothing.
    void OpenGacha(int32_t boxId, bool paid);
    void OpenGachaDone();

    void ShowSkinInfo(int32_t gunId, int32_t skinIndex) override;
    void ShowGloveInfo(int32_t gloveId) override;
    void ShowNormalBoxInfo();
    void ShowVipBoxInfo();
    void ShowBoxInfo(int32_t box) override;
    void HideBoxInfo();
    void HideCollectAll();
    void HideDetails();

    void JumpToTier(int32_t tier);
    void RepositionContainers();
    void InitRankReward();
    // The window of `neighbours` + 1 tiers around a tier of a board of `total` tiers: it grows one
    // tier down, then one up, in turn, while either end can grow.
    static void GetRangeDisplay(int32_t tier, int32_t total, int32_t neighbours, int32_t& from, int32_t& to);
    void UpdateInfo();

    // The pass was bought in the store: refresh what shows it and say so.
    static void OnBattlePassPurchased();

    void FrameUpdate() override;
    void OnDestroyed() override;

    // The reached tier, bounded by the board; the next big tier the preview shows.
    int32_t ShownTier() const;
    static int32_t NextBigTier(int32_t tier, int32_t total);
    // The holder of a tier (1-based), nothing outside the board.
    BattlePassContainer* ContainerOf(int32_t tier) const;
    std::vector<BattlePassEventItem*> Items() const;

    engine::Ref<engine::GameObject> goContent, goInfo, goSkinDetail, glovedetail;
    engine::Ref<BattlePassCollectAll> collectAllRewards;
    engine::Ref<BoxInfoDetail> boxinfo;
    engine::Ref<engine::UILabel> lbEventName, lbEventNameInfo, lbEventTime, lbInfo, lbTier, lbTierProcess;
    engine::Ref<engine::UIProgressBar> sliderProgress;
    engine::Ref<engine::UISprite> eventTokenIcon, normalBoxIcon, vipBoxIcon, normalBoxIconDisable, vipBoxIconDisable;
    engine::Ref<engine::UILabel> lbNomalBox, lbVipBox;
    engine::Ref<engine::UIButton> btnNormalBox, btnVipBox, btnNormalBoxDisable, btnVipBoxDisable;
    std::string battlePassItemTemplate = "Prefab/UI/BattlePass/BattlePassEventItem";
    std::string battlePassContainerTemplate = "Prefab/UI/BattlePass/BattlePassContainer";
    engine::Ref<engine::Transform> boardGrid;
    engine::Ref<engine::UIPanel> boardPanel;
    engine::Ref<engine::UIScrollView> boardScrollView;
    engine::Ref<BattlePassEventItem> highlightItem;
    engine::Ref<EventRewardItem> bigReward, bigReward2;
    engine::Ref<engine::GameObject> gridButtonsRight, btnUpgradeBattlePass, btnMoreTier, rewardList, btnBack,
        listRighBtns;
    engine::Ref<engine::UIButton> btnCollectAll;
    bool isInit = false;
    int32_t displayfrom = 0, displayto = 0;
    std::vector<engine::Ref<engine::UIButton>> buttonClaims;
    std::vector<engine::Ref<BattlePassEventItem>> items;
    std::vector<engine::Ref<BattlePassContainer>> containers;
    int32_t totaltier = 0;
    // The rewards of the box being opened.
    std::vector<EventReward> curRewards;
    float scalefrom = 0.54f, scaleto = 0.66f, curscale = 0.6f, scalespeed = 0.24f;
    int32_t scaledir = 1;

private:
    void SetColumn(BattlePassEventItem& item, int32_t tier);
    void UpdateEventTime();
    void UpdateScaleButtons();
    void UpdateDisplayForPerforment();
    void UpdateActiveEffect();
    void LayoutRightButtons();

    // Subscriptions belong to the live screen: a copy starts with none.
    struct Subscriptions
    {
        std::vector<engine::Subscription> list;
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
    };
    Subscriptions tokenSubscription_, boxSubscriptions_;
};
