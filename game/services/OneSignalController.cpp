#include "game/services/OneSignalController.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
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
    if (!system || !system->oneSignalId.empty() || asking_)
        return;
    // One request a frame until the service knows the installation.
    asking_ = true;
    engine::Ref<OneSignalController> self(this);
    platform::PushService::Current().IdsAvailable([self](const std::string& userId, const std::string&) {
        if (OneSignalController* controller = self.Get())
            controller->asking_ = false;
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
