#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "platform/notifications/LocalNotifications.h"

namespace engine {
struct Image;
}

// Constants of the local-notification plug-in.
struct DefineClass
{
    static constexpr int32_t NOTIFICATION_STYLE_BIG_TEXT = 0;
    static constexpr int32_t NOTIFICATION_STYLE_BIG_PICTURE = 1;
    static constexpr int32_t NOTIFICATION_STYLE_INBOX = 2;
    static constexpr const char* PLUGIN_NOTIFICATION_CLASS = "com.pelmar.qznotification.QZNotification";
    // The classes the bridge instantiates and calls (settings of the plug-in's package).
    static inline std::string NOTIFICATION_OBJECT_CLASS = "com.pelmar.qznotification.NotificationObject";
    static inline std::string NOTIFICATION_MANAGER_CLASS = "com.pelmar.qznotification.NotificationManager";
};

// One notification being built for the plug-in: each setter fills the plug-in's notification
// object.
class Notification
{
public:
    Notification(const std::string& smallResource, const std::string& contentTitle, const std::string& contentText,
                 int32_t type);
    Notification(const std::string& contentTitle, const std::string& contentText);

    void SetContentInfo(const std::string& contentInfo);
    void SetWhen(int64_t time);
    void SetVibrate(const std::vector<int64_t>& pattern);
    void SetLights(uint32_t argb, int32_t onMs, int32_t offMs);
    // The colour's bytes packed as ARGB: alpha in bits 24 to 31, red 16 to 23, green 8 to 15, blue 0 to 7.
    void SetLights(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, int32_t onMs, int32_t offMs);
    void SetSticky(bool sticky);
    void EnableSound(bool enable);
    void SetNumber(int32_t number);
    // A picture that cannot be read is left out ("Texture must be readable!").
    void SetBigPicture(const engine::Image* texture, const std::string& content);
    void SetLargeIcon(const engine::Image* texture);

    // The picture's pixels as the plug-in takes them: one ARGB value per pixel, top row first.
    static std::vector<uint32_t> PixelsOf(const engine::Image& texture);

    const platform::LocalNotification& object() const { return object_; }

private:
    platform::LocalNotification object_;
};

// Android's permissions by name, for the plug-in's permission prompt.
enum class AndroidPermission : int32_t
{
    ACCESS_COARSE_LOCATION,
    ACCESS_FINE_LOCATION,
    ADD_VOICEMAIL,
    BODY_SENSORS,
    CALL_PHONE,
    CAMERA,
    GET_ACCOUNTS,
    PROCESS_OUTGOING_CALLS,
    READ_CALENDAR,
    READ_CALL_LOG,
    READ_CONTACTS,
    READ_EXTERNAL_STORAGE,
    READ_PHONE_STATE,
    READ_SMS,
    RECEIVE_MMS,
    RECEIVE_SMS,
    RECEIVE_WAP_PUSH,
    RECORD_AUDIO,
    SEND_SMS,
    USE_SIP,
    WRITE_CALENDAR,
    WRITE_CALL_LOG,
    WRITE_CONTACTS,
    WRITE_EXTERNAL_STORAGE,
};

// The bridge to the device's local-notification plug-in (platform::LocalNotifications).
class NotificationManager
{
public:
    static void CreateNotificationChannel(const std::string& channelId, const std::string& channelName,
                                          const std::string& channelDesc);
    static void ShowNotification(int32_t id, const Notification& notification);
    // At a local date and time, handed over as UTC milliseconds since 1970.
    static void ShowNotification(int32_t id, const Notification& notification, engine::DateTime triggerAt,
                                 int64_t interval, int64_t intervalRange);
    static void ShowNotification(int32_t id, const Notification& notification, int64_t triggerIn, int64_t interval,
                                 int64_t intervalRange);
    static void ShowDailyNotification(int32_t id, int32_t firstTimePointAt, int64_t firstTriggerAt, int32_t hour1,
                                      int32_t hour2, int32_t hour3, int64_t intervalRange, const Notification& no1,
                                      const Notification& no2, const Notification& no3);
    static void Cancel(int32_t id);
    static void CancelAll();
    static void RemoveAllBadger();
    static void NotifySystemPermission(AndroidPermission permission, const std::string& popupTitle,
                                       const std::string& popupContent, const std::string& remindEnableInSettings);
    static std::string GetPermittionStr(AndroidPermission permission);
    // Milliseconds since 1970-01-01 00:00 UTC of a local date and time, the fraction dropped.
    static int64_t ToEpochMilliseconds(engine::DateTime local);

    // The notifications' channel (the first one created).
    static inline std::string channel;
};
