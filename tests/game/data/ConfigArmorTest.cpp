// Armour tables: the growth row, levels past the table with their clamps, and the armour row's
// operations.

#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigUpgradeArmor.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Levels 1 to 10 (valueArmor 10 x level, price 100 x level, cash up to 5 then gold), and a growth row.
std::string UpgradeTable(const std::string& growth)
{
    std::string text = "level\ttree\tvalueArmor\tpercentReduce\tpriceType\tprice\n";
    for (int level = 1; level <= 10; ++level) {
        if (level == 4 && !growth.empty())
            text += growth; // the growth row may stand anywhere
        // Level 5 is the last one paid in cash (0) and level 6 the first paid in gold (1), which
        // the CanUpgrade checks rely on.
        text += std::to_string(level) + "\t1\t" + std::to_string(10 * level) + "\t30\t" + (level <= 5 ? "0" : "1") +
                "\t" + std::to_string(100 * level) + "\n";
    }
    return text;
}

// Owns both tables and points the static upgradeTable at its own member. The pointer is shared by
// all armour records, so two of these must not be alive together, and the destructor clears it
// before the table it points to is gone.
struct ArmorTables
{
    ConfigUpgradeArmor upgrades;
    ConfigPlayerArmor armors;

    explicit ArmorTables(const std::string& growth)
    {
        upgrades.LoadFromString(UpgradeTable(growth));
        armors.LoadFromString(
            "ID\tname\tprice\ttype\tarmor\timage\ttree\n1\tVest\t0\t0\t100\tvest\t1\n2\tSuit\t500\t1\t250\tsuit\t1\n");
        ConfigPlayerArmorRecord::upgradeTable = &upgrades;
    }
    ~ArmorTables() { ConfigPlayerArmorRecord::upgradeTable = nullptr; }
};

TEST(ConfigUpgradeArmor, GrowthRowLeavesTheRowsAndExtendsTheLevels)
{
    ArmorTables t("0\t1\t5\t0\t0\t1000\n");
    ASSERT_NE(t.upgrades.configLoop(), nullptr);
    EXPECT_EQ(t.upgrades.count(), 10);
    EXPECT_EQ(t.upgrades.GetConfig(4)->valueArmor, 40);

    // Level 13 is three steps past the last row: 100 + 3 x 5 armour and 1000 + 3 x 1000 price. The
    // price type stays that of level 10, not the 0 in the growth row.
    const ConfigUpgradeArmorRecord* thirteen = t.upgrades.GetConfig(13);
    ASSERT_NE(thirteen, nullptr);
    EXPECT_EQ(thirteen->level, 13);
    EXPECT_EQ(thirteen->valueArmor, 100 + 15);
    EXPECT_EQ(thirteen->price, 1000 + 3000);
    EXPECT_EQ(thirteen->priceType, 1);
    EXPECT_EQ(thirteen->percentReduce, 30);
    // The same address must come back, so a generated level is kept and pointers handed out
    // earlier remain usable.
    EXPECT_EQ(t.upgrades.GetConfig(13), thirteen);
    EXPECT_TRUE(t.upgrades.ContainsLevel(99));
    EXPECT_EQ(t.upgrades.GetMaxLevel(), kMax);

    // Far levels: the 64-bit sums pass the range and are stored as 2147483647.
    const ConfigUpgradeArmorRecord* far = t.upgrades.GetConfig(kMax);
    EXPECT_EQ(far->valueArmor, kMax);
    EXPECT_EQ(far->price, kMax);
}

TEST(ConfigUpgradeArmor, WithoutGrowthRowLevelsKeepTheLastValues)
{
    ArmorTables t("");
    EXPECT_EQ(t.upgrades.configLoop(), nullptr);
    // With no growth row, level 20 is still answered, with the armour and price of level 10.
    const ConfigUpgradeArmorRecord* twenty = t.upgrades.GetConfig(20);
    ASSERT_NE(twenty, nullptr);
    EXPECT_EQ(twenty->valueArmor, 100);
    EXPECT_EQ(twenty->price, 1000);
}

TEST(ConfigPlayerArmorRecord, TotalArmorUpgradeAndRepair)
{
    ArmorTables t("0\t1\t5\t0\t0\t1000\n");
    const ConfigPlayerArmorRecord* vest = t.armors.GetConfigPlayerRecordByID(1);
    ASSERT_NE(vest, nullptr);
    EXPECT_EQ(t.armors.GetConfigPlayerRecordByID(7), nullptr);
    // Base armour 100 plus 30 from upgrade level 3.
    EXPECT_EQ(vest->GetTotalArmor(3), 130);
    EXPECT_EQ(vest->GoldRepair(130, 3), 0);
    // Full armour at level 3 is 130, so 30 points are missing at 50 each, 1500 in all. With
    // nothing missing the repair costs 0.
    EXPECT_EQ(vest->GoldRepair(100, 3), 50 * 30);

    // Counts how often CanUpgrade reports missing money, to tell that refusal from one with
    // another cause.
    int shortCalls = 0;
    auto onShort = [&](uint8_t, int32_t) { ++shortCalls; };
    EXPECT_TRUE(vest->CanUpgrade(3, 300, 0, onShort)); // exactly enough cash
    // One short in cash; the 5000 gold does not help because level 3 is priced in cash.
    EXPECT_FALSE(vest->CanUpgrade(3, 299, 5000, onShort));
    EXPECT_EQ(shortCalls, 1);
    EXPECT_TRUE(vest->CanUpgrade(6, 0, 600, onShort)); // level 6 is paid in gold
    // The clamped price of this level equals the gold offered, so money is not the obstacle: the
    // level itself is refused, and the callback stays silent.
    EXPECT_FALSE(vest->CanUpgrade(kMax, kMax, kMax, onShort));
    EXPECT_EQ(shortCalls, 1);
    EXPECT_EQ(t.armors.GetAllConfigRecord().size(), 2u);
}

} // namespace
