#include "game/services/LocalNotificationManager.h"

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigNotification.h"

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

void LocalNotificationManager::InitNotificationRecallUser(const NotificationRecord* row3,
                                                          const NotificationRecord* row7,
                                                          const NotificationRecord* row14)
{
    CancelNotify(NotificationID::RECALL_USER_3DAYS);
    CancelNotify(NotificationID::RECALL_USER_7DAYS);
    CancelNotify(NotificationID::RECALL_USER_14DAYS);
    const KSystem* system = KSystem::instance();
    if (!system || !system->userData.isUseNotification)
        return;
    const UserData& data = system->userData;
    struct Step
    {
        const NotificationRecord* row;
        bool paid;
        NotificationID id;
        int64_t delayMs;
    };
    const Step steps[] = {{row3, data.isGet3DayOffReward, NotificationID::RECALL_USER_3DAYS, 259200000},
                          {row7, data.isGet7DayOffReward, NotificationID::RECALL_USER_7DAYS, 604800000},
                          {row14, data.isGet14DayOffReward, NotificationID::RECALL_USER_14DAYS, 1209600000}};
    std::string lines;
    for (const Step& step : steps) {
        if (!step.row || step.paid)
            continue;
        if (!lines.empty())
            lines += "\n";
        lines += KUtil::FormatComposite(KUtil::GetString(5185),
                                        {std::to_string(step.row->rewardGold), std::to_string(step.row->rewardCash)});
        Schedule(step.id, step.delayMs, lines + "\n" + KUtil::GetString(5192), 2);
    }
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
