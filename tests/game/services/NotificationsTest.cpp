/*
 * Checks which reminders the game plans, when they fall due and when they are withdrawn, on a
 * clock that the tests set. The manager plans notifications under fixed ids on a headless service,
 * and the tests read that service's pending and delivered lists. Moving the clock alone changes
 * nothing there: the frame that follows lets withdrawal or delivery happen. The last test covers
 * the settings screen, which edits the same user data that decides what may be planned.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/KUtil.h"
#include "game/data/ConfigNotification.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/NotificationGuiEvent.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

constexpr int64_t kHour = 3600000;
constexpr int64_t kDay = 24 * kHour;

class NotificationsTest : public ::testing::Test
{
protected:
    // The frame at the end lets the new manager start up before a test uses it.
    void SetUp() override
    {
        manager = t.world.CreateObject("Notifications")->AddComponent<LocalNotificationManager>();
        t.system->notificationManager = manager;
        t.Frame();
    }
    // Clock ticks are 100 nanoseconds, so 10000 of them make a millisecond; the result counts from
    // the Unix epoch, as the trigger times do.
    int64_t NowMs() const { return (t.clock.UtcNowTicks() - engine::DateTime::UnixEpochTicks) / 10000; }
    // How long from now the pending notification `id` fires; -1 when none is pending.
    int64_t DueIn(int32_t id) const
    {
        const auto& pending = t.notifications.pending();
        const auto found = pending.find(id);
        return found == pending.end() ? -1 : found->second.triggerAtMs - NowMs();
    }
    void SetLocalTime(int hour, int minute, int second)
    {
        // The test clock has no offset: local time is UTC.
        t.clock.SetUtcNow(engine::DateTime::FromCivil(2026, 3, 5, hour, minute, second));
    }

    KSystemTestWorld t;
    LocalNotificationManager* manager = nullptr;
};

} // namespace

TEST_F(NotificationsTest, CreatedItOpensTheChannelAndEveryNotificationLooksTheSame)
{
    EXPECT_EQ(t.notifications.channels.at("korvax"), "Korvax");
    // The argument is in seconds: 90 becomes a trigger 90000 ms from now, under id 10.
    manager->PushNotificationCasino(90);
    const platform::LocalNotification& spin = t.notifications.pending().at(10);
    EXPECT_EQ(spin.channelId, "korvax");
    EXPECT_EQ(spin.title, "Korvax");
    EXPECT_EQ(spin.smallIcon, "ic_stat_nicon");
    EXPECT_EQ(spin.lightsArgb, 0xFFFF0000u);
    EXPECT_EQ(spin.vibrate, (std::vector<int64_t>{200, 100, 100, 200, 200, 100}));
    EXPECT_TRUE(spin.sound);
    EXPECT_FALSE(spin.sticky);
    EXPECT_EQ(spin.text, KUtil::GetString(5231));
    EXPECT_EQ(DueIn(10), 90000);
    Notification red("t", "x");
    // Red 255 with full alpha packs to FF FF 00 00, alpha in the top byte, the same colour the
    // manager's own notifications carry.
    red.SetLights(255, 0, 0, 255, 1, 1);
    EXPECT_EQ(red.object().lightsArgb, 0xFFFF0000u);
}

TEST_F(NotificationsTest, RecallRemindersListTheUnpaidRewardsUpToTheirDay)
{
    NotificationRecord r3, r7, r14;
    r3.rewardGold = 1, r3.rewardCash = 100;
    r7.rewardGold = 2, r7.rewardCash = 200;
    r14.rewardGold = 3, r14.rewardCash = 300;
    const std::string tail = "\n" + KUtil::GetString(5192);
    const std::string line7 = KUtil::ParseString(5185, 2, 200);
    const std::string line14 = KUtil::ParseString(5185, 3, 300);

    // With the three-day reward already paid, its reminder (id 7) is not planned and its line is
    // missing from the later ones. The seven-day reminder (id 5) lists one reward, the
    // fourteen-day one (id 8) lists two.
    t.system->userData.isGet3DayOffReward = true;
    manager->InitNotificationRecallUser(&r3, &r7, &r14);
    EXPECT_EQ(DueIn(7), -1);
    EXPECT_EQ(t.notifications.pending().at(5).text, line7 + tail); // no leading line break
    EXPECT_EQ(t.notifications.pending().at(8).text, line7 + "\n" + line14 + tail);
    EXPECT_EQ(DueIn(5), 7 * kDay);
    EXPECT_EQ(DueIn(8), 14 * kDay);
    EXPECT_EQ(t.notifications.pending().at(8).style, DefineClass::NOTIFICATION_STYLE_INBOX);

    t.system->userData.isGet7DayOffReward = t.system->userData.isGet14DayOffReward = true;
    // Planning again must also remove ids 5 and 8, which are still pending from the first call.
    manager->InitNotificationRecallUser(&r3, &r7, &r14);
    EXPECT_TRUE(t.notifications.pending().empty());
}

TEST_F(NotificationsTest, TheMorningReminderTakesTodaysNineOClockUnlessItHasPassed)
{
    // Exactly nine still counts as today, due in 0 ms. One second later the reminder moves to
    // tomorrow, 86399000 ms away, and at eight it is one hour away.
    const std::tuple<int, int, int, int64_t> cases[] = {
        {9, 0, 0, 0},
        {9, 0, 1, kDay - 1000},
        {8, 0, 0, kHour},
    };
    for (const auto& [h, m, s, due] : cases) {
        SetLocalTime(h, m, s);
        // Every push goes to id 17 and replaces the one before, so each case reads its own trigger
        // time even when the clock was set back.
        manager->PushNotificationDailyByTime();
        EXPECT_EQ(DueIn(17), due) << h << ":" << m << ":" << s;
        EXPECT_EQ(t.notifications.pending().at(17).intervalMs, kDay);
        EXPECT_EQ(t.notifications.pending().at(17).rangeMs, 259100000);
    }
}

TEST_F(NotificationsTest, AnHourInTheGameWithdrawsTheOneHourReminderAndKeepsTheRest)
{
    manager->InitAllNotifications();
    for (int32_t id = 12; id <= 16; ++id)
        EXPECT_NE(DueIn(id), -1) << id;
    EXPECT_EQ(DueIn(12), kHour);
    EXPECT_EQ(DueIn(16), 72 * kHour);
    // Ten minutes from now, so it is long overdue at the clock jump below.
    manager->PushNotificationCasino(600);

    // 59 minutes in: the one-hour reminder is withdrawn (a minute early) before it shows.
    t.clock.SetUtcNow(engine::DateTime(t.clock.UtcNowTicks()).AddTicks((kHour - 59000) * 10000));
    t.Frame();
    EXPECT_EQ(DueIn(12), -1);
    EXPECT_NE(DueIn(13), -1);
    EXPECT_EQ(DueIn(10), -1); // the free spin was due long before: withdrawn as well
    // The overdue free spin must not slip out as a delivery in the same frame that withdraws it.
    EXPECT_TRUE(t.notifications.delivered.empty());

    // Switched off: the planned reminders go; a new free-spin reminder is not planned.
    t.system->userData.isUseNotification = false;
    manager->InitAllNotifications();
    manager->PushNotificationCasino(600);
    EXPECT_TRUE(t.notifications.pending().empty());
}

TEST_F(NotificationsTest, AReminderThatComesDueWhileTheGameRunsIsDelivered)
{
    NotificationRecord r3;
    r3.rewardGold = 1;
    // Only the three-day record is given, so a single delivery is expected after the clock moves.
    manager->InitNotificationRecallUser(&r3, nullptr, nullptr);
    // Lands exactly on the trigger time, so a reminder due at this very moment counts as due.
    t.clock.SetUtcNow(engine::DateTime(t.clock.UtcNowTicks()).AddTicks(3 * kDay * 10000));
    t.Frame();
    ASSERT_EQ(t.notifications.delivered.size(), 1u);
    EXPECT_EQ(t.notifications.delivered[0].id, 7);
    // Delivery takes the reminder off the pending list, so it can't fire again.
    EXPECT_EQ(DueIn(7), -1);
}

TEST_F(NotificationsTest, TheSettingsScreenDropsItsChangesOnBackAndKeepsThemOnSave)
{
    NotificationGuiEvent* screen = t.world.CreateObject("NotificationSettings")->AddComponent<NotificationGuiEvent>();
    UserData& data = t.system->userData;
    screen->Show();
    screen->NotifyDailyClick(nullptr);
    screen->NotifyEventClick(nullptr);
    // A click changes the user data at once, before Save or Back; Back has to restore the values
    // that Show remembered.
    EXPECT_FALSE(data.isNotifyDaily);
    EXPECT_FALSE(data.isNotifyEvent);
    screen->Back();
    EXPECT_TRUE(data.isNotifyDaily);
    EXPECT_TRUE(data.isNotifyEvent);
    EXPECT_FALSE(screen->gameObject()->activeSelf());

    screen->Show();
    screen->NotifyPromoPackClick(nullptr);
    screen->Save();
    EXPECT_FALSE(data.isNotifyPromoPack);
    // Opened again, it remembers the values as they are now.
    screen->Show();
    screen->NotifyGunRepairedClick(nullptr);
    screen->Back();
    // Had the screen kept the values from its first opening, Back would switch this one on again
    // and lose the saved choice.
    EXPECT_FALSE(data.isNotifyPromoPack);
    EXPECT_TRUE(data.isNotifyGunRepaired);
}
