// The promo trigger after battles, the special cash pack and the free players' permanent offer.
#include "OfferFixture.h"

#include "game/battle/Gameplay.h"
#include "game/data/ConfigBattle.h"
#include "game/offers/Offers.h"
#include "game/offers/SpecialCondition.h"

using namespace offertest;
using T = RecommendPackMng::TYPE;

namespace {

// Adds nothing of its own to OfferFixture. The tests work on the fixture's system, store and
// clock, and also on the ConfigManager singleton, whose values outlast a single test.
class OfferTriggersTest : public OfferFixture
{
};

} // namespace

// A loss sets the trigger and clears the streak. A second win in a row does the same, so counting
// starts over from 0.
TEST_F(OfferTriggersTest, EveryLossAndEverySecondWinInARowSetTheTrigger)
{
    struct Case
    {
        const char* what;
        std::vector<int> results; // 1 win, 0 loss
        bool triggered;
        int winsInRow;
    };
    // With three wins, the second sets the trigger and zeroes the streak, and the third brings it
    // to 1 without clearing the trigger. A win after a loss likewise leaves the trigger set, so
    // the function only raises the flag here.
    const std::vector<Case> cases = {
        {"one win", {1}, false, 1},
        {"two wins", {1, 1}, true, 0},
        {"a win, then a loss", {1, 0}, true, 0},
        {"three wins", {1, 1, 1}, true, 1},
        {"a loss", {0}, true, 0},
        {"a win after a loss", {0, 1}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one system, so both fields must start clean or a trigger raised by one
        // row would carry into the next.
        system->_triggered = false;
        system->_winInRow = 0;
        for (int result : c.results)
            UpdateBattleResultForPromoTrigger(*system, 1, result);
        EXPECT_EQ(system->_triggered, c.triggered);
        EXPECT_EQ(system->_winInRow, c.winsInRow);
    }
}

TEST_F(OfferTriggersTest, TheBattleEndingReachesTheTrigger)
{
    // A normal battle won twice in a row, then one lost.
    Gameplay* battle = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    // The battle keeps a pointer to this local row, so the row has to outlive the Win and Lose
    // calls below.
    const BattleConfig row;
    battle->currBattle = &row;
    system->missiontype = MissionType::Normal;
    system->_triggered = false;
    system->_winInRow = 0;
    battle->Win();
    EXPECT_FALSE(system->_triggered);
    // One Gameplay object stands for two battles here, so its win flag is lowered before the
    // second ending.
    battle->showwingame = false;
    battle->Win();
    EXPECT_TRUE(system->_triggered);
    // Cleared so that the loss has to raise the trigger itself; otherwise the check after Lose
    // would pass on the flag left by the second win.
    system->_triggered = false;
    battle->Lose("dead");
    EXPECT_TRUE(system->_triggered);
}

// The offer goes by the gun's position in the strength order, not by its id: position 7 still
// gives offer 0, meaning none, while position 8 gives offer 1. Gun 12 earns offer 6 but gun 15
// only offer 1.
TEST_F(OfferTriggersTest, TheSpecialCashOfferFollowsTheStrongestGunOwned)
{
    struct Case
    {
        const char* what;
        std::vector<int> guns;
        int offer;
        int strongest; // without the sniper and the crossbow
    };
    // With no gun owned the strongest id falls back to 1. Guns 17 and 18 do not lift the offer
    // either: 13 with 17 gives offer 5, and 2 with 18 gives 0.
    const std::vector<Case> cases = {
        {"no gun", {}, 0, 1},
        {"guns 2 and 18 only", {2, 18}, 0, 2},
        {"gun 5, position 7", {2, 5}, 0, 5},
        {"gun 15, position 8", {15}, 1, 15},
        {"guns 15 and 16", {15, 16}, 7, 16},
        {"guns 2, 12 and 18", {2, 12, 18}, 6, 12},
        {"gun 13 and the sniper", {13, 17}, 5, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Guns add up in the inventory, so a strong gun from an earlier row could otherwise still
        // decide a later one.
        system->userData.inventory.clear();
        for (int gun : c.guns)
            Own(gun);
        EXPECT_EQ(GetCashOfferTypeForStrongestGunInStock(*system), c.offer);
        EXPECT_EQ(GetStrongestGunIdInStock(*system, {17, 18}), c.strongest);
    }
}

TEST_F(OfferTriggersTest, TheSpecialCashPackIsVisibleForItsLifeTimeAndResetsToNone)
{
    // A short lifetime in seconds, set on the shared config; the reload at the end of the test
    // takes it away again.
    ConfigManager::instance().specialCashPackTimelife = 3600;
    UserData& u = system->userData;
    EXPECT_FALSE(IsSpecialCashPackVisible(*system));
    u.curIdSpecialCashPackByGun = 3;
    u.lastTimeOpenSpecialCashPack = engine::Clock::Now().Ticks();
    // The lifetime's end is exclusive: the pack is visible at 3599 seconds and gone at exactly
    // 3600.
    clock.Advance(engine::TimeSpan::FromSeconds(3599));
    EXPECT_TRUE(IsSpecialCashPackVisible(*system));
    EXPECT_EQ(GetSpecialCashPackFromUserData(*system), (std::vector<RecommendPackID>{{3, T::SPEICAL_CASH}}));
    clock.Advance(engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(IsSpecialCashPackVisible(*system));
    EXPECT_TRUE(GetSpecialCashPackFromUserData(*system).empty());

    // The opening time is renewed so the lifetime is running again, which leaves offer id 0 as the
    // only reason for the empty list.
    u.lastTimeOpenSpecialCashPack = engine::Clock::Now().Ticks();
    u.curIdSpecialCashPackByGun = 0;
    EXPECT_TRUE(GetSpecialCashPackFromUserData(*system).empty());
    ResetHistorySpecialCashPack(*system);
    // Reset stores -1 rather than 0 as the offer id, and an opening time of 0.
    EXPECT_EQ(u.curIdSpecialCashPackByGun, -1);
    EXPECT_EQ(u.lastTimeOpenSpecialCashPack, 0);
    // The shipped cash suggestions, one review entry by row position.
    EXPECT_EQ(GetSpecialCashPackFullForCheat().size(),
              ConfigManager::instance().configSuggestionCash()->GetAllConfig().size());
    ConfigManager::instance().LoadConstSpecialCashPack();
}

// Only offer 12 depends on the stored first start and on purchases; offers 3 and 11 stay open
// where it is closed.
TEST_F(OfferTriggersTest, OfferTwelveWaitsADayForFreePlayersAndNeverShowsToPayingOnes)
{
    const int64_t now = engine::Clock::Now().Ticks();
    EXPECT_TRUE(SpecialCondition::IsShowPackForUnpaidUser(3));
    EXPECT_FALSE(SpecialCondition::IsShowPackForUnpaidUser(12)); // no first start stored
    // Text that is not a tick count hides the offer, just as a missing value does.
    store.SetString("FirstStartTime", "yesterday");
    EXPECT_FALSE(SpecialCondition::IsShowPackForUnpaidUser(12));
    store.SetString("FirstStartTime", std::to_string(now - 23 * engine::TimeSpan::TicksPerHour));
    EXPECT_FALSE(SpecialCondition::IsShowPackForUnpaidUser(12));
    // Exactly 24 hours is already enough, whereas 23 hours was not.
    store.SetString("FirstStartTime", std::to_string(now - 24 * engine::TimeSpan::TicksPerHour));
    EXPECT_TRUE(SpecialCondition::IsShowPackForUnpaidUser(12));
    // The first start is still a full day old, so the single purchase alone closes offer 12.
    system->purchasedCount = 1;
    EXPECT_FALSE(SpecialCondition::IsShowPackForUnpaidUser(12));
    EXPECT_TRUE(SpecialCondition::IsShowPackForUnpaidUser(11));
    EXPECT_FALSE(StoreSaleoffController::IsShowLabelSaleoff());
}

TEST_F(OfferTriggersTest, EveryStrongGunHasAShippedCashOfferWhosePacksFindTheirCountdown)
{
    ConfigManager& config = ConfigManager::instance();
    const ConfigRecommend* offers = config.configSuggestionCash();
    const ConfigRecommendPack* cashPacks = config.configSuggestionCashPack();
    const ConfigRecommendPackItem* items = config.configSuggestionCashPackItem();
    // Offers 1 to 7 are the non-zero range the strongest gun can select. Their purchase ids run in
    // pairs, from 130 and 131 for offer 1 to 142 and 143 for offer 7.
    for (int32_t offer = 1; offer <= 7; ++offer) {
        SCOPED_TRACE(offer);
        const std::vector<const RecommendPackRecord*> list = cashPacks->GetListConfigByType(offer);
        // The size is asserted first because the loop reads list[1] to tell the second pack, whose
        // id is one higher.
        ASSERT_EQ(list.size(), 2u);
        for (const RecommendPackRecord* pack : list) {
            // The catalogue's "specialcashpack.<gun>.p1" and ".p2" follow the 128 + 2 x offer rule.
            EXPECT_EQ(pack->purchaseId, 128 + 2 * offer + (pack == list[1] ? 1 : 0));
            EXPECT_NE(offers->GetConfigById(pack->index), nullptr);
            // Item rows are joined by the pack's index, not by its purchase id.
            const std::vector<const RecommendPackItemRecord*> rows = items->GetListItemByPackID(pack->index);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0]->type, "CASH");
            EXPECT_GT(rows[0]->amount, 0);
        }
    }
    // Reloading replaces whatever lifetime another test set with the shipped 21600 seconds, six
    // hours.
    config.LoadConstSpecialCashPack();
    EXPECT_EQ(config.specialCashPackTimelife, 21600);
}
