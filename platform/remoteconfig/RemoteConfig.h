#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CurrentService.h"

namespace platform {

// The remote-configuration service as its SDK offers it: defaults by key, an asynchronous fetch
// whose status is known once it ends, activation of the fetched values, the key list and text
// values by key.
class IRemoteConfig
{
public:
    enum class FetchStatus
    {
        None,    // never fetched
        Pending, // a fetch is on its way
        Success,
        Failure,
    };
    virtual ~IRemoteConfig() = default;

    // The service's dependency check: whether it can be used on this device.
    virtual bool IsAvailable() const = 0;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    virtual void FetchAsync() = 0;
    // Advances the service's own time: a fetch ends on a later frame.
    virtual void Step(float seconds) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the last fetched values the ones read.
    virtual void ActivateFetched() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
};

// The headless service: answers from a script. By default it is available, fetches nothing new
// and succeeds after half a second; a test scripts the values, a failure or a fetch that never ends.
class HeadlessRemoteConfig final : public IRemoteConfig
{
public:
    struct Script
    {
        bool available = true;
        enum class Outcome
        {
            Succeed,
            Fail,
            NeverEnd,
        } outcome = Outcome::Succeed;
        float answerSeconds = 0.5f;
        std::map<std::string, std::string> values; // what a fetch brings
    } script;

    bool IsAvailable() const override { return script.available; }
    void SetDefaults(const std::map<std::string, std::string>& defaults) override
    {
        defaults_ = {defaults.begin(), defaults.end()};
    }
    void FetchAsync() override;
    void Step(float seconds) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void ActivateFetched() override { active_ = fetched_; }
    std::vector<std::string> Keys() const override;
    std::optional<std::string> GetValue(std::string_view key) const override;
    // Back to a service that was never used (tests).
    void Reset();

    int fetches = 0;

private:
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    FetchStatus status_ = FetchStatus::None;
    float waited_ = 0.0f;
};

class RemoteConfig : public CurrentService<IRemoteConfig, HeadlessRemoteConfig>
{};

} // namespace platform
