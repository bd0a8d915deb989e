#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/ServiceSubscriptions.h"
#include "platform/ads/AdMediation.h"

// Takes the network's rewarded-video call-backs. A video is earned once its reward is reported;
// it is handed to the ad manager when the video has both closed and reported its reward, in
// whichever order the network sends them, and only once. A close with no reward within a short
// grace is a video the player left: nothing is granted, and the ad manager hears so.
class IRSShowRewardVideo : public engine::Component
{
public:
    void Init();
    bool IsAdsAvailable();
    bool ShowRewardedVideo();
    // Developer operations: a video when one is ready (else a log line), and the same through
    // the network's demand-only instance.
    void ShowRewardedVideoButtonClicked();
    void ShowDemandOnlyRewardedVideo();
    void FrameUpdate() override;

    // Reward amounts of the videos finished in this run.
    int32_t userTotalCredits = 0;
    static inline const std::string REWARDED_INSTANCE_ID = "0";
    // The last availability the network reported.
    bool mCanShowAd = false;
    // The reward of the video being watched; -1 while none is owed.
    int32_t rewardAmounts = -1;
    // Real seconds a late reward may follow its video's close.
    static constexpr float kRewardGraceSeconds = 1.0f;

private:
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const platform::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const platform::AdError& error);
    void RewardedVideoAdClickedEvent(const platform::AdPlacement& placement);
    void Finish();

    bool isOpen_ = false;
    bool isClosed_ = false;
    float graceLeft_ = -1.0f;
    ServiceSubscriptions subscriptions_;
};
