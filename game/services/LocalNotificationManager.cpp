#include "game/services/LocalNotificationManager.h"

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"

LocalNotificationManager* LocalNotificationManager::Existing()
{
    if (KSystem* system = KSystem::instance())
        if (LocalNotificationManager* manager = system->notificationManager.Get())
            return manager;
    return engine::FindObjectOfType<LocalNotificationManager>(true);
}

void LocalNotificationManager::PushNotificationCasino(int64_t seconds)
{
    if (seconds == 0)
        return;
    const KSystem* system = KSystem::instance();
    if (system && !system->userData.isUseNotification) {
        CancelNotify(NotificationID::CASINO_NOTIFICATION);
        return;
    }
    Schedule(NotificationID::CASINO_NOTIFICATION, seconds * 1000, KUtil::GetString(5231), 0);
}

void LocalNotificationManager::CancelNotify(NotificationID id)
{
    pending.erase(id);
    mapIntervals.erase(id);
}

void LocalNotificationManager::Schedule(NotificationID id, int64_t delayMs, const std::string& content, int32_t style)
{
    pending[id] = Pending{content, delayMs, style};
    mapIntervals[id] = engine::Clock::Now().Ticks() + delayMs * 10000;
}
