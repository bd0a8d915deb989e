/*
 * Follows one rewarded video from its opening to a single outcome: earned, left or failed. The
 * opened event starts the tracking, and the reward and the close may then come in either order;
 * whichever is second calls Finish. When the close comes first, FrameUpdate counts down a grace
 * period and reports the video as not rewarded if it runs out. The open and closed flags, the
 * timer and the reward amount form one shared state, and each outcome resets all four before it
 * tells the ad manager.
 */
#include "game/services/IRSShowRewardVideo.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/services/AdsManager.h"

void IRSShowRewardVideo::Init()
{
    platform::AdMediationEvents& events = platform::AdMediation::Current().events;
    engine::Ref<IRSShowRewardVideo> self(this);
    // Turns a member function into a handler that accepts whatever arguments its event sends. The
    // call goes through a checked reference, so an event that arrives after this component is gone
    // does nothing.
    const auto on = [self](auto handler) {
        return [self, handler](auto&&... args) {
            if (IRSShowRewardVideo* videos = self.Get())
                (videos->*handler)(args...);
        };
    };
    // Without this, a second Init would leave two handlers on each event.
    subscriptions_.clear();
    subscriptions_.push_back(
        events.rewardedVideoAdOpened.Subscribe(on(&IRSShowRewardVideo::RewardedVideoAdOpenedEvent)));
    subscriptions_.push_back(
        events.rewardedVideoAdClosed.Subscribe(on(&IRSShowRewardVideo::RewardedVideoAdClosedEvent)));
    subscriptions_.push_back(events.rewardedVideoAvailabilityChanged.Subscribe(
        on(&IRSShowRewardVideo::RewardedVideoAvailabilityChangedEvent)));
    subscriptions_.push_back(
        events.rewardedVideoAdStarted.Subscribe(on(&IRSShowRewardVideo::RewardedVideoAdStartedEvent)));
    subscriptions_.push_back(events.rewardedVideoAdEnded.Subscribe(on(&IRSShowRewardVideo::RewardedVideoAdEndedEvent)));
    subscriptions_.push_back(
        events.rewardedVideoAdRewarded.Subscribe(on(&IRSShowRewardVideo::RewardedVideoAdRewardedEvent)));
    subscriptions_.push_back(
        events.rewardedVideoAdShowFailed.Subscribe(on(&IRSShowRewardVideo::RewardedVideoAdShowFailedEvent)));
    subscriptions_.push_back(
        events.rewardedVideoAdClicked.Subscribe(on(&IRSShowRewardVideo::RewardedVideoAdClickedEvent)));
    // The demand-only handlers leave the tracking state alone, so such a video pays nothing
    // through this class.
    subscriptions_.push_back(events.rewardedVideoAdOpenedDemandOnly.Subscribe(
        [](const std::string& id) { engine::Log::Info("rewarded video {} opened (demand only)", id); }));
    subscriptions_.push_back(events.rewardedVideoAdClosedDemandOnly.Subscribe(
        [](const std::string& id) { engine::Log::Info("rewarded video {} closed (demand only)", id); }));
    subscriptions_.push_back(events.rewardedVideoAdShowFailedDemandOnly.Subscribe([](const std::string& id,
                                                                                     const platform::AdError& error) {
        engine::Log::Info("rewarded video {} failed to show (demand only): {} {}", id, error.code, error.description);
    }));
}

bool IRSShowRewardVideo::IsAdsAvailable()
{
    return platform::AdMediation::Current().IsRewardedVideoAvailable();
}

// True means the request was made. Tracking starts with the opened event, not here.
bool IRSShowRewardVideo::ShowRewardedVideo()
{
    platform::IAdMediation& network = platform::AdMediation::Current();
    if (!network.IsRewardedVideoAvailable())
        return false;
    network.ShowRewardedVideo();
    return true;
}

void IRSShowRewardVideo::ShowRewardedVideoButtonClicked()
{
    if (!ShowRewardedVideo())
        engine::Log::Info("rewarded video: none available");
}

void IRSShowRewardVideo::ShowDemandOnlyRewardedVideo()
{
    platform::IAdMediation& network = platform::AdMediation::Current();
    if (network.IsISDemandOnlyRewardedVideoAvailable(REWARDED_INSTANCE_ID))
        network.ShowISDemandOnlyRewardedVideo(REWARDED_INSTANCE_ID);
    else
        engine::Log::Info("rewarded video {}: none available (demand only)", REWARDED_INSTANCE_ID);
}

void IRSShowRewardVideo::RewardedVideoAdOpenedEvent()
{
    // Wipes whatever an earlier video left behind: -1 stands for no reward yet, and a negative
    // grace means the timer is off.
    rewardAmounts = -1;
    isOpen_ = true;
    isClosed_ = false;
    graceLeft_ = -1.0f;
}

void IRSShowRewardVideo::RewardedVideoAdRewardedEvent(const platform::AdPlacement& placement)
{
    if (!isOpen_) {
        // A reward for no video of ours (already paid, or after the grace ran out).
        engine::Log::Info("rewarded video: a reward for no open video is dropped");
        return;
    }
    // A reported -1 would look like no reward yet, so it is kept as 0 and the video still counts
    // as earned.
    rewardAmounts = placement.rewardAmount == -1 ? 0 : placement.rewardAmount;
    // After a close the reward is the second event and finishes the video now; before it, the
    // amount waits for the close.
    if (isClosed_)
        Finish();
}

void IRSShowRewardVideo::RewardedVideoAdClosedEvent()
{
    // Ignores a close that belongs to no tracked video, such as one after a failed show.
    if (!isOpen_)
        return;
    // An amount of 0 passes this test too: what counts is that a reward was reported, not its
    // size.
    if (rewardAmounts != -1) {
        Finish();
        return;
    }
    // The network may send the reward just after the close.
    isClosed_ = true;
    graceLeft_ = kRewardGraceSeconds;
}

void IRSShowRewardVideo::Finish()
{
    // The state is reset before the manager is called, so anything that call sets off finds no
    // video open and a repeated reward is dropped.
    isOpen_ = false;
    isClosed_ = false;
    graceLeft_ = -1.0f;
    // Compares before adding so that the sum cannot overflow. A total of 2147483640 and a reward
    // of 10 exceed the limit 2147483637, so the total becomes 2147483647. The amount is needed
    // here, hence its reset comes after.
    userTotalCredits = userTotalCredits > INT32_MAX - rewardAmounts ? INT32_MAX : userTotalCredits + rewardAmounts;
    rewardAmounts = -1;
    if (AdsManager* ads = AdsManager::Existing())
        ads->OnVideoFinished(ads->GetState(), ads->GetNetworkType("unknown"));
}

void IRSShowRewardVideo::FrameUpdate()
{
    // Negative means no countdown is running, which is the usual case.
    if (graceLeft_ < 0.0f)
        return;
    // Uses unscaled time so that the grace also runs out while game time is stopped. With frames
    // of 0.4 seconds it goes from 1.0 to 0.6, 0.2 and -0.2, and ends on the third.
    graceLeft_ -= engine::Time::unscaledDeltaTime();
    if (graceLeft_ > 0.0f)
        return;
    // Closed and no reward came: the player left the video.
    isOpen_ = false;
    isClosed_ = false;
    graceLeft_ = -1.0f;
    rewardAmounts = -1;
    if (AdsManager* ads = AdsManager::Existing())
        ads->OnVideoNotRewarded();
}

void IRSShowRewardVideo::RewardedVideoAvailabilityChangedEvent(bool available)
{
    // Kept as a record; IsAdsAvailable and ShowRewardedVideo ask the network itself.
    mCanShowAd = available;
}

void IRSShowRewardVideo::RewardedVideoAdStartedEvent()
{
    engine::Log::Info("rewarded video started");
}

// The end of playback pays nothing: the outcome depends on the reward and the close.
void IRSShowRewardVideo::RewardedVideoAdEndedEvent()
{
    engine::Log::Info("rewarded video ended");
}

void IRSShowRewardVideo::RewardedVideoAdShowFailedEvent(const platform::AdError& error)
{
    engine::Log::Info("rewarded video failed to show: {} {}", error.code, error.description);
    // Nothing covers the game: the offer goes back to its screen and the soft pause ends.
    isOpen_ = false;
    isClosed_ = false;
    graceLeft_ = -1.0f;
    // With the state cleared, a reward or close that still arrives for this video is ignored.
    rewardAmounts = -1;
    if (AdsManager* ads = AdsManager::Existing())
        ads->OnVideoNotRewarded();
    if (KSystem* system = KSystem::instance())
        system->HideGamePausedBox(false);
}

void IRSShowRewardVideo::RewardedVideoAdClickedEvent(const platform::AdPlacement& placement)
{
    engine::Log::Info("rewarded video clicked: {}", placement.rewardName);
}
