#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/GameState.h"
#include "game/core/KUtil.h"
#include "game/map/MapScreens.h"
#include "game/results/ControlTimingGift.h"
#include "game/results/TGConst.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"
#include "tests/game/services/AdsWorld.h"

namespace {

// The casino's wheels on the shipped prize table over an in-memory store. Wheel 0 with a draw of
// 0 gives its first row: 500 cash (content/Config/TimingGift/TimingGiftItems).
class SpinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.system->isDataLoadOK = true;
        UserData& u = t.system->userData;
        u.gameMoney = 0;
        u.payMoney = 10;
        u.numOfFreeSpin = {1, 1, 1};
        u.remainFreeSpinTime = {0, 0, 0};
        u.playFreeSpinTime = 0;
        u.totalSpinCount = 0;
        u.playFreeSpinCounter = {0, 0, 0};
        u.playGoldSpinCounter = {0, 0, 0};
        t.system->lastRealTimeFreeSpin = {0.0f, 0.0f, 0.0f};
        ControlTimingGift::isRunVideoSpin = false;
        wheel = t.world.CreateObject("Casino")->AddComponent<ControlTimingGift>();
        wheel->Init();
    }
    void TearDown() override { ControlTimingGift::isRunVideoSpin = false; }
    // The casino as the world map opens it: its controller builds the screen from its template.
    ControlTimingGift* OpenFromMap()
    {
        if (!GuiManager::Existing())
            t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        MapScreens::Open("Casino", 0);
        GuiManager* gui = GuiManager::Existing();
        TimingGiftController* controller = gui ? gui->timingGiftController.Get() : nullptr;
        return controller ? controller->controlTimingGift.Get() : nullptr;
    }
    // Frames until the wheel rests (at most a minute).
    static double RunUntilAtRest(KSystemTestWorld& world, ControlTimingGift& casino, int32_t w, double frame)
    {
        double spent = 0.0;
        while (casino.IsSpinning(w) && spent < 60.0) {
            world.Frame(frame);
            spent += frame;
        }
        return spent;
    }

    // The ad manager on the network stand-in, started only by the tests that watch videos.
    AdsWorld ads;
    KSystemTestWorld& t = ads.t;
    engine::RandomStream stream;
    engine::ScopedRandomOverride randomOverride{stream};
    ControlTimingGift* wheel = nullptr;
};

} // namespace

TEST_F(SpinTest, EachPaymentGrantsAtTheStartAndATurningWheelRefusesWithoutTakingAnything)
{
    struct Case
    {
        const char* what;
        TGSpinType pay;
        int32_t goldAfter; // of 10
        int32_t freeAfter; // free spins of wheel 0, of 1
    };
    const Case cases[] = {
        {"free spin", TGSpinType::Free, 10, 0},
        {"gold spin", TGSpinType::Gold, 7, 1},
        {"video spin", TGSpinType::Ads, 10, 1},
    };
    ads.Start();
    ASSERT_TRUE(ads.network.IsRewardedVideoAvailable());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const auto spin = [&] {
            stream.Script({0.0, 25.0});
            switch (c.pay) {
            case TGSpinType::Free:
                return wheel->SetFreeSpin(0);
            case TGSpinType::Gold:
                return wheel->SetGoldSpin(0);
            case TGSpinType::Ads:
                return wheel->ClickSpinVideo(0) && wheel->SetVideoSpin();
            }
            return false;
        };
        ASSERT_TRUE(spin());
        // Granted and saved at the start, before the wheel has moved.
        EXPECT_EQ(t.system->userData.gameMoney, 500);
        EXPECT_EQ(t.system->userData.payMoney, c.goldAfter);
        EXPECT_EQ(t.system->userData.numOfFreeSpin[0], c.freeAfter);
        EXPECT_TRUE(wheel->IsSpinning(0));

        // A second spin while the wheel turns is refused and costs nothing; a video payout that
        // arrives for the turning wheel neither restarts it nor draws again.
        EXPECT_FALSE(spin());
        wheel->itemCurrentVideo = TGItemPanel::TimingGiftCash;
        EXPECT_FALSE(wheel->SetVideoSpin());
        EXPECT_EQ(t.system->userData.gameMoney, 500);
        EXPECT_EQ(t.system->userData.payMoney, c.goldAfter);
        EXPECT_EQ(t.system->userData.numOfFreeSpin[0], c.freeAfter);
        EXPECT_EQ(t.system->userData.totalSpinCount, 1);

        // Leaving mid-spin: the prize is already in the store.
        engine::Component::DestroyImmediate(wheel->gameObject());
        EXPECT_TRUE(t.system->LoadGameLocal());
        EXPECT_EQ(t.system->userData.gameMoney, 500);
    }
}

TEST_F(SpinTest, TheMapOpensTheCasinoWhoseWheelsScrollThroughTheirCurvesAndRestOnThePrize)
{
    ControlTimingGift* casino = OpenFromMap();
    ASSERT_NE(casino, nullptr);
    EXPECT_EQ(t.system->subMapState(), SubMapState::MAP_STATE_TIMINGGIFT);
    // Wheel 0 has 8 prize rows: 8 views and copies of the first three.
    ASSERT_EQ(casino->curPinItem.size(), 3u);
    const SpinItem& strip = casino->curPinItem[0];
    EXPECT_EQ(strip.nOfItems, 8);
    EXPECT_EQ(strip.giftItems.size(), 11u);
    const float h = casino->itemsPos[0]->cellHeight;

    // Draws walk the free chances 30, 10, 15, 15, 8, 7, 8, 7 (first spin): 0 gives row 0, 45
    // row 2, 99 the last row. Frames of 1/30 s and of 1/8 s (rows passed two at a time).
    struct Case
    {
        double draw;
        int32_t row;
        double frame;
    };
    const Case cases[] = {{0.0, 0, 1.0 / 30.0}, {45.0, 2, 1.0 / 30.0}, {99.0, 7, 0.125}, {0.0, 0, 0.125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        t.system->userData.numOfFreeSpin[0] = 1;
        t.system->userData.playFreeSpinCounter[0] = 0;
        stream.Script({c.draw, 25.0});
        casino->OnClick("btnFreeSpin1");
        ASSERT_TRUE(casino->IsSpinning(0));
        EXPECT_EQ(casino->curPinItem[0].curstate, SpinState::Start);
        // The exit is refused while a wheel turns.
        casino->OnClick("btnExit");
        EXPECT_EQ(t.system->subMapState(), SubMapState::MAP_STATE_TIMINGGIFT);

        std::vector<SpinState> seen;
        double spent = 0.0;
        while (casino->IsSpinning(0) && spent < 60.0) {
            const SpinState s = casino->curPinItem[0].curstate;
            if (seen.empty() || seen.back() != s)
                seen.push_back(s);
            t.Frame(c.frame);
            spent += c.frame;
        }
        ASSERT_FALSE(casino->IsSpinning(0));
        EXPECT_EQ(seen, (std::vector<SpinState>{SpinState::Start, SpinState::Up, SpinState::Down, SpinState::End}));
        EXPECT_EQ(casino->curPinItem[0].curItemID, c.row);
        EXPECT_EQ(casino->curPinItem[0].curstate, SpinState::None);
        // Snapped to a whole row, with the drawn row under the pointer.
        const float y = casino->itemsPos[0]->transform()->localPosition().y;
        EXPECT_FLOAT_EQ(std::fmod(y, h), 0.0f);
        EXPECT_EQ((static_cast<int32_t>(std::lround(y / h)) + 1) % 8, c.row);
        EXPECT_TRUE(casino->sprLight[0]->gameObject()->activeSelf());
        // Row 0 lights its copy after the last row.
        const size_t view = c.row == 0 ? 8u : static_cast<size_t>(c.row);
        EXPECT_FLOAT_EQ(casino->curPinItem[0].giftItems[view]->hover.x, 1.1f);
    }
    casino->OnClick("btnExit");
    EXPECT_EQ(t.system->subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(SpinTest, TwoWheelsSpinAtOnceAndStopOnTheirOwn)
{
    ControlTimingGift* casino = OpenFromMap();
    ASSERT_NE(casino, nullptr);
    stream.Script({0.0, 22.0, 0.0, 29.0});
    ASSERT_TRUE(casino->SetFreeSpin(0));
    ASSERT_TRUE(casino->SetFreeSpin(1));
    EXPECT_TRUE(casino->isSpinning());
    RunUntilAtRest(t, *casino, 0, 1.0 / 30.0);
    RunUntilAtRest(t, *casino, 1, 1.0 / 30.0);
    EXPECT_FALSE(casino->isSpinning());
    EXPECT_EQ(casino->curPinItem[0].curItemID, casino->curPinItem[0].targetItemID);
    EXPECT_EQ(casino->curPinItem[1].curItemID, casino->curPinItem[1].targetItemID);
}

TEST_F(SpinTest, GoldSpinsNeedTheirPriceAndFreeSpinsRefillOnTheAppRunClock)
{
    t.system->userData.payMoney = 2;
    EXPECT_FALSE(wheel->SetGoldSpin(0));
    EXPECT_EQ(t.system->userData.gameMoney, 0);
    EXPECT_EQ(t.system->userData.totalSpinCount, 0);
    EXPECT_EQ(t.system->userData.payMoney, 2);

    // The first free spin of a player waits 120 s for its refill.
    stream.Script({0.0, 25.0});
    ASSERT_TRUE(wheel->SetFreeSpin(1));
    EXPECT_EQ(t.system->userData.numOfFreeSpin[1], 0);
    EXPECT_FALSE(wheel->SetFreeSpin(1)); // none left
    EXPECT_EQ(t.system->userData.remainFreeSpinTime[1], static_cast<float>(TGConst::timeToReSpin_normal[0]));
    t.Frame(100.0);
    EXPECT_EQ(t.system->userData.numOfFreeSpin[1], 0);
    // The next free spin is the waiting wheel's, 20 s away; the full wheels' old waits ran out
    // long ago and count for nothing.
    EXPECT_NEAR(wheel->currentRemainTime, 20, 1);
    t.Frame(25.0);
    EXPECT_EQ(t.system->userData.numOfFreeSpin[1], 1);
    // Every wheel full again: no next free spin to wait for.
    EXPECT_EQ(wheel->currentRemainTime, -1);
}

TEST_F(SpinTest, TheWaitGrowsWithTheFreeSpinsUsed)
{
    struct Case
    {
        int32_t used; // free spins used before this one
        int32_t wait;
    };
    const Case cases[] = {{0, 120}, {5, 120}, {6, 300}, {11, 300}, {12, 600}, {17, 600}, {18, 1200}, {40, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        SetUp();
        t.system->userData.playFreeSpinTime = c.used;
        stream.Script({0.0, 25.0});
        ASSERT_TRUE(wheel->SetFreeSpin(2));
        EXPECT_EQ(t.system->userData.remainFreeSpinTime[2], static_cast<float>(c.wait));
    }
}

TEST_F(SpinTest, AVideoSpinStartsWhenTheVideoPaysOutAndNotWhenItFails)
{
    // The shipped wiring: the ad manager over the rewarded-video network of the platform.
    platform::HeadlessAdMediation::Script script;
    script.videoSeconds = 0.5f;
    ads.network.SetScript(script);
    ads.Start();
    ControlTimingGift* casino = OpenFromMap();
    ASSERT_NE(casino, nullptr);

    stream.Script({0.0, 25.0});
    ASSERT_TRUE(casino->ClickSpinVideo(2));
    EXPECT_TRUE(ControlTimingGift::isRunVideoSpin);
    EXPECT_FALSE(casino->IsSpinning(2));
    t.Run(0.7);
    EXPECT_TRUE(casino->IsSpinning(2));
    EXPECT_EQ(t.system->userData.totalSpinCount, 1);
    EXPECT_EQ(t.system->userData.playFreeSpinCounter[2], 1); // video spins count as free ones
    RunUntilAtRest(t, *casino, 2, 1.0 / 30.0);
    EXPECT_FALSE(ControlTimingGift::isRunVideoSpin);

    script.video = platform::HeadlessAdMediation::VideoScenario::CloseWithoutReward;
    ads.network.SetScript(script);
    t.Run(1.0);
    ASSERT_TRUE(casino->ClickSpinVideo(2));
    t.Run(2.0);
    EXPECT_FALSE(casino->IsSpinning(2));
    EXPECT_FALSE(ControlTimingGift::isRunVideoSpin);
    EXPECT_EQ(t.system->userData.totalSpinCount, 1);

    // A video that does not start ends the video spins of this screen: the network holds one, but
    // the adapter has lost its video player.
    t.Run(1.0);
    ASSERT_TRUE(ControlTimingGift::IsRewardedVideoReady());
    ads.irs->irsShowRewardVideo = {};
    EXPECT_FALSE(casino->ClickSpinVideo(1));
    EXPECT_FALSE(casino->HasVideoSession);
    EXPECT_FALSE(ControlTimingGift::isRunVideoSpin);
}

TEST_F(SpinTest, TheVideoSpinButtonNeedsAVideoAndASession)
{
    // Before the ads start the network has no video; once started it has one.
    for (const bool ready : {false, true}) {
        if (ready)
            ads.Start();
        for (const bool session : {false, true}) {
            SCOPED_TRACE(testing::Message() << "ready " << ready << ", session " << session);
            wheel->HasVideoSession = session;
            wheel->CheckVideoSpin();
            EXPECT_EQ(wheel->videoSpinEnabled, ready && session);
            EXPECT_EQ(wheel->videoSpinLabel, KUtil::GetString(ready && session ? 5063 : 5064));
        }
    }
    // The network runs out of videos.
    platform::HeadlessAdMediation::Script script;
    script.video = platform::HeadlessAdMediation::VideoScenario::NoFill;
    ads.network.SetScript(script);
    t.Frame();
    wheel->CheckVideoSpin();
    EXPECT_FALSE(wheel->videoSpinEnabled);
}

TEST_F(SpinTest, MilestonesAreClaimedOnceEachAndTheThirdClaimStartsANewCycle)
{
    // The shipped milestones: 10 spins 5000 cash, 30 spins 20 gold, 60 spins 50 gold.
    UserData& u = t.system->userData;
    engine::GameObject* badgeGO = t.world.CreateObject("NotifyNumber");
    auto* badge = badgeGO->AddComponent<engine::UILabel>();
    wheel->notifyNumber = badge;
    wheel->notifyButton = t.world.CreateObject("NotifyButton");
    u.totalSpinCount = 35;
    EXPECT_EQ(wheel->ComputeMileStoneAvailable(), 2);
    EXPECT_TRUE(badgeGO->activeSelf());
    EXPECT_EQ(badge->text(), "2");
    EXPECT_FALSE(wheel->OnClaimMilestoneReward(3)); // 35 of 60
    EXPECT_TRUE(wheel->OnClaimMilestoneReward(1));
    EXPECT_FALSE(wheel->OnClaimMilestoneReward(1)); // claimed once
    EXPECT_EQ(u.gameMoney, 5000);
    EXPECT_TRUE(wheel->OnClaimMilestoneReward(2));
    EXPECT_EQ(u.payMoney, 30);
    EXPECT_EQ(wheel->ComputeMileStoneAvailable(), 0);
    EXPECT_FALSE(badgeGO->activeSelf());
    u.totalSpinCount = 60;
    EXPECT_TRUE(wheel->OnClaimMilestoneReward(3));
    EXPECT_EQ(u.payMoney, 80);
    EXPECT_EQ(u.totalSpinCount, 0);
    EXPECT_FALSE(u.receiveMilestone01 || u.receiveMilestone02 || u.receiveMilestone03);
}

TEST_F(SpinTest, TheMilestonePopupPlacesItsMarksAlongTheBarAndShowsTheProgress)
{
    UserData& u = t.system->userData;
    engine::GameObject* popup = t.world.CreateObject("Popup");
    popup->SetActive(false);
    wheel->popupProgressBonusSpin = popup;
    auto label = [&](const char* name) { return t.world.CreateObject(name)->AddComponent<engine::UILabel>(); };
    wheel->labelMilestone01 = label("M1");
    wheel->labelMilestone02 = label("M2");
    wheel->labelMilestone03 = label("M3");
    wheel->labelClaim01 = label("C1");
    wheel->labelClaim03 = label("C3");
    u.totalSpinCount = 25;
    wheel->OnShowSpinInfo();
    EXPECT_TRUE(popup->activeSelf());
    // x = numSpin / 60 × 450 − 235
    EXPECT_NEAR(wheel->labelMilestone01->transform()->localPosition().x, 10.0f / 60.0f * 450.0f - 235.0f, 1e-3f);
    EXPECT_NEAR(wheel->labelMilestone03->transform()->localPosition().x, 215.0f, 1e-3f);
    EXPECT_EQ(wheel->labelMilestone02->text(), "30");
    EXPECT_EQ(wheel->labelClaim03->text(), "25/60");
    EXPECT_NE(wheel->labelClaim01->text(), "25/10");
    wheel->OnHideSpinInfo();
    EXPECT_FALSE(popup->activeSelf());
}
