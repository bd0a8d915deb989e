// Zombie tables: the model scale, look-ups by name, the info key and the step-distance id.

#include "game/data/ConfigZombie.h"
#include "game/data/ConfigInfoZB.h"
#include "game/data/ConfigStepDistance.h"
#include "game/data/ConfigVictim.h"
#include "game/data/ConfigZombieBehavior.h"
#include "game/data/ConfigZombieTargetPos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads small inline texts into the zombie, victim, target point, info, step distance and behavior
// tables and checks how their cells turn into scales, keys, speeds and id lists. Each test builds
// its own tables, so no state passes between them.
std::string ZombieRow(int id, const std::string& scale)
{
    return std::to_string(id) + "\t1\tHomeless\t100\t40\t100\t30\t30\t35\t35\t10\t100\t0\t0\t" + scale +
           "\t8\t1\t0\t0\t0\n";
}

TEST(ConfigZombie, ScaleNeedsThreeNumbers)
{
    ConfigZombie zombies;
    zombies.LoadFromString("header\n" + ZombieRow(1, "1.5;2;2.5") + ZombieRow(2, "1;2") + ZombieRow(3, "1;2;3;4") +
                           ZombieRow(4, "") + ZombieRow(5, "1;x;3"));
    struct Case
    {
        int id;
        float x, y, z;
    };
    // A scale that is too short or has an unreadable part becomes zero as a whole, never in part,
    // and its row still loads. Numbers after the third are ignored.
    const Case cases[] = {{1, 1.5f, 2, 2.5f}, {2, 0, 0, 0}, {3, 1, 2, 3}, {4, 0, 0, 0}, {5, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ZombieRecord* row = zombies.GetZombieRecord(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->localScale.x, c.x);
        EXPECT_FLOAT_EQ(row->localScale.y, c.y);
        EXPECT_FLOAT_EQ(row->localScale.z, c.z);
    }
    EXPECT_EQ(zombies.GetZombieRecord(6), nullptr);
}

TEST(ConfigZombieTables, NamesKeysAndIds)
{
    ConfigVictim victims;
    victims.LoadFromString("Id\tName\tHP\tRadius\n1\tSurvivor\t500\t0.6\n2\tMedic\t300\t0.5\n3\tSurvivor\t800\t0.6\n");
    // Names are case-sensitive and the first row wins, so the second Survivor can be reached only
    // by its id.
    EXPECT_EQ(victims.GetRecordByName("Survivor")->Id, 1);
    EXPECT_EQ(victims.GetRecordByName("survivor"), nullptr);
    EXPECT_EQ(victims.GetRecordById(3)->HP, 800);

    ConfigZombieTargetPos points;
    points.LoadFromString("Id\tName\tX\tY\tZ\tR\n1\tGate\t0\t0\t25\t\n2\tGate\t2\t0\t30\t2\n");
    EXPECT_FLOAT_EQ(points.GetRecordByName("Gate")->Radius, 1.0f); // empty radius reads 1
    EXPECT_FLOAT_EQ(points.GetRecordByName("Gate")->PosZ, 25.0f);

    ConfigInfoZB info;
    info.LoadFromString("type\that\tshield\tid\tdes\n12\t1\t0\t6313\ta\n1\t\t\t6300\tb\n");
    // The key joins type, hat and shield: 12, 1 and 0 give 1210. Empty cells count as 0, which
    // makes 100 of the second row, and a key must match in full.
    ASSERT_NE(info.GetConfigByKeyFind("1210"), nullptr);
    EXPECT_EQ(info.GetConfigByKeyFind("1210")->IdString, 6313);
    EXPECT_EQ(info.GetConfigByKeyFind("100")->IdString, 6300);
    EXPECT_EQ(info.GetConfigByKeyFind("121"), nullptr);

    ConfigStepDistance steps;
    steps.LoadFromString("h1\nh2\n321\t3\t2\t1\t6\t2\n");
    EXPECT_EQ(steps.GetStepDistancebyTypes(3, 2, 1)->id, 321);
    // The speed is 6 / 2 = 3; types without a row give 0.
    EXPECT_FLOAT_EQ(steps.GetSpeed(3, 2, 1), 3.0f);
    EXPECT_FLOAT_EQ(steps.GetSpeed(1, 1, 1), 0.0f);

    ConfigZombieBehavior behaviors;
    behaviors.LoadFromString("Id\tB\tT\tP\tE\tC\n1\t3\tSurvivor\t\t\tx;2;;4\n");
    // Entries that are empty or not a number are skipped, and the others keep their order.
    EXPECT_EQ(behaviors.GetRecordById(1)->GetTriggerIds(), (std::vector<int32_t>{2, 4}));
}

} // namespace
