#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
