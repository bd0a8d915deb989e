// Map and scene-placement tables: the order in which environment spots are handed out, the
// player's stand positions and the map icons.

#include "engine/random/SystemRandom.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/data/ConfigIconOnMapUI.h"
#include "game/data/ConfigPlayerPosition.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Scene 5 has three spots and scene 6 has one, so both the rotation and the single-spot case run
// on one table. The look-ups count places from 0 within a scene, so at(2) is the row with ID 3.
TEST(ConfigEnvironmentPosition, SpotsAreHandedOutWithoutRepeatingAndTheLastWaits)
{
    ConfigEnvironmentPosition spots;
    spots.LoadFromString(
        "ID\tscene\tx\ty\tz\tkind\n1\t5\t1\t0\t0\t0\n2\t5\t2\t0\t0\t1\n3\t5\t3\t0\t0\t7\n4\t6\t9\t0\t0\t2\n");
    EXPECT_EQ(spots.GetMaxNumberEnvironmentInScence(5), 3);
    EXPECT_EQ(spots.GetConfigByIDScene(7), nullptr);
    EXPECT_EQ(spots.GetRadomPosition(7), nullptr);
    EXPECT_EQ(spots.GetConfigByIDScene(5)->at(2)->typeEnviroment, eEnvironment::FuelTank); // kind 7 is no kind
    EXPECT_EQ(spots.GetConfigByIDScene(5)->at(1)->typeEnviroment, eEnvironment::LiquidNitrogen);

    // The seeded source makes the run repeatable. The checks hold for either order of the first
    // two spots, because these are compared as a set.
    engine::SystemRandom random(11);
    engine::ScopedSystemRandomOverride useRandom(random);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::set<int> firstTwo;
        firstTwo.insert(spots.GetRadomPosition(5)->ID);
        firstTwo.insert(spots.GetRadomPosition(5)->ID);
        EXPECT_EQ(firstTwo, (std::set<int>{1, 2}));
        // The place in the rotation is kept inside the table between calls, so each round must
        // make exactly three calls. One more or one less would shift every later round.
        EXPECT_EQ(spots.GetRadomPosition(5)->ID, 3); // C comes third, then all three again
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(spots.GetRadomPosition(6)->ID, 4); // a single spot every time
    EXPECT_FLOAT_EQ(spots.GetConfigByIDScene(6)->at(0)->position.x, 9.0f);
}

TEST(ConfigPlayerPosition, StandPositionByScene)
{
    ConfigPlayerPosition positions;
    positions.LoadFromString("header\n1\t2\t1\t0\t0\t0\t-20\t25\t-70\t70\t0\t0\t0\t0\n"
                             "2\t2\t2\t3\t0\t1\t-20\t25\t-70\t70\t0\t-60\t0\t60\n");
    // Both rows carry 2 in the second column and differ only in the third, so it takes the pair of
    // numbers to tell them apart.
    EXPECT_EQ(positions.GetConfigBySceneId(2, 2)->PlayerPosId, 2);
    EXPECT_EQ(positions.GetConfigBySceneId(2, 3), nullptr);
    EXPECT_EQ(positions.GetConfigBySceneId(3, 1), nullptr);
}

TEST(ConfigIconOnMapUI, FirstIconOfAType)
{
    ConfigIconOnMapUI icons;
    icons.LoadFromString(
        "id\tfunc\ttype\tname\n4\tShop\tS\tshop\n1\tMission\tE\teasy\n2\tMission\tM\tmedium\n3\tMission\tE\teasy2\n");
    // Rows 1 and 3 are both of type E. The first in table order is returned on every call,
    // whatever the method's name suggests.
    EXPECT_EQ(icons.GetRandomIDEasy(), 1);
    EXPECT_EQ(icons.GetRandomIDMedium(), 2);
    // The table holds only the types S, E and M, so this look-up finds no row and gives 0 instead
    // of an id.
    EXPECT_EQ(icons.GetRandomIDHard(), 0);
    EXPECT_EQ(icons.GetConfigByID(4)->funcAction, "Shop");
}

} // namespace
