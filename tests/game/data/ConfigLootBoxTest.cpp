// Services: loot boxes, spin-wheel free times, ad limits and notifications.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/ConfigLimitAds.h"
#include "game/data/ConfigLootBox.h"
#include "game/data/ConfigNotification.h"
#include "game/data/ConfigTimingGiftFreeTime.h"
#include "game/data/ConfigTimingGiftItem.h"
#include "tests/game/data/TableRows.h"

TEST(ServiceTables, LootBoxRewardCellsAreParsedAndEmptied)
{
    // Cells with several values are split at semicolons: "100;200" becomes MinCash 100 and MaxCash
    // 200.
    auto boxes = LoadTableRows<ConfigLootBox>(
        {"1\t10\t480\t10\t100;200\t5;10;99\t\t50;1;3\t2;1;3", "2\t60\t60\t5\t\t\t20;1;1\t\t"});
    const ConfigLootBoxRecord* box = boxes->GetConfigById(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MinCash, 100);
    EXPECT_EQ(box->MaxCash, 200);
    EXPECT_EQ(box->MaxGold, 10);  // further parts are ignored
    EXPECT_EQ(box->RateBoost, 0); // an empty cell leaves its fields at 0
    EXPECT_EQ(box->MaxConsumable, 3);
    EXPECT_EQ(box->NumofTypeSkinPart, 2);
    // The cell's text is cleared once its numbers are taken over.
    EXPECT_TRUE(box->RewardCash.empty());
    EXPECT_EQ(boxes->GetConfigById(2)->RateBoost, 20);
}

// The gold cell "5" has one part where a minimum and a maximum are needed. Cells are parsed after
// all rows are read, so row 2 exists but still holds its cash text "1;2" when the first row fails.
TEST(ServiceTables, LootBoxCellWithTooFewPartsFailsTheLoad)
{
    ConfigLootBox boxes;
    EXPECT_THROW(boxes.LoadFromString("header\n1\t10\t480\t10\t100;200\t5\t\t\t\n2\t5\t1\t1\t1;2\t\t\t\t"),
                 ConfigDataError);
    EXPECT_FALSE(boxes.isLoaded());
    EXPECT_TRUE(boxes.isFailed());
    // The values before the bad cell stay parsed; the bad cell keeps its text.
    const ConfigLootBoxRecord* first = boxes.GetRecordAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->MaxCash, 200);
    EXPECT_EQ(first->RewardGold, "5");
    EXPECT_EQ(boxes.GetRecordAt(1)->RewardCash, "1;2");
    // A part that is not a number fails the load as well.
    EXPECT_THROW(boxes.LoadFromString("header\n1\t10\t480\t10\t100;x\t\t\t\t"), ConfigDataError);
}

// The argument counts from 0, so 0 gives the first row's 300. Beyond the end, 10 gives the last
// row's 1800, while a negative number or an empty table gives 0.
TEST(ServiceTables, FreeSpinWaitsStayAtTheLastRow)
{
    auto times = LoadTableRows<ConfigTimingGiftFreeTime>({"1\t300", "2\t900", "3\t1800"});
    EXPECT_EQ(times->GetTimeToSpin(0), 300);
    EXPECT_EQ(times->GetTimeToSpin(10), 1800);
    EXPECT_EQ(times->GetTimeToSpin(-1), 0);
    ConfigTimingGiftFreeTime empty;
    EXPECT_EQ(empty.GetTimeToSpin(2), 0);
}

TEST(ServiceTables, AdLimitsAndWheelPrizes)
{
    auto limits = LoadTableRows<ConfigLimitAds>({"1\t180", "8\t5"});
    EXPECT_EQ(limits->GetLimitAdsByID(8), 5);
    // An id without a row gives 0, the same answer as a row whose limit is 0.
    EXPECT_EQ(limits->GetLimitAdsByID(9), 0);
    auto prizes = LoadTableRows<ConfigTimingGiftItem>(
        {"1\t0\ticon\t500\t0\tAddGameMoney\t0\t30\t35\t10\t15", "2\t1\ticon\t3\t1\tAddPayMoney\t1\t10\t8\t20\t20"});
    EXPECT_EQ(prizes->GetAllItemOfSpin(1).size(), 1u);
    // A spin number that no row carries gives an empty list.
    EXPECT_TRUE(prizes->GetAllItemOfSpin(2).empty());
}

TEST(ServiceTables, DailyNotificationByHour)
{
    auto daily = LoadTableRows<ConfigNotification>({"1\t9101\t8\t0\t0", "2\t9102\t12\t0\t0", "3\t9103\t20\t0\t0"});
    struct Case
    {
        int hour;
        int index;
    };
    // The row chosen is the latest one whose hour has been reached: 19 gives the row of 12. Before
    // the first hour it wraps round to the last row, so 7 gives the row of 20.
    for (const Case c : {Case{7, 3}, Case{21, 3}, Case{12, 2}, Case{8, 1}, Case{19, 2}})
        EXPECT_EQ(daily->GetRecordByHour(c.hour)->index, c.index) << c.hour;
    EXPECT_EQ(daily->GetRecordByTime(engine::DateTime::FromCivil(2026, 12, 27, 7, 30))->index, 3);
    EXPECT_EQ(daily->GetRecordByOffTime(12)->index, 2);
    ConfigNotification empty;
    // With no rows there is nothing to wrap round to, so callers have to expect null.
    EXPECT_EQ(empty.GetRecordByHour(10), nullptr);
}
