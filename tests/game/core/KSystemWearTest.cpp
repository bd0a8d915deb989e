/*
 * Checks how a gun's heat turns into a wear level and a damage percentage, how broken equipment in
 * a profile is repaired, and how the tracking counters and the paid-user test behave.
 * GetOverHeatLevel is used in two forms: one takes the progress directly, the other works it out
 * from the moment stored in inventoryOverHeat. Both return the level and write the damage through
 * a reference. RepairWrongEquipment needs just a UserData, so its cases build their own instead of
 * using the fixture's profile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/GunWear.h"
#include "tests/game/core/KSystemFixture.h"

namespace {

class KSystemGunWearTest : public KSystemFixture
{
};

// Gun 1 at level 0 wears by "49:100;75:75;99:50;100:25" and cools in 300 s.
TEST_F(KSystemGunWearTest, WearBands)
{
    struct Case
    {
        float progress;
        int32_t level, damage;
    };
    // The first number of a pair is an inclusive upper bound: 49 stays in band 0, while 50 falls
    // to band 1 with 75 damage. Past the last bound the level stays at 3, but damage drops to 10.
    const Case cases[] = {
        {-20.0f, 0, 100}, {49.0f, 0, 100}, {50.0f, 1, 75},  {75.0f, 1, 75},
        {99.0f, 2, 50},   {100.0f, 3, 25}, {101.0f, 3, 10},
    };
    system->userData.inventory[1] = 0;
    for (const Case& c : cases) {
        int32_t damage = -1;
        EXPECT_EQ(GetOverHeatLevel(*system, 1, damage, c.progress), c.level) << c.progress;
        EXPECT_EQ(damage, c.damage) << c.progress;
    }
    // No level row: full damage in both forms (the battle's factor comes from the second).
    int32_t damage = -1;
    EXPECT_EQ(GetOverHeatLevel(*system, 999, damage), 3);
    EXPECT_EQ(damage, 100);
    damage = -1;
    EXPECT_EQ(GetOverHeatLevel(*system, 999, damage, 0.0f), 3);
    EXPECT_EQ(damage, 100);
}

TEST_F(KSystemGunWearTest, WearNowFromTheStoredMoment)
{
    system->userData.inventory[1] = 0;
    int32_t damage = -1;
    // No entry: cooled long ago.
    EXPECT_EQ(GetOverHeatLevel(*system, 1, damage), 0);
    EXPECT_EQ(damage, 100);
    // 180 s of 300 still to cool: 60 percent.
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    // The entry holds, as text, the second at which the gun will be cool. 180 / 300 gives 60,
    // which lies above 49 and within 75, hence level 1; one second passing meanwhile gives about
    // 59.7 and the same band.
    system->userData.inventoryOverHeat[1] = std::to_string(now + 180);
    EXPECT_EQ(GetOverHeatLevel(*system, 1, damage), 1);
    EXPECT_EQ(damage, 75);
    system->userData.inventoryOverHeat[1] = "soon";
    EXPECT_EQ(GetOverHeatLevel(*system, 1, damage), 0);
}

TEST_F(KSystemGunWearTest, WrongEquipmentIsRepaired)
{
    using Slots = std::map<int32_t, int32_t>;
    struct Case
    {
        const char* name;
        Slots inventory, before, after;
    };
    // Slot 0 prefers gun 2 and slot 1 prefers gun 1, but a gun held by the other slot is passed
    // over: with 2 already in slot 1, slot 0 gets gun 1.
    const Case cases[] = {
        {"both unowned", {{1, 0}, {2, 0}}, {{0, 5}, {1, 7}}, {{0, 2}, {1, 1}}},
        {"empty", {{1, 0}, {2, 0}}, {}, {{0, 2}, {1, 1}}},
        {"owned guns stay", {{1, 0}, {2, 0}, {5, 3}}, {{0, 5}, {1, 2}}, {{0, 5}, {1, 2}}},
        {"never one gun twice", {{1, 0}, {2, 0}}, {{0, 9}, {1, 2}}, {{0, 1}, {1, 2}}},
        {"second slot avoids the first", {{1, 0}, {2, 0}}, {{0, 1}, {1, 9}}, {{0, 1}, {1, 2}}},
        {"nothing free leaves the slot empty", {{2, 0}}, {{0, 9}, {1, 2}}, {{1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData data;
        data.inventory = c.inventory;
        data.equipedItems = c.before;
        RepairWrongEquipment(data);
        EXPECT_EQ(data.equipedItems, c.after);
    }
    UserData data;
    data.armor[4] = InfoArmor{1, 10};
    data.armor[2] = InfoArmor{1, 10};
    // Armour 9 is not owned; the repair picks 2, the lower owned id, though 4 was added first.
    data.curArmor = 9;
    RepairWrongEquipment(data);
    EXPECT_EQ(data.curArmor, 2);
}

TEST_F(KSystemGunWearTest, TrackingCountersIgnoreNothingAmounts)
{
    KSystem& k = *system;
    struct Counter
    {
        std::function<void(int32_t)> increase;
        int32_t& field;
    };
    const Counter counters[] = {
        {[&](int32_t n) { IncreaseTrackingTotalGoldsReceive(k, n); }, k.trk_totalGolds},
        {[&](int32_t n) { IncreaseTrackingTotalCashesReceive(k, n); }, k.trk_totalCashes},
        {[&](int32_t n) { IncreaseTrackingTotalGrenadesReceive(k, n); }, k.trk_totalGrenades},
        {[&](int32_t n) { IncreaseTrackingTotalAidKitReceive(k, n); }, k.trk_totalAidKits},
        {[&](int32_t n) { IncreaseTrackingTotalEndlessPlayedCounter(k, n); }, k.trk_totalEndlessPlayedCounter},
        {[&](int32_t n) { IncreaseTrackingTotalChallengePlayedCounter(k, n); }, k.trk_totalChallengePlayedCounter},
        {[&](int32_t n) { IncreaseTrackingTotalMainMissionPlayedCounter(k, n); }, k.trk_totalMainMissionPlayedCounter},
        {[&](int32_t n) { IncreaseTrackingTotalGrenadesUsed(k, n); }, k.trk_totalGrenadesUsed},
        {[&](int32_t n) { IncreaseTrackingTotalAidKitUsed(k, n); }, k.trk_totalAidKitUsed},
        {[&](int32_t n) { IncreaseTrackingTotalSkipQuest(k, n); }, k.trk_totalSkipQuest},
        {[&](int32_t n) { IncreaseTrackingTotalCompletedDailyQuest(k, n); }, k.trk_totalCompletedDailyQuest},
        {[&](int32_t n) { IncreaseTrackingTotalReviveCounter(k, n); }, k.trk_totalRebornCounter},
    };
    for (size_t i = 0; i < std::size(counters); ++i) {
        const Counter& c = counters[i];
        for (const int32_t amount : {3, 0, -5, 2})
            c.increase(amount);
        // 3 + 2; the 0 and the -5 leave the count as it was.
        EXPECT_EQ(c.field, 5) << i;
        // One below the int32 maximum, so adding 9 must stop at 2147483647 and not wrap to a
        // negative number.
        c.field = 2147483646;
        c.increase(9);
        EXPECT_EQ(c.field, 2147483647) << i;
    }
}

TEST_F(KSystemGunWearTest, PayingUser)
{
    EXPECT_FALSE(isPaidUser(*system));
    system->userData.purchasedMoney(0.99f);
    EXPECT_TRUE(isPaidUser(*system));
    system->userData.purchasedMoney(0.0f);
    system->purchasedCount = 1;
    EXPECT_TRUE(isPaidUser(*system));
}

} // namespace
