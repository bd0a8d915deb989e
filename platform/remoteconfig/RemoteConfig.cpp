/*
 * Plays a remote configuration from a script: a fetch goes pending, Step lets time pass until the
 * scripted answer is due, and the values then wait in fetched_. Readers see them after
 * ActivateFetched copies them to active_, which takes precedence over the defaults.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <set>

#include "engine/log/Log.h"

namespace platform {

void HeadlessRemoteConfig::FetchAsync()
{
    ++fetches;
    status_ = FetchStatus::Pending;
    waited_ = 0.0f;
    engine::Log::Info("remote configuration: fetch");
}

void HeadlessRemoteConfig::Step(float seconds)
{
    if (status_ != FetchStatus::Pending || script.outcome == Script::Outcome::NeverEnd)
        return;
    // A negative step counts as zero. With 0.5 seconds to wait, steps of 0.2 end the fetch on the
    // third.
    waited_ += seconds > 0.0f ? seconds : 0.0f;
    if (waited_ < script.answerSeconds)
        return;
    // A failure leaves fetched_ as it was, so values from an earlier success can still be
    // activated.
    if (script.outcome == Script::Outcome::Fail) {
        status_ = FetchStatus::Failure;
        return;
    }
    fetched_.clear();
    for (const auto& [key, value] : script.values)
        fetched_[key] = value;
    status_ = FetchStatus::Success;
}

std::vector<std::string> HeadlessRemoteConfig::Keys() const
{
    // The set merges keys found in both maps and puts them in sorted order.
    std::set<std::string> keys;
    for (const auto& [key, value] : defaults_)
        keys.insert(key);
    for (const auto& [key, value] : active_)
        keys.insert(key);
    return {keys.begin(), keys.end()};
}

std::optional<std::string> HeadlessRemoteConfig::GetValue(std::string_view key) const
{
    if (auto it = active_.find(key); it != active_.end())
        return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end())
        return it->second;
    return std::nullopt;
}

void HeadlessRemoteConfig::Reset()
{
    script = Script{};
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    status_ = FetchStatus::None;
    waited_ = 0.0f;
    fetches = 0;
}

} // namespace platform
