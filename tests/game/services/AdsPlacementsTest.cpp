/*
 * Plays ads from request to close on a scripted headless network and checks what each placement
 * counts, pays and offers next. A test picks a scenario, brings up the network and ad manager,
 * starts an ad and lets simulated seconds deliver its callbacks. Finished rewarded videos land in
 * the profile's dicVideoAdsInfo, and the daily caps are checked against those same counters, so
 * setting a counter by hand stands in for watching. The free-gold table is static, so the test
 * that replaces it saves and restores it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/random/Random.h"
#include "game/map/MapScreens.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "tests/game/services/AdsWorld.h"

namespace {

using State = AdsManager::MEDIATION_STATE;
using Type = AdsManager::MEDIATION_TYPE;
using Scenario = platform::HeadlessAdMediation::VideoScenario;
using Interstitial = platform::HeadlessAdMediation::InterstitialScenario;

// The counter a placement's finished video adds to.
int32_t Count(const VideoAdsInfo& counts, State placement)
{
    switch (placement) {
    case State::SPIN:
        return counts.adsSpin;
    case State::WINGAME:
        return counts.adsDoubReward;
    case State::WORLDMAP:
        return counts.adsWorldMap;
    case State::FAILEDBATTLE:
        return counts.adsFailedBattle;
    case State::RESPAWN:
        return counts.adsReSpawn;
    // No test expects -1, so a placement missing from this switch fails its comparison instead of
    // passing as a zero count.
    default:
        return -1;
    }
}

// Gives each test its own world but does not start it, because the no-fill test must script the
// network before Start.
class AdsPlacements : public ::testing::Test
{
protected:
    AdsWorld w;
};

} // namespace

// Runs every scenario at four placements in one world. The revive is left out because it grants
// nothing without its dialog, which a later test covers.
TEST_F(AdsPlacements, AnEarnedVideoIsGrantedOnceWhicheverComesFirstAndALeftOneNever)
{
    struct Case
    {
        Scenario scenario;
        int32_t granted;
    };
    // Reward and close may arrive in either order and must still grant once. The other three
    // scenarios never deliver a reward, so nothing may be counted.
    const Case cases[] = {
        {Scenario::RewardThenClose, 1}, {Scenario::RewardAfterClose, 1}, {Scenario::CloseWithoutReward, 0},
        {Scenario::FailToShow, 0},      {Scenario::NeverEnds, 0},
    };
    const State placements[] = {State::SPIN, State::WINGAME, State::WORLDMAP, State::FAILEDBATTLE};
    w.Start();
    for (const Case& c : cases) {
        for (State placement : placements) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.scenario)) + " at " + AdsManager::StateName(placement));
            // The network is brought up again for each run, with the script set before Init. The
            // second that follows gives the video time to load before availability is asserted.
            w.network.Reset();
            platform::HeadlessAdMediation::Script script;
            script.video = c.scenario;
            w.network.SetScript(script);
            w.network.Init("key", "rewardedvideo");
            w.videos->Init();
            w.Seconds(1.0);
            // Fresh counters keep earlier runs from reaching a cap and let the counts be compared
            // directly. The watched counter and the gold carry over between runs, so those are
            // compared as differences.
            w.t.system->userData.dicVideoAdsInfo = VideoAdsInfo{};
            w.ads->numOfDelaySpinTime = 0; // the casino's wait is not under test here
            const int32_t watched = w.t.system->adsWatchedCounter;
            const int32_t gold = w.t.system->userData.payMoney;
            ASSERT_TRUE(w.ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, placement));
            ASSERT_TRUE(w.Watch(placement));
            w.Seconds(10.0);
            const VideoAdsInfo& counts = w.t.system->userData.dicVideoAdsInfo;
            EXPECT_EQ(Count(counts, placement), c.granted);
            EXPECT_EQ(counts.viewAdsCount, c.granted);
            EXPECT_EQ(w.t.system->adsWatchedCounter - watched, c.granted);
            // The soft pause the show put up ends with the video, earned or not.
            EXPECT_EQ(w.t.system->isSoftPauseGame, c.scenario == Scenario::NeverEnds);
            if (placement == State::WORLDMAP) {
                EXPECT_EQ(w.t.system->userData.payMoney - gold, c.granted); // the default table pays 1
            }
            // This video is still open, so the events below would be its first close and reward,
            // not repeats.
            if (c.scenario == Scenario::NeverEnds)
                continue;
            // A second close of the same video changes nothing.
            w.network.events.rewardedVideoAdClosed.Invoke();
            // For the scenarios without a reward, this also checks that one arriving after the
            // video is over is not paid.
            w.network.events.rewardedVideoAdRewarded.Invoke({"p", "r", 1});
            w.Seconds(2.0);
            EXPECT_EQ(Count(counts, placement), c.granted);
        }
    }
}

TEST_F(AdsPlacements, WithNoFillNoPlacementIsOfferedAndAShowStartsNothing)
{
    platform::HeadlessAdMediation::Script script;
    script.video = Scenario::NoFill;
    // Set before Start, so that even the first load finds no fill.
    w.network.SetScript(script);
    w.Start();
    for (State placement : {State::SPIN, State::RESPAWN, State::WINGAME, State::WORLDMAP, State::FAILEDBATTLE}) {
        EXPECT_FALSE(w.ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, placement));
        // Watch is called although nothing is on offer: the show path has to refuse by itself, and
        // the zero rewardedShows below proves that the network was never asked.
        EXPECT_FALSE(w.Watch(placement));
    }
    w.Seconds(5.0);
    EXPECT_EQ(w.t.system->userData.dicVideoAdsInfo, VideoAdsInfo{});
    EXPECT_EQ(w.network.rewardedShows, 0);
}

TEST_F(AdsPlacements, APlacementStopsAtItsDailyCapUntilANewDayButTheReviveOnlyAtANewRun)
{
    w.Start();
    UserData& u = w.t.system->userData;
    ASSERT_TRUE(w.t.system->IsFreeUser());
    const int32_t cap = w.ads->GetLimitAds(AdsManager::LIMITADS::REWARD_ADS_FREE_DOUBLE);
    ASSERT_GT(cap, 0);
    // Reaches the cap by watching real videos. Five seconds between them let one finish and the
    // next load, otherwise the availability check would fail for lack of a video.
    for (int32_t i = 0; i < cap; ++i) {
        ASSERT_TRUE(w.ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, State::WINGAME)) << i;
        ASSERT_TRUE(w.Watch(State::WINGAME));
        w.Seconds(5.0);
    }
    EXPECT_EQ(u.dicVideoAdsInfo.adsDoubReward, cap);
    EXPECT_FALSE(w.ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, State::WINGAME));
    // A nonzero mark, so that a reset of the revive count by the day change would be noticed.
    u.dicVideoAdsInfo.adsReSpawn = 9;
    // The same day: still capped. The next day's first map: offered again; the revive count stays.
    u.lastLocalTimePlaying = engine::Clock::Now().Ticks();
    w.t.system->CheckNewDayLocal();
    EXPECT_FALSE(w.ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, State::WINGAME));
    // A full 24 hours from the stamp always lands on another date, whatever the time of day. The
    // new-day check then clears the win count but not the revive count.
    w.t.clock.AdvanceSeconds(24.0 * 3600.0);
    w.t.system->CheckNewDayLocal();
    EXPECT_TRUE(w.ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, State::WINGAME));
    EXPECT_EQ(u.dicVideoAdsInfo.adsReSpawn, 9);
    // A paying player is held to the paying cap instead.
    u.purchasedMoney(5.0f);
    u.dicVideoAdsInfo.adsDoubReward = w.ads->GetLimitAds(AdsManager::LIMITADS::REWARD_ADS_PAY_DOUBLE);
    EXPECT_FALSE(w.ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, State::WINGAME));
}

TEST_F(AdsPlacements, AnInterstitialCountsTowardItsCapsOnlyWhenTheNetworkConfirmsItsShow)
{
    struct Case
    {
        Interstitial scenario;
        bool started;
        int32_t counted;
    };
    // FailToShow is the telling case: the show call reports a start, yet all three counters stay
    // at zero because no confirmation came.
    const Case cases[] = {
        {Interstitial::ShowThenClose, true, 1},
        {Interstitial::FailToShow, true, 0},
        {Interstitial::NoFill, false, 0},
    };
    w.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scenario));
        platform::HeadlessAdMediation::Script script;
        script.interstitial = c.scenario;
        w.network.Reset();
        w.network.SetScript(script);
        w.network.Init("key", "rewardedvideo");
        w.network.Init("key", "interstitial");
        // The day's count is kept both in the manager and in the profile, so both are cleared;
        // otherwise the first case's count would carry into the next.
        w.ads->amountOfDay = w.ads->amountOfSession = 0;
        w.t.system->userData.intersAmountOfDay = 0;
        w.ads->timer = 5.0f;
        // An interstitial has to be fetched ahead of its show. The second that follows lets the
        // load succeed, or come back empty under NoFill.
        w.ads->Fetch(Type::INTERSTITIAL, State::WINGAME);
        w.Seconds(1.0);
        EXPECT_EQ(w.ads->ShowStaticInterstitialAd("After3Missions"), c.started);
        // The pause between requests starts whatever came of it.
        EXPECT_EQ(w.ads->intersSessionTime,
                  static_cast<float>(w.ads->GetLimitAds(AdsManager::LIMITADS::INTERS_ADS_TIME_PER_SESSION)));
        w.Seconds(5.0);
        EXPECT_EQ(w.ads->amountOfDay, c.counted);
        EXPECT_EQ(w.ads->amountOfSession, c.counted);
        EXPECT_EQ(w.t.system->userData.intersAmountOfDay, c.counted);
        // Whatever happened, the game is not left behind a pause box.
        EXPECT_FALSE(w.t.system->isPauseGameBoxShowing);
    }
}

// The video itself starts and plays as at other placements. What is missing is a dialog waiting to
// be revived, and without it even the total view count stays at zero.
TEST_F(AdsPlacements, AReviveVideoWithNoReviveDialogGrantsAndCountsNothing)
{
    w.Start();
    ASSERT_TRUE(w.Watch(State::RESPAWN));
    w.Seconds(5.0);
    EXPECT_EQ(w.t.system->userData.dicVideoAdsInfo.adsReSpawn, 0);
    EXPECT_EQ(w.t.system->userData.dicVideoAdsInfo.viewAdsCount, 0);
}

TEST_F(AdsPlacements, TheFreeGoldTableBandsFollowEachOtherFromZero)
{
    struct Case
    {
        std::vector<int32_t> table;
        bool valid;
        std::vector<std::pair<int32_t, int32_t>> draws; // draw, gold
    };
    // A table is a list of pairs, band width then gold, and the widths must add up to 100. With
    // 50, 3, 30, 4, 20, 5 the draws 0 to 49 pay 3, 50 to 79 pay 4 and 80 to 99 pay 5. The table
    // 50, 3, 40, 4 covers only 90 and is refused, as are a width without its gold and an empty
    // table.
    const Case cases[] = {
        {{100, 1}, true, {{0, 1}, {99, 1}}},
        {{100, 7}, true, {{0, 7}, {50, 7}, {99, 7}}},
        {{50, 3, 30, 4, 20, 5}, true, {{0, 3}, {49, 3}, {50, 4}, {79, 4}, {80, 5}, {99, 5}}},
        {{10, 9, 90, 2}, true, {{0, 9}, {9, 9}, {10, 2}, {99, 2}}},
        {{50, 3, 40, 4}, false, {}},
        {{100}, false, {}},
        {{}, false, {}},
    };
    const std::vector<int32_t> saved = ServerConfigManager::freeGoldAdsRule;
    for (const Case& c : cases) {
        ServerConfigManager::freeGoldAdsRule = c.table;
        EXPECT_EQ(GuiWatchVideo2::IsFreeGoldAdsRule(), c.valid) << c.table.size();
        for (const auto& [draw, gold] : c.draws)
            EXPECT_EQ(GuiWatchVideo2::GetFreeGoldAdsRule(draw), gold) << draw;
    }
    // The map's free-gold box's video (after one of the offer's in this run) pays from the table,
    // and an invalid table pays 1 gold.
    w.Start();
    // The first table pays 7 on every draw, so no random draw needs scripting. The second is
    // invalid and falls back to 1.
    for (const auto& [table, paid] : {std::pair<std::vector<int32_t>, int32_t>{{100, 7}, 7}, {{50, 3, 40, 4}, 1}}) {
        ServerConfigManager::freeGoldAdsRule = table;
        // Left on as if an offer's video had just played; opening the box must clear it before the
        // payment is made.
        GuiWatchVideo2::isAdsFromPopupOffer = true;
        const int32_t gold = w.t.system->userData.payMoney;
        MapScreens::Open("RewardedVideo", 0);
        EXPECT_FALSE(GuiWatchVideo2::isAdsFromPopupOffer);
        w.Seconds(5.0);
        EXPECT_EQ(w.t.system->userData.payMoney - gold, paid);
    }
    // One video for each of the two tables, so a refused table still counts its view.
    EXPECT_EQ(w.t.system->userData.dicVideoAdsInfo.adsWorldMap, 2);
    ServerConfigManager::freeGoldAdsRule = saved;
}

TEST_F(AdsPlacements, EachRewardedPlacementIsOfferedOneBelowItsDailyCapAndNotAtIt)
{
    w.Start();
    UserData& u = w.t.system->userData;
    using L = AdsManager::LIMITADS;
    struct Placement
    {
        State state;
        L freeCap, payCap;
        int32_t VideoAdsInfo::*count;
    };
    // Pairs each placement with its free cap, its paying cap and the counter held against them.
    // Spin is not listed because its answer also depends on the wait between spin videos.
    const Placement placements[] = {
        {State::WORLDMAP, L::REWARD_ADS_FREE_WORLDMAP, L::REWARD_ADS_PAY_WORLDMAP, &VideoAdsInfo::adsWorldMap},
        {State::WINGAME, L::REWARD_ADS_FREE_DOUBLE, L::REWARD_ADS_PAY_DOUBLE, &VideoAdsInfo::adsDoubReward},
        {State::FAILEDBATTLE, L::REWARD_ADS_FREE_FAILED_BATTLE, L::REWARD_ADS_PAY_FAILED_BATTLE,
         &VideoAdsInfo::adsFailedBattle},
        {State::RESPAWN, L::REWARD_ADS_FREE_RESPAWN, L::REWARD_ADS_PAY_RESPAWN, &VideoAdsInfo::adsReSpawn},
    };
    for (const bool paying : {false, true}) {
        u.purchasedMoney(paying ? 5.0f : 0.0f);
        ASSERT_EQ(w.t.system->IsFreeUser(), !paying);
        for (const Placement& p : placements) {
            const int32_t cap = w.ads->GetLimitAds(paying ? p.payCap : p.freeCap);
            ASSERT_GT(cap, 0) << static_cast<int>(p.state);
            // With a cap of 3, say, a count of 2 is still offered and 3 is not.
            for (const auto& [watched, offered] : {std::pair{cap - 1, true}, std::pair{cap, false}}) {
                u.dicVideoAdsInfo.*p.count = watched;
                // Despite its name, IsLimitAds returns true while another video is allowed and
                // false once the cap is reached.
                EXPECT_EQ(w.ads->IsLimitAds(p.state), offered)
                    << static_cast<int>(p.state) << (paying ? " paying" : " free") << " at " << watched;
            }
            // Cleared so that each placement is tested with the other counters at zero, in the
            // paying pass as well.
            u.dicVideoAdsInfo.*p.count = 0;
        }
    }
}
