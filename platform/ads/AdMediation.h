#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "platform/CurrentService.h"

namespace engine {
struct Image;
}

namespace platform {

// An error the mediation reports with a failed load or show.
struct AdError
{
    int32_t code = 0;
    std::string description;
};

// Error codes the stand-in reports, as a mediation network numbers them.
inline constexpr int32_t kAdErrorNoFill = 509;
inline constexpr int32_t kAdErrorNoConnection = 520;
inline constexpr int32_t kAdErrorShowFailed = 1022;
inline constexpr int32_t kAdErrorNotInitialised = 508;

// The placement a rewarded video was watched for, with the reward the network grants for it.
struct AdPlacement
{
    std::string placementName;
    std::string rewardName;
    int32_t rewardAmount = 0; // -1 when the network has no amount for it
};

// What the game tells the network about its player, for the network's own targeting.
struct AdUserSegment
{
    std::string segmentName;
    int32_t isPaying = 0;
    double iapTotal = 0.0;
    int64_t userCreationDate = 0; // milliseconds since 1970-01-01
    std::vector<std::pair<std::string, std::string>> customs;
};

// The call-backs of the mediation. Every one is raised on the main loop, from a later Step than
// the request that caused it.
struct AdMediationEvents
{
    engine::Event<> rewardedVideoAdOpened;
    engine::Event<> rewardedVideoAdClosed;
    engine::Event<bool> rewardedVideoAvailabilityChanged;
    engine::Event<> rewardedVideoAdStarted;
    engine::Event<> rewardedVideoAdEnded;
    engine::Event<const AdPlacement&> rewardedVideoAdRewarded;
    engine::Event<const AdError&> rewardedVideoAdShowFailed;
    engine::Event<const AdPlacement&> rewardedVideoAdClicked;

    engine::Event<> interstitialAdReady;
    engine::Event<const AdError&> interstitialAdLoadFailed;
    engine::Event<> interstitialAdShowSucceeded;
    engine::Event<const AdError&> interstitialAdShowFailed;
    engine::Event<> interstitialAdClicked;
    engine::Event<> interstitialAdOpened;
    engine::Event<> interstitialAdClosed;
    engine::Event<> interstitialAdRewarded;

    // The demand-only operations answer with the instance id they were asked for.
    engine::Event<const std::string&> rewardedVideoAdOpenedDemandOnly;
    engine::Event<const std::string&> rewardedVideoAdClosedDemandOnly;
    engine::Event<const std::string&, const AdError&> rewardedVideoAdShowFailedDemandOnly;
    engine::Event<const std::string&> interstitialAdReadyDemandOnly;
    engine::Event<const std::string&, const AdError&> interstitialAdLoadFailedDemandOnly;
    engine::Event<const std::string&, const AdError&> interstitialAdShowFailedDemandOnly;
    engine::Event<const std::string&> interstitialAdClickedDemandOnly;
    engine::Event<const std::string&> interstitialAdOpenedDemandOnly;
    engine::Event<const std::string&> interstitialAdClosedDemandOnly;
};

// An ad-mediation network for interstitials and rewarded videos, as its SDK offers it.
class IAdMediation
{
public:
    virtual ~IAdMediation() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetSegment(const AdUserSegment& segment) = 0;
    // Starts the network for one ad unit ("rewardedvideo", "interstitial") with the game's key.
    virtual void Init(std::string_view appKey, std::string_view adUnit) = 0;
    // A diagnostic of the integration; it only logs.
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    // The network loads rewarded videos by itself once started.
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadISDemandOnlyInterstitial(std::string_view instanceId) = 0;
    virtual bool IsISDemandOnlyInterstitialReady(std::string_view instanceId) = 0;
    virtual void ShowISDemandOnlyInterstitial(std::string_view instanceId) = 0;
    virtual bool IsISDemandOnlyRewardedVideoAvailable(std::string_view instanceId) = 0;
    virtual void ShowISDemandOnlyRewardedVideo(std::string_view instanceId) = 0;

    // One frame of the main loop, `seconds` of real time long: due call-backs are raised here.
    virtual void Step(float seconds) = 0;
    // While an ad covers the screen: the seconds it still runs (a count-down for a window to
    // draw); nothing when no ad is showing, or one that never ends.
    virtual std::optional<float> AdSecondsLeft() const = 0;
    // The phone's ad player lets the player leave an ad before its end: a rewarded video at any
    // moment, giving up its reward; an interstitial once it has shown for kInterstitialSkipSeconds.
    // SkipAd leaves the ad showing when the rule allows it (its close comes on a later frame, as
    // any close does) and answers whether it did; SkipRule is the line the ad player shows for it.
    static constexpr float kInterstitialSkipSeconds = 1.0f;
    virtual bool SkipAd() = 0;
    virtual std::string SkipRule() const = 0;

    AdMediationEvents events;
};

// The network on this machine: every answer comes from a scenario, on later frames, the way a
// real network's would. A rewarded video opens and starts on the frame after the show, runs for
// `videoSeconds`, and then ends as the scenario says; after it the next video loads in
// `loadSeconds`. Interstitials load when asked, in `loadSeconds`, or fail with no fill.
class HeadlessAdMediation : public IAdMediation
{
public:
    enum class VideoScenario
    {
        RewardThenClose,    // the reward is reported, then the close: the video is earned
        CloseWithoutReward, // the player leaves before the end: a close and no reward
        RewardAfterClose,   // the close comes first and the reward on the frame after
        FailToShow,         // available, but the show fails with an error
        NoFill,             // never available: the network has nothing to show
        NeverEnds,          // it opens and starts and then never says another word
    };
    enum class InterstitialScenario
    {
        ShowThenClose, // loads, shows, closes after `interstitialSeconds`
        FailToShow,    // loads, but the show fails with an error
        NoFill,        // every load fails with no fill
        NeverCloses,   // shows and stays
    };
    struct Script
    {
        VideoScenario video = VideoScenario::RewardThenClose;
        InterstitialScenario interstitial = InterstitialScenario::ShowThenClose;
        float videoSeconds = 3.0f;
        float interstitialSeconds = 2.0f;
        float loadSeconds = 0.5f;
        std::string placementName = "DefaultRewardedVideo";
        std::string rewardName = "Virtual Item";
        int32_t rewardAmount = 1;
        // A network that answers differently from one ad to the next: when not empty, each
        // rewarded show takes the next of `videoTurns` in place of `video` (after the last, the
        // first again), and each interstitial load the next of `interstitialTurns` in place of
        // `interstitial` (its show then goes as that load's turn says; the demand-only instances
        // follow `interstitial`). A video turn of NoFill fails that show with no fill.
        std::vector<VideoScenario> videoTurns;
        std::vector<InterstitialScenario> interstitialTurns;
    };
    // The scenarios a program can name: "reliable" (the default script), "no-fill" (nothing to
    // show, ever), "closes-early" (every video is left half-way), "fails-to-show", "slow" (each
    // load takes half a minute) and "unreliable" (a video left half-way, one that fails to show,
    // one earned, one whose reward comes after its close; an interstitial with no fill, one that
    // fails to show, one shown; every load taking five seconds). Nothing for another name.
    static std::optional<Script> NamedScript(std::string_view name);
    static constexpr std::string_view kScriptNames = "reliable, no-fill, closes-early, fails-to-show, slow, unreliable";

    void SetConsent(bool consent) override;
    void SetUserId(std::string_view userId) override;
    void SetSegment(const AdUserSegment& segment) override;
    void Init(std::string_view appKey, std::string_view adUnit) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool paused) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;

    void LoadISDemandOnlyInterstitial(std::string_view instanceId) override;
    bool IsISDemandOnlyInterstitialReady(std::string_view instanceId) override;
    void ShowISDemandOnlyInterstitial(std::string_view instanceId) override;
    bool IsISDemandOnlyRewardedVideoAvailable(std::string_view instanceId) override;
    void ShowISDemandOnlyRewardedVideo(std::string_view instanceId) override;

    void Step(float seconds) override;
    std::optional<float> AdSecondsLeft() const override;
    bool SkipAd() override;
    std::string SkipRule() const override;

    // Back to a network that was never started, with the default scenario.
    void Reset();
    // Takes the scenario; a video that is no longer available (or is again) says so.
    void SetScript(const Script& value);

    Script script;
    // What the game handed over, for tests and the log.
    std::optional<bool> consent;
    std::string userId;
    std::optional<AdUserSegment> segment;
    std::string appKey;
    std::vector<std::string> adUnits;
    int32_t pauses = 0;
    int32_t interstitialLoads = 0;
    int32_t rewardedShows = 0;
    int32_t interstitialShows = 0;

    bool IsShowing() const { return showing_ != Showing::None; }

private:
    enum class Showing
    {
        None,
        Video,
        Interstitial,
    };
    struct Pending
    {
        float due = 0.0f;            // the network's clock when it is due
        int64_t step = 0;            // the frame that asked: it is raised on a later one
        std::function<void()> raise; // the call-back
        int64_t show = 0;            // the end of this show (0: no show's)
    };
    void Queue(float due, std::function<void()> raise, int64_t show = 0);
    void SetVideoAvailable(bool available);
    bool Started() const;
    void AfterVideo();
    VideoScenario TakeVideoTurn();

    size_t videoTurn_ = 0;
    size_t interstitialTurn_ = 0;
    // The turn of the interstitial that loaded, which its show follows.
    InterstitialScenario loadedInterstitial_ = InterstitialScenario::ShowThenClose;

    // The show under way: the end of a show that was left is taken off the queue.
    int64_t show_ = 0;
    float shownSince_ = 0.0f;
    std::deque<Pending> pending_;
    float clock_ = 0.0f;
    int64_t steps_ = 0;
    Showing showing_ = Showing::None;
    float showEnds_ = -1.0f;
    bool videoAvailable_ = false;
    bool videoLoading_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    std::vector<std::string> demandOnlyReady_;
};

// The mediation the game uses.
class AdMediation : public CurrentService<IAdMediation, HeadlessAdMediation>
{};

using ScopedAdMediation = ScopedCurrentService<AdMediation>;

// Draws the count-down of an ad over a finished frame: the screen dimmed and the seconds left in
// its middle, with the skip rule under them, as a network's video player shows them. Does nothing
// when no ad is showing.
void DrawAdCountdown(const IAdMediation& mediation, engine::Image& frame);

} // namespace platform
