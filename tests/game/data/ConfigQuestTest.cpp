// Rank quests, quest levels, daily tasks, achievements, level-ups and rank icons.

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigDailyQuest.h"
#include "game/data/ConfigEventQuest.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigQuest.h"
#include "game/data/ConfigQuestMission.h"
#include "game/data/ConfigRankIcon.h"
#include "tests/game/data/TableRows.h"

namespace {

// Builds rows of level, skulls and cash, with levels running from 1. Skulls stay the same while
// cash grows with the level: 500 per level makes 10000 at level 20. A loop row, if given, goes
// last; an empty string leaves it out.
std::vector<std::string> QuestLevels(int levels, int skullsPerLevel, int cashPerLevel, const std::string& loopRow)
{
    std::vector<std::string> rows;
    for (int level = 1; level <= levels; ++level)
        rows.push_back(std::to_string(level) + "\t" + std::to_string(skullsPerLevel) + "\t" +
                       std::to_string(cashPerLevel * level));
    if (!loopRow.empty())
        rows.push_back(loopRow);
    return rows;
}

} // namespace

TEST(QuestTables, QuestLevelsGoOnPastTheTableWithTheLoopRow)
{
    // Levels 1..20 of 3 skulls and 500 cash per level, loop row: 2 skulls, 1000 cash more per level.
    auto table = LoadTableRows<ConfigQuestMission>(QuestLevels(20, 3, 500, "0\t2\t1000"));
    ASSERT_NE(table->configLoop(), nullptr);
    EXPECT_EQ(table->count(), 20); // the loop row is not a level

    const QuestMissionRecord* level22 = table->GetMissionRecord(22);
    ASSERT_NE(level22, nullptr);
    EXPECT_EQ(level22->missionId, 22);
    // Level 22 lies two past the table, so the loop row is added twice to level 20: 3 + 4 = 7
    // skulls and 10000 + 2000 = 12000 cash.
    EXPECT_EQ(level22->numberOfSkull, 3 + 2 * 2);
    EXPECT_EQ(level22->totalReward, 10000 + 2 * 1000);
    // This compares pointers, not contents: asking again must give the very same record, so a
    // caller may hold on to it.
    EXPECT_EQ(table->GetMissionRecord(22), level22); // made once, then kept
    EXPECT_EQ(table->GetMissionRecord(20)->totalReward, 10000);
    EXPECT_EQ(table->GetMissionRecord(0), nullptr);
    EXPECT_EQ(table->GetMissionRecord(-5), nullptr);
}

TEST(QuestTables, FarQuestLevelsSaturateInsteadOfWrapping)
{
    auto table = LoadTableRows<ConfigQuestMission>(QuestLevels(20, 3, 500, "0\t2\t1000"));
    struct Case
    {
        int level;
        int skulls;
        int cash;
    };
    // Both values start from level 20 and stop at the top of their range. Level 146 is 126 levels
    // on and still exact at 10000 + 126 * 1000 = 136000; from 148 the skulls stay at 255 while the
    // cash goes on growing.
    const Case cases[] = {
        {146, 255, 136000},            // 3 + 2 * 126 = 255 exactly
        {148, 255, 138000},            // 259 would wrap to 3 in 8 bits
        {276, 255, 266000},            // 515 would wrap to 3
        {2147483647, 255, 2147483647}, // the cash passes the 32-bit range
    };
    for (const Case& c : cases) {
        const QuestMissionRecord* row = table->GetMissionRecord(c.level);
        ASSERT_NE(row, nullptr) << c.level;
        EXPECT_EQ(row->numberOfSkull, c.skulls) << c.level;
        EXPECT_EQ(row->totalReward, c.cash) << c.level;
        // The reward per skull is worked out from the two values above, so a wrapped skull count
        // or a negative total would show up here too.
        EXPECT_GT(row->RewardOfQuest(1), 0) << c.level;
    }
    // A level that needs no skull pays nothing per skull rather than dividing by zero.
    auto noSkull = LoadTableRows<ConfigQuestMission>(QuestLevels(2, 0, 500, "0\t0\t100"));
    // The loop row adds no skulls either, so level 9 still needs none, although its cash has grown
    // to 1000 + 7 * 100 = 1700.
    EXPECT_EQ(noSkull->GetMissionRecord(9)->RewardOfQuest(2), 0);
}

TEST(QuestTables, QuestLevelsWithoutLoopRowRepeatTheLastLevel)
{
    auto table = LoadTableRows<ConfigQuestMission>(QuestLevels(5, 4, 100, ""));
    EXPECT_EQ(table->configLoop(), nullptr);
    // With nothing to add, level 99 takes the values of level 5: 4 skulls and 5 * 100 = 500 cash.
    const QuestMissionRecord* far = table->GetMissionRecord(99);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->numberOfSkull, 4);
    EXPECT_EQ(far->totalReward, 500);
    // Ids that do not run from 1 leave no last level to grow from.
    auto gap = LoadTableRows<ConfigQuestMission>({"1\t3\t100", "5\t3\t200"});
    EXPECT_EQ(gap->GetMissionRecord(9), nullptr);
}

TEST(QuestTables, LevelUpsGoOnWithTheirCashAndAreThirtyTwoBit)
{
    // The loop row is known by its level 0, not by its place: here it stands between levels 2 and
    // 3, and the highest level is still 3.
    auto table = LoadTableRows<ConfigLevelUp>({"1\t1\t1000\t2\t20\ticon\t1", "2\t1\t2000\t3\t21\ticon\t1",
                                               "0\t0\t500\t0\t0\t\t0", "3\t2\t3000\t4\t10\ticon\t2"});
    EXPECT_EQ(table->maxLevelConfig(), 3);
    EXPECT_EQ(table->GetConfigByLevel(2)->gameMoney, 2000);
    const LevelUpConfig* level10 = table->GetConfigByLevel(10);
    ASSERT_NE(level10, nullptr);
    // Level 10 is seven past the table: 3000 + 3500 = 6500. Only the cash grows.
    EXPECT_EQ(level10->gameMoney, 3000 + 7 * 500);
    EXPECT_EQ(level10->payMoney, 4); // the rest is the last level's
    EXPECT_EQ(table->GetConfigByLevel(10), level10);
    // Level 256 is not level 0 (the loop row) and 259 is not 3.
    EXPECT_EQ(table->GetConfigByLevel(256)->gameMoney, 3000 + 253 * 500);
    EXPECT_EQ(table->GetConfigByLevel(259)->gameMoney, 3000 + 256 * 500);
    EXPECT_EQ(table->GetConfigByLevel(0), nullptr);

    auto rich = LoadTableRows<ConfigLevelUp>({"1\t1\t2000000000\t2\t20\ticon\t1", "0\t0\t100000000\t0\t0\t\t0"});
    // One step gives 2100000000, which still fits in 32 bits. The second would give 2200000000,
    // above the limit of 2147483647, so the cash stops there.
    EXPECT_EQ(rich->GetConfigByLevel(2)->gameMoney, 2100000000);
    EXPECT_EQ(rich->GetConfigByLevel(3)->gameMoney, std::numeric_limits<int32_t>::max());
}

TEST(QuestTables, RankIconsAboveTheTableShowTheTopIcon)
{
    auto table = LoadTableRows<ConfigRankIcon>(
        {"1\tb\tb\ti1\t\t\t\t\t\t", "2\tb\tb\ti2\t\t\t\t\t1\t2.5", "3\tb\tb\ti3\t\t\t\t\t\t"});
    EXPECT_EQ(table->GetConfigByLevel(2)->icon1, "i2");
    EXPECT_FLOAT_EQ(table->GetConfigByLevel(2)->adjustY, 2.5f);
    // Row 3 leaves its last cells empty, and they read as 0 instead of taking over the values of
    // row 2.
    EXPECT_EQ(table->GetConfigByLevel(3)->obIndexNeo, 0);
    EXPECT_EQ(table->GetConfigByLevel(40)->icon1, "i3");
    // 257 - 256 = 1, so a level cut to 8 bits would show the icon i1.
    EXPECT_EQ(table->GetConfigByLevel(257)->icon1, "i3"); // not the icon of level 1
}

TEST(QuestTables, QuestTargetsGrowWithTheirLoopCount)
{
    auto table = LoadTableRows<ConfigQuest>({"1\t7012\t12\t20\t-1\t0\t1\t10\t5\t10\t0\t\t0",
                                             "2\t7013\t13\t5\t\t\t\t0\t5\t10\t\t\t",
                                             "3\t7014\t13\t5\t-1\t0\t1\t-10\t5\t10\t0\t\t0"});
    // Maps a quest id to the number of times the quest has started over.
    const std::map<int32_t, int32_t> loops = {{1, 3}, {2, 4}, {3, 2}};
    EXPECT_EQ(table->GetQuest(1)->counter(nullptr), 20);
    // Quest 1 starts at 20 and grows by 10 per loop, so three loops make 20 + 3 * 10 = 50. A null
    // map, as in the check before, counts as no loops.
    EXPECT_EQ(table->GetQuest(1)->counter(&loops), 50);
    EXPECT_EQ(table->GetQuest(2)->counter(&loops), 5); // a one-off quest
    EXPECT_EQ(table->GetQuest(2)->idObject, -1);       // empty cells take their declared values
    EXPECT_EQ(table->GetQuest(2)->skull, 1);
    // The step is -10 here, so two loops would give 5 - 20 = -15, and a target below 1 could not
    // be played for.
    EXPECT_EQ(table->GetQuest(3)->counter(&loops), 1); // never below 1
}

TEST(QuestTables, DailyTaskRatesBecomeRunningSums)
{
    auto table =
        LoadTableRows<ConfigDailyQuest>({"1\t47\t1\t-1\t10\t0\t1\t20\t0\t0\t0", "2\t48\t1\t-1\t10\t30\t1\t20\t0\t0\t0",
                                         "3\t3\t1\t-1\t10\t0\t0\t20\t0\t0\t0", "4\t14\t1\t-1\t10\t70\t0\t20\t0\t0\t0"});
    // The rates in the rows are 0, 30, 0 and 70. Each record holds the sum up to and including
    // itself, so a row with rate 0 repeats the sum before it.
    const int16_t sums[] = {0, 30, 30, 100};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(table->GetQuest(i)->rate, sums[i]);
    EXPECT_EQ(table->CountAvailableQuest(), 3);
    EXPECT_EQ(table->GetQuest(4), nullptr);
    EXPECT_EQ(table->GetQuest(-1), nullptr);
    // GetQuest counts positions from 0, while index is the row's own number from 1. The row with
    // index 3 is at position 2.
    EXPECT_EQ(table->GetQuestByType(3)->index, 3);
    EXPECT_EQ(table->GetQuestByType(99), nullptr);

    auto tasks = LoadTableRows<ConfigEventQuest>(
        {"1\t47\t7101\t-1\t100\t30\t1\t50\t0\t500\t0", "2\t48\t7102\t-1\t30\t25\t1\t80\t0\t0\t2"});
    EXPECT_EQ(tasks->GetQuest(1)->rate, 55);
    EXPECT_EQ(tasks->GetQuest(2), nullptr);
    // Type and object must both match. The -1 stored in the row is compared as a plain value, so
    // it does not stand for object 3.
    EXPECT_TRUE(tasks->HaveQuestType(48, -1));
    EXPECT_FALSE(tasks->HaveQuestType(48, 3));
}

TEST(QuestTables, AchievementsFollowByTypeAndLoopRowsStartOver)
{
    // The rows of types 1 and 5 alternate, so the next achievement of a type is not simply the
    // next row.
    auto table = LoadTableRows<ConfigAchievement>({
        "101\t1\t1\t1\t100\t100\t0\t0\tg1\t5\ti\t1\tfalse\t0\t0",
        "501\t1\t1\t5\t50\t50\t0\t0\tg2\t5\ti\t1\tfalse\t0\t0",
        "102\t1\t1\t1\t1000\t900\t\t\tg3\t10\ti\t2\t\t\t5",
        "502\t1\t1\t5\t500\t500\t0\t0\tg4\t10\ti\t2\tTRUE\t10\t0",
        "201\t1\t1\t2\t5\t5\t0\t0\tg5\t5\ti\t1\tfalse\t0\t0",
    });
    std::map<int32_t, int32_t> loops;
    std::vector<int32_t> achieved = {101, 102, 501};
    // The row after 101 is 501, of another type, and is passed over. 102 is returned even though
    // it is already in the achieved list.
    EXPECT_EQ(table->GetNextAchievementById(101, &loops, &achieved)->achievementId, 102);
    EXPECT_EQ(table->GetNextAchievementById(502, &loops, &achieved), nullptr); // last, no loop

    // 102 is the last of type 1 and has a loop step of 5, so it follows itself. The call also
    // changes the profile's data: it adds one to the loop count and takes 102 off the achieved
    // list, so it can be earned again.
    const AchievementRecord* again = table->GetNextAchievementById(102, &loops, &achieved);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->achievementId, 102);
    EXPECT_EQ(loops.at(102), 1);
    // One loop adds the step once to each target: 1000 + 5 and 900 + 5.
    EXPECT_EQ(again->counter(&loops), 1005);
    EXPECT_EQ(again->counterIOS(&loops), 905);
    EXPECT_EQ(achieved, (std::vector<int32_t>{101, 501}));
    // 102 is no longer in the achieved list at this point, yet the loop is counted all the same,
    // so each call moves the count on by one.
    table->GetNextAchievementById(102, &loops, &achieved);
    EXPECT_EQ(loops.at(102), 2);
    // Without the profile's maps the achievement still starts over; nothing is counted.
    EXPECT_EQ(table->GetNextAchievementById(102, nullptr, nullptr)->achievementId, 102);
    EXPECT_EQ(table->GetNextAchievementById(999, &loops, &achieved), nullptr);

    // Types are listed once each in order of first appearance, not sorted, which is why 5 comes
    // before 2.
    EXPECT_EQ(table->ListOfAchievementType(), (std::vector<uint8_t>{1, 5, 2}));
    EXPECT_EQ(table->CountAchievementByType(5), 2);
    EXPECT_EQ(table->GetFirsttAchievementByType(5)->achievementId, 501);
    // The cell says TRUE in capitals, so the flag is read without regard to case.
    EXPECT_TRUE(table->GetAchievement(502)->isFeedFB);
}
