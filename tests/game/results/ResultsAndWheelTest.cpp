/*
 * Checks how battle shots turn into gun wear, how wheel prizes and loot box kinds are picked by
 * weighted chance, how prizes are granted, and what free spins a new player starts with. The tests
 * work directly on the user data of a small test world and then read back what the game code
 * changed there. Random results are fixed by scripting the draws on a stream that replaces the
 * game's random source. Shot counts, quest counts and config tables live outside the fixture, so
 * they are cleared or put back around the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/random/Random.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLootBox.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTimingGiftItem.h"
#include "game/profile/BoostItems.h"
#include "game/profile/PlayerDefaults.h"
#include "game/quests/QuestManager.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/results/LootBoxManager.h"
#include "game/results/TGConst.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

class ResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These containers are static and outlive a test, so entries left by an earlier one would
        // add wear or quest counts here.
        ControlResult::dicBulShtCo.clear();
        QuestManager::counts.clear();
        t.system->curBoostItemUsed.fill(false);
    }
    void TearDown() override { ControlResult::dicBulShtCo.clear(); }

    KSystemTestWorld t;
    engine::RandomStream stream;
    // Holds a reference to the stream, so it must be declared after it: members are destroyed in
    // reverse order, and the override ends while the stream still exists.
    engine::ScopedRandomOverride randomOverride{stream};
};

} // namespace

TEST_F(ResultsTest, ReachingTheMapWearsTheGunsOfTheBattleOnceUnlessTheNoWearBoostWasOn)
{
    // Gun 1 at level 0: 60 shots make a unit of 300 s (content/Config/AllItem/ConfigUpgradeWeapon).
    UserData& u = t.system->userData;
    u.inventory = {{1, 0}};
    u.inventoryOverHeat.clear();
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();

    // Gun 1 fired 30 shots, half a unit of 60, so it owes 30 / 60 × 300 = 150 s. The wear is
    // stored as text holding the absolute second at which it ends, hence now + 150 below.
    ControlResult::dicBulShtCo = {{1, 30}};
    t.system->curSceneID = SceneID::Map;
    t.system->EndSceneLoading();
    EXPECT_EQ(u.inventoryOverHeat.at(1), std::to_string(now + 150));
    EXPECT_TRUE(ControlResult::dicBulShtCo.empty());
    // A second map load has no shots left to count.
    t.system->EndSceneLoading();
    EXPECT_EQ(u.inventoryOverHeat.at(1), std::to_string(now + 150));

    u.inventoryOverHeat.clear();
    ControlResult::dicBulShtCo = {{1, 30}};
    // The flag covers a single map load: it is used up there, and the shots it spared are dropped
    // too, so they can't wear the gun on a later load.
    t.system->useNeverRepair = true;
    t.system->EndSceneLoading();
    EXPECT_FALSE(u.inventoryOverHeat.contains(1));
    EXPECT_FALSE(t.system->useNeverRepair);
    EXPECT_TRUE(ControlResult::dicBulShtCo.empty());

    // Loading a battle scene keeps the counts for the results.
    ControlResult::dicBulShtCo = {{1, 30}};
    t.system->curSceneID = SceneID::Hospital;
    t.system->EndSceneLoading();
    EXPECT_EQ(ControlResult::dicBulShtCo.size(), 1u);
}

TEST_F(ResultsTest, TheWheelWalksItsPrizesWithTheFirstOrLaterChances)
{
    // Wheel 0 (content/Config/TimingGift/TimingGiftItems): free chances 30, 10, 15 ... for a
    // first spin, 35, 8, 15 ... later; gold chances 10, 20, ...
    UserData& u = t.system->userData;
    u.playFreeSpinCounter = {0, 0, 0};
    u.playGoldSpinCounter = {0, 0, 0};
    struct Case
    {
        const char* what;
        bool free;
        // Spins of this kind already counted for wheel 0; zero selects the first-spin chances.
        int32_t counterBefore;
        double draw;
        int prize;
    };
    const Case cases[] = {
        {"first free spin, inside the first chance", true, 0, 0.0, 1},
        {"first free spin, just past it", true, 0, 32.0, 2},
        {"a later free spin: the first chance is larger", true, 1, 32.0, 1},
        {"the top of the draw takes the last prize", true, 0, 100.0, 8},
        {"first gold spin", false, 0, 15.0, 2},
    };
    for (const Case& c : cases) {
        u.playFreeSpinCounter[0] = c.free ? c.counterBefore : 0;
        u.playGoldSpinCounter[0] = c.free ? 0 : c.counterBefore;
        // The draw is measured against the running sum of the chances. On a first free spin 32 is
        // past 30 but within 30 + 10, giving prize 2; on a later one it is still inside 35, giving
        // prize 1.
        stream.Script({c.draw});
        const ConfigTGItemData* prize = ControlTimingGift::DrawPrize(0, c.free);
        ASSERT_NE(prize, nullptr) << c.what;
        EXPECT_EQ(prize->idItem, c.prize) << c.what;
        EXPECT_EQ((c.free ? u.playFreeSpinCounter : u.playGoldSpinCounter)[0], c.counterBefore + 1) << c.what;
    }
    // A wheel without prizes gives none and counts nothing.
    EXPECT_EQ(ControlTimingGift::DrawPrize(7, true), nullptr);
}

TEST_F(ResultsTest, WheelPrizesAreGrantedByTheirWordAndCountTheLuckyDrawQuest)
{
    UserData& u = t.system->userData;
    u.gameMoney = 100;
    u.payMoney = 0;
    u.grenadesCount = 0;
    u.inventoryBoostItem[static_cast<int32_t>(BoostItems::NoLimitBullet)] = 0;
    EXPECT_TRUE(ControlTimingGift::AddGift("AddGameMoney", 500, 0));
    EXPECT_TRUE(ControlTimingGift::AddGift("AddPayMoney", 3, 1));
    EXPECT_TRUE(ControlTimingGift::AddGift("AddGrenades", 2, 2));
    EXPECT_TRUE(ControlTimingGift::AddGift("AddBoostNoLimmitBullet", 1, 5));
    EXPECT_FALSE(ControlTimingGift::AddGift("AddNothing", 9, 99));
    EXPECT_EQ(u.gameMoney, 600);
    EXPECT_EQ(u.payMoney, 3);
    EXPECT_EQ(u.grenadesCount, 2);
    EXPECT_EQ(u.inventoryBoostItem[static_cast<int32_t>(BoostItems::NoLimitBullet)], 1);
    // The lucky-draw rank quest counts by its number, 3.
    int luckyDraws = 0;
    for (const auto& c : QuestManager::counts)
        luckyDraws += static_cast<int32_t>(c.type) == 3 ? 1 : 0;
    // Four words were accepted and one was refused, so a refused gift must not count as a draw.
    EXPECT_EQ(luckyDraws, 4);
    // The third argument of AddGift ends up as the quest's object id: 5 comes from the last
    // accepted gift, not 99 from the refused one.
    EXPECT_EQ(QuestManager::counts.back().idObject, 5);
}

TEST_F(ResultsTest, ALootBoxKindIsDrawnFromWhatIsLeftOfAHundred)
{
    ConfigManager& config = ConfigManager::instance();
    // The config manager is shared by the whole process, so its table is set aside and put back at
    // the end. The checks in between are EXPECTs, which carry on after a failure; an ASSERT would
    // return early and skip the restore.
    std::unique_ptr<ConfigLootBox> saved = std::move(config.configLootBox);
    auto table = std::make_unique<ConfigLootBox>();
    // The rates add up to 90 and kind 2 has no row, so the last 10 of the hundred can only reach
    // the fall-back.
    table->LoadFromString("Type\tDropRate\tTimeOpen\tSkipMinsPerGold\tRewardCash\tRewardGold\tRewardBoost\t"
                          "RewardConsumable\tRewardSkinPart\n"
                          "1\t10\t480\t10\t\t\t\t\t\n"
                          "3\t60\t60\t10\t\t\t\t\t\n"
                          "4\t20\t180\t10\t\t\t\t\t\n");
    config.configLootBox = std::move(table);
    struct Case
    {
        std::vector<double> draws;
        int32_t kind;
    };
    const Case cases[] = {
        {{9}, 1},          // below the first rate
        {{10, 59}, 3},     // 0..89 left: below 60
        {{10, 60, 19}, 4}, // 0..29 left: below 20
        {{10, 60, 20}, 2}, // nothing picked: the fall-back kind
    };
    for (const Case& c : cases) {
        stream.Script(c.draws);
        EXPECT_EQ(LootBoxManager::DropLootBox(), c.kind);
        // An empty script proves that one draw was made for each row tried and that the walk
        // stopped at the pick.
        EXPECT_TRUE(stream.script().empty());
    }
    config.configLootBox = std::move(saved);
}

TEST_F(ResultsTest, ANewPlayerGetsTheWheelsFreeSpins)
{
    // Starts with a list of the wrong length, so the comparison passes only if the whole list is
    // replaced, not just its first entry.
    t.system->userData.numOfFreeSpin = {0};
    InitDataPlayerDefaultProfile(*t.system);
    EXPECT_EQ(t.system->userData.numOfFreeSpin,
              std::vector<int32_t>(TGConst::maxFreeSpin.begin(), TGConst::maxFreeSpin.end()));
}
