// The live-operations settings and the server clock over the local server peer: the start-up
// reply applied to its consumers, the clock carried on real time, the resume's command 100, the
// public time service standing in when the game server is silent, and the endless refresh waiting
// for a server date.
#include <optional>
#include <string>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/events/LazyEventController.h"
#include "game/map/EndlessRewards.h"
#include "game/offers/OfferWindows.h"
#include "game/profile/EventStatics.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerTime.h"
#include "game/server/StartupServices.h"
#include "game/services/AdsManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "tests/game/server/LivePeer.h"

namespace {

constexpr int64_t kSecond = engine::TimeSpan::TicksPerSecond;
constexpr int64_t kHour = engine::TimeSpan::TicksPerHour;
constexpr int64_t kDay = engine::TimeSpan::TicksPerDay;

// A server text (UTC+7) as the file time of its moment.
int64_t FileTimeOf(int year, int month, int day, int hour, int minute, int second)
{
    return engine::DateTime::FromCivil(year, month, day, hour, minute, second).Ticks() - 7 * kHour -
           ServerClock::kFileTimeEpochTicks;
}

class LiveSettings : public LivePeer
{
protected:
    // The start-up command as the splash logos send it, until its answer (and any time-service
    // fallback) is in.
    void AskAtStart(double dt = 1.0 / 30.0)
    {
        const int32_t before = Answers();
        AskServerAtBeginning(*system);
        ASSERT_TRUE(RunUntil([&] { return Answers() > before; }, dt));
    }
};

} // namespace

TEST_F(LiveSettings, TheStartUpReplySwitchesASaleAndAnEventWindowOnAndTheirEndsSwitchThemOff)
{
    // The device is in another zone than the server: the windows still compare as the server's.
    const engine::ManualClockSource device(engine::DateTime::FromCivil(2026, 12, 28, 10, 0, 0),
                                           engine::TimeSpan::FromHours(-5));
    const engine::ScopedClockSource scoped(device);
    EventStatics::currentEventCodeNumer = 3;
    UseScenario(R"({"serverTime": "2026/12/29 07:00:00", "routes": {"101": {"reply": [
        {"key": 4, "string": "$serverTime"},
        {"key": 67, "int": 25}, {"key": 68, "string": "15;150"}, {"key": 66, "int": 0},
        {"key": 54, "ints": [0, 30]}, {"key": 55, "int": 4},
        {"key": 62, "int": 1}, {"key": 64, "int": 9},
        {"key": 1003, "message": [{"key": 37, "string": "ALL"},
            {"key": 5, "string": "2026/12/28 00:00:00"}, {"key": 6, "string": "2026/12/29 07:00:02"},
            {"key": 22, "int": 41}, {"key": 38, "string": "ALL"}]},
        {"key": 1000, "message": [{"key": 37, "string": "ALL"}, {"key": 22, "int": 99}]},
        {"key": 9, "message": [{"key": 2, "string": "ANDROID"}, {"key": 0, "string": "XMAS"},
            {"key": 1, "int": 12}, {"key": 3, "string": "ALL"}, {"key": 4, "long": 3000}, {"key": 6, "int": 7}]},
        {"key": 21, "message": [{"key": 13, "string": "IOS"}, {"key": 11, "string": "NOT-HERE"}]}
    ]}}})");
    AskAtStart();

    // Every consumer reads what the reply gave.
    EXPECT_EQ(ServerConfigManager::battleRespawnPrice, 25);
    EXPECT_EQ(ServerConfigManager::battleRespawnIncreaseDelta, 15);
    EXPECT_EQ(ServerConfigManager::battleRespawnMax, 150);
    EXPECT_FALSE(ServerConfigManager::IsAlienBlood);
    EXPECT_EQ(ServerConfigManager::adsCasinoRules, (std::vector<int32_t>{0, 30}));
    EXPECT_EQ(AdsManager::SHOW_ADS_FAILED_BATTLE_N_TIME, 4);
    EXPECT_EQ(GuiWatchVideo2::goldValue, 9);
    // The event of code 3 (not the one of code 0) and the form-1 offer for this platform; the
    // form-2 offer is for another platform and stays off.
    EXPECT_EQ(ServerConfigManager::eventEquipmentPackId, 41);
    EXPECT_TRUE(LazyEventController::isValidEventTime());
    EXPECT_TRUE(ServerConfigManager::hasSpecialOfferFromServer);
    EXPECT_EQ(ServerConfigManager::currentSpecialOfferCode, "XMAS");
    EXPECT_EQ(ServerConfigManager::specialOfferPackId, 7);
    EXPECT_FALSE(ServerConfigManager::hasSpecialOfferForm2FromServer);
    EXPECT_GT(ServerConfigManager::GetRemainTicksOfCurrentSpecialOffers(), 2 * kSecond);

    // Four seconds of play later both windows are over: the event's end lay 2 s after the
    // server's time, the sale lasted 3 s.
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    ASSERT_TRUE(RunUntil([&] { return engine::Time::realtimeSinceStartupAsDouble() - start >= 4.0; }, 0.25));
    EXPECT_FALSE(LazyEventController::isValidEventTime());
    EXPECT_LT(ServerConfigManager::GetRemainTicksOfCurrentSpecialOffers(), 0);
    EventStatics::currentEventCodeNumer = 0;
}

TEST_F(LiveSettings, TheServersOfferWindowsReachTheOfferChooserOnTheDevicesClock)
{
    // The device's clock stands a day off the server's: a window lasts its length from the reply.
    engine::ManualClockSource device(engine::DateTime::FromCivil(2026, 12, 28, 10, 0, 0),
                                     engine::TimeSpan::FromHours(-5));
    const engine::ScopedClockSource scoped(device);
    UseScenario(R"({"serverTime": "2026/12/29 07:00:00", "routes": {"101": {"reply": [
        {"key": 4, "string": "$serverTime"},
        {"key": 9, "message": [{"key": 2, "string": "ALL"}, {"key": 0, "string": "XMAS"},
            {"key": 3, "string": "ALL"}, {"key": 4, "long": 3000}]},
        {"key": 21, "message": [{"key": 13, "string": "ALL"}, {"key": 11, "string": "WINTER"},
            {"key": 14, "string": "ALL"}, {"key": 15, "long": 5000}]},
        {"key": 53, "message": [{"key": 2, "string": "ALL"}, {"key": 3, "string": "ALL"}, {"key": 4, "long": 8000}]}
    ]}}})");
    AskAtStart();
    EXPECT_EQ(OfferWindows::GetRemainTicksOfCurrentSpecialOffers(), 3 * kSecond);
    EXPECT_EQ(OfferWindows::GetRemainTicksOfCurrentSpecialOffersForm2(), 5 * kSecond);
    EXPECT_TRUE(OfferWindows::hasStaticSelling());
    EXPECT_EQ(OfferWindows::GetRemainTicksOfCurrentStaticSelling(), 8 * kSecond);

    // Four seconds on, the first window is over and the others still run.
    device.AdvanceSeconds(4.0);
    EXPECT_LT(OfferWindows::GetRemainTicksOfCurrentSpecialOffers(), 0);
    EXPECT_EQ(OfferWindows::GetRemainTicksOfCurrentSpecialOffersForm2(), 1 * kSecond);
    EXPECT_EQ(OfferWindows::GetRemainTicksOfCurrentStaticSelling(), 4 * kSecond);

    // The settings reset closes them.
    ServerConfigManager::ResetSettings();
    EXPECT_EQ(OfferWindows::GetRemainTicksOfCurrentSpecialOffersForm2(), 0);
    EXPECT_FALSE(OfferWindows::hasStaticSelling());
}

TEST_F(LiveSettings, RepliesWithoutTheServerTimeOrWithAnUnreadableRuleApplyNoFurther)
{
    struct Case
    {
        const char* what;
        std::function<void(FBEncode&)> reply;
        int32_t price; // battleRespawnPrice after the reply
        int32_t cap;   // battleRespawnMax
        int32_t gold;  // the watch-video offer's gold, read after the revive rules
    };
    const Case cases[] = {
        {"no server time: nothing applies",
         [](FBEncode& m) {
             m.addInt(67, 30);
             m.addString(68, "20;200");
             m.addInt(64, 9);
         },
         10, 100, 5},
        {"one number for increase and cap changes neither",
         [](FBEncode& m) {
             m.addString(4, "2026/12/29 07:00:00");
             m.addString(68, "20");
             m.addInt(64, 9);
         },
         10, 100, 9},
        {"an unreadable rule stops the reading there",
         [](FBEncode& m) {
             m.addString(4, "2026/12/29 07:00:00");
             m.addInt(67, 30);
             m.addString(68, "x;200");
             m.addInt(64, 9);
         },
         30, 100, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerConfigManager::ResetSettings();
        FBEncode message;
        c.reply(message);
        FBDecode decoded;
        ASSERT_TRUE(decoded.decode(std::span<const uint8_t>(message.toByteArray())));
        ServerConfigManager::instance()->InitData(decoded);
        EXPECT_EQ(ServerConfigManager::battleRespawnPrice, c.price);
        EXPECT_EQ(ServerConfigManager::battleRespawnMax, c.cap);
        EXPECT_EQ(GuiWatchVideo2::goldValue, c.gold);
    }

    // The watch-video offer switched off keeps its amounts; the pack index follows the bought flags.
    ServerConfigManager::ResetSettings();
    store_.SetInt("SpOffer1XMAS", 1);
    system->specialOfferCurrentId = 5;
    FBEncode message;
    message.addString(4, "2026/12/29 07:00:00");
    message.addInt(62, 0);
    message.addInt(64, 77);
    FBEncode offer;
    offer.addString(2, "ALL");
    offer.addString(0, "XMAS");
    message.addFBEncode(9, offer);
    FBDecode decoded;
    ASSERT_TRUE(decoded.decode(std::span<const uint8_t>(message.toByteArray())));
    ServerConfigManager::instance()->InitData(decoded);
    EXPECT_FALSE(GuiWatchVideo2::isEnableGuiWatchVideoFromServer);
    EXPECT_EQ(GuiWatchVideo2::goldValue, 5);
    EXPECT_TRUE(system->userData.isBoughtCurrentSpeicalOfferPack1);
    EXPECT_EQ(system->specialOfferCurrentId, 1);
    EXPECT_EQ(ServerConfigManager::GetRemainTicksOfCurrentEventSkinPackOffers(), -1);
}

TEST_F(LiveSettings, TheServerClockMovesInWholeSecondsWithItsAnswersAndNeverWithTheDevice)
{
    engine::ManualClockSource device(engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0), engine::TimeSpan::FromHours(2));
    const engine::ScopedClockSource scoped(device);
    UseScenario(R"({"serverTime": "2026/12/29 07:00:00"})");
    // Frames of 1/8 s keep every real time exact.
    constexpr double kStep = 0.125;
    AskAtStart(kStep);
    ASSERT_TRUE(ServerClock::HaveServerTime());
    const int64_t answer = FileTimeOf(2026, 12, 29, 7, 0, 0);
    // The answer is taken at its frame; whole seconds of real time since then count.
    const double taken = ServerConfigManager::fTimeFromGetServerTime;
    const auto at = [&](double seconds) {
        ASSERT_TRUE(RunUntil([&] { return engine::Time::realtimeSinceStartupAsDouble() - taken >= seconds; }, kStep));
    };
    EXPECT_EQ(ServerConfigManager::lServerTime(), answer);
    at(0.875);
    EXPECT_EQ(ServerConfigManager::lServerTime(), answer);
    at(1.0);
    EXPECT_EQ(ServerConfigManager::lServerTime(), answer + kSecond);
    // The device's clock jumps a day forward and a week back: the server clock does not follow.
    device.SetUtcNow(engine::DateTime::FromCivil(2026, 6, 2, 12, 0, 0));
    EXPECT_EQ(ServerConfigManager::lServerTime(), answer + kSecond);
    device.SetUtcNow(engine::DateTime::FromCivil(2026, 5, 25, 12, 0, 0));
    EXPECT_EQ(ServerConfigManager::lServerTime(), answer + kSecond);
    // The server's day is the day everything timed reads, in the device's zone (UTC+2).
    EXPECT_EQ(ServerClock::LocalNow().Day(), 29);
    EXPECT_EQ(ServerClock::LocalNow().Hour(), 2);

    // Back from the background the server is asked again: its clock went back an hour, then
    // forward a day, and the newest answer wins each time.
    for (const auto& [text, expected] : {std::pair{"2026/12/29 06:00:00", FileTimeOf(2026, 12, 29, 6, 0, 0)},
                                         std::pair{"2026/12/30 06:00:00", FileTimeOf(2026, 12, 30, 6, 0, 0)}}) {
        SCOPED_TRACE(text);
        UseScenario(fmt::format(R"({{"serverTime": "{}"}})", text));
        const int32_t before = Answers();
        GetServerTimeOnly(*system);
        ASSERT_TRUE(RunUntil([&] { return Answers() > before; }, kStep));
        EXPECT_EQ(ServerConfigManager::lServerTime(), expected);
        EXPECT_EQ(ServerConfigManager::servertime, text);
    }
    EXPECT_EQ(Seen("100"), 2);
}

TEST_F(LiveSettings, WithoutTheGameServerTheTimeServiceGivesTheServersZoneAndWithoutBothTheRefreshWaits)
{
    const engine::ManualClockSource device(engine::DateTime::FromCivil(2026, 1, 1, 0, 0, 0));
    const engine::ScopedClockSource scoped(device);
    system->userData.FirstTimeShowUnlockEndless = false; // endless mode is unlocked

    // Nobody answers: no server date, the clock stands in with the device and the endless refresh
    // leaves its moment for the server time.
    UseScenario(R"({"serverTime": "2026/12/29 07:00:00", "routes": {
        "101": {"fault": {"kind": "fail", "status": 503}},
        "timeService": {"fault": {"kind": "fail", "status": 500}}}})");
    AskAtStart();
    ASSERT_TRUE(RunUntil([&] { return Seen("timeService") == 1; }));
    RunUntil([] { return false; }, 0.1, 3);
    EXPECT_FALSE(ServerClock::HaveServerTime());
    EXPECT_FALSE(ServerClock::ServerDateNow().has_value());
    EXPECT_FALSE(ServerClock::HaveServerTime());
    system->userData.TimeServerRefreshRewardEndless = 123;
    RefreshEndlessWaveReward(*system);
    EXPECT_EQ(system->userData.TimeServerRefreshRewardEndless, 0);
    EXPECT_EQ(ServerConfigManager::battleRespawnPrice, 10) << "the defaults stay";

    // The game server is still silent but the time service answers, for the server's zone: the
    // clock is the server's own moment, and the refresh waiting for it is set a week on.
    UseScenario(
        R"({"serverTime": "2026/12/29 07:00:00", "routes": {"101": {"fault": {"kind": "fail", "status": 503}}}})");
    AskAtStart();
    ASSERT_TRUE(RunUntil([] { return ServerClock::HaveServerTime(); }));
    bool askedServerZone = false;
    for (const peer::LocalServerPeer::Seen& seen : peer_.requests())
        askedServerZone |= seen.route == "timeService" && seen.note == "zone Asia/Bangkok" && seen.status == 200;
    EXPECT_TRUE(askedServerZone);
    EXPECT_EQ(ServerConfigManager::lServerTime(), FileTimeOf(2026, 12, 29, 7, 0, 0));
    EXPECT_EQ(ServerConfigManager::servertime, "2026/12/29 07:00:00");
    EXPECT_TRUE(ServerClock::HaveServerTime());
    const int64_t serverDay = engine::DateTime::FromCivil(2026, 12, 29).Ticks(); // the device is at UTC
    EXPECT_EQ(system->userData.TimeServerRefreshRewardEndless, serverDay + 7 * kDay);
    EXPECT_EQ(store_.GetString("TimeServerRefreshRewardEndless"), std::to_string(serverDay + 7 * kDay));
    EXPECT_EQ(system->playingTimeInDay, 0);

    // A later reset estimates from the server's date, never from the device's.
    RefreshEndlessWaveReward(*system);
    const int64_t refresh = system->userData.TimeServerRefreshRewardEndless;
    EXPECT_GE(refresh, serverDay + 7 * kDay);
    EXPECT_LT(refresh, serverDay + 7 * kDay + 60 * kSecond);
}

TEST(ServerDates, OnlyTheServersFormsReadAndAnOffsetMovesTheMoment)
{
    const int64_t bangkokSeven = engine::DateTime::FromCivil(2026, 12, 29, 0, 0, 0).Ticks();
    struct Case
    {
        const char* text;
        std::optional<int64_t> utc;
    };
    const Case cases[] = {
        {"2026/12/29 07:00:00", bangkokSeven},
        {"\"2026/12/29 07:00:00\"", bangkokSeven},
        {"2026-12-29 07:00:00", bangkokSeven},
        {"2026/12/29 07:00:00+07:00", bangkokSeven},
        {"2026-12-29T00:00:00Z", bangkokSeven},
        {"2026/12/28 19:00:00-05:00", bangkokSeven},
        {"2026/13/29 07:00:00", std::nullopt},
        {"2026/12/29 7:00:00", std::nullopt},
        {"yesterday", std::nullopt},
        {"2026/12/29 07:00:00+7", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServerClock::ParseUtcTicks(c.text), c.utc);
    }
    // The exact form takes slashes only.
    EXPECT_TRUE(ServerClock::ParseServerDate("\"2026/12/29 07:00:00\"").has_value());
    EXPECT_FALSE(ServerClock::ParseServerDate("2026-12-29 07:00:00").has_value());
    EXPECT_FALSE(ServerConfigManager::GetServerTimeOnly("2026-12-29 07:00:00", "yyyy/MM/dd HH:mm:ss"));
    EXPECT_FALSE(ServerConfigManager::HaveServerTime);
}
