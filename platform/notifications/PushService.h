#pragma once

#include <functional>
#include <string>

#include "platform/AnswerQueue.h"
#include "platform/CurrentService.h"

namespace platform {

struct PushNotificationInfo
{
    std::string body;
    int displayType = 0;
};

// The push-notification service: started with the game's application id, it reports this
// installation's user id and the notifications received or opened, each on a later frame.
class IPushService
{
public:
    virtual ~IPushService() = default;
    virtual void StartInit(const std::string& appId) = 0;
    virtual void HandleNotificationReceived(std::function<void(const PushNotificationInfo&)> handler) = 0;
    virtual void HandleNotificationOpened(std::function<void(const PushNotificationInfo&)> handler) = 0;
    virtual void EndInit() = 0;
    virtual void InFocusDisplaying(int option) = 0;
    virtual void AddPermissionObserver(std::function<void(bool enabled)> observer) = 0;
    virtual void AddSubscriptionObserver(std::function<void(const std::string& userId, bool subscribed)> observer) = 0;
    virtual bool Subscribed() const = 0;
    virtual std::string UserId() const = 0;
    // The ids of this installation: the user id (empty until the service knows it) and the push token.
    virtual void IdsAvailable(std::function<void(const std::string& userId, const std::string& pushToken)> done) = 0;
};

// The push service on this machine: after `EndInit` it knows the installation as `userId` and
// answers the id requests on the next frame (or after its delay). `Open` plays a notification the player opened.
class HeadlessPushService : public IPushService
{
public:
    void StartInit(const std::string& id) override { appId = id; }
    void HandleNotificationReceived(std::function<void(const PushNotificationInfo&)> handler) override
    {
        received_ = std::move(handler);
    }
    void HandleNotificationOpened(std::function<void(const PushNotificationInfo&)> handler) override
    {
        opened_ = std::move(handler);
    }
    void EndInit() override { started = true; }
    void InFocusDisplaying(int option) override { displayOption = option; }
    void AddPermissionObserver(std::function<void(bool)> observer) override { permission_ = std::move(observer); }
    void AddSubscriptionObserver(std::function<void(const std::string&, bool)> observer) override
    {
        subscription_ = std::move(observer);
    }
    bool Subscribed() const override { return started; }
    std::string UserId() const override { return started ? userId : std::string(); }
    void IdsAvailable(std::function<void(const std::string&, const std::string&)> done) override
    {
        ++idRequests;
        if (!done)
            return;
        // A service still registering the installation answers without its ids.
        const bool unknown = idFailures > 0;
        if (unknown)
            --idFailures;
        answers_.Post([this, unknown, done = std::move(done)] {
            done(unknown ? std::string() : UserId(), started && !unknown ? "push-token" : "");
        });
    }
    // Plays a notification arriving while the game runs, or one the player opened.
    void Receive(const PushNotificationInfo& info)
    {
        if (received_)
            received_(info);
    }
    void Open(const PushNotificationInfo& info)
    {
        if (opened_)
            opened_(info);
    }
    void Reset()
    {
        appId.clear();
        started = false;
        displayOption = -1;
        idRequests = 0;
        idFailures = 0;
        received_ = opened_ = {};
        permission_ = {};
        subscription_ = {};
        answers_.Clear();
    }
    size_t Step() { return answers_.Step(); }
    // Seconds every answer takes from now on (a slow service); 0: the next frame.
    void SetAnswerDelay(double seconds) { answers_.SetDelay(seconds); }

    std::string appId;
    std::string userId = "8d1c0f57-2b7e-4f0a-9a55-3f1c2e6b7d90";
    bool started = false;
    int displayOption = -1;
    int idRequests = 0;
    // The next id requests that are answered without ids, as by a service that has not yet
    // registered the installation.
    int idFailures = 0;

private:
    std::function<void(const PushNotificationInfo&)> received_, opened_;
    std::function<void(bool)> permission_;
    std::function<void(const std::string&, bool)> subscription_;
    AnswerQueue answers_;
};

class PushService : public CurrentService<IPushService, HeadlessPushService>
{};

} // namespace platform
