/*
 * Runs the analytics senders against a blank profile and reads back what they recorded in
 * AnalyticsLog, which stands at the receiving end of the test. A test sets up profile, store or
 * clock state, calls a sender, then looks an event up by name and checks its parameters, value
 * kinds and sum. Log, mission counters and server time are reached without an object, so they
 * carry over from call to call; tests that expect one event of a name clear the log before
 * repeating it. The order of calls is often the thing under test, as with begin and end of a
 * download or the first and later purchases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/analytics/AnalyticsClock.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/DeltaDNAABTestMng.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigLevelUp.h"
#include "game/profile/ABTestingManager.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/PriceType.h"
#include "tests/game/core/BlankProfileFixture.h"

namespace {

using TM = TrackingManager;

// Adds a live hub to the blank profile, plus two helpers that turn the log into something a test
// can compare. Server time is the one piece of state its own tear-down has to undo.
class TrackingHubTest : public BlankProfileFixture
{
protected:
    void SetUp() override
    {
        BlankProfileFixture::SetUp();
        // The hub is a real component in the world, and the system is pointed at it, so the static
        // senders and the tests' direct reads of hub->sessionId meet the same object.
        hub = world.CreateObject("Tracking")->AddComponent<TrackingManager>();
        system->trackingManager = hub;
        // Opens the gate for the LogFirebase_ calls; with false they record nothing, as the gate
        // test shows by switching it off halfway.
        system->fibaseInst = true;
        // Cleared last, so that nothing recorded while the hub was being built counts towards the
        // exact totals the tests expect.
        AnalyticsLog::Clear();
    }
    void TearDown() override
    {
        // The server's answer is held statically and outlives the test's world. Without the reset,
        // a later test would start with IsTimeFromServer already true and with stamps running from
        // this test's answer.
        ServerConfigManager::ResetServerTime();
        BlankProfileFixture::TearDown();
    }
    // Fetches the event of this name and fails the test unless exactly one was logged. The failure
    // does not stop the test: when the event is missing, a blank one is returned, so the checks
    // that follow fail on their own instead of reading through null.
    const SentAnalyticsEvent& Only(const char* name)
    {
        EXPECT_EQ(AnalyticsLog::Count(name), 1) << name;
        // Static because the function returns a reference, which must still be valid after the
        // call ends.
        static const SentAnalyticsEvent none;
        const SentAnalyticsEvent* e = AnalyticsLog::Last(name);
        return e ? *e : none;
    }
    // Lists the parameter names in the order the event holds them. Comparing this list with a
    // literal one therefore checks the order and the absence of extra parameters, not just that
    // the names exist.
    static std::vector<std::string> Keys(const SentAnalyticsEvent& e)
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : e.params)
            keys.push_back(key);
        return keys;
    }
    TrackingManager* hub = nullptr;
};

} // namespace

TEST_F(TrackingHubTest, TheHubStartsWithASessionIdAndAnUnknownUserUntilTheProfileNamesOne)
{
    EXPECT_EQ(hub->userId, "Unknown_User");
    EXPECT_TRUE(hub->isSessionStarted);
    // regex_match must cover the whole text, so a dash, an uppercase digit or a 33rd character
    // would fail here.
    EXPECT_TRUE(std::regex_match(hub->sessionId, std::regex("[0-9a-f]{32}")));
    EXPECT_NE(TM::NewSessionId(), hub->sessionId);

    // The two ids differ on purpose: the event has to report games-1, and device-9 showing up as
    // UserId would mean the wrong profile field was taken.
    system->userData.udid = "device-9";
    system->userData.ggid = "games-1";
    TM::SetUserId("games-1");
    TM::LogStartBattle();
    const SentAnalyticsEvent& start = Only("Start Battle");
    EXPECT_EQ(start.session, hub->sessionId);
    EXPECT_EQ(start.Param("UserId"), "games-1");
    EXPECT_EQ(start.Param("NRUABType"), "");
    // Start Battle has no amount of its own and still sums as 1, so adding up the values counts
    // the battles.
    EXPECT_EQ(start.valueToSum, 1.0f);
    // No gun in either slot: both are left out of the battle events.
    EXPECT_EQ(Keys(start), (std::vector<std::string>{"NetworkStatus", "UserId", "UserRank", "NRUABType",
                                                     "NRUNewMissionBalanceABType", "UserVersion", "BattleType"}));
}

TEST_F(TrackingHubTest, PlayingMinutesAddTheRunsRoundedMinutesHalvesToEven)
{
    system->playingTimeInMin = 10;
    // The clock is read once and each start time is set back from that reading. The halves below
    // are exact only while the clock stands still until the call: slightly more than 150 seconds
    // would round to 3 minutes, not 2.
    const float now = engine::Time::realtimeSinceStartup();
    // Seconds of the run against the expected total, on top of the 10 minutes already stored. 89 s
    // is 1.48 min and adds 1; 90 s is 1.5 and rounds to the even 2; 150 s is 2.5 and also rounds
    // to 2, where rounding halves up would give 13; 29 s adds nothing.
    const std::pair<float, int64_t> cases[] = {{89.0f, 11}, {90.0f, 12}, {150.0f, 12}, {29.0f, 10}};
    for (const auto& [seconds, minutes] : cases) {
        system->realTimeStartPlayingGame = now - seconds;
        EXPECT_EQ(tracking::PlayingMinutes(*system), minutes) << seconds;
    }
    system->userData.dicMission({});
    EXPECT_EQ(tracking::CurBattleIDs(*system), "");
    // The text is made of the battle ids 12 and 40, not the map positions 1 and 4, in key order
    // and with a semicolon after the last one too.
    system->userData.dicMission({{1, MisssionInfo{12, 0, 1}}, {4, MisssionInfo{40, 0, 4}}});
    EXPECT_EQ(tracking::CurBattleIDs(*system), "12;40;");
}

TEST_F(TrackingHubTest, StampsFollowTheServerClockFromItsAnswerOnwards)
{
    // The device clock is set by hand, and the scoped source puts it in place for this test only.
    // Until the server answers, stamps come from here.
    engine::ManualClockSource clock(engine::DateTime::FromCivil(2026, 12, 29, 5, 0, 0));
    const engine::ScopedClockSource scoped(clock);
    EXPECT_FALSE(TM::IsTimeFromServer());
    EXPECT_EQ(TM::GetNow(), "2026/12/29 05:00:00");

    // The server says 12:00:00; a minute and a half later the stamp is 12:01:30, not the answer's
    // time again, whatever the device's clock says.
    ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2026/12/29 12:00:00", "yyyy/MM/dd HH:mm:ss"));
    EXPECT_TRUE(TM::IsTimeFromServer());
    EXPECT_EQ(TM::GetNow(), "2026/12/29 12:00:00");
    // Two clocks move apart here: the device's goes back an hour while the frame clock advances 90
    // seconds. The stamp has to follow the frame clock, 12:00:00 plus 90 s, so changing the
    // device's time cannot shift it.
    clock.SetUtcNow(engine::DateTime::FromCivil(2026, 12, 29, 4, 0, 0));
    engine::FrameClock::Current().BeginFrame(90.0);
    EXPECT_EQ(TM::GetNow(), "2026/12/29 12:01:30");
    TM::LogFBWeeklyEventReceiveTokens(5, TM::TOKEN_RECEIVESOURCE::QUEST);
    const SentAnalyticsEvent& tokens = Only("LazyEvent ReceiveTokens");
    EXPECT_EQ(tokens.Param("TokenReceivedTime"), "2026/12/29 12:01:30");
    // The event's own time and its TokenReceivedTime parameter must agree, so both are checked
    // against the same stamp.
    EXPECT_EQ(tokens.time, "2026/12/29 12:01:30");
    EXPECT_EQ(*tokens.Value("IsServerTime"), AnalyticsValue(true));
    EXPECT_EQ(tokens.Param("EventType"), "WEEKLY_EVENT");
    EXPECT_EQ(tokens.Param("TokenReceivedFrom"), "QUEST");

    // A new answer moves the clock to it.
    ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2026/12/30 00:00:00", "yyyy/MM/dd HH:mm:ss"));
    // The 90 seconds that passed since the first answer are not added to the second: time elapsed
    // counts from the latest answer.
    EXPECT_EQ(TM::GetNow(), "2026/12/30 00:00:00");
}

TEST_F(TrackingHubTest, LimitedRewardsAndPricesSendTheInputBesideTheLimitedValue)
{
    // One sender call with the two parameters to compare: `limited` names the one holding the
    // checked amount, `input` the one holding the amount as given.
    struct Case
    {
        const char* event;
        std::function<void()> send;
        const char* limited;
        int32_t want;
        const char* input;
        int32_t given;
    };
    // An amount at the limit passes and one above it does not: 6000 stays 6000, 6001 becomes 0,
    // and so does -5. The big rewards differ, falling back to 15 instead of 0, as with 99 gold or
    // 40 pumpkins. The raw input is sent unchanged in each case, so an out-of-range amount stays
    // visible in the data.
    const Case cases[] = {
        {"Buy gun trial", [] { TM::LogFBBuyGuntrial("AK47", 6000, 30); }, "SaleoffPrice", 6000, "InputPrice", 6000},
        {"Buy gun trial", [] { TM::LogFBBuyGuntrial("AK47", 6001, 30); }, "SaleoffPrice", 0, "InputPrice", 6001},
        {"Buy gun trial", [] { TM::LogFBBuyGuntrial("AK47", -5, 30); }, "SaleoffPrice", 0, "InputPrice", -5},
        {"DailyQuest Complete", [] { TM::LogFBDailyQuestComplete(3, 100, 200, 2); }, "RewardGold", 200,
         "InputGoldReward", 200},
        {"DailyQuest Complete", [] { TM::LogFBDailyQuestComplete(3, 100, 201, 2); }, "RewardGold", 0,
         "InputGoldReward", 201},
        {"DailyQuest BigReward", [] { TM::LogFBDailyQuestGetBigReward(99, 4); }, "RewardGold", 15,
         "InputGoldReward", 99},
        {"LuckyGift Mission Endless", [] { TM::LogFBMissionEndlessLuckyGift(3, 101, 50, "", -1); },
         "PayMoneyReceiveFilter", 0, "PayMoneyReceiveInput", 101},
        {"LazyEvent QuestCompleted", [] { TM::LogFBLazyEventQuestComplete(1, 2, 61, 3); }, "PumpkinsReceive", 0,
         "InputPumpkins", 61},
        {"LazyEvent QuestBigRewards", [] { TM::LogFBLazyEventQuestGetBigReward(40, 3); }, "RewardPumpkins", 15,
         "InputPumpkinsReward", 40},
    };
    for (const Case& c : cases) {
        // Several cases share an event name, and Only accepts a single event, so the log starts
        // empty for each.
        AnalyticsLog::Clear();
        c.send();
        const SentAnalyticsEvent& e = Only(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.given));
        ASSERT_TRUE(e.Has(c.limited));
        EXPECT_EQ(*e.Value(c.limited), AnalyticsValue(c.want));
        EXPECT_EQ(*e.Value(c.input), AnalyticsValue(c.given));
        // The sum takes the limited amount, so an out-of-range input does not inflate the totals:
        // 6001 adds 0.
        EXPECT_EQ(e.valueToSum, static_cast<float>(c.want));
    }
    AnalyticsLog::Clear();
    // The last argument decides the ItemID here: -1 gives NoGift, while 0 with the same other
    // arguments does not.
    TM::LogFBMissionEndlessLuckyGift(3, 10, 50, "", -1);
    EXPECT_EQ(AnalyticsLog::Last("LuckyGift Mission Endless")->Param("ItemID"), "NoGift");
    TM::LogFBMissionEndlessLuckyGift(3, 10, 50, "", 0);
    EXPECT_EQ(AnalyticsLog::Last("LuckyGift Mission Endless")->Param("ItemID"), "");
}

TEST_F(TrackingHubTest, ABattleEndReportsItsResultAndTheGunTrialItsOwn)
{
    // The mission counters are static, so they are zeroed first; otherwise the exact counts below
    // would depend on the tests that ran earlier.
    TM::ResetTrackingVariable();
    TM::GrenadeUsed();
    TM::GrenadeUsed();
    TM::ReviveIncrease();
    TM::StartMission(); // clears grenades and aid kits, keeps the revive
    // Two grenades were counted before StartMission cleared them, so this one makes the total 1,
    // not 3. The revive from before the start is still expected as 1.
    TM::GrenadeUsed();
    system->curBoostItemUsed[static_cast<size_t>(BoostItems::NeverReload)] = true;
    TM::LogFBEnterGuntrialBattle(7, "AK47");
    EXPECT_TRUE(TM::isMissionGunTrain());
    const std::pair<TM::BattleResult, const char*> results[] = {{TM::BattleResult::WON, "MissionCompleted"},
                                                                 {TM::BattleResult::LOST, "MissionFailed"},
                                                                 {TM::BattleResult::CANCELLED, "MissionCancelled"}};
    // The mission is ended three times in a row without a new start. The counters must read the
    // same each time, so EndMission reports them without using them up.
    for (const auto& [result, text] : results) {
        AnalyticsLog::Clear();
        TM::EndMission(result);
        const SentAnalyticsEvent& end = Only("End Battle");
        EXPECT_EQ(end.Param("BattleResult"), text);
        EXPECT_EQ(end.Param("BattleDifficulty"), "Hard"); // no battle row: difficulty 0
        EXPECT_EQ(*end.Value("GrenadeUsed"), AnalyticsValue(1));
        EXPECT_EQ(*end.Value("ReviveCounter"), AnalyticsValue(1));
        // The key's spelling is part of what is sent; correcting it in the sender would change the
        // parameter's name and fail this check.
        EXPECT_EQ(*end.Value("BoosterNoReloead"), AnalyticsValue(1));
        EXPECT_EQ(*end.Value("BoosterDamage"), AnalyticsValue(0));
        EXPECT_EQ(*end.Value("IsBoosterNoReloeadOnTrial"), AnalyticsValue(false));
    }
    TM::LogFBEndGuntrialBattle(TM::BattleResult::WON, 7, "AK47");
    // The gun trial event sends the result as WON, where End Battle sends MissionCompleted for the
    // same value. Sending it also ends the trial, which the flag check below confirms.
    EXPECT_EQ(Only("End gun trial").Param("BattleResult"), "WON");
    EXPECT_FALSE(TM::isMissionGunTrain());
}

TEST_F(TrackingHubTest, AContentDownloadIsTimedFromItsFirstStartAndEndsOnce)
{
    TM::LogFBGameTimeBeginDownloadCDN("EVENT_BUNDLE");
    // A second begin for a bundle already under way is dropped, so the one start event stands for
    // the whole download.
    TM::LogFBGameTimeBeginDownloadCDN("EVENT_BUNDLE");
    EXPECT_EQ(AnalyticsLog::Count("Begin Download CDN"), 1);
    // The first end closes the download. The next one finds it closed, and SNIPER_BUNDLE was never
    // begun, so neither is recorded and the error of the first stays the only result.
    TM::LogFBGameTimeEndDownloadCDN("EVENT_BUNDLE", true, "Unstable network");
    TM::LogFBGameTimeEndDownloadCDN("EVENT_BUNDLE", false, "");
    TM::LogFBGameTimeEndDownloadCDN("SNIPER_BUNDLE", false, "");
    const SentAnalyticsEvent& end = Only("End Download CDN");
    EXPECT_EQ(end.Param("IsError"), "Error");
    EXPECT_EQ(end.Param("ErrorMsg"), "Unstable network");
    EXPECT_EQ(end.Value("DeltaTime")->kind(), AnalyticsValue::Kind::Float);
    // The retry after the error starts again.
    TM::LogFBGameTimeBeginDownloadCDN("EVENT_BUNDLE");
    EXPECT_EQ(AnalyticsLog::Count("Begin Download CDN"), 2);
}

TEST_F(TrackingHubTest, MiniGameBattlesAreCountedPerIdentityUnderKeysOnlyCheckedNamesMake)
{
    // Sends one battle end and returns the counter it carried, copied out of the log so that later
    // sends cannot change it.
    auto end = [](const std::string& name, int32_t minigame) {
        TM::LogFBLazyEventEndMiniGameBattle(name, 4, 1, minigame, 0);
        return *AnalyticsLog::Last("LazyEvent EndBattleMiniGame")->Value("EventBattleCounter");
    };
    EXPECT_EQ(end("Crossbow_W1", 2), AnalyticsValue(1));
    // The store key joins the name, the 4 and the mini game number with underscores. The third
    // argument, 1, is not part of it.
    EXPECT_EQ(store.GetInt("Crossbow_W1_4_2"), 1);
    EXPECT_EQ(end("Crossbow_W1", 2), AnalyticsValue(2));
    // Another mini game number makes another key, so its count starts at 1 while the first stands
    // at 2.
    EXPECT_EQ(end("Crossbow_W1", 3), AnalyticsValue(1));
    // A downloaded name that would make a strange key counts nothing and stores nothing.
    const std::string bad = "x'); DELETE FROM kv; --";
    EXPECT_EQ(end(bad, 2), AnalyticsValue(0));
    EXPECT_FALSE(TM::EventBattleCounterKey(bad, 4, 2));
    // Length is checked as well as characters: 65 plain letters give no key.
    EXPECT_FALSE(TM::EventBattleCounterKey(std::string(65, 'a'), 4, 2));
    EXPECT_FALSE(store.HasKey(bad + "_4_2"));
    // All four sends are logged, the one with the bad name included: a refused key costs the
    // counter, not the event.
    EXPECT_EQ(AnalyticsLog::Count("LazyEvent EndBattleMiniGame"), 4);
}

TEST_F(TrackingHubTest, TheFirstPurchaseIsReportedAsSuchWhateverTheCountAndSavedOnce)
{
    system->userData.isFirstIAPSession = true;
    // A count of 2 would by itself make this a second payment, as the next purchase shows; the
    // first-session flag takes precedence.
    system->purchasedCount = 2;
    PackConfig pack;
    pack.Price = 0.99f;
    pack.newPrice = 1.99f;
    // The user version picks the price: 0 reports Price, 0.99, and 1 further down reports
    // newPrice, 1.99.
    system->userData.newUserVersion = 0;
    TM::EndIAPSession(TM::PurchaseResult::SUCCEEDED, "kx.gold.1", &pack, TM::PaymentStore::GOOGLE_PLAY);
    const SentAnalyticsEvent& first = Only("First payment");
    EXPECT_EQ(*first.Value("Price"), AnalyticsValue(0.99f));
    EXPECT_EQ(first.valueToSum, 0.99f);
    EXPECT_EQ(first.Value("Playing Minutes")->kind(), AnalyticsValue::Kind::Int64);
    EXPECT_EQ(Only("Payment raw").valueToSum, 0.99f);
    // The flag is dropped by the first success. If it stayed set, the next purchase would be
    // reported as a first payment again.
    EXPECT_FALSE(system->userData.isFirstIAPSession);

    system->userData.newUserVersion = 1;
    TM::EndIAPSession(TM::PurchaseResult::SUCCEEDED, "kx.gold.1", &pack, TM::PaymentStore::GOOGLE_PLAY);
    EXPECT_EQ(*Only("Second payment").Value("Price"), AnalyticsValue(1.99f));
    system->purchasedCount = 4;
    TM::EndIAPSession(TM::PurchaseResult::SUCCEEDED, "kx.gold.1", &pack, TM::PaymentStore::GOOGLE_PLAY);
    EXPECT_EQ(AnalyticsLog::Count("Payment"), 1);
    // A failed purchase may come without a pack. It adds no raw payment, so the count stays at the
    // three that succeeded.
    TM::EndIAPSession(TM::PurchaseResult::FAILED, "kx.gold.1", nullptr, TM::PaymentStore::GOOGLE_PLAY);
    EXPECT_EQ(AnalyticsLog::Count("Payment raw"), 3);
}

TEST_F(TrackingHubTest, SpecialStarterEventsGoOnlyToPlayersWhoBoughtTheStarter)
{
    TM::SpentGold("Casino", "Wheel", 5);
    EXPECT_EQ(AnalyticsLog::Count("User Buy Starter 1USD") + AnalyticsLog::Count("User Buy Starter 5USD"), 0);
    // The stored value says which starter was bought: 1 leads to the 1USD event and 7 to the 5USD
    // one. With nothing stored, the same SpentGold call sends neither.
    store.SetInt(TM::USER_BUY_SPECIAL_PACK, 1);
    TM::SpentGold("Casino", "Wheel", 5);
    EXPECT_EQ(Only("User Buy Starter 1USD").Param("UserAction"), "SPENT_GOLD");
    store.SetInt(TM::USER_BUY_SPECIAL_PACK, 7);
    TM::SpentGold("Casino", "Wheel", 5);
    EXPECT_EQ(Only("User Buy Starter 5USD").Param("SpentGoldValue"), "5");
}

TEST_F(TrackingHubTest, AttributionEventsCarryTheirTextsAndOnlyTheirOwnWins)
{
    // Mission 22 is one with a win event of its own, sent beside the general battle end. The loss
    // of 22 and the win of 23 below each send only the general event.
    AppsflyerEventTracking::TrackEventEndBattle(true, 22, 5, 2, "Town");
    EXPECT_EQ(Only("kx_end_battle").Param("kx_battle_win"), "True");
    EXPECT_EQ(Only("af_win_m22").Param("kx_mission_diff"), "Medium");
    AnalyticsLog::Clear();
    AppsflyerEventTracking::TrackEventEndBattle(false, 22, 5, 2, "Town");
    AppsflyerEventTracking::TrackEventEndBattle(true, 23, 5, 2, "Town");
    EXPECT_EQ(AnalyticsLog::Count("kx_end_battle"), 2);
    EXPECT_EQ(AnalyticsLog::Count("af_win_m22"), 0);

    // With PriceCanNotBuy the price is taken as cents and sent with a dollar sign: 499 becomes
    // 4.99.
    AppsflyerEventTracking::TrackEventBuyGun("AK47", 499, PriceType::PriceCanNotBuy, "Pack", "kx.pack.1", false);
    EXPECT_EQ(Only("kx_buy_gun").Param("kx_price"), "4.99");
    EXPECT_EQ(Only("kx_buy_gun").Param("kx_price_type"), "$");
    AnalyticsLog::Clear();
    // The final true marks a trial, and GunTrial then replaces the WeaponShop passed as the
    // source.
    AppsflyerEventTracking::TrackEventBuyGun("AK47", 80, PriceType::PriceTypePay, "WeaponShop", "None", true);
    EXPECT_EQ(Only("kx_buy_gun").Param("kx_gun_source"), "GunTrial");

    AnalyticsLog::Clear();
    // Neither gift day 2 nor this ad service has an event, so both calls must leave the log empty;
    // day 30 and the other service then show that the same calls do send.
    AppsflyerEventTracking::TrackEventDailyGift(2);
    AppsflyerEventTracking::TrackEventAdsWatched(static_cast<int32_t>(AdsManager::MEDIATION_SERVICE::CHARBOOST));
    EXPECT_TRUE(AnalyticsLog::Sent().empty());
    AppsflyerEventTracking::TrackEventDailyGift(30);
    EXPECT_TRUE(Only("af_dailyGift_30").params.empty());
    AppsflyerEventTracking::TrackEventAdsWatched(static_cast<int32_t>(AdsManager::MEDIATION_SERVICE::IRONSOURCE));
    EXPECT_EQ(Only("af_IRS_AdWatched").Param("af_quantity"), "1");
}

TEST_F(TrackingHubTest, AppAnalyticsEventsPassTheGateOnlyWithTheServiceHandle)
{
    // Of these three calls only mission 22 is reported; mission 10 and gift day 2 are not, which
    // is why the log holds a single entry.
    TM::LogFirebase_CompleteMission(22);
    TM::LogFirebase_CompleteMission(10);
    TM::LogFirebase_ReceiveDailyGift(2);
    EXPECT_EQ(Only("fba_win_22").service, "appanalytics");
    EXPECT_EQ(AnalyticsLog::Sent().size(), 1u);
    // A battle-pass product sends the event purchase too.
    TM::LogFirebase_Purchase("kx.event.form4.diamond", "USD", "4.99");
    EXPECT_EQ(Only("fba_purchase").Value("fba_playing_time")->kind(), AnalyticsValue::Kind::Int64);
    EXPECT_EQ(Keys(Only("fba_event_purchase")),
              (std::vector<std::string>{"level", "fba_event_name", "fba_mission_id", "fba_tier", "fba_sku_name",
                                        "fba_currency", "fba_revenue", "fba_playing_time"}));
    AnalyticsLog::Clear();
    // Same call as at the start of the test, so the closed gate is the only reason nothing is
    // logged.
    system->fibaseInst = false;
    TM::LogFirebase_CompleteMission(22);
    EXPECT_TRUE(AnalyticsLog::Sent().empty());
}

TEST_F(TrackingHubTest, SurveyAnswersAreNumberedFromQuestion01)
{
    // Twelve answers reach past 9, where the padding matters: numbers are filled to two digits,
    // giving Question09 and then Question10, not Question010.
    TM::LogFBSurveySniper(std::vector<int>(12, 3), "ok");
    const SentAnalyticsEvent& survey = Only("Sniper Survey Form01");
    EXPECT_TRUE(survey.Has("Question09"));
    EXPECT_TRUE(survey.Has("Question10"));
    EXPECT_TRUE(survey.Has("Question12"));
    EXPECT_FALSE(survey.Has("Question010"));
}

TEST_F(TrackingHubTest, CampaignsTakeTheirDefaultsOnceAndKeepAnyValueAlreadySet)
{
    const DeltaDNAABTestMng& campaigns = DeltaDNAABTestMng::Default();
    campaigns.InitABTestDataDefault(system->userData);
    campaigns.StartCheck(system->userData);
    const std::map<std::string, std::string> fresh = {{"RankingSystem", "C"}, {"StarterPack", "J"},
                                                      {"ItemPrice", "A"},     {"PiggyBank", "A"},
                                                      {"ChallengeMode", "off"}, {"WMVideoAdsOffer", "on"}};
    EXPECT_EQ(system->userData.abTestingInfo, fresh);

    // Two values that differ from the defaults, one name outside the default list, and the rest
    // missing. StartCheck may only fill the gaps: PiggyBank gets its A, and the other three stay
    // as they are.
    system->userData.abTestingInfo = {{"ChallengeMode", "no_ab_test"}, {"WMVideoAdsOffer", "off"}, {"Old", "B"}};
    campaigns.StartCheck(system->userData);
    EXPECT_EQ(system->userData.abTestingInfo.at("ChallengeMode"), "no_ab_test");
    EXPECT_EQ(system->userData.abTestingInfo.at("WMVideoAdsOffer"), "off");
    EXPECT_EQ(system->userData.abTestingInfo.at("PiggyBank"), "A");
    EXPECT_EQ(system->userData.abTestingInfo.at("Old"), "B");
    size_t names = 0;
    for (const DNAABTestCampaign& c : campaigns.CampaignInfos())
        names += c.ConfigVarNames.size();
    // Counts the variable names over all campaigns, so adding or losing one in any campaign shows
    // up here and the number has to be changed with it.
    EXPECT_EQ(names, 23u);
}

TEST_F(TrackingHubTest, TheABAnalyticsRecordsBuildTheirListsAndSendNothing)
{
    LevelUpConfig none;
    // A row that pays nothing still gives one entry, GAME_CASH with amount 1, so the list is not
    // empty.
    const auto rewards = DeltaDNATrackingMng::PreLevelUp(3, &none);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].itemName, "GAME_CASH");
    EXPECT_EQ(rewards[0].itemAmount, 1);
    LevelUpConfig row;
    row.payMoney = 5;
    row.gameMoney = 300;
    // With both amounts set, gold comes first and the 300 game money second; readers by index
    // depend on that order.
    const auto paid = DeltaDNATrackingMng::PreLevelUp(3, &row);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].itemName, "GOLD");
    EXPECT_EQ(paid[1].itemAmount, 300);
    EXPECT_FALSE(DeltaDNATrackingMng::canPushLogPerDay("any", 3));
    DeltaDNATrackingMng::Transaction_EndIAPMonitor({}, {});
    EXPECT_TRUE(std::regex_match(DeltaDNATrackingMng::GenerateDNATransactionID(),
                                 std::regex("[a-z0-9]{11}-[a-z0-9]{11}-[a-z0-9]{11}-[a-z0-9]{11}")));
    EXPECT_TRUE(AnalyticsLog::Sent().empty());
}

// Every event that names the player's A/B groups carries the groups the player is in, read from
// the A/B manager at the moment of sending.
TEST_F(TrackingHubTest, EventsCarryThePlayersOwnABGroups)
{
    using T = ABTestingManager::ABTestingType;
    // The groups to set on the player and the texts the events must then carry for them.
    struct Case
    {
        T promo, newMission;
        const char *promoName, *newMissionName;
    };
    for (const Case& c : {Case{T::B, T::A, "B", "A"}, Case{T::A, T::B, "A", "B"}, Case{T::NONE, T::EDITOR, "NONE", "EDITOR"}}) {
        AnalyticsLog::Clear();
        // The first slot feeds ABType and the third NRUNewMissionBalanceABType. The middle one
        // stays at A throughout, and the first two cases mirror each other (B, A and A, B), so
        // reading the wrong slot fails in at least one of them.
        system->userData.abTestingManager.allTestingAB = {c.promo, T::A, c.newMission};
        TM::LogFBTrackingBuyPromoPack("PROMO", "pack1", 99, "10");
        TM::LogStartBattle();
        const SentAnalyticsEvent* promo = AnalyticsLog::Last("Buy PromoPack");
        ASSERT_NE(promo, nullptr);
        EXPECT_EQ(promo->Param("ABType"), c.promoName);
        EXPECT_EQ(promo->Param("NRUNewMissionBalanceABType"), c.newMissionName);
        EXPECT_EQ(promo->Param("NRUABType"), "");
        const SentAnalyticsEvent& start = Only("Start Battle");
        EXPECT_EQ(start.Param("NRUNewMissionBalanceABType"), c.newMissionName);
    }
}
