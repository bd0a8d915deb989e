#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/random/SystemRandom.h"
#include "engine/time/DateTime.h"
#include "game/services/NotificationManager.h"

struct NotificationRecord;
namespace engine {
struct Image;
}

// The id a local notification is scheduled under; scheduling under an id replaces what is
// pending under it.
enum class NotificationID : int32_t
{
    DAILY_MISSION = 1,
    DAILY_NOTIFICATION_01 = 2,
    DAILY_NOTIFICATION_02 = 3,
    DAILY_NOTIFICATION_03 = 4,
    RECALL_USER_7DAYS = 5,
    PROMOTION_PACK_EXPIRE = 6,
    RECALL_USER_3DAYS = 7,
    RECALL_USER_14DAYS = 8,
    DAILY_NOTIFICATION = 9,
    CASINO_NOTIFICATION = 10,
    ENDLESS_NOTIFICATION = 11,
    DAILY_NOTIFICAION_V2_01 = 12,
    DAILY_NOTIFICAION_V2_12 = 13,
    DAILY_NOTIFICAION_V2_24 = 14,
    DAILY_NOTIFICAION_V2_48 = 15,
    DAILY_NOTIFICAION_V2_72 = 16,
    DAILY_NOTIFICATION_BY_TIME_V01 = 17,
    EVENT_HALLOWEEN_FIRST_NOTIFY = 18,
    EVENT_HALLOWEEN_LOOP_NOTIFY = 19,
    EVENT_CHALLENGEMODE_NOTIFY = 20,
    TEST_NOTIFICATION_01 = 21,
    TEST_NOTIFICATION_02 = 22,
    TEST_NOTIFICATION_03 = 23,
    DAILY_NOTIFICATION_BY_TIME_V02 = 24,
    DAILY_NOTIFICATION_BY_TIME_V03 = 25,
};

// Which reminders the device shows while the game is closed, when and with what text: the
// come-back reminders, the daily series, the morning reminder and the casino's free spin. It
// hands each to the plug-in bridge and withdraws the two reminders that would fire while the
// player is in the game.
class LocalNotificationManager : public engine::Component
{
public:
    LocalNotificationManager();
    LocalNotificationManager(const LocalNotificationManager&) = default;

    // The live manager, when one exists.
    static LocalNotificationManager* Existing();

    void OnCreated() override;
    void PhysicsUpdate() override;

    void InitAllNotifications();
    // The come-back reminders for 3, 7 and 14 days away, from the recall rows (each may be
    // absent); a reminder lists every reward not yet paid up to its day.
    void InitNotificationRecallUser(const NotificationRecord* row3, const NotificationRecord* row7,
                                    const NotificationRecord* row14);
    void PushNotificationDailyV2();
    void PushNotificationDailyByTime();
    // The casino's free spins are refilled in `seconds`: reminds the player then (nothing for 0;
    // with notifications switched off, the pending reminder is cancelled).
    void PushNotificationCasino(int64_t seconds);
    void PushNotificationEndless(int64_t seconds);
    void PushEventChallengeNotification(int64_t milliseconds);
    void PushNotificationEventHalloween16();
    void PushEventHalloween16FirstNotification();
    void PushEventHalloween16LoopNotifications();
    void PushTestNotifications();
    void InitNotificationRecall3Day(const std::string& content);
    void InitNotificationRecall7Day(const std::string& content);
    void InitNotificationRecall14Day(const std::string& content);

    void CancelNotify(NotificationID id);
    void CancelRecallNotifications();
    void CancelDailyV2Notifications();
    void CancelAllNotifications();
    void CancelDailyNotificationByTime();
    void CancelChallengeModeNotify();
    void CancelEventHalloween16FirstNotification();
    void CancelEventHalloween16LoopNotification();
    void CancelTestNotifications();

    void PushNotification(NotificationID id, const std::string& content, int32_t style);
    void PushNotification(NotificationID id, const std::string& content, engine::DateTime at, int32_t style,
                          int64_t intervalMs, int64_t rangeMs);
    void PushNotification(NotificationID id, const std::string& content, int64_t delayMs, int32_t style,
                          int64_t intervalMs, int64_t rangeMs);
    Notification PrepareNotification(int32_t style, const std::string& content, bool sticky);

    void TrackingNoticationIngame(NotificationID id, int64_t milliseconds);
    void CheckToIgnoreNotificationFires(NotificationID id);
    // Milliseconds from now to that local time of day: today's, or tomorrow's when it has passed
    // or `forceTomorrow` is set.
    static int64_t getMillisecondsFromNowTo(int32_t hour, int32_t minute, int32_t second, bool forceTomorrow);

    static inline std::string NOTIFY_RECALLDAILY05_INFOS = "09:00:00;5267;86400;259100";
    // The credit line every notification shows as its content info (a setting).
    static inline std::string contentInfo = "Standpoint";

    const engine::Image* BigPicture = nullptr;
    std::optional<Notification> notification;
    // When each watched notification is expected to fire (local time).
    std::map<NotificationID, engine::DateTime> mapIntervals;
    engine::SystemRandom myRandInst;
    std::vector<int32_t> notificationDailyV2TextId{5186, 5187, 5188, 5260, 5261};
};
