// The boss challenge's rules over its own tables: the score ladder and its claims, the forced
// grant of the developer's glove command, the boss battles' order and the zombies' health bias.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/resources/Resources.h"
#include "game/core/DataPlayerDefault.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigLazyEventBossChallengeReward.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// The boss challenge's files as an event bundle would hold them.
class BossTables : public engine::IResourceProvider
{
public:
    // Answers for three table names only; for others, such as the weapon table that Level reads,
    // nullopt says that this provider has nothing.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        // Three rows with rising scores and a different kind of reward in each: 500 game money,
        // the event's glove, 25 pay money. The claims can therefore be told apart by which field
        // of the user data changes.
        if (fileName == "SubEvent_Reward")
            return "RankId\tScore\tRewardId\tNumber\n"
                   "1\t100\t0\t500\n"
                   "2\t300\t300\t1\n"
                   "3\t600\t1\t25\n";
        if (fileName == "SubEvent_ConfigBattle") {
            std::string text =
                "battleInfoID\tdifficultInfo\tdifficultByLevel\tsuggestGun\tsuggestGunLevel\tidPosition\t"
                "gamemoney\tpaymoney\ttype\tdesID\tid_NameIconMap\tbossID\tstrSetZombie\tmissionID\t"
                "timeRelaxPerWave\tgiftInWave\tnumberGiftInWave\tpowDamageReceived\tnumberEnvironment\t"
                "biasReward\tbiasHealthZombie\tlightmap\tminbattleonmap\tHealthStone\tFuelDamage\t"
                "IDZombiePreview\tPlayerPos\tSpawnV2\tPhysicObjects\tChallengeId\n";
            // The three battles differ only in their id, which also fills the missionID column;
            // the order tests need nothing else from them.
            for (const char* id : {"41", "42", "43"})
                text += std::string(id) + "\t1\t1\t2\t1\t1\t500\t0\t\t8801\t132\t0\t\t" + id +
                        "\t4\t2\t1\t0\t2\t1\t1\t0\t3\t60\t400\t1\t1\t0\t0\t1\n";
            return text;
        }
        // Each gun has a bias of its own, so the number returned tells which gun was chosen.
        if (fileName == "SubEvent_ConfigBattleBiasHealth")
            return "idItem\tName\tBiasHealth\n"
                   "1\tMP5\t2\n"
                   "2\tM1911\t3\n"
                   "3\tMagnum\t5\n"
                   "4\tP90\t7\n";
        return std::nullopt;
    }
};

class BossChallengeTest : public ::testing::Test
{
protected:
    // The provider has to be registered before a test asks for the event's tables. The user data
    // is emptied because the tests compare whole lists and exact sums, not differences.
    void SetUp() override
    {
        engine::Resources::AddProvider(tables);
        EventStatics::EVENT_BOSS_CHALLENGE = true;
        t.system->userData.claimRewardFrankensteinEvent.clear();
        t.system->userData.listHandSkin.clear();
        t.system->userData.gameMoney = 0;
        t.system->userData.payMoney = 0;
    }
    // The provider list and the EventStatics fields outlive the fixture, so they are put back for
    // the tests that run later.
    void TearDown() override
    {
        engine::Resources::RemoveProvider(tables.get());
        EventStatics::EVENT_BOSS_CHALLENGE = false;
        EventStatics::eventGlove = glove;
    }
    // Gives the level at which a gun unlocks, or -1 if the weapon table or the gun's row is not
    // found.
    int32_t Level(int32_t gun)
    {
        const ConfigWeapon* weapons = ConfigManager::instance().configItem();
        const auto* row = weapons ? weapons->GetConfigByID(gun) : nullptr;
        return row ? row->levelUnlock : -1;
    }

    std::shared_ptr<BossTables> tables = std::make_shared<BossTables>();
    // Copied when the fixture is built, before a test body can change the static, so TearDown can
    // restore it.
    std::string glove = EventStatics::eventGlove;
    KSystemTestWorld t;
};

} // namespace

TEST_F(BossChallengeTest, TheLadderIsReachedRowByRowAndEachClaimGrantsItsRowOnce)
{
    using L = LazyEventController;
    ASSERT_EQ(L::GetMaxRankRewardFrankensteinReward(), 3);
    struct Case
    {
        int32_t score, rank;
    };
    // The rank is that of the last row whose score has been reached, and the limit itself counts:
    // 99 gives 0, 100 gives 1, 599 stays at 2, and a score far above the last row stays at 3.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{300, 2}, Case{599, 2}, Case{10000, 3}})
        EXPECT_EQ(L::GetCurRankReachedFrankensteinEvent(c.score), c.rank) << c.score;
    // Despite the name the result counts from 1, like RankId: reward 300 is in the second row and
    // gives 2. An id that no row holds gives -1.
    EXPECT_EQ(L::GetIndexFrankensteinRewardId(300), 2);
    EXPECT_EQ(L::GetIndexFrankensteinRewardId(5), -1);

    L::GetRewardFrankensteinEvent(1);
    EXPECT_EQ(t.system->userData.gameMoney, 500);
    EXPECT_TRUE(L::IsClaimFrankensteinAtRank(1));
    EXPECT_FALSE(L::IsClaimFrankensteinAtRank(3));
    // -1 is also what the lookup above returns for an unknown reward, so passing that result on
    // neither pays nor records a claim.
    L::GetRewardFrankensteinEvent(-1); // no rank: nothing
    EXPECT_EQ(t.system->userData.claimRewardFrankensteinEvent, std::vector<int32_t>{1});
    L::GetRewardFrankensteinEvent(3);
    EXPECT_EQ(t.system->userData.payMoney, 25);
}

TEST_F(BossChallengeTest, TheForcedGloveGrantGivesTheEventGloveEvenWithTheChallengeOff)
{
    EventStatics::EVENT_BOSS_CHALLENGE = false;
    EventStatics::eventGlove = "Glove_Frost";
    // Takes a kind of reward, not a rank: the row holding that kind, here the second, is found
    // first and then claimed, so rank 2 is what gets recorded.
    LazyEventController::ForceGetRewardFromFrankEvent(static_cast<int32_t>(LazyEventRewardEnum::GLOVE));
    EXPECT_TRUE(LazyEventController::IsClaimFrankensteinAtRank(2));
    EXPECT_EQ(t.system->userData.listHandSkin, std::vector<int32_t>{2}); // Glove_Frost's id
    // A kind no row holds grants nothing.
    LazyEventController::ForceGetRewardFromFrankEvent(static_cast<int32_t>(LazyEventRewardEnum::ITEM_AIDKIT));
    EXPECT_EQ(t.system->userData.claimRewardFrankensteinEvent, std::vector<int32_t>{2});
}

TEST_F(BossChallengeTest, BossBattlesFollowEachOtherRoundTheTable)
{
    using L = LazyEventController;
    // The order is a ring: after 43 comes 41 and before 41 comes 43. An id outside the table, such
    // as 7, gives 0 and not a neighbour.
    EXPECT_EQ(L::GetNextBattleFrankenstein(41), 42);
    EXPECT_EQ(L::GetNextBattleFrankenstein(43), 41);
    EXPECT_EQ(L::GetPreBattleFrankenstein(41), 43);
    EXPECT_EQ(L::GetPreBattleFrankenstein(42), 41);
    EXPECT_EQ(L::GetNextBattleFrankenstein(7), 0);
    // The pick is random, so the loop checks only that each result is one of the table's ids, not
    // that all three turn up.
    for (int i = 0; i < 20; ++i) {
        const int32_t id = L::GetRandomBattleFrankenstein();
        EXPECT_TRUE(id == 41 || id == 42 || id == 43) << id;
    }
}

TEST_F(BossChallengeTest, TheHealthBiasFollowsTheStrongerEquippedGunAndTheFirstSlotOnATie)
{
    // The shipped guns 1 and 2 share a level; 3 and 4 differ.
    ASSERT_EQ(Level(1), Level(2));
    ASSERT_NE(Level(3), Level(4));
    const int32_t strong = Level(3) > Level(4) ? 3 : 4;
    const int32_t weak = strong == 3 ? 4 : 3;
    // Indexed by gun id and matching the BiasHealth column; entry 0 only fills the place before
    // gun 1.
    const int32_t biasOf[] = {0, 2, 3, 5, 7};
    auto& slots = t.system->userData.equipedItems;
    struct Case
    {
        int32_t first, second, gun;
    };
    // The stronger gun wins from either slot. On a tie the first slot decides: 1 then 2 gives bias
    // 2, 2 then 1 gives 3. With both slots empty the result is gun 1's bias, 2.
    for (const Case c :
         {Case{weak, strong, strong}, Case{strong, weak, strong}, Case{1, 2, 1}, Case{2, 1, 2}, Case{0, 0, 1}}) {
        slots.clear();
        // A 0 means that the slot has no entry in the map at all, not an entry holding 0.
        if (c.first)
            slots[DataPlayerDefault::Default_SlotEqui1] = c.first;
        if (c.second)
            slots[DataPlayerDefault::Default_SlotEqui2] = c.second;
        EXPECT_EQ(LazyEventController::GetZombieBiasHealthBattleFrankenstein(), biasOf[c.gun])
            << c.first << " " << c.second;
    }
    // A gun the table has no row for: no bias.
    slots.clear();
    slots[DataPlayerDefault::Default_SlotEqui1] = 17;
    EXPECT_EQ(LazyEventController::GetZombieBiasHealthBattleFrankenstein(), 0);
}

// Needs no fixture, since the score depends on the zombie's id alone; an id of 0 is also worth
// one.
TEST(BossChallengeScore, TheGiantIsWorthTenAndEveryOtherZombieOne)
{
    EXPECT_EQ(LazyEventController::GetFrankensteinScoreByKillZombie(32609), 10);
    EXPECT_EQ(LazyEventController::GetFrankensteinScoreByKillZombie(6), 1);
    EXPECT_EQ(LazyEventController::GetFrankensteinScoreByKillZombie(0), 1);
}
