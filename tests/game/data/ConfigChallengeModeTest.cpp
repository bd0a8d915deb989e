// Event-mode missions: gun trials, challenges and the crossbow trials.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigCrossbowZombieScore.h"
#include "game/data/ConfigGunTrainMissionDetail.h"
#include "tests/game/data/TableRows.h"

namespace {

// Only the id and the gun vary; the remaining cells are the same for all rows, among them the 220
// read back as healthbias_hard.
std::string Challenge(int id, int gun)
{
    return std::to_string(id) + "\t" + std::to_string(gun) + "\t1\t1\t1\t5\t10\t15\t2\t4\t6\t10\t100\t150\t220\t300";
}

} // namespace

TEST(ModeTables, ChallengesStepForwardAndBackPerGun)
{
    auto table = LoadTableRows<ConfigChallengeMode>(
        {Challenge(1, 10), Challenge(2, 4), Challenge(3, 10), Challenge(4, 10), Challenge(5, 4), Challenge(6, 7)});
    EXPECT_EQ(table->GetListChallengeByGunId(10), (std::vector<int32_t>{1, 3, 4}));
    struct Case
    {
        int gun;
        int id;
        int next;
        int previous;
    };
    // Gun 10 has challenges 1, 3 and 4, and the steps go round: after 4 comes 1, and before 1
    // comes 4. Gun 4 has just 2 and 5, so both directions from 2 lead to 5.
    const Case cases[] = {
        {10, 1, 3, 4},  {10, 4, 1, 3}, {10, 99, 3, 4}, // an id not in the list counts as the first
        {4, 2, 5, 5},   {7, 6, 0, 0},                  // a single challenge answers 0
        {8, 1, -1, -1},                                // no challenge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table->GetNextChallengeMission(c.gun, c.id), c.next) << c.gun << "/" << c.id;
        EXPECT_EQ(table->GetPreChallengeMission(c.gun, c.id), c.previous) << c.gun << "/" << c.id;
    }
    engine::RandomStream stream;
    engine::ScopedRandomOverride scoped(stream);
    // The current challenge is left out of the draw, and gun 7 has no other.
    EXPECT_EQ(table->RandomChallengeMission(7, 6), nullptr);
    // Without challenge 3, gun 10 can draw from 1 and 4; index 1 is challenge 4.
    stream.Script({1});
    EXPECT_EQ(table->RandomChallengeMission(10, 3)->ID, 4);
    EXPECT_EQ(table->GetConfigByID(5)->healthbias_hard, 220);
}

TEST(ModeTables, TrialBattleIsDrawnFromTheGunsRange)
{
    auto table = LoadTableRows<ConfigGunTrainMissionDetail>(
        {"10\tAK47\t5\t5", "8\tMinigun\t3\t4", "8\tMinigun\t9\t9", "9\tBig\t7\t2147483647"});
    engine::RandomStream stream;
    engine::ScopedRandomOverride scoped(stream);
    // Nothing is scripted yet: a range from 5 to 5 must give 5 whatever the source answers.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(table->GetTrainMissionByGun(10), 5);
    stream.Script({4});
    EXPECT_EQ(table->GetTrainMissionByGun(8), 4); // the first row of the gun, both ends included
    // The huge value is held to the top of the draw. That top is one below the row's end, because
    // the end plus 1, needed to include it, does not fit in 32 bits.
    stream.Script({1e12});
    EXPECT_EQ(table->GetTrainMissionByGun(9), 2147483646);
    EXPECT_EQ(table->GetTrainMissionByGun(3), 0);
}

TEST(ModeTables, CrossbowTargetsAndScores)
{
    // The pieces go around the duration cell, so that the three rows differ only in id, design and
    // duration.
    const std::string row = "\t0\t1\t20\t4\t0\t0\t0\t180\t0\t1\t2\t0\t";
    const std::string tail = "\t1.5\tfalse\t0\t0\t0\t0\t0\t0";
    auto layout = LoadTableRows<ConfigCrossbowMission>(
        {"1\t1" + row + "12" + tail, "2\t2" + row + "-1" + tail, "1\t3" + row + "-0.5" + tail});
    const auto design1 = layout->GetRecordsByMission(1);
    // Design 1 has two rows that do not stand next to each other; they come back in file order.
    ASSERT_EQ(design1.size(), 2u);
    EXPECT_FLOAT_EQ(design1[0]->Duration, 12.0f);
    EXPECT_EQ(design1[1]->Duration, std::numeric_limits<float>::max()); // below 0: without end
    EXPECT_TRUE(layout->GetRecordsByMission(5).empty());
    // The table's name is not its class name, so code that looks it up by name has to use this
    // text.
    EXPECT_EQ(layout->GetName(), "ConfigTargetObjectOnMap");

    auto scores = LoadTableRows<ConfigCrossbowZombieScore>({"1\t1", "6\t20"});
    EXPECT_EQ(scores->GetScoreByZombieId(6), 20);
    // A zombie without a row still scores 1.
    EXPECT_EQ(scores->GetScoreByZombieId(3), 1);
}
