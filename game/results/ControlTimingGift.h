#pragma once

// The casino: three slot-machine wheels ("timing gift") with free, gold and video spins and the
// spin-count milestones.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/AnimationCurve.h"
#include "game/results/ResultsTracking.h"
#include "game/ui/GuiController.h"

struct ConfigTGItemData;
struct ConfigTGBonusRuleData;
class ControlTimingGiftItem;

namespace engine {
class Tween;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
} // namespace engine

enum class TGItemPanel : int32_t
{
    TimingGiftCash = 0,
    TimingGiftGold = 1,
    TimingGiftConsumable = 2,
    Count = 3,
};

enum class TGSpinType : int32_t
{
    Free = 0,
    Ads = 1,
    Gold = 2,
};

enum class SpinState : int32_t
{
    None = 0,
    Start = 1,
    Up = 2,
    Down = 3,
    End = 4,
};

// The run-time state of one wheel (never saved).
struct SpinItem
{
    bool isActive = false;
    bool isFree = true;
    bool isVideo = false;
    int32_t nOfItems = 0;
    float maxSpeed = 0.0f;
    float curSpeed = 0.0f;
    std::vector<const ConfigTGItemData*> configItems;
    // Views 0 to n-1 show rows 0 to n-1; views n, n+1, n+2 repeat rows 0, 1, 2 so the strip looks
    // continuous while it wraps.
    std::vector<engine::Ref<ControlTimingGiftItem>> giftItems;
    SpinState curstate = SpinState::None;
    int32_t curItemID = 1;
    int32_t targetItemID = -1;
    // Rows still to pass before the wheel may stop; may go below 0.
    int32_t loopCount = 0;
    float curStartTime = 0.0f;
    float curEndTime = 0.0f;
};

// The view of one prize row ("Prefab/UI/TimingGiftItem").
class ControlTimingGiftItem : public engine::Component
{
public:
    ControlTimingGiftItem();

    engine::Ref<engine::UILabel> amount;
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::UISprite> border;
    std::array<engine::Color, 3> constColor;
    const ConfigTGItemData* itemConfig = nullptr;
    engine::Vector3 mScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 hover{0.0f, 0.0f, 0.0f};

    void SetDataView(const ConfigTGItemData& row);
    // The highlight of a stopped wheel's row: the border grows by a tenth and back.
    void OnGettingItem();
    void FinishGettingItem();
    void OnFirstFrame() override;
};

class ControlTimingGift : public engine::Component
{
public:
    ControlTimingGift();

    // Grants a prize by its giftType word and amount, and counts the lucky-draw quest with the
    // prize's kind number. False for a word no prize uses (nothing granted, nothing reported).
    static bool AddGift(std::string_view giftType, int32_t amount, int32_t giftTypeId);
    // Draws a prize of wheel `wheel` (0 to 2) for a free or a gold spin and counts the spin. The
    // chances are those of a first spin while the wheel's counter is 0, else the later ones.
    // Null when the wheel has no prizes.
    static const ConfigTGItemData* DrawPrize(int32_t wheel, bool free);

    // --- set-up, opening and closing
    void Init();
    void InitAllItems();
    void AddItemToTimingGift(int32_t wheel, const ConfigTGItemData& row);
    void ShowTimingGift();
    void HideTimingGift();
    void AutoScale34();
    // The button router: by the name of the touched object ("btnFreeSpin1", "btnExit", ...).
    void OnClick();
    void OnClick(std::string_view name);

    // --- the wheels
    // Starts a spin of a wheel. A wheel that is still turning refuses (false, nothing drawn or
    // counted). The prize is drawn and granted, and the profile saved, as the spin starts: the
    // turning only shows it, so leaving the screen or the app mid-spin keeps the prize.
    bool SetSpin(int32_t wheel, bool freeSpin);
    // One frame of a wheel's scroll.
    void Spin(int32_t wheel);
    // Snaps a wheel to a whole row.
    void CorrectPosition(int32_t wheel);
    void ResetSpinPosition();
    // The finish of a stopped wheel: the fly-in text at the highlighted view and the milestone badge.
    void AddGift(int32_t wheel, int32_t viewIndex);
    void PlayLightEffectIn1(int32_t wheel);
    void UpdateProcessBar();
    void onUpdateProcessBar();
    void onCompletedProcessBar();
    bool isSpinning() const;
    bool IsSpinning(int32_t wheel) const;
    void EnabledButtonGoldSpin(bool enabled, int32_t wheel);
    void EnabledButtonFreeSpin(bool enabled, int32_t wheel);
    void EnabledButtonVideoSpin(bool enabled);
    void ChangeTextVideoSpin(const std::string& text);
    void FrameUpdate() override;

    // --- payments
    // Spins paid with a free spin, with gold, or with a watched video. Each refuses, paying
    // nothing, while the wheel turns.
    bool SetFreeSpin(int32_t wheel);
    bool SetGoldSpin(int32_t wheel);
    bool ClickSpinVideo(int32_t wheel);
    bool SetVideoSpin();
    // Refills the free spins whose wait has passed on the app-run clock.
    void CheckFreeSpin();
    // The video-spin buttons: on (text 5063) when a rewarded video for the spin can be shown and
    // the screen has a video session, else off (text 5064).
    void CheckVideoSpin();
    // Count and cost labels: "(n/max)" on each free button, the price on each gold button's "cost".
    void UpdateFreeSpinLabel();
    void UpdateGoldSpinLabel();
    // Refreshes the video buttons every 2 s (seconds since the milestone).
    void CheckAdsSpin();
    // Schedules the next free spin's notice when one wheel is short of one free spin.
    void NotificationListener();
    // KSystem.IsNeedCheckFreeSpin: some wheel holds fewer free spins than it may.
    static bool IsNeedCheckFreeSpin();

    // Whether the ad manager holds a rewarded video for the spin placement.
    static bool IsRewardedVideoReady();
    // Shows the spin-placement rewarded video through the ad manager; false when it does not
    // start. The ad manager grants the finished video (SetVideoSpin) and gives the offer back
    // when it fails.
    static bool ShowRewardedVideo();

    // --- spin-count milestones (the first three rows of the bonus-rule table)
    // How many milestones are reached and not claimed; shows the badge.
    int32_t ComputeMileStoneAvailable();
    void OnShowSpinInfo();
    void OnHideSpinInfo();
    void UpdateSpinProgressInfo();
    // Places the milestone labels along the progress bar.
    void CalculateMilestonePosition(const std::vector<ConfigTGBonusRuleData>& rows);
    static int32_t MaxNumSpinBonusRule(const std::vector<ConfigTGBonusRuleData>& rows);
    // Claims milestone 1, 2 or 3: false when it is not reached, already claimed, or the table has
    // fewer than three rows.
    bool OnClaimMilestoneReward(int32_t k);
    void OnClaimMilestoneReward01() { OnClaimMilestoneReward(1); }
    void OnClaimMilestoneReward02() { OnClaimMilestoneReward(2); }
    void OnClaimMilestoneReward03() { OnClaimMilestoneReward(3); }
    // All three claimed: a new cycle from 0 spins.
    static void ResetMilestone();

    // --- fields
    std::vector<engine::Ref<engine::UIGrid>> itemsPos;
    std::vector<engine::Ref<engine::UIButton>> btnFreeSpin;
    std::vector<engine::Ref<engine::UIButton>> btnGoldSpin;
    std::vector<engine::Ref<engine::UIButton>> btnVideoSpin;
    std::vector<engine::Ref<engine::UISprite>> sprLight;
    std::vector<engine::Ref<engine::UILabel>> labelFreeSpin;
    std::vector<engine::Ref<engine::UILabel>> labelVideoSpin;
    engine::Vector3 mLightScale{1.0f, 1.0f, 1.0f};
    engine::AnimationCurve curveStart;
    engine::AnimationCurve curveDown;
    engine::AnimationCurve curveEnd;
    int32_t timeIdx = 0;
    std::vector<SpinItem> curPinItem;
    std::vector<engine::Ref<engine::UIProgressBar>> processBar;
    float processBarVal = 0.0f;
    std::shared_ptr<engine::Tween> processTweener;
    // The analytics record of each wheel's current spin; none until the wheel is paid.
    std::vector<std::optional<DNAObjectTrackTimeSpin>> trackObjects;
    bool isWatchVideoForSpin = false;
    engine::Ref<engine::GameObject> NextFree_Timer;
    engine::Ref<engine::GameObject> title, exitBtn, panelItems, timmingGiftPanel, timmingGiftPanel_BG_1,
        timmingGiftPanel_BG_2, timmingGiftPanel_BG_3, timmingGiftPanel_Border, timmingGiftPanel_Button;
    int32_t currentRemainTime = -1;
    std::array<int32_t, 3> notificationPushed{};
    TGSpinType currentSpintType = TGSpinType::Free;
    int64_t timeUpdateVideo = 0;
    engine::Ref<engine::GameObject> popupProgressBonusSpin;
    engine::Ref<engine::UIProgressBar> progressSpin;
    engine::Ref<engine::UILabel> rewardTitle;
    engine::Ref<engine::UILabel> rewardCaption;
    engine::Ref<engine::UILabel> labelMilestone01, labelMilestone02, labelMilestone03;
    engine::Ref<engine::UISprite> iconRewardMilestone01, iconRewardMilestone02, iconRewardMilestone03;
    engine::Ref<engine::UILabel> labelRewardMilestone01, labelRewardMilestone02, labelRewardMilestone03;
    engine::Ref<engine::UIButton> btnClaim01, btnClaim02, btnClaim03;
    engine::Ref<engine::UILabel> labelClaim01, labelClaim02, labelClaim03;
    engine::Ref<engine::UILabel> notifyNumber;
    engine::Ref<engine::GameObject> notifyButton;
    TGItemPanel itemCurrentVideo = TGItemPanel::TimingGiftCash;
    bool HasVideoSession = true;
    // The screen waits for a rewarded video to finish.
    static inline bool isRunVideoSpin = false;
    static constexpr float spinProgressBarW = 450.0f;
    static constexpr float spinProgressBarStartX = -235.0f;
    bool isUpdatedEffect = false;
    // The video buttons' state as last set (the buttons may be absent).
    bool videoSpinEnabled = false;
    std::string videoSpinLabel;
    // The prize of each wheel's last spin, granted at its start.
    std::vector<const ConfigTGItemData*> lastPrize;

private:
    // Grants the prize row of a spin and sends its reports.
    void GrantPrize(int32_t wheel, const ConfigTGItemData& row);
    void TrackingStep(SpinItem& item, float offset, float cell);
    void FinishWheel(int32_t wheel);
    float Offset(int32_t wheel) const;
    void Offset(int32_t wheel, float y);
    float CellHeight(int32_t wheel) const;
    bool built_ = false;
    // The scroll offsets of wheels without a grid.
    std::vector<float> offsets_;
};

// The casino screen's controller; the world map's casino point opens it through the screen manager.
class TimingGiftController : public GuiController
{
public:
    engine::Ref<ControlTimingGift> controlTimingGift;

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }
};
