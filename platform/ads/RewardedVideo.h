#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CurrentService.h"

namespace platform {

// How a rewarded video that started ended.
enum class RewardedVideoResult
{
    Completed, // watched to its end: the reward is owed
    Failed,    // closed early or broken off
};

// The rewarded-video network of the ad mediation.
class IRewardedVideo
{
public:
    virtual ~IRewardedVideo() = default;
    // Whether a video is loaded for the placement tag.
    virtual bool IsAvailable(std::string_view tag) = 0;
    // Pre-loads a video for the placement tag.
    virtual void Fetch(std::string_view tag) = 0;
    // Starts a video; false when none starts (then `onDone` is never called). `onDone` is called
    // once, on the main loop, from a later `Step`.
    virtual bool Show(std::string_view tag, std::function<void(RewardedVideoResult)> onDone) = 0;
    // One frame of the main loop: a video due to end ends here.
    virtual void Step() = 0;
};

// The headless network, scriptable: each video plays for `framesToEnd` frames and then ends as
// `outcome` says, or never ends. The program and tests set the script; by default a video is
// available and completes on the first step after it started.
class HeadlessRewardedVideo final : public IRewardedVideo
{
public:
    enum class Outcome
    {
        Complete,
        Fail,
        Never,
    };
    struct Script
    {
        bool available = true;
        bool starts = true; // false: Show answers that no video started
        Outcome outcome = Outcome::Complete;
        int32_t framesToEnd = 1;
    };

    bool IsAvailable(std::string_view tag) override;
    void Fetch(std::string_view tag) override;
    bool Show(std::string_view tag, std::function<void(RewardedVideoResult)> onDone) override;
    void Step() override;

    void SetScript(const Script& value) { script = value; }
    // The video playing now, if any.
    bool IsPlaying() const { return static_cast<bool>(onDone_); }

    Script script;
    std::vector<std::string> shown;   // tags of the videos started, in order
    std::vector<std::string> fetched; // tags pre-loaded, in order

private:
    std::function<void(RewardedVideoResult)> onDone_;
    int32_t framesLeft_ = 0;
    Outcome playing_ = Outcome::Complete;
};

// The rewarded-video network the game uses.
class RewardedVideo : public CurrentService<IRewardedVideo, HeadlessRewardedVideo>
{};

using ScopedRewardedVideo = ScopedCurrentService<RewardedVideo>;

} // namespace platform
