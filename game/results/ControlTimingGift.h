#pragma once

// The casino: three spin wheels ("timing gift") with free, gold and video spins.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct ConfigTGItemData;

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

// The run-time state of one wheel.
struct SpinItem
{
    bool isActive = false;
    bool isFree = true;
    bool isVideo = false;
    int32_t nOfItems = 0;
    float maxSpeed = 0.0f;
    float curSpeed = 0.0f;
    std::vector<const ConfigTGItemData*> configItems;
    SpinState curstate = SpinState::None;
    int32_t curItemID = 1;
    int32_t targetItemID = -1;
    int32_t loopCount = 0;
    float curStartTime = 0.0f;
    float curEndTime = 0.0f;
};

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
} // namespace engine
struct ConfigTGBonusRuleData;

class ControlTimingGift : public engine::Component
{
public:
    ControlTimingGift();

    // Grants a prize by its giftType word and amount, and counts the lucky-draw quest with the
    // prize's kind number. False for a word no prize uses (nothing granted).
    static bool AddGift(std::string_view giftType, int32_t amount, int32_t giftTypeId);
    // Draws a prize of wheel `wheel` (0 to 2) for a free or a gold spin and counts the spin. The
    // chances are those of a first spin while the wheel's counter is 0, else the later ones.
    // Null when the wheel has no prizes.
    static const ConfigTGItemData* DrawPrize(int32_t wheel, bool free);

    // Starts a spin of a wheel. A wheel that is still turning refuses (false, nothing drawn or
    // counted). The prize is drawn and granted, and the profile saved, as the spin starts: the
    // turning only shows it, so leaving the screen or the app mid-spin keeps the prize.
    bool SetSpin(int32_t wheel, bool freeSpin);
    // Spins paid with a free spin, with gold, or with a watched video. Each refuses, paying
    // nothing, while the wheel turns.
    bool SetFreeSpin(int32_t wheel);
    bool SetGoldSpin(int32_t wheel);
    bool ClickSpinVideo(int32_t wheel);
    bool SetVideoSpin();
    // Refills the free spins whose wait has passed on the app-run clock.
    void CheckFreeSpin();
    bool IsSpinning(int32_t wheel) const;
    void Init();
    void FrameUpdate() override;

    // The video-spin button: on (text 5063) when a rewarded video for the spin can be shown and
    // the wheel has a video session, else off (text 5064).
    void CheckVideoSpin();
    bool HasVideoSession = true;
    bool videoSpinEnabled = false;
    std::string videoSpinLabel;
    // Whether the ad service holds a rewarded video for the spin placement; none until the ads
    // work answers it.
    static inline std::function<bool()> isRewardedVideoReady;
    // Shows the spin-placement rewarded video; false when it does not start.
    static inline std::function<bool()> showRewardedVideo;

    // The wheel waits for a rewarded video to finish.
    static inline bool isRunVideoSpin = false;
    bool isWatchVideoForSpin = false;
    int32_t timeIdx = 0;
    int32_t currentRemainTime = -1;
    TGSpinType currentSpintType = TGSpinType::Free;
    TGItemPanel itemCurrentVideo = TGItemPanel::TimingGiftCash;
    std::vector<SpinItem> curPinItem;
    // The prize of each wheel's last spin, granted at its start.
    std::vector<const ConfigTGItemData*> lastPrize;

    // Seconds a wheel turns before it rests on its prize.
    static constexpr float kSpinSeconds = 3.0f;

    // --- buttons and labels under the wheels, by wheel
    std::vector<engine::Ref<engine::UIButton>> btnFreeSpin;
    std::vector<engine::Ref<engine::UIButton>> btnGoldSpin;
    std::vector<engine::Ref<engine::UIButton>> btnVideoSpin;
    std::vector<engine::Ref<engine::UILabel>> labelFreeSpin;
    // The next free spin's timer (its child label "Time").
    engine::Ref<engine::GameObject> NextFree_Timer;
    // Count and cost labels: "(n/max)" on each free button, the price on each gold button's "cost".
    void UpdateFreeSpinLabel();
    void UpdateGoldSpinLabel();
    // Refreshes the video buttons every 2 s (seconds since the milestone).
    void CheckAdsSpin();
    int64_t timeUpdateVideo = 0;
    // Schedules the next free spin's notice when one wheel is short of one free spin.
    void NotificationListener();
    // LocalNotificationManager.PushNotificationCasino: the free-spin notice after that many seconds.
    static inline std::function<void(int32_t seconds)> pushNotificationCasino;
    // KSystem.IsNeedCheckFreeSpin: some wheel holds fewer free spins than it may.
    static bool IsNeedCheckFreeSpin();

    // --- spin-count milestones (the first three rows of the bonus-rule table)
    engine::Ref<engine::GameObject> notifyButton;
    engine::Ref<engine::UILabel> notifyNumber;
    engine::Ref<engine::GameObject> popupProgressBonusSpin;
    engine::Ref<engine::UIProgressBar> progressSpin;
    engine::Ref<engine::UILabel> rewardTitle;
    engine::Ref<engine::UILabel> rewardCaption;
    engine::Ref<engine::UILabel> labelMilestone01, labelMilestone02, labelMilestone03;
    engine::Ref<engine::UISprite> iconRewardMilestone01, iconRewardMilestone02, iconRewardMilestone03;
    engine::Ref<engine::UILabel> labelRewardMilestone01, labelRewardMilestone02, labelRewardMilestone03;
    engine::Ref<engine::UILabel> labelClaim01, labelClaim02, labelClaim03;
    engine::Ref<engine::UIButton> btnClaim01, btnClaim02, btnClaim03;
    float spinProgressBarW = 450.0f;
    float spinProgressBarStartX = -235.0f;
    bool isUpdatedEffect = false;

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
};
