/*
 * Decides when the phone's reminders are due and with which text, then hands them to
 * NotificationManager. Most scheduling methods share one pattern: cancel the old reminder, stop if
 * the player has switched notifications off, work out a delay in milliseconds, push. Cancelling
 * first means that a run with the switch off also withdraws what was pending. For some reminders
 * the due time is noted in mapIntervals as well, and PhysicsUpdate reads it to withdraw the casino
 * and one-hour reminders shortly before they would fire.
 */
#include "game/services/LocalNotificationManager.h"

#include <charconv>
#include <string_view>

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigNotification.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

// Held in 64 bits so that delays built from these constants are too: 14 * kDayMs is 1209600000,
// and from 25 days on the product would no longer fit a 32-bit int.
constexpr int64_t kHourMs = 3600000;
constexpr int64_t kDayMs = 24 * kHourMs;

// A missing KSystem counts as switched off, so callers that ask here schedule nothing until one
// exists.
bool NotificationsOn()
{
    const KSystem* system = KSystem::instance();
    return system && system->userData.isUseNotification;
}

// Leading zeros are fine ("09" gives 9) and reading stops at the first character that is not a
// digit. Text that does not start with a number, or a number too large for 32 bits, leaves the
// result at 0.
int32_t ReadInt(std::string_view text)
{
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The pieces are views into `text`, which must outlive them unchanged. Empty pieces are kept:
// "a;;b" gives three, and an empty text gives one empty piece, so the result has at least one
// element.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

// Negative when `to` lies before `from`; a fraction of a millisecond is dropped.
int64_t MillisecondsBetween(engine::DateTime from, engine::DateTime to)
{
    return (to.Ticks() - from.Ticks()) / engine::TimeSpan::TicksPerMillisecond;
}

} // namespace

// Seeded from the clock, so the reminders' texts draw nothing from the game's own random sequence.
LocalNotificationManager::LocalNotificationManager()
    : myRandInst(static_cast<int32_t>(engine::Clock::UtcNow().Ticks() & 0x7FFFFFFF))
{}

// Asks KSystem's own reference first and searches the world only when that is empty. The result
// can be null, so callers must check it.
LocalNotificationManager* LocalNotificationManager::Existing()
{
    if (KSystem* system = KSystem::instance())
        if (LocalNotificationManager* manager = system->notificationManager.Get())
            return manager;
    return engine::FindObjectOfType<LocalNotificationManager>(true);
}

void LocalNotificationManager::OnCreated()
{
    // Must come before the first push: NotificationManager stamps the id of the first channel
    // created on what it shows or schedules.
    NotificationManager::CreateNotificationChannel("korvax", "Korvax", "Korvax Notifications");
    NotificationManager::RemoveAllBadger();
}

void LocalNotificationManager::PhysicsUpdate()
{
    // Runs before the plug-in's step below, so a reminder about to fall due is cancelled before
    // that step could fire it.
    if (!mapIntervals.empty()) {
        CheckToIgnoreNotificationFires(NotificationID::CASINO_NOTIFICATION);
        CheckToIgnoreNotificationFires(NotificationID::DAILY_NOTIFICAION_V2_01);
    }
    // The plug-in fires what is due while the game runs (on the phone it keeps its own alarms).
    platform::LocalNotifications::Current().Step();
}

void LocalNotificationManager::CheckToIgnoreNotificationFires(NotificationID id)
{
    const auto found = mapIntervals.find(id);
    if (found == mapIntervals.end())
        return;
    // How long before its due time a reminder is withdrawn: 20 seconds for the casino, 60 seconds
    // for others. A casino reminder due at 12:00:20 survives a check at exactly 12:00:00 and is
    // cancelled by the next later one.
    const int64_t windowMs = id == NotificationID::CASINO_NOTIFICATION ? 20000 : 60000;
    const engine::DateTime soon = engine::Clock::Now().AddTicks(windowMs * engine::TimeSpan::TicksPerMillisecond);
    if (soon.Ticks() > found->second.Ticks()) {
        CancelNotify(id);
        // Forgetting the entry makes the cancel happen once; a later push tracks the id afresh.
        mapIntervals.erase(id);
    }
}

// Give it the same delay as the push it accompanies, as the due time is worked out again here from
// the current clock. Tracking an id again replaces its earlier time.
void LocalNotificationManager::TrackingNoticationIngame(NotificationID id, int64_t milliseconds)
{
    mapIntervals.erase(id);
    mapIntervals[id] = engine::Clock::Now().AddTicks(milliseconds * engine::TimeSpan::TicksPerMillisecond);
}

void LocalNotificationManager::InitAllNotifications()
{
    // This class schedules nothing under this id; the call clears whatever is still pending there.
    CancelNotify(NotificationID::DAILY_NOTIFICATION);
    ConfigNotification* recall = ConfigManager::instance().configRecallNotification();
    // Without a recall table three null rows are passed, which still cancels the old come-back
    // reminders but schedules no new ones.
    InitNotificationRecallUser(recall ? recall->GetRecordByOffTime(3) : nullptr,
                               recall ? recall->GetRecordByOffTime(7) : nullptr,
                               recall ? recall->GetRecordByOffTime(14) : nullptr);
    PushNotificationDailyV2();
    PushNotificationDailyByTime();
}

void LocalNotificationManager::InitNotificationRecallUser(const NotificationRecord* row3,
                                                          const NotificationRecord* row7,
                                                          const NotificationRecord* row14)
{
    // Done before the checks, so a reminder whose reward has since been paid, or whose row is
    // gone, does not stay pending.
    CancelRecallNotifications();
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
    const Step steps[] = {{row3, data.isGet3DayOffReward, NotificationID::RECALL_USER_3DAYS, 3 * kDayMs},
                          {row7, data.isGet7DayOffReward, NotificationID::RECALL_USER_7DAYS, 7 * kDayMs},
                          {row14, data.isGet14DayOffReward, NotificationID::RECALL_USER_14DAYS, 14 * kDayMs}};
    // Grows across the loop, so the steps must stay in order of days. With nothing paid, the 3-day
    // reminder lists one reward and the 14-day one lists three. If the 3-day reward is paid, its
    // line is missing from the later reminders too.
    std::string lines;
    for (const Step& step : steps) {
        if (!step.row || step.paid)
            continue;
        if (!lines.empty())
            lines += "\n";
        lines += KUtil::ParseString(5185, step.row->rewardGold, step.row->rewardCash);
        // The closing line is added to the pushed text and not to `lines`; otherwise it would turn
        // up between the rewards of the next reminder.
        PushNotification(step.id, lines + "\n" + KUtil::GetString(5192), step.delayMs,
                         DefineClass::NOTIFICATION_STYLE_INBOX, -1, -1);
    }
}

void LocalNotificationManager::PushNotificationDailyV2()
{
    // The old series goes even when no new one follows, be it for the switch or for an empty text
    // list. The second check also keeps the random pick below from an empty range.
    CancelDailyV2Notifications();
    if (!NotificationsOn() || notificationDailyV2TextId.empty())
        return;
    const std::pair<NotificationID, int64_t> series[] = {
        {NotificationID::DAILY_NOTIFICAION_V2_01, kHourMs},
        {NotificationID::DAILY_NOTIFICAION_V2_12, 12 * kHourMs},
        {NotificationID::DAILY_NOTIFICAION_V2_24, 24 * kHourMs},
        {NotificationID::DAILY_NOTIFICAION_V2_48, 48 * kHourMs},
        {NotificationID::DAILY_NOTIFICAION_V2_72, 72 * kHourMs},
    };
    const auto count = static_cast<int32_t>(notificationDailyV2TextId.size());
    for (const auto& [id, delay] : series) {
        // The result is used directly as an index, so it has to stay below `count`. Each reminder
        // draws separately, and two of them may show the same text.
        const int32_t text = notificationDailyV2TextId[static_cast<size_t>(myRandInst.Next(0, count))];
        PushNotification(id, KUtil::GetString(text), delay, DefineClass::NOTIFICATION_STYLE_BIG_TEXT, -1, -1);
        // The one-hour reminder is the only one of the series that PhysicsUpdate watches, so the
        // later ones are not tracked.
        if (id == NotificationID::DAILY_NOTIFICAION_V2_01)
            TrackingNoticationIngame(id, delay);
    }
}

void LocalNotificationManager::PushNotificationDailyByTime()
{
    CancelDailyNotificationByTime();
    if (!NotificationsOn())
        return;
    // The fields are time of day, text id, repeat interval in seconds and range in seconds. A
    // setting with too few fields, or a time without its seconds, ends the method with the old
    // reminder already cancelled.
    const std::vector<std::string_view> fields = Split(NOTIFY_RECALLDAILY05_INFOS, ';');
    if (fields.size() < 4)
        return;
    const std::vector<std::string_view> clock = Split(fields[0], ':');
    if (clock.size() < 3)
        return;
    // For "09:00:00" this gives one hour at 08:00 and 23 hours at 10:00.
    const int64_t delay = getMillisecondsFromNowTo(ReadInt(clock[0]), ReadInt(clock[1]), ReadInt(clock[2]), false);
    // The setting's seconds become milliseconds: 86400 turns into 86400000, one day, and 259100
    // into 259100000, 100 seconds short of three days. Widening to 64 bits before multiplying
    // keeps larger settings from overflowing.
    PushNotification(NotificationID::DAILY_NOTIFICATION_BY_TIME_V01, KUtil::GetString(ReadInt(fields[1])), delay,
                     DefineClass::NOTIFICATION_STYLE_BIG_TEXT, int64_t{ReadInt(fields[2])} * 1000,
                     int64_t{ReadInt(fields[3])} * 1000);
    TrackingNoticationIngame(NotificationID::DAILY_NOTIFICATION_BY_TIME_V01, delay);
}

int64_t LocalNotificationManager::getMillisecondsFromNowTo(int32_t hour, int32_t minute, int32_t second,
                                                           bool forceTomorrow)
{
    const engine::DateTime now = engine::Clock::Now();
    engine::DateTime target =
        now.Date().AddTicks(hour * engine::TimeSpan::TicksPerHour + minute * engine::TimeSpan::TicksPerMinute +
                            second * engine::TimeSpan::TicksPerSecond);
    // A target equal to the present moment still counts as today and gives 0. With `forceTomorrow`
    // at 08:00, a target of 09:00 is 25 hours away.
    if (target.Ticks() < now.Ticks() || forceTomorrow)
        target = target.AddTicks(engine::TimeSpan::TicksPerDay);
    return MillisecondsBetween(now, target);
}

void LocalNotificationManager::PushNotificationCasino(int64_t seconds)
{
    // Comes before the switch check, so a call with 0 leaves a pending reminder in place even when
    // notifications are off.
    if (seconds == 0)
        return;
    if (!NotificationsOn()) {
        CancelNotify(NotificationID::CASINO_NOTIFICATION);
        return;
    }
    PushNotification(NotificationID::CASINO_NOTIFICATION, KUtil::GetString(5231), seconds * 1000,
                     DefineClass::NOTIFICATION_STYLE_BIG_TEXT, -1, -1);
    TrackingNoticationIngame(NotificationID::CASINO_NOTIFICATION, seconds * 1000);
}

void LocalNotificationManager::PushNotificationEndless(int64_t seconds)
{
    // The weekly endless refresh has no reminder.
    (void)seconds;
}

void LocalNotificationManager::PushEventChallengeNotification(int64_t milliseconds)
{
    // Cancelling ahead of the checks lets a zero or negative time serve as a plain withdrawal.
    CancelChallengeModeNotify();
    if (milliseconds <= 0 || !NotificationsOn())
        return;
    PushNotification(NotificationID::EVENT_CHALLENGEMODE_NOTIFY, KUtil::GetString(5355), milliseconds,
                     DefineClass::NOTIFICATION_STYLE_BIG_TEXT, -1, -1);
    TrackingNoticationIngame(NotificationID::EVENT_CHALLENGEMODE_NOTIFY, milliseconds);
}

void LocalNotificationManager::PushNotificationEventHalloween16()
{
    PushEventHalloween16FirstNotification();
    PushEventHalloween16LoopNotifications();
}

void LocalNotificationManager::PushEventHalloween16FirstNotification()
{
    CancelEventHalloween16FirstNotification();
    if (!NotificationsOn())
        return;
    const engine::DateTime now = engine::Clock::Now();
    // Nine hours and one minute after the event starts, so 09:01 for a start at midnight. Once
    // that moment has come, no first reminder is scheduled.
    const engine::DateTime due =
        EventStatics::s_mStartEventTime.AddTicks(9 * engine::TimeSpan::TicksPerHour + engine::TimeSpan::TicksPerMinute);
    if (now.Ticks() >= due.Ticks())
        return;
    const int64_t delay = MillisecondsBetween(now, due);
    PushNotification(NotificationID::EVENT_HALLOWEEN_FIRST_NOTIFY,
                     KUtil::ParseString(5299, EventStatics::eventNameForNotificaion), delay,
                     DefineClass::NOTIFICATION_STYLE_BIG_TEXT, -1, -1);
    TrackingNoticationIngame(NotificationID::EVENT_HALLOWEEN_FIRST_NOTIFY, delay);
}

void LocalNotificationManager::PushEventHalloween16LoopNotifications()
{
    CancelEventHalloween16LoopNotification();
    if (!NotificationsOn())
        return;
    const engine::DateTime now = engine::Clock::Now();
    int64_t delay = 0;
    if (LazyEventController::isValidLocalEventTime()) {
        // With under 14 hours of the event left, the loop is not scheduled again, and the old one
        // is already cancelled.
        if (MillisecondsBetween(now, EventStatics::s_mEndEventTime) < 14 * kHourMs)
            return;
        delay = getMillisecondsFromNowTo(9, 1, 1, false);
    } else {
        if (now.Ticks() >= EventStatics::s_mStartEventTime.Ticks())
            return;
        // One second after the first reminder's moment. For a start at midnight it is 09:01:01,
        // the same time of day the running-event branch asks for.
        const engine::DateTime first = EventStatics::s_mStartEventTime.AddTicks(
            9 * engine::TimeSpan::TicksPerHour + engine::TimeSpan::TicksPerMinute + engine::TimeSpan::TicksPerSecond);
        delay = MillisecondsBetween(now, first);
    }
    // Repeats daily, with a range counted from now and not from the first firing. One day before a
    // ten-day event, the delay is 118861000 ms (33 h 1 min 1 s) and the range 11 days, 950400000
    // ms.
    PushNotification(NotificationID::EVENT_HALLOWEEN_LOOP_NOTIFY,
                     KUtil::ParseString(5298, EventStatics::eventNameForNotificaion), delay,
                     DefineClass::NOTIFICATION_STYLE_BIG_TEXT, kDayMs,
                     MillisecondsBetween(now, EventStatics::s_mEndEventTime));
    TrackingNoticationIngame(NotificationID::EVENT_HALLOWEEN_LOOP_NOTIFY, delay);
}

void LocalNotificationManager::PushTestNotifications()
{
    CancelTestNotifications();
    if (!NotificationsOn())
        return;
    PushNotification(NotificationID::TEST_NOTIFICATION_01, "Test notification 01 ~ 30minutes", 1800000,
                     DefineClass::NOTIFICATION_STYLE_INBOX, -1, -1);
    PushNotification(NotificationID::TEST_NOTIFICATION_02, "Test notification 02 ~ 45minutes", 2700000,
                     DefineClass::NOTIFICATION_STYLE_INBOX, -1, -1);
    PushNotification(NotificationID::TEST_NOTIFICATION_03, "Test notification 03 ~ 1hour", 3600000,
                     DefineClass::NOTIFICATION_STYLE_INBOX, -1, -1);
}

// Pushes the caller's text without looking at the notification switch or at whether the reward was
// paid, so the caller must decide that. It shares its id with the 3-day step of
// InitNotificationRecallUser and replaces that reminder.
void LocalNotificationManager::InitNotificationRecall3Day(const std::string& content)
{
    PushNotification(NotificationID::RECALL_USER_3DAYS, content, 3 * kDayMs, DefineClass::NOTIFICATION_STYLE_INBOX, -1,
                     -1);
}

void LocalNotificationManager::InitNotificationRecall7Day(const std::string& content)
{
    PushNotification(NotificationID::RECALL_USER_7DAYS, content, 7 * kDayMs, DefineClass::NOTIFICATION_STYLE_INBOX, -1,
                     -1);
}

void LocalNotificationManager::InitNotificationRecall14Day(const std::string& content)
{
    PushNotification(NotificationID::RECALL_USER_14DAYS, content, 14 * kDayMs, DefineClass::NOTIFICATION_STYLE_INBOX,
                     -1, -1);
}

void LocalNotificationManager::CancelNotify(NotificationID id)
{
    NotificationManager::Cancel(static_cast<int32_t>(id));
}

void LocalNotificationManager::CancelRecallNotifications()
{
    for (NotificationID id :
         {NotificationID::RECALL_USER_3DAYS, NotificationID::RECALL_USER_7DAYS, NotificationID::RECALL_USER_14DAYS})
        CancelNotify(id);
}

void LocalNotificationManager::CancelDailyV2Notifications()
{
    // Relies on the five ids of the series being consecutive in NotificationID; renumbering them
    // means changing this range.
    for (int32_t id = 12; id <= 16; ++id)
        CancelNotify(static_cast<NotificationID>(id));
}

// Covers the come-back reminders and the daily series. Casino, event, by-time and test reminders
// have their own cancels and stay pending.
void LocalNotificationManager::CancelAllNotifications()
{
    CancelRecallNotifications();
    CancelDailyV2Notifications();
}

void LocalNotificationManager::CancelDailyNotificationByTime()
{
    CancelNotify(NotificationID::DAILY_NOTIFICATION_BY_TIME_V01);
}

void LocalNotificationManager::CancelChallengeModeNotify()
{
    CancelNotify(NotificationID::EVENT_CHALLENGEMODE_NOTIFY);
}

void LocalNotificationManager::CancelEventHalloween16FirstNotification()
{
    CancelNotify(NotificationID::EVENT_HALLOWEEN_FIRST_NOTIFY);
}

void LocalNotificationManager::CancelEventHalloween16LoopNotification()
{
    CancelNotify(NotificationID::EVENT_HALLOWEEN_LOOP_NOTIFY);
}

void LocalNotificationManager::CancelTestNotifications()
{
    // The test ids must stay consecutive for this range to match them.
    for (int32_t id = 21; id <= 23; ++id)
        CancelNotify(static_cast<NotificationID>(id));
}

// Builds the look shared by the three PushNotification forms; id and timing are added later by
// NotificationManager.
Notification LocalNotificationManager::PrepareNotification(int32_t style, const std::string& content, bool sticky)
{
    Notification built("ic_stat_nicon", "Korvax", content, style);
    built.SetContentInfo(contentInfo);
    built.EnableSound(true);
    built.SetWhen(0);
    built.SetVibrate({200, 100, 100, 200, 200, 100});
    // Opaque red in ARGB order, half a second on and half a second off.
    built.SetLights(0xFFFF0000u, 500, 500);
    // The picture needs both the matching style and an image; without an image the notification
    // keeps its style and text.
    if (style == DefineClass::NOTIFICATION_STYLE_BIG_PICTURE && BigPicture)
        built.SetBigPicture(BigPicture, content);
    built.SetSticky(sticky);
    // Keeps a copy of the last one built; the caller gets its own.
    notification = built;
    return built;
}

void LocalNotificationManager::PushNotification(NotificationID id, const std::string& content, int32_t style)
{
    NotificationManager::ShowNotification(static_cast<int32_t>(id), PrepareNotification(style, content, false));
}

void LocalNotificationManager::PushNotification(NotificationID id, const std::string& content, engine::DateTime at,
                                                int32_t style, int64_t intervalMs, int64_t rangeMs)
{
    NotificationManager::ShowNotification(static_cast<int32_t>(id), PrepareNotification(style, content, false), at,
                                          intervalMs, rangeMs);
}

// The type of the third argument picks the overload: a DateTime is a moment, an integer is a delay
// in milliseconds from now.
void LocalNotificationManager::PushNotification(NotificationID id, const std::string& content, int64_t delayMs,
                                                int32_t style, int64_t intervalMs, int64_t rangeMs)
{
    NotificationManager::ShowNotification(static_cast<int32_t>(id), PrepareNotification(style, content, false), delayMs,
                                          intervalMs, rangeMs);
}
