// Battle tables: the gift map, the environment cap, battles generated past the table's end with
// their cash cap and clamps, and the random map battles with a scripted random source.

#include "game/data/ConfigBattle.h"
#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/data/ConfigPosition.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A battle row: id, class, tier, position, cash, type, boss, wave set, gifts, gift counts,
// environment objects, reward kind, health factor; the other cells empty.
std::string BattleRow(int id, int cls, int tier, int position, int cash, const std::string& gifts = "",
                      const std::string& counts = "", int environment = 0, int reward = 1,
                      const std::string& health = "1")
{
    // The wave set is 100 + id, so battle 5 names set 105. The blank cells are kept as tabs
    // because the columns are found by position; leaving one out would shift all values after it.
    return std::to_string(id) + "\t" + std::to_string(cls) + "\t" + std::to_string(tier) + "\t\t\t" +
           std::to_string(position) + "\t" + std::to_string(cash) + "\t\t\t\t\t\t\t" + std::to_string(100 + id) +
           "\t\t" + gifts + "\t" + counts + "\t\t" + std::to_string(environment) + "\t" + std::to_string(reward) +
           "\t" + health + "\t\t\t\t\t\t\t\t\t\n";
}

// Links a battle table to small position and spot tables of its own. The cash limit is reached
// through a static pointer, so only one of these may be alive at a time, and the destructor clears
// the pointer before rewardLimit is gone.
struct Tables
{
    ConfigPosition positions;
    ConfigEnvironmentPosition spots;
    ConfigBattle battles;
    int32_t rewardLimit = 0;

    explicit Tables(const std::string& rows)
    {
        positions.LoadFromString(
            "id\tPos\ttype\tscene\tname\tpic\thl\tx\ty\n1\t1\t\t2\t70\tp\t\t\t\n2\t2\t\t3\t71\tp\t\t\t\n"
            "3\t3\t\t2\t72\tp\t\t\t\n4\t4\t\t4\t73\tp\t\t\t\n");
        // Scene 2 gets two spots, scene 3 one and scene 4 none; these counts are the caps the
        // environment test expects.
        spots.LoadFromString("ID\tscene\tx\ty\tz\tkind\n1\t2\t0\t0\t0\t0\n2\t2\t1\t0\t0\t1\n3\t3\t0\t0\t0\t2\n");
        battles.positionTable = &positions;
        battles.environmentTable = &spots;
        ConfigBattle::moneyGameRewardLimit = &rewardLimit;
        // The helper tables are loaded and linked first, so that scenes and spots are there when
        // the battles are read. One word is enough as the header line, since its column names are
        // not consulted.
        battles.LoadFromString("header\n" + rows);
    }
    ~Tables() { ConfigBattle::moneyGameRewardLimit = nullptr; }
};

TEST(ConfigBattle, ARepeatedBattleIdIsReportedAndTheFirstRowIsUsed)
{
    engine::ScopedLogCapture log;
    Tables t(BattleRow(1, 1, 1, 1, 100) + BattleRow(2, 1, 1, 2, 100) + BattleRow(1, 1, 1, 3, 300));
    ASSERT_TRUE(t.battles.isLoaded());
    EXPECT_EQ(t.battles.GetConfigByID(1)->gamemoney, 100);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "ConfigBattle: battleInfoID \"1\" is the key of two rows, line 2 and line 4; the "
                                 "first of them is used");
}

TEST(ConfigBattle, GiftMapAndEnvironmentCap)
{
    Tables t(BattleRow(1, 1, 1, 1, 100, "2;4", "3", 5) + BattleRow(2, 1, 1, 2, 100, "", "", 1) +
             BattleRow(3, 1, 1, 9, 100, "3;3", "1;6", 4) + BattleRow(4, 1, 2, 4, 100, "", "", 2));
    const BattleConfig* one = t.battles.GetConfigByID(1);
    ASSERT_NE(one, nullptr);
    // Waves "2;4" with counts "3": wave 2 gets 3, and wave 4, which has no count, gets 0.
    EXPECT_EQ(*one->dicNumberGiftInWave, (std::map<int32_t, int32_t>{{2, 3}, {4, 0}}));
    EXPECT_EQ(one->numberEnvironment, 2);                        // scene 2 offers two spots
    EXPECT_EQ(t.battles.GetConfigByID(2)->numberEnvironment, 1); // below what scene 3 offers
    // Wave 3 is listed twice with counts 1 and 6; the later count replaces the earlier one.
    EXPECT_EQ(*t.battles.GetConfigByID(3)->dicNumberGiftInWave, (std::map<int32_t, int32_t>{{3, 6}}));
    EXPECT_EQ(t.battles.GetConfigByID(3)->numberEnvironment, 4); // position 9 is unknown: kept
    EXPECT_EQ(t.battles.GetConfigByID(4)->numberEnvironment, 0); // scene 4 has no spots
    EXPECT_TRUE(t.battles.GetConfigByID(2)->dicNumberGiftInWave->empty());
    EXPECT_EQ(t.battles.GetMaxDifficultByLevel(), 2);
    EXPECT_EQ(one->suggestGunLevel, 3); // empty cells take their declared values
    EXPECT_EQ(one->ChallengeId, 1);
}

TEST(ConfigBattle, BattlesPastTheEndAreGeneratedOnceFromTemplates)
{
    std::string rows;
    for (int id = 1; id <= 100; ++id)
        rows += BattleRow(id, 1, 1, 1, 500);
    // The rows with negative ids are the templates for battles past 100. The first has health
    // factor 1.5, the second -10, which makes it possible to reach a sum that is not above 0.
    rows += BattleRow(-1, 1, 1, 1, 2000, "", "", 0, 1, "1.5") + BattleRow(-2, 2, 1, 1, 4000, "", "", 0, 1, "-10");
    Tables t(rows);
    engine::SystemRandom random(1);
    // The values choose the template for each new battle: 0 takes row -1 for battle 105, then 1
    // takes row -2 for battles 103 and 8000. Asking for 105 again uses up no value.
    random.Script({0, 1, 1});
    engine::ScopedSystemRandomOverride useRandom(random);

    const BattleConfig* b105 = t.battles.GetConfigByID(105);
    ASSERT_NE(b105, nullptr);
    EXPECT_EQ(b105->battleInfoID, 105);
    // Battle 105 is 5 past the end: 1000 cash and 1 health factor are added per step, giving 7000
    // and 1.5 + 5 = 6.5.
    EXPECT_EQ(b105->gamemoney, 2000 + 5 * 1000);
    EXPECT_FLOAT_EQ(b105->biasHealthZombie, 6.5f);
    EXPECT_EQ(t.rewardLimit, 300000); // the cap starts at the battle's cash, then at least 300000
    EXPECT_EQ(t.battles.GetConfigByID(105), b105);
    EXPECT_EQ(b105->dicNumberGiftInWave, t.battles.GetConfigByID(-1)->dicNumberGiftInWave); // shared by the clone

    const BattleConfig* b103 = t.battles.GetConfigByID(103);
    EXPECT_FLOAT_EQ(b103->biasHealthZombie, 2147483648.0f); // -10 + 3 is not above 0
    EXPECT_EQ(b103->gamemoney, 4000 + 3000);

    // Battle 8000 is 7900 steps past the end and comes to 7904000, under this limit. Battle 20000
    // would pass 19900000 with either template.
    t.rewardLimit = 9000000;
    const BattleConfig* far = t.battles.GetConfigByID(8000);
    EXPECT_EQ(far->gamemoney, 7900000 + 4000); // below the cap
    const BattleConfig* farther = t.battles.GetConfigByID(20000);
    EXPECT_EQ(farther->gamemoney, 9000000); // lowered to the cap
}

TEST(ConfigBattle, GeneratedCashIsHeldInRangeForFarIds)
{
    Tables t(BattleRow(1, 1, 1, 1, 500) + BattleRow(-1, 1, 1, 1, 2000));
    // About 2147 million steps of 1000 cash are far beyond 32 bits, so the sum has to be formed in
    // a wider type and then clamped.
    const BattleConfig* far = t.battles.GetConfigByID(kMax);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->gamemoney, kMax); // not a wrapped negative sum
    EXPECT_EQ(t.rewardLimit, kMax);
}

TEST(ConfigBattle, NoTemplatesMeansNoGeneratedBattle)
{
    Tables t(BattleRow(1, 1, 1, 1, 500));
    EXPECT_EQ(t.battles.GetConfigByID(2), nullptr);
    EXPECT_EQ(t.battles.GetAutoInitBattle(), nullptr);
}

TEST(ConfigBattle, RandomMapBattlesByTierClassAndFreePosition)
{
    // Tier 2 holds easy battles 2 and 3, medium battle 4, and bonus battles 5 (easy) and 6 (hard).
    // A reward kind other than 1 makes a battle a bonus one and keeps it out of the ordinary
    // draws.
    Tables t(BattleRow(1, 1, 1, 1, 0) + BattleRow(2, 1, 2, 2, 0) + BattleRow(3, 1, 2, 3, 0) + BattleRow(4, 2, 2, 4, 0) +
             BattleRow(5, 1, 2, 1, 0, "", "", 0, 2) + BattleRow(6, 3, 2, 2, 0, "", "", 0, 3));
    engine::SystemRandom random(1);
    engine::ScopedSystemRandomOverride useRandom(random);

    int32_t position = -1;
    // Index 1 among the easy battles 2 and 3 gives battle 3; battle 5 is easy too but does not
    // take part.
    random.Script({1});
    EXPECT_EQ(t.battles.GetRandomIDEasy(9, position, {}), 3); // tier 9 reads the highest tier, 2
    EXPECT_EQ(position, 3);
    random.Script({0});
    EXPECT_EQ(t.battles.GetRandomIDEasy(2, position, {2}), 3); // position 2 is taken
    EXPECT_EQ(t.battles.GetRandomIDMedium(2, position, {}), 4);
    EXPECT_EQ(t.battles.GetRandomIDHard(2, position, {}), 0); // the only hard one is a bonus battle
    // When nothing can be drawn the position is set to 0, so the value from the draw before does
    // not linger.
    EXPECT_EQ(position, 0);

    for (const BattleConfig* row : t.battles.GetListDifficultByLevelBonus(2, 0, {}))
        EXPECT_NE(row->biasReward, 1);
    // Class 0 stands for any class here: the easy battle 5 and the hard battle 6 are both listed.
    EXPECT_EQ(t.battles.GetListDifficultByLevelBonus(2, 0, {}).size(), 2u);
    random.Script({1});
    EXPECT_EQ(t.battles.GetRandomIDBonus(2, position, {}), 6);
    EXPECT_EQ(position, 2);
    // The bonus battles stand on positions 1 and 2, so with both taken none is left.
    EXPECT_EQ(t.battles.GetRandomIDBonus(2, position, {1, 2}), 0);
    EXPECT_EQ(t.battles.GetRandomIDBonus(1, position, {}), 0);
}

} // namespace
