// The battle-pass board rules: tokens climbing the tiers (each tier at its own price, a gap in
// the tier numbers ending the climb), the counts of pending rewards, the reward lists and the
// collect-all marking, and the window of columns the screen keeps.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// Board() puts this header before every table, so the rows in the tests hold nine tab-separated
// values in this column order: the tier number, its token price, its pass price, then an id and a
// count for the free slot and the two pass slots.
constexpr const char* kHeader = "RandId\tItemRequired\tPassPrice\tRewardFreeId\tRewardFreeNum\tRewardPass1Id\t"
                                "RewardPass1Num\tRewardPass2Id\tRewardPass2Num\n";

// Board tables by file name, served before the shipped content.
struct Boards : engine::IResourceProvider
{
    // The transparent std::less<> lets Find look up a string_view without building a std::string
    // first.
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::string> Find(std::string_view name) override
    {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// The rules under test live in static state (EventStatics, LazyEventController) and in the world's
// user data. SetUp therefore puts every field the tests rely on at a known value, and TearDown
// clears the statics, which outlive the fixture.
class BoardRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::AddProvider(boards);
        EventStatics::Form = 4;
        LazyEventController::ReInitAllStaticVariables();
        UserData& u = t.system->userData;
        u.battlePassTier = 0;
        u.lazyEventTokens = 0;
        u.claimFreePass.clear();
        u.claimBattlePass.clear();
        u.isLazyEventPaidUser = false;
    }
    void TearDown() override
    {
        // The provider goes before the tables are unloaded and while `boards` still owns it, so
        // neither a later test's lookup nor a loaded table can come from this test's boards.
        engine::Resources::RemoveProvider(boards.get());
        LazyEventController::UnLoadBattlePassTables();
        EventStatics::Form = 0;
    }
    // Registers the rows under `name`, makes that the current board file and drops the tables
    // already loaded. Without the unload, a board read earlier could still answer the next query.
    void Board(const std::string& name, const std::string& rows)
    {
        boards->files[name] = std::string(kHeader) + rows;
        EventStatics::currentFileNameDataEvent4_Board = name;
        LazyEventController::UnLoadBattlePassTables();
    }

    KSystemTestWorld t;
    std::shared_ptr<Boards> boards = std::make_shared<Boards>();
};

} // namespace

TEST_F(BoardRulesTest, TokensBuyTiersInOrderEachAtItsOwnPriceAndTheRestStays)
{
    Board("BpThree", "1\t100\t10\t0\t100\t1\t1\t2\t1\n"
                     "2\t150\t10\t0\t100\t1\t1\t2\t1\n"
                     "3\t200\t10\t0\t100\t1\t1\t2\t1\n");
    struct Case
    {
        int32_t tokens, tierBefore, tier, left;
    };
    // From tier 0, 420 tokens pay 100 + 150 and leave 170, short of tier 3's 200. 1000 tokens pay
    // 450 and keep 550, since no tier 4 exists. A negative tier climbs as if from 0: 150 tokens
    // from -3 buy tier 1 and leave 50.
    for (const Case& c : {Case{420, 0, 2, 170}, Case{470, 0, 3, 20}, Case{1000, 0, 3, 550}, Case{99, 0, 0, 99},
                          Case{150, -3, 1, 50}, Case{500, 3, 3, 500}}) {
        UserData& u = t.system->userData;
        u.battlePassTier = c.tierBefore;
        u.lazyEventTokens = c.tokens;
        // The returned count is ignored: the call matters for its side effect, as counting the
        // rewards first spends the tokens on tiers.
        LazyEventController::NumOfRewardAvailable();
        EXPECT_EQ(u.battlePassTier, c.tier) << c.tokens << " tokens from tier " << c.tierBefore;
        EXPECT_EQ(u.lazyEventTokens, c.left) << c.tokens << " tokens from tier " << c.tierBefore;
    }
}

TEST_F(BoardRulesTest, AGapInTheTierNumbersEndsTheClimbAndKeepsTheTokens)
{
    // Tier 3 is missing: the climb stops at tier 2 instead of paying for a tier that is not there.
    Board("BpGap", "1\t100\t10\t0\t100\t1\t1\t2\t1\n"
                   "2\t100\t10\t0\t100\t1\t1\t2\t1\n"
                   "4\t100\t10\t0\t100\t1\t1\t2\t1\n");
    UserData& u = t.system->userData;
    u.lazyEventTokens = 1000;
    // This count makes the climb too, so either one may be called first: 1000 - 100 - 100 leaves
    // 800.
    LazyEventController::NumOfRewardNonFreePassAvailable();
    EXPECT_EQ(u.battlePassTier, 2);
    EXPECT_EQ(u.lazyEventTokens, 800);
    // Asked again, it stays there.
    LazyEventController::NumOfRewardAvailable();
    EXPECT_EQ(u.battlePassTier, 2);
    EXPECT_EQ(u.lazyEventTokens, 800);
}

// The steps build on each other: the free claims collected without the pass stay in place when the
// pass is switched on.
TEST_F(BoardRulesTest, CountsListsAndCollectAllFollowTheClaimsAndThePass)
{
    // Tier 2's free reward and tier 3's first pass reward are "none" (-1).
    Board("BpRewards", "1\t0\t10\t0\t500\t1\t5\t14\t1\n"
                       "2\t0\t20\t-1\t0\t0\t2000\t2\t2\n"
                       "3\t0\t30\t1\t3\t-1\t0\t15\t1\n"
                       "4\t900\t40\t6\t1\t1\t9\t14\t2\n"
                       "5\t900\t50\t5\t1\t1\t9\t14\t2\n");
    UserData& u = t.system->userData;
    u.claimFreePass = {1};
    // Tokens 0 reach the three free tiers; no pass.
    EXPECT_EQ(LazyEventController::NumOfRewardAvailable(), 2);
    // The count of 2 is in unclaimed tiers, not in rewards: tiers 2 and 3 both count, though tier
    // 2 has no free reward to give.
    EXPECT_EQ(u.battlePassTier, 3);
    EXPECT_EQ(LazyEventController::NumOfRewardNonFreePassAvailable(), 3);
    // Both ends are included: the pass prices of tiers 3, 4 and 5 add up to 30 + 40 + 50 = 120.
    EXPECT_EQ(LazyEventController::GetForm4UpgradeTierPrice(3, 5), 120);

    const auto ids = [](const std::vector<EventReward>& list) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const EventReward& r : list)
            out.emplace_back(r.id, r.number);
        return out;
    };
    using V = std::vector<std::pair<int32_t, int32_t>>;
    // Only -1 means no reward; id 0 is a real one, so tier 2 still lists {0, 2000}.
    EXPECT_EQ(ids(LazyEventController::GetForm4Rewards(2, 3, true)), (V{{0, 2000}, {2, 2}, {1, 3}, {15, 1}}));
    EXPECT_EQ(ids(LazyEventController::GetForm4Rewards(2, 3, false)), (V{{1, 3}}));
    // Without the pass only the free rewards are pending, and collecting leaves the pass list.
    EXPECT_EQ(ids(LazyEventController::GetForm4RewardsAvailable(false)), (V{{1, 3}}));
    LazyEventController::Form4ClaimAllRewardAvailable(false);
    // Tier 2 is marked as claimed although its free slot paid nothing, so it no longer counts as
    // pending.
    EXPECT_EQ(u.claimFreePass, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(u.claimBattlePass.empty());

    // With the pass every pending pass reward joins, in board order.
    u.isLazyEventPaidUser = true;
    u.claimBattlePass = {2};
    EXPECT_EQ(LazyEventController::NumOfRewardAvailable(), 2);
    EXPECT_EQ(ids(LazyEventController::GetForm4RewardsAvailable(true)), (V{{1, 5}, {14, 1}, {15, 1}}));
    LazyEventController::Form4ClaimAllRewardAvailable(true);
    // New claims are appended in tier order behind the existing 2; the list is not sorted.
    EXPECT_EQ(u.claimBattlePass, (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(LazyEventController::NumOfRewardAvailable(), 0);
}

TEST_F(BoardRulesTest, OneSlotsGrantGoesThroughTheRowAndAnUnknownSlotGrantsNothing)
{
    Board("BpGrant", "1\t0\t10\t0\t500\t1\t5\t14\t1\n");
    UserData& u = t.system->userData;
    const int32_t cash = u.gameMoney, gold = u.payMoney, boxes = u.SilverBoxOpened;
    const ConfigLazyEvent4BattlePassRecord* row = LazyEventController::GetForm4Tier(1);
    ASSERT_NE(row, nullptr);
    // Slot 3 is past the last one: 0 is the free reward, 1 and 2 are the pass rewards.
    LazyEventController::GiveBattlePassReward(*row, 3);
    EXPECT_EQ(u.gameMoney, cash);
    LazyEventController::GiveBattlePassReward(*row, 0);
    LazyEventController::GiveBattlePassReward(*row, 1);
    LazyEventController::GiveBattlePassReward(*row, 2);
    EXPECT_EQ(u.gameMoney, cash + 500);
    EXPECT_EQ(u.payMoney, gold + 5);
    EXPECT_EQ(u.SilverBoxOpened, boxes + 1);
}

TEST(BattlePassWindow, TheWindowHoldsAtMostThirteenTiersAroundTheReachedOne)
{
    struct Case
    {
        int32_t tier, total, from, to;
    };
    // The window reaches six tiers to each side, so tier 10 gives 4 to 16. Near an end it shifts
    // instead of shrinking: tier 19 of 20 gives 8 to 20. A board of 8 tiers is shown whole.
    for (const Case& c : {Case{10, 20, 4, 16}, Case{1, 20, 1, 13}, Case{20, 20, 8, 20}, Case{0, 20, 1, 13},
                          Case{5, 8, 1, 8}, Case{19, 20, 8, 20}}) {
        // Starting at -1, which no case expects, exposes an output that was never written.
        int32_t from = -1, to = -1;
        BattlePassEvent::GetRangeDisplay(c.tier, c.total, BattlePassEvent::kWindowTiers - 1, from, to);
        EXPECT_EQ(from, c.from) << "tier " << c.tier << " of " << c.total;
        EXPECT_EQ(to, c.to) << "tier " << c.tier << " of " << c.total;
    }
    EXPECT_EQ(BattlePassEvent::NextBigTier(0, 20), 5);
    EXPECT_EQ(BattlePassEvent::NextBigTier(4, 20), 5);
    // The next big tier is the next multiple of five strictly above the given one, so 5 leads to
    // 10.
    EXPECT_EQ(BattlePassEvent::NextBigTier(5, 20), 10);
    EXPECT_EQ(BattlePassEvent::NextBigTier(19, 20), 20);
    EXPECT_EQ(BattlePassRewardCellName(0), "00item");
    EXPECT_EQ(BattlePassRewardCellName(9), "09item");
    EXPECT_EQ(BattlePassRewardCellName(10), "10item");
}
