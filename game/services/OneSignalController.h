#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace platform {
struct PushNotificationInfo;
}

// Push-service constants (settings; the push client does not read them). The keys are secrets
// the push service's own back end holds: the game keeps none of them.
struct NotificationConstants
{
    std::string apiKey;
    std::string secretKey;
    std::string projectNo = "000000000000";
    std::string userId = "0000000000000";
    std::string callBackMethod = "NotifySuccess";
    std::string receiverObject = "PushNotification";
};

// The scene's marker of the push notifications.
class PushNotification : public engine::Component
{};

// The push-notification client: starts the service, keeps this installation's user id in
// KSystem.oneSignalId and reports the game opened from a push notification.
class OneSignalController : public engine::Component
{
public:
    OneSignalController() = default;
    OneSignalController(const OneSignalController&) = default;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    static void HandleNotificationReceived(const platform::PushNotificationInfo& info);
    static void HandleNotificationOpened(const platform::PushNotificationInfo& info);
    static void OneSignal_permissionObserver(bool enabled);
    static void OneSignal_subscriptionObserver(const std::string& userId, bool subscribed);

    // The push service's application id (a setting, in UUID form).
    static inline std::string appId = "5e1f3a2b-9c4d-4e6f-8a7b-1c2d3e4f5a6b";

    // A request the service has not answered in this many seconds is given up and asked again.
    static constexpr double kAskTimeoutSeconds = 10.0;

private:
    bool asking_ = false;
    double askedAt_ = 0.0; // unscaled game time of the request in flight
    int32_t ask_ = 0;      // the request in flight: an answer to an older one ends nothing
};
