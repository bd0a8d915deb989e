#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct NotificationRecord;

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

// Local notifications: set up on entering the game. Headless, the plug-in is the list of
// pending notifications kept here.
class LocalNotificationManager : public engine::Component
{
public:
    struct Pending
    {
        std::string content;
        int64_t delayMs = 0;
        int32_t style = 0;
    };

    // The live manager, when one exists.
    static LocalNotificationManager* Existing();

    void InitAllNotifications() { ++inits; }
    int inits = 0;

    // The casino's free spins are refilled in `seconds`: reminds the player then (nothing for 0;
    // with notifications switched off, the pending reminder is cancelled).
    void PushNotificationCasino(int64_t seconds);
    void CancelNotify(NotificationID id);
    // The come-back reminders for 3, 7 and 14 days away, from the recall rows (each may be
    // absent); a reminder lists every reward not yet paid up to its day.
    void InitNotificationRecallUser(const NotificationRecord* row3, const NotificationRecord* row7,
                                    const NotificationRecord* row14);

    // What the plug-in holds, by id, and the local time (ticks) each is expected to fire.
    std::map<NotificationID, Pending> pending;
    std::map<NotificationID, int64_t> mapIntervals;

private:
    void Schedule(NotificationID id, int64_t delayMs, const std::string& content, int32_t style);
};
