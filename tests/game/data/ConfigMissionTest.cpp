// Wave sets: look-ups, the endless and AR blocks with their renumbering, the bounded redraw with
// its fall-back block, and the health factors.

#include "game/data/ConfigMission.h"
#include "engine/random/Random.h"
#include "game/data/ConfigMissionARBiasHealth.h"
#include "game/data/ConfigMissionEndlessBiasHealth.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Builds one tab-separated row with its line end. The cells left empty keep the later columns in
// place, so the bonus flag must stay the last cell. Adding or dropping a tab would move it into
// another column.
std::string MissionRow(int id, int mission, int wave, int zombie, int bonus = 0)
{
    return std::to_string(id) + "\t" + std::to_string(mission) + "\t" + std::to_string(wave) + "\t\t" +
           std::to_string(zombie) + "\t3\t1\t1\t\t\t\t\t\t\t\t" + std::to_string(bonus) + "\n";
}

// Wave sets of five waves each: set s covers waves 5(b - 1) + 1 .. 5b for each block b listed.
std::string BlockTable(const std::vector<std::pair<int, int>>& setsAndBlocks)
{
    std::string text = "header\n";
    int id = 1;
    // Ids run on across the whole table, while waves follow from the block: block 5 gives waves 21
    // to 25. The zombie id is set * 100 + wave, so set 4 at wave 21 gets 421 and a returned row
    // shows where it came from even after its wave is rewritten. The third wave of each block is
    // its bonus wave.
    for (auto [set, block] : setsAndBlocks)
        for (int wave = 5 * block - 4; wave <= 5 * block; ++wave)
            text += MissionRow(id++, set, wave, set * 100 + wave, wave % 5 == 3 ? 1 : 0);
    return text;
}

TEST(ConfigMission, WaveSetLookUps)
{
    ConfigMission missions;
    // The rows of set 7 are mixed with those of sets 8 and 9, so the look-up has to gather them
    // from the whole table and keep their order. Only the row of wave 3 carries the bonus flag.
    missions.LoadFromString("header\n" + MissionRow(1, 7, 1, 1) + MissionRow(2, 8, 1, 2) + MissionRow(3, 7, 2, 3) +
                            MissionRow(4, 7, 3, 4, 1) + MissionRow(5, 9, 2, 1));
    const ConfigMission::Rows* seven = missions.GetConfigByMission(7);
    ASSERT_NE(seven, nullptr);
    ASSERT_EQ(seven->size(), 3u);
    EXPECT_EQ((*seven)[2]->ID, 4);
    EXPECT_EQ(missions.GetConfigByMission(6), nullptr);
    EXPECT_EQ(missions.GetNumberWaveByMission(7), 3);
    EXPECT_EQ(missions.GetNumberWaveByMission(6), 0);
    EXPECT_EQ(missions.GetMissionId(1, 1), (std::vector<int32_t>{7, 8}));
    // Set 7 has rows for both wave 2 and wave 3 but is listed once. Set 9 comes in through wave 2
    // alone, and set 8, with only wave 1, stays out.
    EXPECT_EQ(missions.GetMissionId(2, 3), (std::vector<int32_t>{7, 9}));
    EXPECT_TRUE(missions.IsBonusWave(3));
    EXPECT_FALSE(missions.IsBonusWave(1));
    // The look-up gives pointers to the table's rows, while the clone holds records by value that
    // can be changed without touching the table.
    std::vector<ConfigMissionRecord> copies = ConfigMission::CloneMission(*seven);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[1].IDZombie, 3);
}

TEST(ConfigMission, EndlessBlocksStartAtTheAskedWave)
{
    ConfigMission endless;
    std::vector<std::pair<int, int>> sets;
    for (int block = 1; block <= 9; ++block)
        sets.push_back({block, block});
    // Set k holds just block k, so the set number reported back also tells which block was drawn.
    endless.LoadFromString(BlockTable(sets));
    engine::RandomStream stream(3);
    engine::ScopedRandomOverride useStream(stream);

    int32_t set = 0;
    std::vector<ConfigMissionRecord> first = endless.GetConfigEndlessMission(1, 5, set);
    EXPECT_EQ(set, 1);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first.front().Wave, 1); // unchanged

    // Past wave 45 one of the blocks of waves 31 to 45 plays again, renumbered.
    std::set<int32_t> seen;
    for (int k : {7, 8, 9}) {
        // The first scripted value picks the block, the second the set within it. Each block has
        // one set here, so the second value is 0.
        stream.Script({static_cast<double>(k), 0});
        std::vector<ConfigMissionRecord> block = endless.GetConfigEndlessMission(46, 50, set);
        EXPECT_EQ(set, k);
        ASSERT_EQ(block.size(), 5u);
        EXPECT_EQ(block.front().Wave, 46);
        EXPECT_EQ(block.back().Wave, 50);
        // Only the wave is renumbered; the rest of the row stays as in the table. For k = 7 the
        // first zombie id is 700 + 31 = 731, although the row now says wave 46.
        EXPECT_EQ(block.front().IDZombie, k * 100 + 5 * k - 4);
        seen.insert(set);
    }
    EXPECT_EQ(seen.size(), 3u);
    // The table's own rows are untouched.
    EXPECT_EQ((*endless.GetConfigByMission(7))[0]->Wave, 31);

    // Far waves do not wrap at 8 bits.
    stream.Script({8, 0});
    // Block 8 is waves 36 to 40 in the table and comes back as 301 to 305. Held in 8 bits, 301
    // would turn into 301 - 256 = 45.
    std::vector<ConfigMissionRecord> far = endless.GetConfigEndlessMission(301, 305, set);
    ASSERT_FALSE(far.empty());
    EXPECT_EQ(far.front().Wave, 301);
    EXPECT_EQ(far.back().Wave, 305);
}

TEST(ConfigMission, MissingBlocksFallBackInsteadOfHanging)
{
    struct Case
    {
        const char* name;
        bool ar;
        int from;
    };
    // Endless sets only for waves 1-10, AR sets only for waves 21-25: no block the redraw can reach.
    const Case cases[] = {{"endless past 45", false, 46}, {"endless gap", false, 16}, {"AR past 20", true, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigMission table;
        // The AR table does have waves 21 to 25, but past wave 20 the redraw looks only at the
        // blocks of waves 1 to 20, so even this request ends in the fall-back.
        table.LoadFromString(c.ar ? BlockTable({{4, 5}}) : BlockTable({{1, 1}, {2, 2}}));
        int32_t set = -1;
        std::vector<ConfigMissionRecord> block = c.ar ? table.GetConfigARMission(c.from, c.from + 4, set)
                                                      : table.GetConfigEndlessMission(c.from, c.from + 4, set);
        ASSERT_EQ(block.size(), 5u);
        // The out-parameter must name the set really used, and its starting value of -1 shows that
        // it was written. In the endless cases set 1 supplies waves 1 to 5, which are then
        // renumbered from 46 or 16.
        EXPECT_EQ(set, c.ar ? 4 : 1); // the set of the table's first row
        EXPECT_EQ(block.front().Wave, c.from);
    }
    ConfigMission empty;
    empty.LoadFromString("header\n");
    int32_t set = -1;
    // With no rows there is no first set to fall back on, so the result is empty and the set
    // number is reset from -1 to 0.
    EXPECT_TRUE(empty.GetConfigEndlessMission(1, 5, set).empty());
    EXPECT_EQ(set, 0);
}

TEST(ConfigMission, ARBlocksPastWave20ReplayTheFirstFour)
{
    ConfigMission ar;
    ar.LoadFromString(BlockTable({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}}));
    engine::RandomStream stream(5);
    engine::ScopedRandomOverride useStream(stream);
    // Block 4 is waves 16 to 20, which sets 4 and 5 both cover; index 1 among them is set 5.
    stream.Script({4, 1});
    int32_t set = 0;
    std::vector<ConfigMissionRecord> block = ar.GetConfigARMission(26, 30, set);
    EXPECT_EQ(set, 5); // second of the two sets of waves 16-20
    ASSERT_EQ(block.size(), 5u);
    EXPECT_EQ(block.front().Wave, 26);
    EXPECT_TRUE(ar.IsBonusWave(18));
}

TEST(ConfigMissionBiasHealth, FactorOfTheSetOrOne)
{
    ConfigMissionEndlessBiasHealth endless;
    // Set 4 is listed twice and the first row wins, giving 1.5 and not 9. Set 5 leaves its wave
    // range empty and still has its factor read. Set 6 has no row and gets 1, which leaves health
    // unchanged.
    endless.LoadFromString("ID\tMission\tFrom\tTo\tBias\n1\t4\t1\t5\t1.5\n2\t4\t1\t5\t9\n3\t5\t\t\t2\n");
    EXPECT_FLOAT_EQ(endless.GetBiasHealhByMissionId(4), 1.5f);
    EXPECT_FLOAT_EQ(endless.GetBiasHealhByMissionId(5), 2.0f);
    EXPECT_FLOAT_EQ(endless.GetBiasHealhByMissionId(6), 1.0f);
    ConfigMissionARBiasHealth ar;
    ar.LoadFromString("ID\tMission\tFrom\tTo\tBias\n");
    EXPECT_FLOAT_EQ(ar.GetBiasHealhByMissionId(1), 1.0f);
}

} // namespace
