// The rules the event screens lay out by: which rank milestones can be claimed, which rank cells
// are in view and where the list scrolls, the boss score bar, and the box crates' counts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/data/ConfigLazyEventBossChallengeReward.h"
#include "game/events/screens/FrankensteinEvent.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/events/screens/StPatrickEvent.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

using L = LazyEventController;

// A rank event's ladder as its bundle holds it: six ranks needing 600 down to 100 tokens, the top
// three named with the secret-mode "S".
class RankTables : public engine::IResourceProvider
{
public:
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName == "TestLadder_Rank")
            return "RandId\tRandName\tItemRequired\n"
                   "1\tSSS\t600\n2\tSS\t500\n3\tS\t400\n4\tCaptain\t300\n5\tPrivate\t200\n6\tRookie\t100\n";
        return std::nullopt;
    }
};

class LadderRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::AddProvider(tables);
        EventStatics::Form = 2;
        rankFile = EventStatics::currentFileNameDataEvent2_Rank;
        EventStatics::currentFileNameDataEvent2_Rank = "TestLadder_Rank";
        L::UnLoad();
        t.system->userData.claimRankRewardEvent2.clear();
        t.system->userData.isLazyEventPaidUser = false;
    }
    void TearDown() override
    {
        engine::Resources::RemoveProvider(tables.get());
        EventStatics::currentFileNameDataEvent2_Rank = rankFile;
        EventStatics::Form = 1;
        L::UnLoad();
    }

    std::shared_ptr<RankTables> tables = std::make_shared<RankTables>();
    std::string rankFile;
    KSystemTestWorld t;
};

} // namespace

TEST_F(LadderRules, ClaimableRanksCountTheTopThreeOnlyOnceAPayingPlayerClaimedRankFour)
{
    UserData& u = t.system->userData;
    struct Case
    {
        int32_t tokens;
        bool paid;
        std::vector<int32_t> claimed;
        int32_t available;
    };
    for (const Case& c : {Case{450, false, {}, 3},       // ranks 4, 5 and 6
                          Case{650, true, {}, 3},        // rank 4 not claimed: still closed
                          Case{650, true, {4}, 5},       // 1, 2, 3, 5 and 6
                          Case{650, false, {4}, 2},      // a free player: 5 and 6
                          Case{650, true, {4, 5, 1}, 3}, // 2, 3 and 6
                          Case{99, true, {4}, 0}}) {
        u.lazyEventTokens = c.tokens;
        u.isLazyEventPaidUser = c.paid;
        u.claimRankRewardEvent2 = c.claimed;
        EXPECT_EQ(L::NumOfRewardAvailable(), c.available) << c.tokens << " paid " << c.paid;
    }
    EXPECT_EQ(L::numberTokenToUnlockSecretMode(), 300);
    u.lazyEventTokens = 300;
    u.claimRankRewardEvent2 = {};
    EXPECT_TRUE(L::isReachButNotClaim(4));
    EXPECT_FALSE(L::isReachButNotClaim(3));
    EXPECT_FALSE(L::isReachButNotClaim(9)) << "no such rank";
    // The first claim of the event; the rank is recorded once.
    EXPECT_TRUE(L::SetClaimRewardRank(4));
    EXPECT_FALSE(L::SetClaimRewardRank(4));
    EXPECT_EQ(u.claimRankRewardEvent2, std::vector<int32_t>{4});

    // Another form: the rank table is not loaded, nothing counts.
    EventStatics::Form = 1;
    L::UnLoad();
    EXPECT_EQ(L::NumOfRewardAvailable(), 0);
    EXPECT_TRUE(L::GetListRank().empty());
    EXPECT_EQ(L::numberTokenToUnlockSecretMode(), INT32_MAX);
}

TEST_F(LadderRules, TheCellsInViewFollowTheScrollAndTheListScrollsToTheNextClaimableRank)
{
    struct Case
    {
        int32_t y;
        bool open;
        int32_t cells;
        std::vector<int32_t> inView;
    };
    for (const Case& c : {Case{0, false, 7, {4, 5, 6, 3}},   // ranks 5, 6, 7 and 4
                          Case{200, true, 20, {3, 4, 5, 2}}, // 200 mod 96 = 8: the cell above
                          Case{160, true, 20, {2, 3, 4}},    // 64: none more
                          Case{162, true, 20, {2, 3, 4, 5}}, // 66: the cell below
                          Case{0, true, 2, {1, 0}}}) {       // past the end dropped
        EXPECT_EQ(StPatrickEvent::CurIndexItemDisplay(c.y, c.open, c.cells), c.inView) << c.y;
    }

    // Next claimable: the highest rank id reached and not claimed, as a position among the shown
    // cells (the top three hidden: rank 5 is at position 1).
    t.system->userData.lazyEventTokens = 250;
    EXPECT_EQ(StPatrickEvent::NextClaimIndex(6, false), 2); // rank 6
    t.system->userData.claimRankRewardEvent2 = {6};
    EXPECT_EQ(StPatrickEvent::NextClaimIndex(6, false), 1); // rank 5
    t.system->userData.claimRankRewardEvent2 = {5, 6};
    EXPECT_EQ(StPatrickEvent::NextClaimIndex(6, false), -1);

    // A position of 3 or less scrolls to the top; further down, three cells above it stay in view.
    engine::GameObject* go = t.world.CreateObject("Rank");
    StPatrickEvent* screen = go->AddComponent<StPatrickEvent>();
    screen->RollToIndex(2);
    EXPECT_EQ(screen->RollToY, 0);
    screen->RollToIndex(7);
    EXPECT_EQ(screen->RollToY, 4 * 96);
    EXPECT_EQ(screen->RollDir, 1);
    EXPECT_TRUE(screen->isUpdateRoll);
}

TEST(BossScoreBar, EachLadderStepTakesAnEqualShareFilledBetweenItsThresholds)
{
    const std::vector<ConfigLazyEventBossChallengeRewardRecord> ladder = {
        {1, 100, 0, 500}, {2, 300, 1, 5}, {3, 600, 11, 1}};
    struct Case
    {
        int32_t score;
        float value;
    };
    for (const Case c : {Case{99, 0.33f}, Case{100, 1.0f / 3.0f}, Case{300, 2.0f / 3.0f},
                         Case{450, 2.0f / 3.0f + 0.5f / 3.0f}, Case{600, 1.0f}, Case{10000, 1.0f}})
        EXPECT_NEAR(FrankensteinEvent::ScoreBarValue(c.score, ladder), c.value, 1e-4f) << c.score;
    // No score: no bar at all.
    EXPECT_LT(FrankensteinEvent::ScoreBarValue(0, ladder), 0.0f);
}

TEST(BoxCrateCount, ACrateWithoutABigWinLoopShowsThePlainCountAndNoBar)
{
    struct Case
    {
        int32_t count, loop;
        bool justOpened;
        std::string text;
        float value;
    };
    for (const Case& c :
         {Case{3, 10, false, "3/10", 0.3f}, Case{10, 10, true, "10/10", 0.0f}, Case{10, 10, false, "0/10", 0.0f},
          Case{11, 10, true, "1/10", 0.1f}, Case{4, 0, true, "4", 0.0f}, Case{4, -1, true, "4", 0.0f}}) {
        EXPECT_EQ(HalloweenEvent::BarText(c.count, c.loop, c.justOpened), c.text) << c.count << "/" << c.loop;
        EXPECT_FLOAT_EQ(HalloweenEvent::BarValue(c.count, c.loop), c.value) << c.count << "/" << c.loop;
    }
    // Display positions: the id itself for the seven plain kinds, 7 and 8 for the two skins.
    EXPECT_EQ(HalloweenEvent::DisplayIndex(5), 5);
    EXPECT_EQ(HalloweenEvent::DisplayIndex(100), 7);
    EXPECT_EQ(HalloweenEvent::DisplayIndex(200), 8);
    EXPECT_EQ(HalloweenEvent::DisplayIndex(11), -1);
}
