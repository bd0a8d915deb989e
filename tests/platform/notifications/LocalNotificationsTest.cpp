#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

constexpr int64_t kMs = 10000; // ticks

class LocalNotificationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("sp-notes-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int64_t NowMs() const { return (clock.UtcNowTicks() - engine::DateTime::UnixEpochTicks) / kMs; }
    void Advance(int64_t ms) { clock.SetUtcNow(engine::DateTime(clock.UtcNowTicks() + ms * kMs)); }
    platform::LocalNotification Note(int32_t id, std::string text, int64_t inMs, int64_t interval = -1,
                                     int64_t range = -1) const
    {
        platform::LocalNotification n;
        n.id = id;
        n.title = "Korvax";
        n.text = std::move(text);
        n.triggerAtMs = NowMs() + inMs;
        n.intervalMs = interval;
        n.rangeMs = range;
        return n;
    }

    std::filesystem::path folder;
    engine::ManualClockSource clock{engine::DateTime::FromCivil(2026, 12, 29, 8, 0, 0)};
    engine::ScopedClockSource clockOverride{clock};
};

// A desktop stand-in that keeps what it was asked to show.
class ShownOnDesktop : public platform::INotificationDelivery
{
public:
    explicit ShownOnDesktop(std::vector<int32_t>& shown) : shown_(shown) {}
    void Deliver(const platform::LocalNotification& notification, int64_t) override { shown_.push_back(notification.id); }
    const char* Name() const override { return "desktop"; }

private:
    std::vector<int32_t>& shown_;
};

// The delivery log's lines as (id, firedAt).
std::vector<std::pair<int32_t, int64_t>> LoggedFirings(const std::string& path)
{
    std::vector<std::pair<int32_t, int64_t>> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line);
        lines.emplace_back(j.at("id").get<int32_t>(), j.at("firedAt").get<int64_t>());
    }
    return lines;
}

} // namespace

TEST_F(LocalNotificationsTest, AnIdIsReplacedCancelledAndFiredWhenDueIntoTheLogWithoutABus)
{
    const std::string delivered = (folder / "delivered.log").string();
    std::vector<std::string> logged;
    engine::Log::Sink previous =
        engine::Log::SetSink([&logged](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    platform::HeadlessLocalNotifications plugin;
    plugin.SetDeliveryLog(delivered);
    plugin.Schedule(Note(10, "old text", 1000));
    plugin.Schedule(Note(10, "spin ready", 2000)); // the same id: replaced
    plugin.Schedule(Note(12, "come back", 500));
    plugin.Cancel(12);
    ASSERT_EQ(plugin.pending().size(), 1u);

    Advance(1999);
    plugin.Step();
    EXPECT_TRUE(plugin.delivered.empty());
    Advance(1);
    plugin.Step();
    engine::Log::SetSink(previous);
    ASSERT_EQ(plugin.delivered.size(), 1u);
    EXPECT_EQ(plugin.delivered[0].text, "spin ready");
    EXPECT_TRUE(plugin.pending().empty()); // once only
    EXPECT_EQ(plugin.badge, 1);
    EXPECT_EQ(std::string(plugin.delivery().Name()), "log");
    bool inLog = false;
    for (const std::string& line : logged)
        inLog = inLog || line.find("spin ready") != std::string::npos;
    EXPECT_TRUE(inLog);
    std::ifstream file(delivered);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_NE(line.find("\"id\":10"), std::string::npos);
    plugin.RemoveAllBadges();
    EXPECT_EQ(plugin.badge, 0);
}

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestartAndRepeatsWithinItsRange)
{
    const std::string schedule = (folder / "notifications.json").string();
    const int64_t day = 86400000;
    {
        platform::HeadlessLocalNotifications first;
        ASSERT_TRUE(first.Open(schedule));
        first.CreateChannel("korvax", "Korvax", "Korvax Notifications");
        first.Schedule(Note(17, "good morning", 3600000, day, 3 * day - 100000));
        first.Schedule(Note(7, "three days", 3 * day));
    }
    platform::HeadlessLocalNotifications second;
    ASSERT_TRUE(second.Open(schedule));
    EXPECT_EQ(second.channels.at("korvax"), "Korvax");
    ASSERT_EQ(second.pending().size(), 2u);
    EXPECT_EQ(second.pending().at(17).text, "good morning");

    // The morning reminder fires at 09:00 on three days (the range ends 100 s short of the
    // fourth), the three-day one once.
    int morning = 0;
    for (int hour = 0; hour < 24 * 5; ++hour) {
        Advance(3600000);
        const size_t before = second.delivered.size();
        second.Step();
        for (size_t i = before; i < second.delivered.size(); ++i)
            morning += second.delivered[i].id == 17;
    }
    EXPECT_EQ(morning, 3);
    EXPECT_TRUE(second.pending().empty());

    std::ofstream(schedule) << "[1, 2";
    platform::HeadlessLocalNotifications damaged;
    EXPECT_FALSE(damaged.Open(schedule));
    EXPECT_TRUE(damaged.pending().empty());
    EXPECT_TRUE(std::filesystem::exists(schedule + ".damaged"));
}

// A night away: the reminders that fell due meanwhile are delivered each at its own time, in
// the order of their times, and the repeating one once for every time that came. With a desktop
// that shows notifications, every firing is still in the delivery log, and only those due now
// are shown (a firing long past is not put on the screen now).
TEST_F(LocalNotificationsTest, FiringsDueWhileAwayKeepTheirTimesAndTheLogKeepsThemWithADesktop)
{
    const std::string log = (folder / "delivered.log").string();
    const int64_t hour = 3600000;
    std::vector<int32_t> shown;
    platform::HeadlessLocalNotifications plugin;
    plugin.SetDeliveryLog(log);
    plugin.SetDelivery(std::make_unique<ShownOnDesktop>(shown));
    const int64_t start = NowMs();
    plugin.Schedule(Note(14, "a day", 24 * hour));
    plugin.Schedule(Note(13, "half a day", 12 * hour));
    plugin.Schedule(Note(17, "good morning", hour, 24 * hour, 72 * hour)); // 09:00 each day
    plugin.Schedule(Note(21, "a minute ago", 26 * hour - 60000));
    plugin.Schedule(Note(22, "a minute and a second ago", 26 * hour - 61000));

    Advance(26 * hour); // 10:00 the next day
    plugin.Step();
    const std::vector<std::pair<int32_t, int64_t>> expected = {
        {17, start + hour},           {13, start + 12 * hour},          {14, start + 24 * hour},
        {17, start + 25 * hour},      {22, start + 26 * hour - 61000}, {21, start + 26 * hour - 60000},
    };
    EXPECT_EQ(LoggedFirings(log), expected);
    EXPECT_EQ(shown, std::vector<int32_t>{21}) << "only what is due now goes on the screen";
    ASSERT_EQ(plugin.pending().size(), 1u);
    EXPECT_EQ(plugin.pending().at(17).triggerAtMs, start + 49 * hour);
}

// Closed for the night: what fell due meanwhile has fired by the time the game is back, so the
// game's new schedule, replacing the same ids, does not lose those firings nor fire them now.
TEST_F(LocalNotificationsTest, WhatFellDueWhileNoGameRanHasFiredBeforeTheGameReschedules)
{
    const std::string schedule = (folder / "notifications.json").string();
    const std::string log = (folder / "delivered.log").string();
    const int64_t hour = 3600000;
    const int64_t start = NowMs();
    {
        platform::HeadlessLocalNotifications before;
        ASSERT_TRUE(before.Open(schedule));
        before.Schedule(Note(13, "half a day", 12 * hour));
        before.Schedule(Note(14, "a day", 24 * hour));
    }
    Advance(13 * hour);
    platform::HeadlessLocalNotifications after;
    ASSERT_TRUE(after.Open(schedule));
    after.SetDeliveryLog(log);
    after.Cancel(13); // the game comes back and schedules its reminders again
    after.Cancel(14);
    after.Schedule(Note(14, "a day", 24 * hour));
    EXPECT_EQ(LoggedFirings(log), (std::vector<std::pair<int32_t, int64_t>>{{13, start + 12 * hour}}));
    ASSERT_EQ(after.pending().size(), 1u);
    EXPECT_EQ(after.pending().at(14).triggerAtMs, start + 37 * hour);
}
