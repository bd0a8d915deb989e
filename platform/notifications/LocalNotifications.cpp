/*
 * Keeps notifications by id in memory, mirrors them in a JSON file and fires each when the engine
 * clock reaches its time. Open loads pending_ and sets catchUp_; the first call after it that
 * shows, schedules or cancels runs Step before making its own change. Step collects the firings
 * that are due and hands them to the private Deliver, which always records them and passes recent
 * ones on to display_. Changes made by scheduling, cancelling or firing go back to the file
 * through Save, which does nothing while no path is set.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#ifdef SP_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace platform {

namespace {

int64_t NowMs()
{
    // The division drops the part below a millisecond: 25000 ticks past the epoch give 2.
    return (engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10000;
}

nlohmann::json ToJson(const LocalNotification& n)
{
    return {{"id", n.id},
            {"channel", n.channelId},
            {"icon", n.smallIcon},
            {"title", n.title},
            {"text", n.text},
            {"style", n.style},
            {"info", n.contentInfo},
            {"sound", n.sound},
            {"sticky", n.sticky},
            {"when", n.when},
            {"vibrate", n.vibrate},
            {"lights", n.lightsArgb},
            {"lightsOn", n.lightsOnMs},
            {"lightsOff", n.lightsOffMs},
            {"number", n.number},
            {"summary", n.bigPictureSummary},
            {"at", n.triggerAtMs},
            {"interval", n.intervalMs},
            {"range", n.rangeMs},
            {"first", n.firstTriggerAtMs}};
}

// Reads back the keys ToJson writes, so a key must be renamed in both. An absent key takes a
// default: an entry with only an id and a time loads as a notification that fires once.
LocalNotification FromJson(const nlohmann::json& j)
{
    LocalNotification n;
    n.id = j.value("id", 0);
    n.channelId = j.value("channel", "");
    n.smallIcon = j.value("icon", "");
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.style = j.value("style", 0);
    n.contentInfo = j.value("info", "");
    n.sound = j.value("sound", false);
    n.sticky = j.value("sticky", false);
    n.when = j.value("when", int64_t{0});
    if (const auto v = j.find("vibrate"); v != j.end() && v->is_array())
        for (const auto& ms : *v)
            if (ms.is_number_integer())
                n.vibrate.push_back(ms.get<int64_t>());
    n.lightsArgb = j.value("lights", uint32_t{0});
    n.lightsOnMs = j.value("lightsOn", 0);
    n.lightsOffMs = j.value("lightsOff", 0);
    n.number = j.value("number", 0);
    n.bigPictureSummary = j.value("summary", "");
    n.triggerAtMs = j.value("at", int64_t{0});
    n.intervalMs = j.value("interval", int64_t{-1});
    n.rangeMs = j.value("range", int64_t{-1});
    // Relies on triggerAtMs being read already: without a stored first firing, the range is
    // counted from the next one.
    n.firstTriggerAtMs = j.value("first", n.triggerAtMs);
    return n;
}

} // namespace

void LogNotificationDelivery::Deliver(const LocalNotification& notification, int64_t firedAtMs)
{
    engine::Log::Info("notification {} [{}]: {}: {}", notification.id, notification.channelId, notification.title,
                      notification.text);
    if (file_.empty())
        return;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    nlohmann::json line = {{"id", notification.id},
                           {"channel", notification.channelId},
                           {"title", notification.title},
                           {"text", notification.text},
                           {"firedAt", firedAtMs}};
    // dump() without an indent escapes line breaks inside strings, so each firing stays on one
    // line whatever its text holds.
    out << line.dump() << '\n';
}

bool DesktopNotificationDelivery::Available()
{
#ifdef SP_HAVE_LIBNOTIFY
    // Without a session bus there is nothing to talk to, so the library is not initialised at all.
    // Once it is, later calls skip notify_init.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus)
        return false;
    return notify_is_initted() || notify_init("Standpoint");
#else
    return false;
#endif
}

void DesktopNotificationDelivery::Deliver(const LocalNotification& notification, int64_t firedAtMs)
{
    (void)firedAtMs;
#ifdef SP_HAVE_LIBNOTIFY
    if (!Available())
        return; // the delivery log has it

    NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        engine::Log::Warning("notification {}: the desktop did not show it: {}", notification.id,
                             error ? error->message : "no reason given");
        if (error)
            g_error_free(error);
    }
    // Gives up the reference that notify_notification_new returned, whether or not the
    // notification was shown.
    g_object_unref(G_OBJECT(shown));
#else
    (void)notification;
#endif
}

HeadlessLocalNotifications::HeadlessLocalNotifications() = default;

HeadlessLocalNotifications::~HeadlessLocalNotifications() = default;

bool HeadlessLocalNotifications::Open(const std::string& path)
{
    // Set before anything is read, so later saves go to this path even when the file is absent or
    // gets moved aside.
    path_ = path;
    pending_.clear();
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return true;
    std::ifstream in(path_, std::ios::binary);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so takes the damaged-file branch.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("pending") || !file["pending"].is_array()) {
        const std::string aside = path_ + ".damaged";
        std::filesystem::rename(path_, aside, error);
        engine::Log::Warning("notifications: {} does not read; moved aside to {}", path_, aside);
        return false;
    }
    for (const auto& entry : file["pending"])
        if (entry.is_object()) {
            LocalNotification n = FromJson(entry);
            // An entry with no id reads as 0 and is dropped; of two entries with the same id, the
            // later one stays.
            if (n.id != 0)
                pending_[n.id] = std::move(n);
        }
    if (const auto list = file.find("channels"); list != file.end() && list->is_object())
        for (const auto& [id, name] : list->items())
            if (name.is_string())
                channels[id] = name.get<std::string>();
    badge = file.value("badge", 0);
    // Overdue entries are not fired here; they wait for the first Step or CatchUp.
    catchUp_ = !pending_.empty();
    return true;
}

void HeadlessLocalNotifications::CatchUp()
{
    // Step clears the flag, so this costs one pass after Open and nothing afterwards.
    if (catchUp_)
        Step();
}

void HeadlessLocalNotifications::SetDeliveryLog(const std::string& path)
{
    record_ = LogNotificationDelivery(path);
}

void HeadlessLocalNotifications::UseDesktopWhenAvailable()
{
    if (DesktopNotificationDelivery::Available())
        display_ = std::make_unique<DesktopNotificationDelivery>();
    engine::Log::Info("notifications: delivered to the {}", delivery().Name());
}

void HeadlessLocalNotifications::SetDelivery(std::unique_ptr<INotificationDelivery> delivery)
{
    display_ = std::move(delivery);
}

void HeadlessLocalNotifications::CreateChannel(const std::string& id, const std::string& name,
                                               const std::string& description)
{
    (void)description;
    channels[id] = name;
    Save();
}

void HeadlessLocalNotifications::Show(const LocalNotification& notification)
{
    CatchUp();
    pending_.erase(notification.id);
    const int64_t now = NowMs();
    // Passing now as both times gives an age of 0, so a notification shown at once is never held
    // back from the display as too old.
    Deliver(notification, now, now);
    Save();
}

void HeadlessLocalNotifications::Schedule(const LocalNotification& notification)
{
    CatchUp();
    LocalNotification kept = notification;
    // Overwrites whatever the caller put there, since Step measures the range from this value. A
    // time already past is accepted and fires on the next Step.
    kept.firstTriggerAtMs = kept.triggerAtMs;
    pending_[kept.id] = std::move(kept);
    Save();
}

void HeadlessLocalNotifications::Cancel(int32_t id)
{
    CatchUp();
    if (pending_.erase(id))
        Save();
}

void HeadlessLocalNotifications::CancelAll()
{
    CatchUp();
    pending_.clear();
    Save();
}

// Advances each pending entry past the current time, collecting one firing per time reached. With
// a first time of 1000, interval 500, range 1200 and now 2600, it fires at 1000, 1500 and 2000;
// 2500 would be 1500 after the first, beyond the range, so the entry is removed.
void HeadlessLocalNotifications::Step()
{
    catchUp_ = false;
    const int64_t now = NowMs();
    // Every firing due by now, each at its own time: a repeating notification fires once for each
    // of its times that have come, as long as they stay within the range of the first.
    struct Firing
    {
        int64_t at;
        int32_t id;
        LocalNotification notification;
    };
    std::vector<Firing> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        LocalNotification& n = it->second;
        bool keep = n.triggerAtMs > now;
        for (int count = 0; n.triggerAtMs <= now; ++count) {
            // A very short interval over a long absence does not flood the log: past a cap the
            // remaining missed firings are passed over.
            if (count == kMaxCatchUp) {
                // Jumps to the first time after now. Starting at 0 with interval 10 and now 15000,
                // the cap is met at 10000, and (5000 / 10 + 1) * 10 moves it to 15010. The
                // interval cannot be zero here, because only a repeating entry gets past the first
                // pass.
                n.triggerAtMs += ((now - n.triggerAtMs) / n.intervalMs + 1) * n.intervalMs;
                keep = n.triggerAtMs - n.firstTriggerAtMs <= n.rangeMs;
                break;
            }
            // The copy is taken before triggerAtMs moves on, so it carries its own firing time and
            // outlives the erasing of the entry.
            due.push_back({n.triggerAtMs, n.id, n});
            // An interval of 0 or less would never carry the time past now, so such an entry fires
            // once.
            const bool repeats = n.intervalMs > 0 && n.rangeMs > 0;
            const int64_t next = n.triggerAtMs + n.intervalMs;
            if (!repeats || next - n.firstTriggerAtMs > n.rangeMs) {
                keep = false;
                break;
            }
            n.triggerAtMs = next;
            keep = true;
        }
        it = keep ? std::next(it) : pending_.erase(it);
    }
    // An entry changes only if it had a firing due, so an idle step has nothing to save and does
    // not touch the disk.
    if (due.empty())
        return;
    // Firings were gathered entry by entry in id order. If id 1 is due at 300 and id 2 at 100 and
    // 200, the order becomes 100, 200, 300; equal times go by id.
    std::stable_sort(due.begin(), due.end(),
                     [](const Firing& a, const Firing& b) { return a.at != b.at ? a.at < b.at : a.id < b.id; });
    for (const Firing& firing : due)
        Deliver(firing.notification, firing.at, now);
    // Comes after delivery: if the program ends before this, the file still lists the firings and
    // the next run delivers them again.
    Save();
}

void HeadlessLocalNotifications::Reset()
{
    pending_.clear();
    channels.clear();
    delivered.clear();
    badge = 0;
    // Forgets the path without saving, so the file on disk keeps its last contents.
    path_.clear();
    catchUp_ = false;
    record_ = LogNotificationDelivery();
    display_.reset();
}

void HeadlessLocalNotifications::Deliver(const LocalNotification& notification, int64_t firedAtMs, int64_t nowMs)
{
    delivered.push_back(notification);
    // Stops at the largest value instead of overflowing.
    if (badge < INT32_MAX)
        ++badge;
    record_.Deliver(notification, firedAtMs);
    // A firing exactly 60000 ms old is still shown; at 60001 it is only recorded.
    if (display_ && nowMs - firedAtMs <= kShowWithinMs)
        display_->Deliver(notification, firedAtMs);
}

void HeadlessLocalNotifications::Save() const
{
    if (path_.empty())
        return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, n] : pending_)
        list.push_back(ToJson(n));
    // Writing beside the real file and renaming over it keeps the previous schedule in place if
    // the write is seen to fail.
    const std::string temporary = path_ + ".tmp";
    {
        // The stream closes at the end of this block, which flushes its buffer, so the rename has
        // to stay outside it.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"pending", list}, {"channels", channels}, {"badge", badge}}.dump(1);
        if (!out) {
            engine::Log::Warning("notifications: cannot write {}", temporary);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error)
        engine::Log::Warning("notifications: cannot replace {}: {}", path_, error.message());
}

} // namespace platform
