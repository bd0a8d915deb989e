/*
 * Starts the push service on the first frame, then asks it for the installation's user id until
 * one is stored in KSystem, which ends the asking. An opened notification goes on to the event
 * tracking; the received, permission and subscription call-backs only write to the log.
 */
#include "game/services/OneSignalController.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "platform/notifications/PushService.h"

void OneSignalController::OnFirstFrame()
{
    platform::IPushService& push = platform::PushService::Current();
    push.StartInit(appId);
    push.HandleNotificationReceived(&OneSignalController::HandleNotificationReceived);
    push.HandleNotificationOpened(&OneSignalController::HandleNotificationOpened);
    push.EndInit();
    // Notifications that arrive while the game is in front show as ordinary notifications.
    push.InFocusDisplaying(2);
    push.AddPermissionObserver(&OneSignalController::OneSignal_permissionObserver);
    push.AddSubscriptionObserver(&OneSignalController::OneSignal_subscriptionObserver);
    engine::Log::Info("push: subscribed {}, user id {}", push.Subscribed(), push.UserId());
}

void OneSignalController::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->oneSignalId.empty())
        return;
    // Unscaled time keeps the timeout running even when the game's time scale is zero.
    const double now = engine::Time::unscaledTime();
    // A service that never answers would otherwise leave the installation without an id for the
    // whole run: the request times out and is made again.
    if (asking_ && now - askedAt_ < kAskTimeoutSeconds)
        return;
    // One request at a time until the service knows the installation.
    asking_ = true;
    // The request's state is complete before the call below, so an answer delivered inside that
    // call is not overwritten afterwards.
    askedAt_ = now;
    // If request 1 times out and request 2 goes out, a late answer to 1 finds ask_ at 2 and leaves
    // asking_ set, so no third request starts early.
    const int32_t ask = ++ask_;
    engine::Ref<OneSignalController> self(this);
    platform::PushService::Current().IdsAvailable([self, ask](const std::string& userId, const std::string&) {
        if (OneSignalController* controller = self.Get(); controller && controller->ask_ == ask)
            controller->asking_ = false;
        // An id is kept even from a request already given up. An empty one is ignored, and if it
        // answered the current request the next frame asks again.
        if (KSystem* k = KSystem::instance(); k && !userId.empty())
            k->oneSignalId = userId;
    });
}

void OneSignalController::HandleNotificationReceived(const platform::PushNotificationInfo& info)
{
    engine::Log::Info("push: received \"{}\" (display {})", info.body, info.displayType);
}

void OneSignalController::HandleNotificationOpened(const platform::PushNotificationInfo& info)
{
    AppsflyerEventTracking::TrackEventOpenNotification(info.body);
}

void OneSignalController::OneSignal_permissionObserver(bool enabled)
{
    engine::Log::Info("push: permission {}", enabled ? "granted" : "refused");
}

void OneSignalController::OneSignal_subscriptionObserver(const std::string& userId, bool subscribed)
{
    engine::Log::Info("push: user id {}, subscribed {}", userId, subscribed);
}

SP_REGISTER_COMPONENT(OneSignalController, "OneSignalController");
SP_REGISTER_COMPONENT(PushNotification, "PushNotification");
