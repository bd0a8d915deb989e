#include "platform/ads/RewardedVideo.h"

#include <utility>

#include "engine/log/Log.h"

namespace platform {

bool HeadlessRewardedVideo::IsAvailable(std::string_view /*tag*/)
{
    return script.available;
}

void HeadlessRewardedVideo::Fetch(std::string_view tag)
{
    fetched.emplace_back(tag);
}

bool HeadlessRewardedVideo::Show(std::string_view tag, std::function<void(RewardedVideoResult)> onDone)
{
    // One video at a time, as on a phone: a second request while one plays starts nothing.
    if (!script.available || !script.starts || onDone_)
        return false;
    shown.emplace_back(tag);
    engine::Log::Info("rewarded video: {}", tag);
    onDone_ = std::move(onDone);
    framesLeft_ = script.framesToEnd;
    playing_ = script.outcome;
    return true;
}

void HeadlessRewardedVideo::Step()
{
    if (!onDone_ || playing_ == Outcome::Never)
        return;
    if (--framesLeft_ > 0)
        return;
    auto done = std::exchange(onDone_, nullptr);
    done(playing_ == Outcome::Complete ? RewardedVideoResult::Completed : RewardedVideoResult::Failed);
}

} // namespace platform
