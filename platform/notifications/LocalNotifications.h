#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/CurrentService.h"

namespace platform {

// One local notification as the device's notification plug-in keeps it. Times are milliseconds
// since 1970-01-01 00:00 UTC; an interval and range of -1 mean it fires once.
struct LocalNotification
{
    int32_t id = 0;
    std::string channelId;
    std::string smallIcon;
    std::string title;
    std::string text;
    int32_t style = 0;
    std::string contentInfo;
    bool sound = false;
    bool sticky = false;
    int64_t when = 0;
    std::vector<int64_t> vibrate;
    uint32_t lightsArgb = 0;
    int32_t lightsOnMs = 0;
    int32_t lightsOffMs = 0;
    int32_t number = 0;
    // A picture's summary when the big-picture style has one (the pixels are not kept).
    std::string bigPictureSummary;
    int32_t bigPictureWidth = 0;
    int32_t bigPictureHeight = 0;

    int64_t triggerAtMs = 0;
    int64_t intervalMs = -1;
    int64_t rangeMs = -1;
    // The first firing: repeats go on while the time since it stays within the range.
    int64_t firstTriggerAtMs = 0;
};

// Where a notification shows when it fires; `firedAtMs` is the moment it fell due.
class INotificationDelivery
{
public:
    virtual ~INotificationDelivery() = default;
    virtual void Deliver(const LocalNotification& notification, int64_t firedAtMs) = 0;
    virtual const char* Name() const = 0;
};

// Writes a fired notification to the log and, when a file is named, appends it there as one
// JSON line: what a machine without a desktop session sees of it.
class LogNotificationDelivery : public INotificationDelivery
{
public:
    explicit LogNotificationDelivery(std::string file = {}) : file_(std::move(file)) {}
    void Deliver(const LocalNotification& notification, int64_t firedAtMs) override;
    const char* Name() const override { return "log"; }

private:
    std::string file_;
};

// Shows a fired notification through the desktop's notification service (libnotify over the
// session bus). `Available` tells whether this machine has one.
class DesktopNotificationDelivery : public INotificationDelivery
{
public:
    static bool Available();
    void Deliver(const LocalNotification& notification, int64_t firedAtMs) override;
    const char* Name() const override { return "desktop"; }
};

// The device's local-notification plug-in: channels, a schedule of notifications by id (handing
// one over under a pending id replaces it; cancelling removes it pending or shown), repeats by
// interval within a range, and the app-icon badge.
class ILocalNotifications
{
public:
    virtual ~ILocalNotifications() = default;
    virtual void CreateChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
    // Shows at once.
    virtual void Show(const LocalNotification& notification) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    virtual void RemoveAllBadges() = 0;
    // Fires what is due at the clock's time; the game steps it on its fixed-rate step.
    virtual void Step() = 0;
};

// The plug-in on this machine: the schedule lives in a JSON file (`Open`) so it survives a
// restart. Each firing is delivered as of the moment it fell due, as a phone's scheduler shows it
// then: firings that fell due together with others while the game was away (or its clock moved
// on) each keep their own time, in the order of their times. Every firing goes to the log (and the
// file `SetDeliveryLog` names); a desktop with a notification service also shows the firings that
// are due now, not those long past.
class HeadlessLocalNotifications : public ILocalNotifications
{
public:
    HeadlessLocalNotifications();
    ~HeadlessLocalNotifications() override;

    // Keeps the schedule in `path` from now on, reading what an earlier run left there. False
    // when the file did not read (it is moved aside and the schedule starts empty). What fell due
    // while no game ran has fired, as a phone's scheduler fires it: it is delivered at its times
    // before the game's first change to the schedule can replace or cancel it.
    bool Open(const std::string& path);
    // Delivered notifications are appended to `path` as JSON lines (and logged), wherever else
    // they show.
    void SetDeliveryLog(const std::string& path);
    // Shows firings on the desktop's service when one is there (the program's choice; tests keep
    // the log). The delivery log is kept.
    void UseDesktopWhenAvailable();
    // Where firings show besides the log; nullptr: the log only.
    void SetDelivery(std::unique_ptr<INotificationDelivery> delivery);
    const INotificationDelivery& delivery() const
    {
        if (display_)
            return *display_;
        return record_;
    }
    // A firing this much older than now has passed: it is logged at its time, not shown.
    static constexpr int64_t kShowWithinMs = 60000;
    // The most firings of one repeating notification a single step catches up on.
    static constexpr int kMaxCatchUp = 1000;

    void CreateChannel(const std::string& id, const std::string& name, const std::string& description) override;
    void Show(const LocalNotification& notification) override;
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
    void RemoveAllBadges() override { badge = 0; }
    void Step() override;

    // Back to a fresh plug-in: nothing scheduled, no file, delivery to the log.
    void Reset();

    const std::map<int32_t, LocalNotification>& pending() const { return pending_; }
    std::map<std::string, std::string> channels; // id -> name
    std::vector<LocalNotification> delivered;
    int32_t badge = 0;

private:
    void Save() const;
    void CatchUp();
    void Deliver(const LocalNotification& notification, int64_t firedAtMs, int64_t nowMs);

    std::map<int32_t, LocalNotification> pending_;
    std::string path_;
    bool catchUp_ = false; // the schedule read by Open has not been stepped yet
    LogNotificationDelivery record_;
    std::unique_ptr<INotificationDelivery> display_;
};

class LocalNotifications : public CurrentService<ILocalNotifications, HeadlessLocalNotifications>
{};

} // namespace platform
