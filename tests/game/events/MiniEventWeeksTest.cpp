// The crossbow mini-event's weeks: the segment rules of the live settings (who a week opens for,
// and that a player whose country is not known is in no region), and the weekly rotation.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/data/ConfigEventGunTrialItemRequired.h"
#include "game/data/ConfigEventGunTrialReward.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"
#include "game/events/LazyEventController.h"
#include "game/events/MonkeyEventSegment.h"
#include "game/profile/EventStatics.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// Puts the player and the server's clock in a known state inside the first week of June 2020,
// which the rules below use as their window.
class MiniEventWeeksTest : public ::testing::Test
{
protected:
    // The running mini-event number and the one saved in the profile are both 5. If they differed,
    // validating the packages would empty the player's granted weeks, as one test below shows by
    // moving the number to 6.
    MiniEventWeeksTest()
    {
        ServerConfigManager::ResetSettings();
        EventStatics::currentMonkeyEventCodeNumer = 5;
        t.system->userData.crtMonkeyCode = 5;
        t.system->IsNewRegisterUser = false;
        t.system->lastplayinglocaltime = 0;
        ServerTime("2020/06/03 10:00:00");
    }
    // Settings, server time and the event number are static, so they are reset for the tests that
    // follow.
    ~MiniEventWeeksTest() override
    {
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        EventStatics::currentMonkeyEventCodeNumer = 0;
    }
    // ASSERT_TRUE can only be used in a function that returns void, and not in a constructor,
    // which is why the check sits in this helper. A failure leaves the helper only; the calling
    // test goes on.
    static void ServerTime(const char* text)
    {
        ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(text, "yyyy/MM/dd HH:mm:ss"));
    }
    // Sets the two things about the player that the country and payment fields of a rule are held
    // against.
    void Player(const char* country, float spent)
    {
        t.system->countryAutoDetect = country;
        t.system->userData.purchasedMoney(spent);
    }

    KSystemTestWorld t;
};

// Ten fields split by semicolons: start and end as day/month/year, form, selling type, platform,
// countries, payment, new players, returning players and bundle suffix. In the country field a
// leading ALL means everywhere except the countries after it, so this rule leaves out VN and TH.
constexpr const char* kWeek2 = "01/06/2020;08/06/2020;2;1;ALL;ALL,VN,TH;PAID;NO;NONE;_default";

} // namespace

TEST_F(MiniEventWeeksTest, ASegmentReadsItsTenFields)
{
    const MonkeyEventSegment segment(kWeek2);
    ASSERT_TRUE(segment.isParseValid);
    EXPECT_EQ(segment.timeStart, engine::DateTime::FromCivil(2020, 6, 1, 0, 0, 0, 0, engine::DateTimeKind::Local));
    EXPECT_EQ(segment.timeEnd, engine::DateTime::FromCivil(2020, 6, 8, 0, 0, 0, 0, engine::DateTimeKind::Local));
    EXPECT_EQ(segment.formId, 2);
    EXPECT_EQ(segment.sellingType, 1);
    EXPECT_EQ(segment.countriesValid, "ALL");
    // Each ignored country keeps a comma after it, the last one too.
    EXPECT_EQ(segment.countriesIgnored, "VN,TH,");
    EXPECT_EQ(segment.paymentSegment, "PAID");
    EXPECT_FALSE(segment.isForNewRegisterUser);
    EXPECT_FALSE(segment.isForReturnUser);
    // The suffix _default is read as no suffix, while _b in the next check is kept as written.
    EXPECT_EQ(segment.suffix_bundle, "");
    EXPECT_EQ(MonkeyEventSegment("01/06/2020;08/06/2020;2;1;ALL;ALL;ALL;NO;3;_b").suffix_bundle, "_b");
    // One fault each: nine fields instead of ten, a date that starts with the year, a form that is
    // not a number, and a suffix holding path characters.
    for (const char* broken : {"01/06/2020;08/06/2020;2;1;ALL;ALL;ALL;NO;NONE",
                               "2020/06/01;08/06/2020;2;1;ALL;ALL;ALL;NO;NONE;_default",
                               "01/06/2020;08/06/2020;two;1;ALL;ALL;ALL;NO;NONE;_default",
                               "01/06/2020;08/06/2020;2;1;ALL;ALL;ALL;NO;NONE;../x"})
        EXPECT_FALSE(MonkeyEventSegment(broken).isParseValid) << broken;
}

TEST_F(MiniEventWeeksTest, AWeekOpensOnlyForThePlayersItsRuleNames)
{
    struct Case
    {
        const char* rule;
        const char* country;
        float spent;
        const char* now;
        bool valid;
    };
    // Differs from kWeek2 in the platform field only, so the US player who passes there is refused
    // here because of the platform.
    const char* android = "01/06/2020;08/06/2020;2;1;android;ALL,VN,TH;PAID;NO;NONE;_default";
    // Lower-case all is not the wildcard: the field is then a plain list, so VN is let in and US
    // is not, the reverse of what ALL,VN would give.
    const char* list = "01/06/2020;08/06/2020;2;1;ALL;all,VN;ALL;NO;NONE;_default";
    const char* named = "01/06/2020;08/06/2020;2;1;ALL;US,VN;FREE;NO;NONE;_default";
    // The start of the window counts and its end does not: midnight on 1 June is valid, midnight
    // on 8 June is not. The cases share one profile, so the refusals of kWeek2 after its first
    // success also show that passing once does not carry this rule through a later check.
    for (const Case c : {Case{kWeek2, "US", 1.0f, "2020/06/03 10:00:00", true},
                         Case{kWeek2, "VN", 1.0f, "2020/06/03 10:00:00", false},
                         Case{kWeek2, "US", 0.0f, "2020/06/03 10:00:00", false},
                         Case{kWeek2, "US", 1.0f, "2020/06/01 00:00:00", true},
                         Case{kWeek2, "US", 1.0f, "2020/06/08 00:00:00", false},
                         Case{android, "US", 1.0f, "2020/06/03 10:00:00", false},
                         Case{list, "VN", 0.0f, "2020/06/03 10:00:00", true},
                         Case{list, "US", 0.0f, "2020/06/03 10:00:00", false},
                         Case{named, "VN", 0.0f, "2020/06/03 10:00:00", true},
                         // A country not detected is in no region: neither in a list nor outside one.
                         Case{named, "", 0.0f, "2020/06/03 10:00:00", false},
                         Case{kWeek2, "", 1.0f, "2020/06/03 10:00:00", false}}) {
        Player(c.country, c.spent);
        ServerTime(c.now);
        EXPECT_EQ(MonkeyEventSegment(c.rule).IsSegmentValid(), c.valid) << c.rule << " " << c.country << " " << c.now;
    }
}

TEST_F(MiniEventWeeksTest, AGrantedWeekStaysGrantedAndNewOrReturningRulesDecideTheRest)
{
    Player("US", 0.0f);
    // The absence of a returning player is measured on the device's clock, not the server's, so
    // that clock is held still as well.
    const engine::ManualClockSource device(engine::DateTime::FromCivil(2020, 6, 3, 12, 0, 0));
    const engine::ScopedClockSource scoped(device);
    const MonkeyEventSegment newPlayers("01/06/2020;08/06/2020;1;1;ALL;ALL;ALL;yes;5;_default");
    EXPECT_FALSE(newPlayers.IsSegmentValid());
    t.system->IsNewRegisterUser = true;
    EXPECT_TRUE(newPlayers.IsSegmentValid());
    // The record is the form, a comma, the suffix and a semicolon. Form 1 with _default, an empty
    // suffix, gives "1,;".
    EXPECT_EQ(t.system->userData.crtMonkeyFormIdAndSuffix, "1,;");
    t.system->IsNewRegisterUser = false;
    EXPECT_TRUE(newPlayers.IsSegmentValid()) << "granted in this mini-event";
    EXPECT_EQ(t.system->userData.crtMonkeyFormIdAndSuffix, "1,;") << "recorded once";

    // Last played 2.5 days ago.
    t.system->lastplayinglocaltime = engine::Clock::Now().Ticks() - engine::TimeSpan::TicksPerDay * 5 / 2;
    // An absence of 2.5 days meets a rule asking for 2 days but not the next one asking for 3.
    EXPECT_TRUE(MonkeyEventSegment("01/06/2020;08/06/2020;3;1;ALL;ALL;ALL;NO;2;_r").IsSegmentValid());
    EXPECT_FALSE(MonkeyEventSegment("01/06/2020;08/06/2020;4;1;ALL;ALL;ALL;NO;3;_r").IsSegmentValid());

    // A new mini-event number empties the granted weeks at the next validation.
    EventStatics::currentMonkeyEventCodeNumer = 6;
    // The number is now 6 while the profile still holds 5, and it is this call, not the
    // assignment, that clears the record.
    ServerConfigManager::ValidateAllPackages();
    EXPECT_EQ(t.system->userData.crtMonkeyFormIdAndSuffix, "");
}

TEST_F(MiniEventWeeksTest, TheFirstValidSegmentOfAWeekSetsItsWindowAndSellingType)
{
    Player("US", 1.0f);
    ServerConfigManager::listMonkeyEventSegments.emplace_back("01/06/2020;08/06/2020;3;7;ALL;ALL;ALL;NO;NONE;none");
    // Also valid at this time and for the same form 3. Were it to override the first, the selling
    // type would be 8 and the end 9 June instead of 7 and 8 June.
    ServerConfigManager::listMonkeyEventSegments.emplace_back("02/06/2020;09/06/2020;3;8;ALL;ALL;ALL;NO;NONE;none");
    ServerConfigManager::listMonkeyEventSegments.emplace_back(kWeek2);
    ServerConfigManager::ValidateAllPackages();
    EXPECT_TRUE(ServerConfigManager::isMonkeyEventValid);
    EXPECT_TRUE(ServerConfigManager::isMiniGame2Visible);
    EXPECT_TRUE(ServerConfigManager::isMiniGame3Visible);
    EXPECT_EQ(ServerConfigManager::miniGame3SellingType, 7);
    EXPECT_EQ(ServerConfigManager::timeToEndMinigame3,
              engine::DateTime::FromCivil(2020, 6, 8, 0, 0, 0, 0, engine::DateTimeKind::Local));
    // Week 2 is the main one although the form 3 segments come before it in the list, so list
    // order does not decide this.
    EXPECT_EQ(LazyEventController::GetCurMainMiniGame(), MiniEventWeek::Week2);
    // Weeks 2 and 3 are both open, so there is no single active week to name.
    EXPECT_EQ(LazyEventController::GetOnly1WeekActive(), MiniEventWeek::None);
}

TEST_F(MiniEventWeeksTest, TheRotationOpensTheWeeksWhoseWindowHoldsTheServerTimeWithBothEndsOutside)
{
    // Here the windows are set directly, without segments, and the rotation call works out what is
    // open.
    ServerConfigManager::timeToStartMinigame2 =
        engine::DateTime::FromCivil(2020, 6, 3, 10, 0, 0, 0, engine::DateTimeKind::Local);
    ServerConfigManager::timeToEndMinigame2 =
        engine::DateTime::FromCivil(2020, 6, 3, 12, 0, 0, 0, engine::DateTimeKind::Local);
    struct Case
    {
        const char* now;
        bool open;
    };
    // Unlike a segment's window, the start itself is outside: 10:00:00 is closed and one second
    // later is open. The end at 12:00:00 is closed too.
    for (const Case c : {Case{"2020/06/03 10:00:00", false}, Case{"2020/06/03 10:00:01", true},
                         Case{"2020/06/03 12:00:00", false}}) {
        ServerTime(c.now);
        LazyEventController::ActiveNextMiniEvent();
        EXPECT_EQ(ServerConfigManager::isMiniGame2Visible, c.open) << c.now;
        EXPECT_EQ(LazyEventController::GetMiniEventStatus(MiniEventWeek::Week2),
                  c.open ? MiniEventStatus::Active : MiniEventStatus::Finished)
            << c.now;
    }
    ServerTime("2020/06/03 10:30:00");
    LazyEventController::ActiveNextMiniEvent();
    EXPECT_EQ(LazyEventController::GetOnly1WeekActive(), MiniEventWeek::Week2);
    // A week outside its window and a value that is no week at all both answer Finished, so
    // callers get a status for any number.
    EXPECT_EQ(LazyEventController::GetMiniEventStatus(MiniEventWeek::Week3), MiniEventStatus::Finished);
    EXPECT_EQ(LazyEventController::GetMiniEventStatus(static_cast<MiniEventWeek>(9)), MiniEventStatus::Finished);
    EXPECT_EQ(LazyEventController::GetMiniEventSpriteName(3), "MiniEvent3");
    // Index 0 falls back to the first mini-event, for the sprite and for the name.
    EXPECT_EQ(LazyEventController::GetMiniEventSpriteName(0), "MiniEvent1");
    EXPECT_EQ(LazyEventController::GetMiniGameName(0), LazyEventController::GetMiniGameName(1));
}

TEST_F(MiniEventWeeksTest, AnOpenedWeekTakesItsTablesFromItsBundleOnceAndABadTableKeepsTheBuiltInOne)
{
    // The week-1 bundle of the "_b" segment replaces the week's reward table; its rank table does
    // not read and stays the built-in one. Week 2's bundle is not on the server.
    std::vector<std::string> asked;
    // The list names the bundles the server has, and the loader notes each name it is asked for,
    // so fetches can be counted. It holds a reference to the local list, while the manager
    // outlives this test; the reset at the end belongs to that.
    DownloadManager::Instance().Init({"MonkeyForm1_b.kxobj"}, [&asked](std::string_view name) {
        asked.emplace_back(name);
        return std::make_shared<MemoryBundle>(
            "MonkeyForm1_b", std::map<std::string, std::string, std::less<>>{
                                 {"EventGunTrialRewardForm1", "Id\tRankId\tRewardId\tNumber\tpercent\n1\t1\t1\t77\t100\n"},
                                 {"EventGunTrialRandForm1", "not a table"}});
    });
    ConfigManager& tables = ConfigManager::instance();
    // Taken before the bundle loads, as the unreadable rank table can only be told by a row count
    // that has not changed.
    const size_t ranks = tables.configEventGunTrialItemRequiredForm1()->Records().size();
    Player("US", 1.0f);
    // Form 1 and suffix _b together make the bundle name MonkeyForm1_b.kxobj.
    ServerConfigManager::listMonkeyEventSegments.emplace_back("01/06/2020;08/06/2020;1;0;ALL;ALL;ALL;NO;NONE;_b");
    ServerConfigManager::ValidateAllPackages();
    ASSERT_TRUE(ServerConfigManager::isMiniGame1Visible);
    // The bundle is taken into use over frames, not inside the validation call, so the world has
    // to run before the tables are looked at.
    for (int i = 0; i < 10; ++i)
        t.world.Step(1.0 / 30.0);
    EXPECT_EQ(asked, std::vector<std::string>{"MonkeyForm1_b.kxobj"});
    const auto& rewards = tables.configEventGunTrialRewardForm1()->Records();
    // The bundle's single row replaces the built-in table as a whole; rows are not merged.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Number, 77);
    EXPECT_EQ(tables.configEventGunTrialItemRequiredForm1()->Records().size(), ranks);
    EXPECT_TRUE(BundleUtil::IsAssetBundleLoaded("MonkeyForm1_b.kxobj"));

    // Asked again (the next reply's rules): a loaded week bundle is not fetched again; forms
    // outside 1 to 4 fetch nothing.
    ProcessLoadOrDownloadMonkeyConfig(*t.system, 1, "_b", nullptr);
    ProcessLoadOrDownloadMonkeyConfig(*t.system, 0, "", nullptr);
    ProcessLoadOrDownloadMonkeyConfig(*t.system, 5, "", nullptr);
    // Gives a wrongly started fetch the same ten frames to show up in the list.
    for (int i = 0; i < 10; ++i)
        t.world.Step(1.0 / 30.0);
    EXPECT_EQ(asked.size(), 1u);
    // The download manager, the loaded bundles and the tables are shared by the whole process, so
    // all three are put back here.
    DownloadManager::Instance().Reset();
    BundleUtil::Clear();
    tables.configEventGunTrialRewardForm1(nullptr);
    tables.configEventGunTrialItemRequiredForm1(nullptr);
}
