#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/UILabel.h"
#include "game/results/ControlTimingGift.h"
#include "game/results/TGConst.h"
#include "tests/game/core/KSystemTestWorld.h"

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
        u.numOfFreeSpin = {2, 2, 2};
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
    void TearDown() override
    {
        ControlTimingGift::isRewardedVideoReady = nullptr;
        ControlTimingGift::showRewardedVideo = nullptr;
        ControlTimingGift::isRunVideoSpin = false;
    }

    KSystemTestWorld t;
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
        int32_t freeAfter; // free spins of wheel 0, of 2
    };
    const Case cases[] = {
        {"free spin", TGSpinType::Free, 10, 1},
        {"gold spin", TGSpinType::Gold, 7, 2},
        {"video spin", TGSpinType::Ads, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ControlTimingGift::isRewardedVideoReady = [] { return true; };
        ControlTimingGift::showRewardedVideo = [] { return true; };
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

        // A second spin while the wheel turns is refused and costs nothing.
        EXPECT_FALSE(spin());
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

TEST_F(SpinTest, TheWheelRestsOnItsPrizeAndMaySpinAgain)
{
    stream.Script({0.0, 25.0});
    ASSERT_TRUE(wheel->SetFreeSpin(0));
    t.Run(ControlTimingGift::kSpinSeconds + 0.1);
    EXPECT_FALSE(wheel->IsSpinning(0));
    EXPECT_EQ(wheel->curPinItem[0].curItemID, 0);
    stream.Script({0.0, 25.0});
    EXPECT_TRUE(wheel->SetFreeSpin(0));
    EXPECT_EQ(t.system->userData.gameMoney, 1000);
}

TEST_F(SpinTest, GoldSpinsNeedTheirPriceAndFreeSpinsRefillOnTheAppRunClock)
{
    t.system->userData.payMoney = 2;
    EXPECT_FALSE(wheel->SetGoldSpin(0));
    EXPECT_EQ(t.system->userData.gameMoney, 0);
    EXPECT_EQ(t.system->userData.totalSpinCount, 0);

    // The first free spin of a player waits 120 s for its refill.
    stream.Script({0.0, 25.0});
    ASSERT_TRUE(wheel->SetFreeSpin(1));
    EXPECT_EQ(t.system->userData.numOfFreeSpin[1], 1);
    EXPECT_EQ(t.system->userData.remainFreeSpinTime[1], static_cast<float>(TGConst::timeToReSpin_normal[0]));
    t.Run(100.0);
    EXPECT_EQ(t.system->userData.numOfFreeSpin[1], 1);
    EXPECT_GT(wheel->currentRemainTime, 0);
    t.Run(25.0);
    EXPECT_EQ(t.system->userData.numOfFreeSpin[1], 2);
}

TEST_F(SpinTest, AVideoSpinNeedsAReadyVideoThatStarts)
{
    ControlTimingGift::isRewardedVideoReady = [] { return true; };
    ControlTimingGift::showRewardedVideo = [] { return false; };
    EXPECT_FALSE(wheel->ClickSpinVideo(2));
    EXPECT_FALSE(wheel->HasVideoSession);
    EXPECT_FALSE(ControlTimingGift::isRunVideoSpin);
    EXPECT_EQ(t.system->userData.totalSpinCount, 0);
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
