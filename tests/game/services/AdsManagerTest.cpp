#include <gtest/gtest.h>

#include <string>

#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/Gameplay.h"
#include "game/dev/FastPlay.h"
#include "game/map/MapScreens.h"
#include "game/profile/MisssionInfo.h"
#include "game/results/ControlResult.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/AdsManager.h"
#include "game/services/GPGSManager.h"
#include "tests/game/services/AdsWorld.h"

namespace {

// The ad manager of the central object in a world on a hand-moved clock; live rules cleared.
class AdsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AdsManager::adsRewardRules.reset();
        ServerConfigManager::ResetServerTime();
        ads = w.ads;
        w.Start();
    }
    void TearDown() override { AdsManager::adsRewardRules.reset(); }

    // Moves both the frame clock and the wall clock on by `seconds`.
    void Wait(double seconds)
    {
        t.clock.AdvanceSeconds(seconds);
        t.Frame(seconds);
    }

    AdsWorld w;
    KSystemTestWorld& t = w.t;
    AdsManager* ads = nullptr;
};

} // namespace

TEST_F(AdsManagerTest, TheConsolationComesAfterTwoLossesOrThreeMinutesAndThenStartsOver)
{
    // Within three minutes of the run's start the first loss gets no offer, the second does.
    ads->OnFailedBattle();
    EXPECT_FALSE(ads->CanShowLoseBattleBonusVideo());
    ads->OnFailedBattle();
    EXPECT_TRUE(ads->CanShowLoseBattleBonusVideo());
    // Both counts restarted: a third loss soon after gets none.
    ads->OnFailedBattle();
    EXPECT_FALSE(ads->CanShowLoseBattleBonusVideo());
    // More than three minutes after the last offer, even one loss gets it.
    Wait(181.0);
    EXPECT_TRUE(ads->CanShowLoseBattleBonusVideo());
    EXPECT_FALSE(ads->CanShowLoseBattleBonusVideo());
}

TEST_F(AdsManagerTest, TheMultiplierIsTwoAtFirstAndThenTheLastMatchingRule)
{
    UserData& u = t.system->userData;
    u.TimeDetectUserViewAds = 0;
    AdsManager::adsRewardRules = std::vector<AdsRule>{AdsRule("60,600;3"), AdsRule("600;4")};
    // Never stamped: 2 without the rules, and the clock is stamped.
    EXPECT_EQ(ads->GetRewardConefficient(), 2);
    EXPECT_EQ(u.TimeDetectUserViewAds, engine::Clock::UtcNow().Ticks());

    engine::RandomStream stream;
    engine::ScopedRandomOverride scoped(stream);
    struct Case
    {
        double elapsed;
        std::vector<double> draws; // the time index each rule draws
        int32_t expected;
    };
    const Case cases[] = {
        {700.0, {0, 0}, 4},                     // both match; the later rule wins whatever the first drew
        {700.0, {1, 0}, 4}, {100.0, {0, 0}, 3}, // the first rule drew 60
        {100.0, {1, 0}, 2},                     // it drew 600: no rule applies
        {30.0, {0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        u.TimeDetectUserViewAds = engine::Clock::UtcNow().Ticks() - static_cast<int64_t>(c.elapsed * 1e7);
        stream.Script(c.draws);
        EXPECT_EQ(ads->GetRewardConefficient(), c.expected);
        EXPECT_EQ(ads->adsRewardConefficient, c.expected);
    }
}

TEST_F(AdsManagerTest, RuleTextsWithoutASemicolonNeverMatch)
{
    const AdsRule two("60,600;3");
    EXPECT_EQ(two.times, (std::vector<int32_t>{60, 600}));
    EXPECT_EQ(two.COEFFICIENT, 3);
    const AdsRule one("120;5;9");
    EXPECT_EQ(one.times, (std::vector<int32_t>{120}));
    EXPECT_EQ(one.COEFFICIENT, 5);
    for (const char* text : {"", "60,600", "abc"}) {
        const AdsRule none(text);
        EXPECT_TRUE(none.times.empty()) << text;
        EXPECT_EQ(none.COEFFICIENT, 1) << text;
    }
    AdsManager::adsRewardRules = std::vector<AdsRule>{AdsRule("60")};
    EXPECT_EQ(AdsManager::GetAdsReward_COEFFICIENT(100000, 2), 2);
}

TEST_F(AdsManagerTest, AFinishedVideoCountsItsPlacementStampsTheClockAndReportsItsValue)
{
    AnalyticsLog::Clear();
    VideoAdsInfo& counts = t.system->userData.dicVideoAdsInfo;
    counts = VideoAdsInfo{};
    ads->OnVideoFinished(AdsManager::MEDIATION_STATE::FAILEDBATTLE);
    EXPECT_EQ(counts.adsFailedBattle, 1);
    EXPECT_EQ(counts.viewAdsCount, 1);
    EXPECT_EQ(t.system->adsWatchedCounter, 1);
    EXPECT_EQ(t.system->userData.TimeDetectUserViewAds, engine::Clock::UtcNow().Ticks());

    ads->OnVideoFinished(AdsManager::MEDIATION_STATE::WINGAME);
    EXPECT_EQ(counts.adsDoubReward, 1);
    EXPECT_TRUE(t.system->isWatchAdsDoubleReward);
    // A revive video with no revive dialog waiting for it revives nobody and counts nothing.
    ads->OnVideoFinished(AdsManager::MEDIATION_STATE::RESPAWN);
    EXPECT_EQ(counts.adsReSpawn, 0);
    EXPECT_EQ(counts.viewAdsCount, 2);
    // A revive video reports 1 × 1000 / 10.
    const SentAnalyticsEvent* sent = AnalyticsLog::Last(FBEvent::GAME_ADS);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Param("Features"), "ReSpawn");
    EXPECT_EQ(sent->Param("EstValue"), "100");
}

TEST_F(AdsManagerTest, TheWinVideosExtraGrantIsWorthItsMoneyEquivalent)
{
    const std::pair<ConfigLuckyMissionGiftRecord, double> cases[] = {
        {{eTypeLuckyGift::GameMoney, 0, 50000}, 500.0 * 2}, // 50000 × 1000 / 100000, twice
        {{eTypeLuckyGift::PayMoney, 0, 5}, 50.0 * 2},
        {{eTypeLuckyGift::Consumable, 1, 2}, 100.0 * 2},
        {{eTypeLuckyGift::Boost, 0, 2}, 0.0},
    };
    for (const auto& [row, value] : cases)
        EXPECT_DOUBLE_EQ(ControlResult::VideoRewardMoney(row, 2), value);
    EXPECT_DOUBLE_EQ(TrackingManager::convertVirtualItemToRealMoney(3, 20), 150.0);
}

namespace {

// A finished normal battle reaching the results screen with the ad manager and the games service.
class ResultsServicesTest : public AdsManagerTest
{
protected:
    void SetUp() override
    {
        AdsManagerTest::SetUp();
        ControlResult::ResetScore();
        t.system->isDataLoadOK = true;
        t.system->userData.dicMission().clear();
        t.system->userData.dicMission()[0] = MisssionInfo::FromBattle(1);
        t.system->curMissionSelect = 0;
        t.system->userData.curIndexMission = 7;
        battle = t.world.CreateObject("Gameplay")->AddComponent<Gameplay>();
        t.games.SignInNow("gg-1");
    }

    ControlResult* Open(MissionType kind, bool won)
    {
        t.system->missiontype = kind;
        t.system->IsWin(won);
        ControlResult* screen = t.world.CreateObject("UIResult")->AddComponent<ControlResult>();
        screen->ShowMe();
        return screen;
    }

    Gameplay* battle = nullptr;
};

} // namespace

TEST_F(ResultsServicesTest, OnlyALostNormalMissionCountsForTheConsolationAndEveryEndAllowsAnInterstitial)
{
    const std::tuple<MissionType, bool, int32_t> cases[] = {
        {MissionType::Normal, false, 1},
        {MissionType::Normal, true, 0},
        {MissionType::Sniper, false, 0},
        {MissionType::Endless, false, 0}, // endless always shows the win banner
    };
    for (const auto& [kind, won, counted] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        ads->timeoflosebattle = 0;
        ads->isShowInterstitial = false;
        t.system->needIgnoredNextAds = true;
        Open(kind, won);
        EXPECT_EQ(ads->timeoflosebattle, counted);
        EXPECT_TRUE(ads->isShowInterstitial);
        EXPECT_EQ(ads->isWinBattle, won);
        EXPECT_FALSE(t.system->needIgnoredNextAds);
    }
}

TEST_F(ResultsServicesTest, LeavingAWonBattleReportsTheMissionProgressWhenSignedInOutsideDeveloperBuilds)
{
    struct Case
    {
        bool won, signedIn, cheat;
        size_t reported;
    };
    const Case cases[] = {
        {true, true, false, 1},
        {false, true, false, 0},
        {true, false, false, 0},
        {true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + std::to_string(c.signedIn) + std::to_string(c.cheat));
        t.games.Reset();
        if (c.signedIn)
            t.games.SignInNow("gg-1");
        t.system->isUseCheat = c.cheat;
        t.system->userData.curIndexMission = 7;
        ControlResult* screen = Open(MissionType::Sniper, c.won);
        screen->Close();
        const std::optional<int64_t> best = t.games.BestScore(GPGSManager::kLeaderboardMissionProgress, "gg-1");
        EXPECT_EQ(best.has_value(), c.reported != 0);
        if (best) {
            EXPECT_EQ(*best, 7);
        }
    }
    t.system->isUseCheat = false;
}

TEST_F(ResultsServicesTest, TheDeveloperPanelsMissionRaisesTheCampaignOnlyInDeveloperBuilds)
{
    struct Case
    {
        bool cheat, gunTrial;
        int32_t mission, expected;
    };
    const Case cases[] = {
        {false, false, 20, 7}, // a release build ignores the panel
        {true, false, 20, 20},
        {true, true, 20, 7},
        {true, false, 5, 7}, // never lowers the campaign
    };
    // The panel's mission box and gun-trial box, as the developer typed and ticked them.
    engine::GameObject* panelObject = t.world.CreateObject("FastPlay");
    FastPlay* panel = panelObject->AddComponent<FastPlay>();
    engine::UILabel* input = panelObject->AddComponent<engine::UILabel>();
    engine::UIToggle* trial = panelObject->AddComponent<engine::UIToggle>();
    panel->lbInput = input;
    panel->cbTrial = trial;
    for (const Case& c : cases) {
        t.system->isUseCheat = c.cheat;
        input->text(std::to_string(c.mission));
        trial->value(c.gunTrial);
        t.system->userData.curIndexMission = 7;
        Open(MissionType::Sniper, true);
        EXPECT_EQ(t.system->userData.curIndexMission, c.expected);
    }
    engine::Component::DestroyImmediate(panelObject);
    t.system->isUseCheat = false;
}

TEST_F(AdsManagerTest, EachPlacementStopsAtItsCapAndSpinVideosWaitByTheCasinoRule)
{
    UserData& u = t.system->userData;
    u.curIndexMission = 5;
    const bool free = t.system->IsFreeUser();
    const int32_t winCap = ads->GetLimitAds(static_cast<AdsManager::LIMITADS>(free ? 14 : 15));
    ASSERT_GT(winCap, 0);
    u.dicVideoAdsInfo.adsDoubReward = winCap - 1;
    EXPECT_TRUE(
        ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::WINGAME));
    u.dicVideoAdsInfo.adsDoubReward = winCap;
    EXPECT_FALSE(
        ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::WINGAME));
    // Too early in the campaign: no video at all.
    u.dicVideoAdsInfo.adsDoubReward = 0;
    u.curIndexMission = 2;
    EXPECT_FALSE(
        ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::WINGAME));

    // The default rule: three spin videos at once, the fourth 60 s after the third.
    const int32_t waits[] = {0, 0, 0, 60, 180, 1800, 1800};
    for (int32_t n = 0; n < 7; ++n)
        EXPECT_EQ(AdsManager::GetTimeDelaySpin(n), waits[n]) << n;
    u.curIndexMission = 5;
    u.dicVideoAdsInfo.adsSpin = 0;
    ads->numOfDelaySpinTime = 3;
    ads->timeSpin = 59.0f;
    EXPECT_FALSE(ads->IsLimitAds(AdsManager::MEDIATION_STATE::SPIN));
    ads->timeSpin = 60.0f;
    EXPECT_TRUE(ads->IsLimitAds(AdsManager::MEDIATION_STATE::SPIN));
}

TEST_F(AdsManagerTest, TheQuestScreenAsksTheInterstitialOnceUnlessAVideoWasWatched)
{
    ads->isShowInterstitial = true;
    t.system->needIgnoredNextAds = true;
    ads->isWinBattle = false;
    MapScreens::Open("Quest", 0);
    EXPECT_TRUE(ads->isShowInterstitial); // waits for the next results screen
    EXPECT_EQ(ads->battleLose, 0);
    t.system->needIgnoredNextAds = false;
    MapScreens::Open("Quest", 0);
    EXPECT_FALSE(ads->isShowInterstitial);
    EXPECT_EQ(ads->battleLose, 1);
    MapScreens::Open("Quest", 0);
    EXPECT_EQ(ads->battleLose, 1);
    // Two losses in a row hold interstitials back until a won battle.
    ads->RequestShowStaticInterstitialBannerAds(0, 1.0f);
    EXPECT_TRUE(ads->isIntersSessionBattleLose);
    ads->isWinBattle = true;
    ads->RequestShowStaticInterstitialBannerAds(0, 1.0f);
    EXPECT_FALSE(ads->isIntersSessionBattleLose);
}

TEST_F(ResultsServicesTest, TheWinVideoFromTheResultsPaysItsExtraOnceWhenEarnedAndNothingWhenLeft)
{
    using Scenario = platform::HeadlessAdMediation::VideoScenario;
    const std::pair<Scenario, bool> cases[] = {
        {Scenario::RewardThenClose, true},
        {Scenario::RewardAfterClose, true},
        {Scenario::CloseWithoutReward, false},
    };
    for (const auto& [scenario, earned] : cases) {
        SCOPED_TRACE(static_cast<int>(scenario));
        w.network.Reset();
        platform::HeadlessAdMediation::Script script;
        script.video = scenario;
        w.network.SetScript(script);
        w.network.Init("key", "rewardedvideo");
        w.videos->Init();
        w.Seconds(1.0);
        t.system->userData.dicVideoAdsInfo = VideoAdsInfo{};
        battle->totalReward.clear(); // the battle's base cash alone
        ControlResult* screen = Open(MissionType::Normal, true);
        screen->adsRewardConefficient = 2;
        // The video is watched from its button, once the view has popped it.
        engine::GameObject* button = t.world.CreateObject("BtnVideo");
        button->transform()->localScale(engine::Vector3::zero());
        screen->btnVideoTweener = button;
        w.Seconds(8.0);
        ASSERT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
        const int32_t cash = t.system->userData.gameMoney;
        screen->DoubleRewardClick();
        EXPECT_TRUE(t.system->needIgnoredNextAds);
        w.Seconds(8.0);
        const int32_t extra = t.system->userData.gameMoney - cash;
        if (earned) {
            EXPECT_GE(extra, 500); // at least the battle's cash once more
        } else {
            EXPECT_EQ(extra, 0);
        }
        // Paid once: nothing more follows.
        w.Seconds(4.0);
        EXPECT_EQ(t.system->userData.gameMoney - cash, extra);
        EXPECT_EQ(t.system->userData.dicVideoAdsInfo.adsDoubReward, earned ? 1 : 0);
        // A watched video folds its button away; one left unearned leaves it on offer.
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, earned ? 0.0f : 1.0f);
        engine::Component::DestroyImmediate(button);
        engine::Component::DestroyImmediate(screen->gameObject());
    }
}
