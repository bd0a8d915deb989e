/*
 * Turns the game's notification settings into the platform's own record and passes it to the
 * platform's notification service. A Notification gathers look and text in a wrapped record
 * through its setters. NotificationManager then copies that record, adds the id, the channel and
 * any timing, and shows or schedules it. Delays become local moments, and local moments become UTC
 * milliseconds, so both timed forms end in one place. A channel should be created first, since its
 * id is stamped on each record sent.
 */
#include "game/services/NotificationManager.h"

#include <array>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/time/Clock.h"

Notification::Notification(const std::string& smallResource, const std::string& contentTitle,
                           const std::string& contentText, int32_t type)
{
    object_.smallIcon = smallResource;
    object_.title = contentTitle;
    object_.text = contentText;
    object_.style = type;
}

// The short form leaves icon and style at the record's defaults.
Notification::Notification(const std::string& contentTitle, const std::string& contentText)
{
    object_.title = contentTitle;
    object_.text = contentText;
}

void Notification::SetContentInfo(const std::string& contentInfo)
{
    object_.contentInfo = contentInfo;
}

void Notification::SetWhen(int64_t time)
{
    object_.when = time;
}

void Notification::SetVibrate(const std::vector<int64_t>& pattern)
{
    object_.vibrate = pattern;
}

void Notification::SetLights(uint32_t argb, int32_t onMs, int32_t offMs)
{
    object_.lightsArgb = argb;
    object_.lightsOnMs = onMs;
    object_.lightsOffMs = offMs;
}

void Notification::SetLights(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, int32_t onMs, int32_t offMs)
{
    // Packs the colour as ARGB, the order the other overload expects: red 255 and alpha 255 with
    // no green or blue give 0xFFFF0000. Each byte is widened to unsigned 32 bits first, because
    // shifting alpha by 24 as a plain int could run into the sign bit.
    SetLights((uint32_t{alpha} << 24) | (uint32_t{red} << 16) | (uint32_t{green} << 8) | uint32_t{blue}, onMs, offMs);
}

void Notification::SetSticky(bool sticky)
{
    object_.sticky = sticky;
}

void Notification::EnableSound(bool enable)
{
    object_.sound = enable;
}

void Notification::SetNumber(int32_t number)
{
    object_.number = number;
}

std::vector<uint32_t> Notification::PixelsOf(const engine::Image& texture)
{
    // The engine's pictures already hold their top row first, as the plug-in wants them.
    std::vector<uint32_t> argb;
    // One allocation for the whole picture, with the factors widened first so that the product is
    // not computed as an int.
    argb.reserve(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height));
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            const uint8_t* p = texture.at(x, y);
            // The source bytes are red, green, blue, alpha, while the result puts alpha on top:
            // bytes 10, 20, 30, FF in hex become 0xFF102030. Pixel (x, y) ends up at index y *
            // width + x.
            argb.push_back((uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]});
        }
    return argb;
}

void Notification::SetBigPicture(const engine::Image* texture, const std::string& content)
{
    // A missing or invalid picture is logged and leaves the record unchanged, so the notification
    // can still be sent without it.
    if (!texture || !texture->valid()) {
        engine::Log::Warning("Texture must be readable!");
        return;
    }
    object_.bigPictureWidth = texture->width;
    object_.bigPictureHeight = texture->height;
    object_.bigPictureSummary = content;
}

void Notification::SetLargeIcon(const engine::Image* texture)
{
    if (!texture || !texture->valid())
        engine::Log::Warning("Texture must be readable!");
}

// Expects local time and moves it to UTC before subtracting the epoch; skipping that step would
// shift reminders by the zone's offset. In a zone two hours ahead of UTC, 02:00 local on 1 January
// 1970 gives 0.
int64_t NotificationManager::ToEpochMilliseconds(engine::DateTime local)
{
    const engine::DateTime utc = local.ToUtc();
    return (utc.Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerMillisecond;
}

void NotificationManager::CreateNotificationChannel(const std::string& channelId, const std::string& channelName,
                                                    const std::string& channelDesc)
{
    // The first id given becomes the one used for notifications. Later channels are still
    // registered with the platform but do not replace it.
    if (channel.empty())
        channel = channelId;
    platform::LocalNotifications::Current().CreateChannel(channelId, channelName, channelDesc);
}

void NotificationManager::ShowNotification(int32_t id, const Notification& notification)
{
    // Works on a copy, so the caller's Notification stays free of id and channel and can be sent
    // again under another id.
    platform::LocalNotification n = notification.object();
    n.id = id;
    n.channelId = channel;
    platform::LocalNotifications::Current().Show(n);
}

void NotificationManager::ShowNotification(int32_t id, const Notification& notification, engine::DateTime triggerAt,
                                           int64_t interval, int64_t intervalRange)
{
    platform::LocalNotification n = notification.object();
    n.id = id;
    n.channelId = channel;
    // The platform gets an absolute moment, while interval and range stay plain durations in
    // milliseconds and are passed on as given.
    n.triggerAtMs = ToEpochMilliseconds(triggerAt);
    n.intervalMs = interval;
    n.rangeMs = intervalRange;
    platform::LocalNotifications::Current().Schedule(n);
}

void NotificationManager::ShowNotification(int32_t id, const Notification& notification, int64_t triggerIn,
                                           int64_t interval, int64_t intervalRange)
{
    // Goes through the overload above, so a delay gets the same conversion as a moment. A delay of
    // 3600000 asked for at 10:00 is scheduled for 11:00 local time.
    ShowNotification(id, notification, engine::Clock::Now().AddTicks(triggerIn * engine::TimeSpan::TicksPerMillisecond),
                     interval, intervalRange);
}

void NotificationManager::ShowDailyNotification(int32_t id, int32_t firstTimePointAt, int64_t firstTriggerAt,
                                                int32_t hour1, int32_t hour2, int32_t hour3, int64_t intervalRange,
                                                const Notification& no1, const Notification& no2,
                                                const Notification& no3)
{
    // The plug-in's daily form is not used by the game; the stand-in only logs it.
    (void)no2;
    (void)no3;
    engine::Log::Info("notifications: daily {} from {} at {} ({}, {}, {}) for {} ms: {}", id, firstTimePointAt,
                      firstTriggerAt, hour1, hour2, hour3, intervalRange, no1.object().text);
}

// Takes the id the notification was shown or scheduled under.
void NotificationManager::Cancel(int32_t id)
{
    platform::LocalNotifications::Current().Cancel(id);
}

void NotificationManager::CancelAll()
{
    platform::LocalNotifications::Current().CancelAll();
}

void NotificationManager::RemoveAllBadger()
{
    platform::LocalNotifications::Current().RemoveAllBadges();
}

std::string NotificationManager::GetPermittionStr(AndroidPermission permission)
{
    // The enum's value is the position in this table, counted from 0, so the order of the names
    // must follow AndroidPermission. Value 5 gives "android.permission.CAMERA".
    static constexpr std::array<std::string_view, 24> kNames = {
        "ACCESS_COARSE_LOCATION",
        "ACCESS_FINE_LOCATION",
        "ADD_VOICEMAIL",
        "BODY_SENSORS",
        "CALL_PHONE",
        "CAMERA",
        "GET_ACCOUNTS",
        "PROCESS_OUTGOING_CALLS",
        "READ_CALENDAR",
        "READ_CALL_LOG",
        "READ_CONTACTS",
        "READ_EXTERNAL_STORAGE",
        "READ_PHONE_STATE",
        "READ_SMS",
        "RECEIVE_MMS",
        "RECEIVE_SMS",
        "RECEIVE_WAP_PUSH",
        "RECORD_AUDIO",
        "SEND_SMS",
        "USE_SIP",
        "WRITE_CALENDAR",
        "WRITE_CALL_LOG",
        "WRITE_CONTACTS",
        "WRITE_EXTERNAL_STORAGE",
    };
    // A negative value becomes a huge index in this cast, so the single comparison below catches
    // both ends of the range and returns an empty string.
    const auto index = static_cast<size_t>(permission);
    return index < kNames.size() ? "android.permission." + std::string(kNames[index]) : std::string();
}

void NotificationManager::NotifySystemPermission(AndroidPermission permission, const std::string& popupTitle,
                                                 const std::string& popupContent,
                                                 const std::string& remindEnableInSettings)
{
    engine::Log::Info("notifications: permission {} asked ({}: {}; {})", GetPermittionStr(permission), popupTitle,
                      popupContent, remindEnableInSettings);
}
