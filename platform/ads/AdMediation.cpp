/*
 * Plays an ad network from a script: requests change a little state at once and queue their
 * answers, and Step raises those answers as events on later frames. Each queued entry carries a
 * due time on clock_, the frame that asked and, for the end of some shows, the number of that
 * show, so SkipAd can take it back. Init must come before loads and plain shows, or they answer
 * with a not-initialised error. Rewarded videos reload themselves after each show, while
 * interstitials wait to be asked for. DrawAdCountdown reads the running show through the interface
 * and paints it over a frame.
 */
#include "platform/ads/AdMediation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/FontFace.h"

namespace platform {

// Listeners on events stay attached. clock_, steps_ and show_ run on, which does no harm because
// the queue that holds times and numbers taken from them is emptied here.
void HeadlessAdMediation::Reset()
{
    script = Script();
    consent.reset();
    userId.clear();
    segment.reset();
    appKey.clear();
    adUnits.clear();
    pauses = interstitialLoads = rewardedShows = interstitialShows = 0;
    pending_.clear();
    showing_ = Showing::None;
    showEnds_ = -1.0f;
    videoAvailable_ = videoLoading_ = interstitialReady_ = interstitialLoading_ = false;
    demandOnlyReady_.clear();
    videoTurn_ = interstitialTurn_ = 0;
    loadedInterstitial_ = InterstitialScenario::ShowThenClose;
}

std::optional<HeadlessAdMediation::Script> HeadlessAdMediation::NamedScript(std::string_view name)
{
    Script script;
    if (name == "reliable")
        return script;
    if (name == "no-fill") {
        script.video = VideoScenario::NoFill;
        script.interstitial = InterstitialScenario::NoFill;
    } else if (name == "closes-early") {
        // Only the video changes; interstitials keep the default and close normally.
        script.video = VideoScenario::CloseWithoutReward;
    } else if (name == "fails-to-show") {
        script.video = VideoScenario::FailToShow;
        script.interstitial = InterstitialScenario::FailToShow;
    } else if (name == "slow") {
        script.loadSeconds = 30.0f;
    } else if (name == "unreliable") {
        script.loadSeconds = 5.0f;
        script.videoTurns = {VideoScenario::CloseWithoutReward, VideoScenario::FailToShow,
                             VideoScenario::RewardThenClose, VideoScenario::RewardAfterClose};
        script.interstitialTurns = {InterstitialScenario::NoFill, InterstitialScenario::FailToShow,
                                    InterstitialScenario::ShowThenClose};
    } else {
        return std::nullopt;
    }
    return script;
}

// The counter runs on and wraps by the remainder: with four turns the fifth show has index 4 % 4 =
// 0, the first turn again. Callers check availability first, so a show refused for lack of a video
// uses up no turn.
HeadlessAdMediation::VideoScenario HeadlessAdMediation::TakeVideoTurn()
{
    if (script.videoTurns.empty())
        return script.video;
    return script.videoTurns[videoTurn_++ % script.videoTurns.size()];
}

void HeadlessAdMediation::SetScript(const Script& value)
{
    script = value;
    // While a video runs nothing is queued; AfterVideo reads the new script when that video ends.
    if (!Started() || showing_ == Showing::Video)
        return;
    if (script.video == VideoScenario::NoFill) {
        videoLoading_ = false;
        // IsRewardedVideoAvailable already answers false, as it looks at the script too; the event
        // follows from a later Step, and only if a video had been available.
        Queue(0.0f, [this] { SetVideoAvailable(false); });
    } else if (!videoAvailable_ && !videoLoading_) {
        videoLoading_ = true;
        Queue(script.loadSeconds, [this] {
            videoLoading_ = false;
            // The script is read again when the load ends, because SetScript may have switched to
            // NoFill in the meantime.
            if (script.video != VideoScenario::NoFill)
                SetVideoAvailable(true);
        });
    }
}

void HeadlessAdMediation::SetConsent(bool value)
{
    consent = value;
}

void HeadlessAdMediation::SetUserId(std::string_view value)
{
    userId = value;
}

void HeadlessAdMediation::SetSegment(const AdUserSegment& value)
{
    segment = value;
}

void HeadlessAdMediation::Init(std::string_view key, std::string_view adUnit)
{
    appKey = key;
    // A non-empty list is what Started tests, so any unit counts as starting the network.
    adUnits.emplace_back(adUnit);
    engine::Log::Info("ad mediation: started for {}", adUnit);
    if (adUnit != "rewardedvideo")
        return;
    // The network loads its first rewarded video by itself.
    if (script.video == VideoScenario::NoFill) {
        // Raised directly, because SetVideoAvailable(false) would stay silent: the flag is already
        // false and it reports only changes.
        Queue(script.loadSeconds, [this] { events.rewardedVideoAvailabilityChanged.Invoke(false); });
        return;
    }
    videoLoading_ = true;
    Queue(script.loadSeconds, [this] {
        videoLoading_ = false;
        if (script.video != VideoScenario::NoFill)
            SetVideoAvailable(true);
    });
}

void HeadlessAdMediation::ValidateIntegration()
{
    engine::Log::Info("ad mediation: integration of {} unit(s) checked", adUnits.size());
}

void HeadlessAdMediation::OnApplicationPause(bool paused)
{
    // Counts resumes as well as pauses: one trip to the background and back adds 2.
    ++pauses;
    engine::Log::Info("ad mediation: application {}", paused ? "paused" : "resumed");
}

bool HeadlessAdMediation::Started() const
{
    return !adUnits.empty();
}

// `due` is a delay in seconds from now, with negatives taken as 0; the stored entry holds the
// absolute clock time. The call-backs capture `this`, which holds because the queue is a member
// and goes with the object.
void HeadlessAdMediation::Queue(float due, std::function<void()> raise, int64_t show)
{
    Pending next{clock_ + std::max(due, 0.0f), steps_, std::move(raise), show};
    // In time order; call-backs due together keep the order they were asked in.
    auto at = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > next.due; });
    pending_.insert(at, std::move(next));
}

void HeadlessAdMediation::SetVideoAvailable(bool available)
{
    if (videoAvailable_ == available)
        return;
    // Set before the event, so a listener that asks for availability sees the new state.
    videoAvailable_ = available;
    events.rewardedVideoAvailabilityChanged.Invoke(available);
}

// ---- interstitials

void HeadlessAdMediation::LoadInterstitial()
{
    ++interstitialLoads;
    if (!Started()) {
        Queue(0.0f, [this] { events.interstitialAdLoadFailed.Invoke({kAdErrorNotInitialised, "Not initialised"}); });
        return;
    }
    // A repeated request queues nothing, so one load gives one answer and takes one turn.
    if (interstitialReady_ || interstitialLoading_)
        return;
    interstitialLoading_ = true;
    Queue(script.loadSeconds, [this] {
        interstitialLoading_ = false;
        const InterstitialScenario turn =
            script.interstitialTurns.empty()
                ? script.interstitial
                : script.interstitialTurns[interstitialTurn_++ % script.interstitialTurns.size()];
        if (turn == InterstitialScenario::NoFill) {
            events.interstitialAdLoadFailed.Invoke({kAdErrorNoFill, "No fill"});
            return;
        }
        // Kept for ShowInterstitial, because interstitialTurn_ has already moved on to the next
        // load.
        loadedInterstitial_ = turn;
        interstitialReady_ = true;
        events.interstitialAdReady.Invoke();
    });
}

bool HeadlessAdMediation::IsInterstitialReady()
{
    // Unlike the rewarded check, this ignores a running ad: a ready interstitial stays ready, but
    // showing it then fails.
    return interstitialReady_;
}

void HeadlessAdMediation::ShowInterstitial()
{
    ++interstitialShows;
    if (!interstitialReady_ || showing_ != Showing::None) {
        Queue(0.0f, [this] { events.interstitialAdShowFailed.Invoke({kAdErrorShowFailed, "No ads to show"}); });
        return;
    }
    // Used up even when the show then fails, so another LoadInterstitial is needed. A refusal
    // above, because another ad is showing, keeps it.
    interstitialReady_ = false;
    const InterstitialScenario turn = script.interstitialTurns.empty() ? script.interstitial : loadedInterstitial_;
    if (turn == InterstitialScenario::FailToShow) {
        Queue(0.0f, [this] { events.interstitialAdShowFailed.Invoke({kAdErrorShowFailed, "Show failed"}); });
        return;
    }
    // Marked as showing now, not at the opened event, so a second show asked for in between is
    // refused.
    showing_ = Showing::Interstitial;
    shownSince_ = clock_;
    const int64_t show = ++show_;
    const bool closes = turn != InterstitialScenario::NeverCloses;
    showEnds_ = closes ? clock_ + script.interstitialSeconds : -1.0f;
    // Queued without the show number, so a skip removes the close but leaves the opening to be
    // raised.
    Queue(0.0f, [this] {
        events.interstitialAdOpened.Invoke();
        events.interstitialAdShowSucceeded.Invoke();
    });
    if (closes)
        Queue(
            script.interstitialSeconds,
            [this] {
                // Cleared before the event, so a listener to the close can start the next ad from
                // inside its handler.
                showing_ = Showing::None;
                showEnds_ = -1.0f;
                events.interstitialAdClosed.Invoke();
            },
            show);
}

// ---- rewarded videos

bool HeadlessAdMediation::IsRewardedVideoAvailable()
{
    // videoAvailable_ stays true until the opening call-back runs; the showing_ test covers that
    // gap.
    return videoAvailable_ && showing_ == Showing::None && script.video != VideoScenario::NoFill;
}

// Call this before raising the close, so listeners find no ad showing. Setting videoLoading_ also
// keeps SetScript from queueing a second load.
void HeadlessAdMediation::AfterVideo()
{
    showing_ = Showing::None;
    showEnds_ = -1.0f;
    if (script.video == VideoScenario::NoFill)
        return;
    videoLoading_ = true;
    Queue(script.loadSeconds, [this] {
        videoLoading_ = false;
        if (script.video != VideoScenario::NoFill)
            SetVideoAvailable(true);
    });
}

void HeadlessAdMediation::ShowRewardedVideo()
{
    ++rewardedShows;
    if (!Started()) {
        Queue(0.0f, [this] { events.rewardedVideoAdShowFailed.Invoke({kAdErrorNotInitialised, "Not initialised"}); });
        return;
    }
    if (!IsRewardedVideoAvailable()) {
        Queue(0.0f, [this] { events.rewardedVideoAdShowFailed.Invoke({kAdErrorNoFill, "No ads to show"}); });
        return;
    }
    const VideoScenario scenario = TakeVideoTurn();
    // The turn is spent but the video stays available, so the game may try again at once.
    if (scenario == VideoScenario::FailToShow) {
        Queue(0.0f, [this] { events.rewardedVideoAdShowFailed.Invoke({kAdErrorShowFailed, "Show failed"}); });
        return;
    }
    // Reached only through videoTurns, since the availability check has already turned away a
    // script whose `video` is NoFill.
    if (scenario == VideoScenario::NoFill) {
        Queue(0.0f, [this] { events.rewardedVideoAdShowFailed.Invoke({kAdErrorNoFill, "No fill"}); });
        return;
    }
    const float length = std::max(script.videoSeconds, 0.0f);
    // Copied at the start of the show, so a SetScript during the video doesn't change the reward
    // it pays.
    const AdPlacement placement{script.placementName, script.rewardName, script.rewardAmount};
    showing_ = Showing::Video;
    shownSince_ = clock_;
    const int64_t show = ++show_;
    showEnds_ = scenario == VideoScenario::NeverEnds ? -1.0f : clock_ + length;
    Queue(0.0f, [this] {
        SetVideoAvailable(false);
        events.rewardedVideoAdOpened.Invoke();
        events.rewardedVideoAdStarted.Invoke();
    });
    switch (scenario) {
    case VideoScenario::RewardThenClose:
        // Two entries with the same due time rather than one: Step raises one entry a call, so the
        // reward arrives on one frame and the close on a later one. Both carry the show number, so
        // a skip removes both.
        Queue(
            length,
            [this, placement] {
                events.rewardedVideoAdEnded.Invoke();
                events.rewardedVideoAdRewarded.Invoke(placement);
            },
            show);
        Queue(
            length,
            [this] {
                AfterVideo();
                events.rewardedVideoAdClosed.Invoke();
            },
            show);
        break;
    case VideoScenario::RewardAfterClose:
        Queue(
            length,
            [this] {
                // The next load is queued here, but the reward below is already waiting with an
                // earlier or equal due time and so comes before it.
                AfterVideo();
                events.rewardedVideoAdEnded.Invoke();
                events.rewardedVideoAdClosed.Invoke();
            },
            show);
        Queue(
            length, [this, placement] { events.rewardedVideoAdRewarded.Invoke(placement); }, show);
        break;
    case VideoScenario::CloseWithoutReward:
        // The player closes it half-way.
        showEnds_ = clock_ + length * 0.5f;
        // A 3 second video closes after 1.5 seconds, with neither the ended nor the rewarded
        // event.
        Queue(
            length * 0.5f,
            [this] {
                AfterVideo();
                events.rewardedVideoAdClosed.Invoke();
            },
            show);
        break;
    // Nothing is queued to end a NeverEnds video; SkipAd or Reset does that. The other two cases
    // returned above.
    case VideoScenario::NeverEnds:
    case VideoScenario::FailToShow:
    case VideoScenario::NoFill:
        break;
    }
}

// ---- demand-only instances

void HeadlessAdMediation::LoadISDemandOnlyInterstitial(std::string_view instanceId)
{
    // The id is copied because the call-back runs after the caller's string_view may have gone.
    const std::string id(instanceId);
    Queue(script.loadSeconds, [this, id] {
        if (script.interstitial == InterstitialScenario::NoFill) {
            events.interstitialAdLoadFailedDemandOnly.Invoke(id, {kAdErrorNoFill, "No fill"});
            return;
        }
        // Each id is kept once, however often it loads, yet every successful load raises its ready
        // event.
        if (std::find(demandOnlyReady_.begin(), demandOnlyReady_.end(), id) == demandOnlyReady_.end())
            demandOnlyReady_.push_back(id);
        events.interstitialAdReadyDemandOnly.Invoke(id);
    });
}

bool HeadlessAdMediation::IsISDemandOnlyInterstitialReady(std::string_view instanceId)
{
    return std::find(demandOnlyReady_.begin(), demandOnlyReady_.end(), instanceId) != demandOnlyReady_.end();
}

void HeadlessAdMediation::ShowISDemandOnlyInterstitial(std::string_view instanceId)
{
    const std::string id(instanceId);
    auto ready = std::find(demandOnlyReady_.begin(), demandOnlyReady_.end(), id);
    if (ready == demandOnlyReady_.end() || script.interstitial == InterstitialScenario::FailToShow) {
        Queue(0.0f, [this, id] {
            events.interstitialAdShowFailedDemandOnly.Invoke(id, {kAdErrorShowFailed, "No ads to show"});
        });
        return;
    }
    // One load pays for one show. The failure above returns first, so FailToShow leaves the id
    // ready.
    demandOnlyReady_.erase(ready);
    Queue(0.0f, [this, id] { events.interstitialAdOpenedDemandOnly.Invoke(id); });
    if (script.interstitial != InterstitialScenario::NeverCloses)
        Queue(script.interstitialSeconds, [this, id] { events.interstitialAdClosedDemandOnly.Invoke(id); });
}

bool HeadlessAdMediation::IsISDemandOnlyRewardedVideoAvailable(std::string_view /*instanceId*/)
{
    return IsRewardedVideoAvailable();
}

void HeadlessAdMediation::ShowISDemandOnlyRewardedVideo(std::string_view instanceId)
{
    const std::string id(instanceId);
    // The demand-only call shares the one video and its turns with ShowRewardedVideo.
    const VideoScenario scenario = IsRewardedVideoAvailable() ? TakeVideoTurn() : VideoScenario::NoFill;
    if (scenario == VideoScenario::NoFill || scenario == VideoScenario::FailToShow) {
        Queue(0.0f, [this, id] {
            events.rewardedVideoAdShowFailedDemandOnly.Invoke(id, {kAdErrorShowFailed, "No ads to show"});
        });
        return;
    }
    showing_ = Showing::Video;
    // Scenarios that end run the full videoSeconds and then close; the demand-only events include
    // no reward.
    const bool ends = scenario != VideoScenario::NeverEnds;
    showEnds_ = ends ? clock_ + script.videoSeconds : -1.0f;
    Queue(0.0f, [this, id] {
        SetVideoAvailable(false);
        events.rewardedVideoAdOpenedDemandOnly.Invoke(id);
    });
    if (ends)
        Queue(script.videoSeconds, [this, id] {
            AfterVideo();
            events.rewardedVideoAdClosedDemandOnly.Invoke(id);
        });
}

// ---- the frame

void HeadlessAdMediation::Step(float seconds)
{
    // A negative frame time can't turn the clock back. A request made after Step 5 is stored with
    // step 5: on Step 6 the test 5 + 1 >= 6 holds it, and on Step 7 it may run if due.
    clock_ += std::max(seconds, 0.0f);
    ++steps_;
    // One call-back batch a frame: what was raised together stays together, the next batch
    // waits for the next frame even when it is due already, and nothing answers on the frame
    // that asked.
    if (pending_.empty() || pending_.front().due > clock_ || pending_.front().step + 1 >= steps_)
        return;
    // Moved out and removed before it runs, because the call-back may queue more entries or reset
    // the queue, which would invalidate a reference to the front.
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    next.raise();
}

std::optional<float> HeadlessAdMediation::AdSecondsLeft() const
{
    // A negative showEnds_ marks a show without an end. The clamp below matters because the clock
    // can pass the end before the closing entry gets its turn.
    if (showing_ == Showing::None || showEnds_ < 0.0f)
        return std::nullopt;
    return std::max(showEnds_ - clock_, 0.0f);
}

bool HeadlessAdMediation::SkipAd()
{
    auto dropEnd = [this] { std::erase_if(pending_, [this](const Pending& p) { return p.show == show_; }); };
    if (showing_ == Showing::Video) {
        // Left before its end: it closes without its reward.
        dropEnd();
        AfterVideo();
        // The close is queued after dropEnd, without a show number.
        Queue(0.0f, [this] { events.rewardedVideoAdClosed.Invoke(); });
        return true;
    }
    if (showing_ == Showing::Interstitial && clock_ - shownSince_ >= kInterstitialSkipSeconds) {
        dropEnd();
        showing_ = Showing::None;
        showEnds_ = -1.0f;
        Queue(0.0f, [this] { events.interstitialAdClosed.Invoke(); });
        return true;
    }
    return false;
}

std::string HeadlessAdMediation::SkipRule() const
{
    if (showing_ == Showing::Video)
        return "Esc skips the video: no reward";
    if (showing_ == Showing::Interstitial) {
        // Uses the same limit as SkipAd: after 0.3 seconds 0.7 remain, shown rounded up as "skip
        // in 1".
        const float wait = kInterstitialSkipSeconds - (clock_ - shownSince_);
        return wait > 0.0f ? "skip in " + std::to_string(static_cast<int>(std::ceil(wait))) : "Esc skips the ad";
    }
    return {};
}

// ---- the window's count-down

namespace {

// Light text centred across the frame on the given baseline.
void DrawCentredText(engine::FontFace& font, const std::string& text, int size, int baseline, engine::Image& frame)
{
    // A first pass adds up the advances to find the starting point: text 100 wide in a frame of
    // 320 starts at 110. The casts keep bytes above 127 from becoming negative character codes.
    float width = 0.0f;
    for (char c : text)
        width += font.Advance(static_cast<unsigned char>(c), size);
    float penX = (static_cast<float>(frame.width) - width) * 0.5f;
    for (char ch : text) {
        const engine::GlyphBitmap& glyph = font.Glyph(static_cast<unsigned char>(ch), size);
        const int left0 = static_cast<int>(penX) + glyph.left;
        // Image rows count downwards, so the glyph's height above the baseline is subtracted.
        const int top0 = baseline - glyph.top;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                const int px = left0 + x;
                const int py = top0 + y;
                // Text wider than the frame starts left of it, so each pixel is clipped on its
                // own.
                if (px < 0 || py < 0 || px >= frame.width || py >= frame.height)
                    continue;
                const int cover = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
                uint8_t* pixel = frame.at(px, py);
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uint8_t>(pixel[c] + (255 - pixel[c]) * cover / 255);
            }
        penX += glyph.advance;
    }
}

} // namespace

void DrawAdCountdown(const IAdMediation& mediation, engine::Image& frame)
{
    const std::optional<float> left = mediation.AdSecondsLeft();
    // An ad without an end gives no seconds, so its frame isn't dimmed either.
    if (!left || !frame.valid())
        return;
    // Dimmed before the text is drawn, so only the picture darkens: 200 becomes 20.
    for (size_t i = 0; i + 3 < frame.pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            frame.pixels[i + c] = static_cast<uint8_t>(frame.pixels[i + c] / 10);

    // Opened once, on the first frame that needs it. A failure is kept too: the warning is logged
    // once and later frames are only dimmed.
    static std::shared_ptr<engine::FontFace> font = [] {
        std::string error;
        auto face = engine::FontFace::OpenDefault(error);
        if (!face)
            engine::Log::Warning("ad count-down without a font: {}", error);
        return face;
    }();
    if (!font)
        return;
    // A frame 720 high gives size 90 and baseline 390, then the rule at size 30 on baseline 480.
    // The minimums keep text readable in small frames.
    const int size = std::max(frame.height / 8, 12);
    const int baseline = frame.height / 2 + size / 3;
    // Rounded up, so 2.1 seconds reads 3 and 0 appears only when the time is up.
    DrawCentredText(*font, "AD  " + std::to_string(static_cast<int>(std::ceil(*left))), size, baseline, frame);
    const int small = std::max(size / 3, 10);
    DrawCentredText(*font, mediation.SkipRule(), small, baseline + size, frame);
}

} // namespace platform
