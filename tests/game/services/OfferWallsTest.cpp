#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "game/services/FreeGoldController.h"
#include "game/services/FyberManager.h"
#include "game/services/TapjoyManager.h"
#include "platform/offerwall/OfferWalls.h"
#include "tests/game/services/AdsWorld.h"

namespace {

// Both offer walls on their scripted services, in the start-up scene's object, online.
class OfferWalls : public ::testing::Test
{
protected:
    OfferWalls()
    {
        balanceWall.Reset();
        deltaWall.Reset();
        engine::GameObject* go = w.t.world.CreateObject("OfferWallService");
        tapjoy = go->AddComponent<TapjoyManager>();
        fyber = go->AddComponent<FyberManager>();
        w.t.system->fyberManager = engine::Ref<engine::GameObject>(go);
        w.Seconds(1.0); // the first wall connects on its first frame
    }
    int32_t Gold() const { return w.t.system->userData.payMoney; }

    platform::HeadlessBalanceOfferWall balanceWall;
    platform::ScopedBalanceOfferWall balanceOverride{balanceWall};
    platform::HeadlessDeltaOfferWall deltaWall;
    platform::ScopedDeltaOfferWall deltaOverride{deltaWall};
    AdsWorld w;
    TapjoyManager* tapjoy = nullptr;
    FyberManager* fyber = nullptr;
};

} // namespace

TEST_F(OfferWalls, TheFirstWallCreditsOnlyTheBalanceItsServiceConfirmsSpending)
{
    w.t.State(GameState::GAME_STATE_ACTION_PHRASE); // outside the map: no box, at once
    ASSERT_TRUE(balanceWall.IsConnected());
    balanceWall.balance = 250;
    balanceWall.script.spendFails = true;
    const int32_t gold = Gold();
    // Connections started again register no second set of handlers: one report, one spend.
    tapjoy->HandlerEventInit({});
    tapjoy->HandlerEventInit({});
    tapjoy->RequestBalance();
    w.Seconds(1.0);
    // The spend failed: nothing is credited and the balance stays on the service.
    EXPECT_EQ(balanceWall.spends, std::vector<int32_t>{250});
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(balanceWall.balance, 250);
    // The next report offers it again, and this time the spend goes through.
    balanceWall.script.spendFails = false;
    tapjoy->RequestBalance();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 250);
    EXPECT_EQ(balanceWall.balance, 0);
    // A report of nothing credits nothing.
    tapjoy->RequestBalance();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 250);
    EXPECT_EQ(balanceWall.spends.size(), 2u);
}

TEST_F(OfferWalls, OnTheMapAnOfferDoneOnTheWallIsCreditedOnItsConfirmedSpendAndThenTold)
{
    w.t.State(GameState::GAME_STATE_MAP);
    balanceWall.script.earnOnView = 40;
    const int32_t gold = Gold();
    tapjoy->ShowOffers();
    w.Seconds(1.0);
    EXPECT_EQ(balanceWall.shows, 1);
    EXPECT_TRUE(w.t.system->isPauseGameBoxShowing);
    w.Seconds(6.0); // the player leaves the wall with 40 earned
    EXPECT_FALSE(w.t.system->isPauseGameBoxShowing);
    // Spent on the service and credited without waiting for any box; the box only tells it.
    EXPECT_EQ(balanceWall.spends, std::vector<int32_t>{40});
    EXPECT_EQ(balanceWall.balance, 0);
    EXPECT_EQ(Gold(), gold + 40);
    ASSERT_TRUE(w.t.Box().isShowing);
    EXPECT_NE(w.t.Box().shownCaption.find("40"), std::string::npos);
    w.t.Box().PressYes();
    w.Seconds(1.0);
    EXPECT_FALSE(w.t.Box().isShowing);
    EXPECT_EQ(Gold(), gold + 40);
}

TEST_F(OfferWalls, TheSecondWallsCoinsAreCreditedAndSavedBeforeTheirBoxSoAnotherBoxLosesNothing)
{
    w.t.State(GameState::GAME_STATE_MAP);
    const int32_t gold = Gold();
    deltaWall.pendingCoins = 30.0;
    fyber->MakeManualRequestToVCSToAskPendingRewards();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 30);
    ASSERT_TRUE(w.t.Box().isShowing);
    w.t.Box().Show(KMessageType::OKBtnOnly, "Other", "another box");
    w.t.Box().Hide();
    EXPECT_EQ(Gold(), gold + 30);
    EXPECT_EQ(w.t.store.GetString("payMoney", ""), std::to_string(gold + 30));
}

TEST_F(OfferWalls, TheSecondWallCreditsWholeCoinsAndKeepsTheFractionsUntilTheyAddUp)
{
    w.t.State(GameState::GAME_STATE_ACTION_PHRASE);
    const int32_t gold = Gold();
    deltaWall.pendingCoins = 99.9;
    fyber->MakeManualRequestToVCSToAskPendingRewards();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 99);
    // Nothing more is pending.
    fyber->MakeManualRequestToVCSToAskPendingRewards();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 99);
    // The 0.9 kept and 0.2 more make one coin; 0.1 stays, and 0.5 more is still short of one.
    deltaWall.pendingCoins = 0.2;
    fyber->MakeManualRequestToVCSToAskPendingRewards();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 100);
    deltaWall.pendingCoins = 0.5;
    fyber->MakeManualRequestToVCSToAskPendingRewards();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 100);
}

TEST_F(OfferWalls, EveryShowOfTheSecondWallGetsItsSixChecksBeforeItsFailureBox)
{
    deltaWall.script.fills = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        w.t.Box().Hide();
        fyber->ShowOffers();
        // Checks at 1.5, 2.5, ... 6.5 s.
        w.Seconds(6.3);
        EXPECT_FALSE(w.t.Box().isShowing);
        w.Seconds(0.4);
        ASSERT_TRUE(w.t.Box().isShowing);
        EXPECT_EQ(w.t.Box().shownCaption, "Failed to connect to Fyber.");
        EXPECT_EQ(fyber->retryCounter, 6);
    }
    // With an ad on offer the wall opens behind the soft pause and credits what was earned.
    deltaWall.script.fills = true;
    deltaWall.script.earnOnView = 12.0;
    w.t.Box().Hide();
    w.t.State(GameState::GAME_STATE_ACTION_PHRASE);
    const int32_t gold = Gold();
    fyber->ShowOffers();
    w.Seconds(2.0);
    EXPECT_EQ(deltaWall.adsStarted, 1);
    EXPECT_TRUE(w.t.system->isPauseGameBoxShowing);
    w.Seconds(6.0);
    EXPECT_FALSE(w.t.system->isPauseGameBoxShowing);
    fyber->MakeManualRequestToVCSToAskPendingRewards();
    w.Seconds(1.0);
    EXPECT_EQ(Gold(), gold + 12);
}

TEST_F(OfferWalls, TheFreeGoldPanelLeavesOnlyTheOfferWallButtonOnAndItOpensTheFirstWall)
{
    engine::GameObject* panel = w.t.world.CreateObject("FreeGold");
    FreeGoldController* freeGold = panel->AddComponent<FreeGoldController>();
    engine::UIButton* buttons[3] = {};
    engine::Ref<engine::GameObject>* links[3] = {&freeGold->facebook, &freeGold->tapjoy, &freeGold->googlePlay};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = w.t.world.CreateObject("Button" + std::to_string(i));
        go->AddComponent<engine::UIBoxCollider>();
        buttons[i] = go->AddComponent<engine::UIButton>();
        *links[i] = engine::Ref<engine::GameObject>(go);
    }
    freeGold->BtnFacebook();
    EXPECT_EQ(w.t.browser.lastUrl(), FreeGoldController::freeGoldPageAddress);
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_TRUE(buttons[1]->isEnabled());
    EXPECT_FALSE(buttons[2]->isEnabled());
    freeGold->BtnTapjoy();
    w.Seconds(1.0);
    EXPECT_EQ(balanceWall.shows, 1);
}
