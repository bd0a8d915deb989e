// Offer-wall currency as gold: the second wall's fractional coins add up across reports, gold is
// credited and saved at once (on the map a box then tells the amount), and the first wall's
// balance is spent on its service before any gold is credited.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/analytics/AnalyticsLog.h"
#include "game/core/KUtil.h"
#include "game/offers/OfferWallCoins.h"
#include "game/services/TapjoyManager.h"
#include "platform/offerwall/OfferWalls.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

class OfferWallGold : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.system->isDataLoadOK = true;
        t.system->userData.payMoney = 10;
        AnalyticsLog::Clear();
        KMessageBox::HideExisting();
    }
    void TearDown() override { KMessageBox::HideExisting(); }

    KSystemTestWorld t;
};

} // namespace

TEST_F(OfferWallGold, FractionalCoinsAddUpToWholeGoldAndBadDeltasAddNothing)
{
    struct Report
    {
        double delta;
        int32_t coins;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 12.9 pays 12 and keeps 0.9; 0.05 keeps 0.95; 0.05 reaches a whole coin; 0.5 twice pays once.
    const Report reports[] = {{12.9, 12}, {0.05, 0}, {0.05, 1}, {0.5, 0}, {-3.0, 0}, {nan, 0}, {0.5, 1}, {0.0, 0}};
    for (const Report& r : reports)
        EXPECT_EQ(offerwallcoins::TakeWholeCoins(r.delta), r.coins) << r.delta;
    // A kept fraction that does not read as one (a damaged store value) starts again from 0.
    t.store.SetString("offerWallCoinFraction", "7.5");
    EXPECT_EQ(offerwallcoins::TakeWholeCoins(0.75), 0);
    EXPECT_EQ(offerwallcoins::TakeWholeCoins(0.25), 1);
}

TEST_F(OfferWallGold, TheSecondWallsGoldIsCreditedAndSavedAtOnceAndOnTheMapABoxTellsTheAmount)
{
    struct Case
    {
        GameState state;
        int32_t amount;
        bool box;
    };
    for (const Case& c : {Case{GameState::GAME_STATE_ACTION_PHRASE, 250, false}, Case{GameState::GAME_STATE_MAP, 250, true},
                          Case{GameState::GAME_STATE_MAP, 0, false}, Case{GameState::GAME_STATE_ACTION_PHRASE, -5, false}}) {
        SCOPED_TRACE(std::to_string(c.amount) + (c.state == GameState::GAME_STATE_MAP ? " on the map" : " in battle"));
        t.State(c.state);
        const int32_t gold = t.system->userData.payMoney;
        const int received = AnalyticsLog::Count("Receive gold");
        ApplyResponseGoldFromOfferWall(*t.system, "Fyber", c.amount);
        const int32_t credited = c.amount > 0 ? c.amount : 0;
        EXPECT_EQ(t.system->userData.payMoney, gold + credited);
        EXPECT_EQ(t.store.GetString("payMoney", ""), c.amount > 0 ? std::to_string(gold + credited) : "");
        EXPECT_EQ(t.Box().isShowing, c.box);
        if (c.box) {
            EXPECT_EQ(t.Box().shownCaption,
                      KUtil::GetString(5115) + " " + std::to_string(c.amount) + " " + KUtil::GetString(5081));
        }
        EXPECT_EQ(AnalyticsLog::Count("Receive gold"), received + (c.amount > 0 ? 1 : 0));
        KMessageBox::HideExisting();
        t.store.DeleteKey("payMoney");
    }
}

TEST_F(OfferWallGold, TheFirstWallsBalanceIsSpentOnItsServiceBeforeAnyGoldAndAskedOnceWhileUnanswered)
{
    platform::HeadlessBalanceOfferWall wall;
    platform::ScopedBalanceOfferWall useWall{wall};
    TapjoyManager* tapjoy = t.world.CreateObject("Tapjoy")->AddComponent<TapjoyManager>();
    ASSERT_EQ(TapjoyManager::instance(), tapjoy);
    t.State(GameState::GAME_STATE_ACTION_PHRASE);
    ApplyResponseGoldFromOfferWall(*t.system, "Tapjoy", 250);
    EXPECT_EQ(t.system->userData.payMoney, 10) << "nothing before the service confirms";
    EXPECT_EQ(tapjoy->pendingSpends, std::vector<int32_t>{250});
    ApplyResponseGoldFromOfferWall(*t.system, "Tapjoy", 250);
    EXPECT_EQ(tapjoy->pendingSpends, std::vector<int32_t>{250}) << "a spend waiting for its answer is not asked again";
    // The confirmed spend is the credit.
    GiveGoldFromOfferWall(*t.system, "Tapjoy", 250);
    EXPECT_EQ(t.system->userData.payMoney, 260);
}
