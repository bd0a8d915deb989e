// The enter-game work: what it reports, starts and asks for, once per entry.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigBattle.h"
#include "game/map/Missions.h"
#include "game/quests/RankIconControl.h"
#include "game/services/FyberManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "platform/offerwall/OfferWalls.h"

namespace {

// Builds the objects the enter-game work talks to in one world and wires them to KSystem by hand.
// dna is deliberately left without Init, so a test decides whether the analytics manager has been
// started.
class KSystemEnterGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The analytics log and the video switch are static and outlive a test, so they are reset
        // here and again in TearDown. The switch starts as true, which makes a later false the
        // work of the call under test.
        AnalyticsLog::Clear();
        GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA = true;
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        // Disabled so that the tests decide when the work runs, by calling CallEnterGameTrigger
        // themselves.
        system->enabled(false);
        dna = world.CreateObject("DNA")->AddComponent<DeltaDNATrackingManager>();
        system->deltaDNATrackingManager = dna;
        system->trackingManager = world.CreateObject("Tracking")->AddComponent<TrackingManager>();
        offerWall.Reset();
        engine::GameObject* wall = world.CreateObject("OfferWall");
        fyber = wall->AddComponent<FyberManager>();
        system->fyberManager = wall;
        rank = world.CreateObject("RankIcon")->AddComponent<RankIconControl>();

        // Level 7 is what the checks look for later: as the text "7" in af_level, as a number in
        // UserLevel and as the level on the rank icon.
        UserData& u = system->userData;
        u.level = 7;
        u.XP = 120;
        u.gameMoney = 5000;
        u.payMoney = 40;
        u.tapjoyMoney = 3;
        u.grenadesCount = 2;
        u.aidKitCount = 1;
        u.curLevelBossMission = 4;
        u.curIndexMission = 9;
        // The 6 inside the open mission is the id under which its battle row is expected in
        // dicBattleConfig.
        u.dicMission({{1, MisssionInfo{6, 0, 1}}});
        system->enterGameStatus = DNAStatusSaveLoadWhenEntered::LOAD_SUCCESS;
    }
    void TearDown() override
    {
        AnalyticsLog::Clear();
        GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA = true;
    }

    // Members are destroyed in reverse order, so the world goes first, while both overrides are
    // still in place. Each override follows the object it refers to and is gone before that object
    // is.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    platform::HeadlessDeltaOfferWall offerWall;
    platform::ScopedDeltaOfferWall offerWallOverride{offerWall};
    engine::World world;
    KSystem* system = nullptr;
    DeltaDNATrackingManager* dna = nullptr;
    FyberManager* fyber = nullptr;
    RankIconControl* rank = nullptr;
};

} // namespace

// Runs the trigger twice, but marks it as due only the first time. The second call must therefore
// add no report and no offer wall request.
TEST_F(KSystemEnterGameTest, TheWorkReportsStartsAndAsksOnceWhenDue)
{
    dna->Init();
    // The group is chosen before the trigger. "off" has to appear in the Enter Game report and
    // also turn the static video switch from true to false.
    system->userData.abTestingInfo["WMVideoAdsOffer"] = "off";
    // CallEnterGameTrigger acts only while this is set, and the first run uses it up; the last
    // checks of this test rely on that.
    system->_callEnterGameTrigger = true;
    system->CallEnterGameTrigger();

    const SentAnalyticsEvent* attribution = AnalyticsLog::Last("kx_enter_game");
    ASSERT_NE(attribution, nullptr);
    EXPECT_EQ(attribution->Param("af_level"), "7");
    const SentAnalyticsEvent* entered = AnalyticsLog::Last("Enter Game");
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->service, "social");
    EXPECT_EQ(entered->Param("WMVideoAdsOfferFromDeltaDNA"), "off");
    // Value gives the typed parameter, so this compares with the number 7 and not with text as
    // Param does.
    EXPECT_EQ(*entered->Value("UserLevel"), AnalyticsValue(7));
    // The A/B analytics service is switched off: its enter-game report sends nothing.
    EXPECT_EQ(AnalyticsLog::Count("enterGame"), 0);

    EXPECT_TRUE(system->userData.abTestingManager.isInit);
    // Entering the game draws the groups still missing, offline.
    EXPECT_NE(system->userData.abTestingManager.allTestingAB[0], ABTestingManager::ABTestingType::NONE);
    EXPECT_EQ(offerWall.currencyRequests, 1);
    EXPECT_EQ(rank->shownLevel, 7);
    EXPECT_FALSE(GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA);
    // The open mission's row, read after the A/B check emptied the battle table.
    ASSERT_EQ(system->dicBattleConfig.count(6), 1u);
    EXPECT_EQ(system->dicBattleConfig.at(6)->battleInfoID, 6);
    // The cached row and the row returned by the lookup for mission 6 must be the same.
    EXPECT_EQ(system->dicBattleConfig.at(6), GetMainMissionBattleConfigById(*system, 6));

    // Not due again: nothing more is sent or asked.
    system->CallEnterGameTrigger();
    EXPECT_EQ(AnalyticsLog::Count("kx_enter_game"), 1);
    EXPECT_EQ(AnalyticsLog::Count("Enter Game"), 1);
    EXPECT_EQ(offerWall.currencyRequests, 1);
}

// The counterpart with dna never initialised and the group set to "on": the attribution report
// still goes out once, and the video switch keeps the true from SetUp.
TEST_F(KSystemEnterGameTest, AnUnstartedAnalyticsManagerAndAnOtherGroupSendAndSwitchNothing)
{
    system->userData.abTestingInfo["WMVideoAdsOffer"] = "on";
    system->_callEnterGameTrigger = true;
    system->CallEnterGameTrigger();
    EXPECT_EQ(AnalyticsLog::Count("enterGame"), 0);
    EXPECT_EQ(AnalyticsLog::Count("kx_enter_game"), 1);
    EXPECT_TRUE(GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA);
}
