// Weapon tables: extrapolated gun levels and their clamps, weapon power, the next-gun look-ups,
// the effective stats of a level row, and the crosshair enumeration.

#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/data/ConfigSkillSpAbEff.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigUpgradeWeaponLoopInfi.h"
#include "game/data/ConfigWeaponSkin.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Builds weapon tables from tab-separated text and checks the values worked out from them. A level
// past the listed ones is computed from the gun's last level row and its growth row, so the level
// table has to be linked to the loop table; weapon power needs a link to the gun table in the same
// way. A level row then folds the skin, glove and boosts of a GunStatBonus into its effective
// stats. Further tests cover the next-gun look-ups, crosshair names and the ability tables. The
// row builders place cells by position, so they must follow the column order of the tables.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A level row from its first columns (idItem, level, lockUpByRank, damage, maxClip, price,
// priceType, fireRate ...); the rest are empty cells, the crosshair FiveUp.
std::string LevelRow(const std::vector<std::string>& first)
{
    std::string line;
    // Columns count from 1, so column n takes first[n - 1], and a tab goes before every column but
    // the first.
    for (int column = 1; column <= 45; ++column) {
        if (column > 1)
            line += '\t';
        // The crosshair needs a real name, since ParseETypeTarget refuses empty text. This test
        // comes first, so column 29 is FiveUp however long the given list is.
        if (column == 29)
            line += "FiveUp";
        else if (column <= static_cast<int>(first.size()))
            line += first[static_cast<size_t>(column - 1)];
    }
    return line + "\n";
}

const std::string kLevelHeader = "header of the level table\n";
const std::string kLoopHeader = "idItem\tprice\tdamage\tparam1\tparam2\tparam3\tparam4\tSoLuong\tGiaSua\n";

// Holds both tables and links them. The link is the address of the member loops, so a copy of this
// struct would still point into the one it was copied from; the tests build it in place.
struct LevelTables
{
    ConfigUpgradeWeapon levels;
    ConfigUpgradeWeaponLoopInfi loops;

    LevelTables(const std::string& levelRows, const std::string& loopRows)
    {
        levels.LoadFromString(kLevelHeader + levelRows);
        loops.LoadFromString(kLoopHeader + loopRows);
        // Levels beyond the listed rows get their growth through this link.
        levels.loopTable = &loops;
    }
};

TEST(ConfigUpgradeWeapon, ListedLevelsAreTheTablesOwnRowsAndLaterRowsReplaceEarlierOnes)
{
    LevelTables t(LevelRow({"3", "0", "1", "10"}) + LevelRow({"3", "1", "1", "12"}) + LevelRow({"3", "1", "2", "13"}),
                  "3\t100\t2\t1\t1\t0\t0\t5\t10\n");
    // Gun 3 has a growth row as well, but level 1 is listed, so its damage comes straight from the
    // table.
    const UpgradeWeaponRecord* one = t.levels.GetConfigByIdLevel(3, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->damage, 13); // the later row of level 1
    EXPECT_EQ(t.levels.GetMaxLevelByIdConfig(3), 1);
    // An unknown gun answers 0, which is also a real level, so this result does not tell whether
    // the gun exists.
    EXPECT_EQ(t.levels.GetMaxLevelByIdConfig(9), 0);
    EXPECT_EQ(t.levels.GetConfigByIdLevel(0, 1), nullptr);
    EXPECT_EQ(t.levels.GetConfigByIdLevel(-4, 1), nullptr);
}

TEST(ConfigUpgradeWeapon, LevelsPastTheTableGrowFromTheLastOneAndAreKept)
{
    // Level 20 is the last; growth: price +100, damage +3, rank +2 every 5 levels after 3 free ones.
    LevelTables t(LevelRow({"5", "19", "7", "90", "30", "900", "2"}) +
                      LevelRow({"5", "20", "8", "100", "30", "1000", "2"}),
                  "5\t100\t3\t2\t5\t1\t3\t4\t10\n");
    struct Case
    {
        int level;
        int rank;
        int damage;
        int price;
    };
    // Level 24 is 4 past the last row: price 1000 + 4 x 100, damage 100 + 4 x 3. Its rank is the
    // first to rise, as 3 levels are free: 8 + 2 = 10 holds for levels 24 to 28, and level 29
    // starts the next block of 5 with 12.
    const Case cases[] = {{21, 8, 103, 1100},  {23, 8, 109, 1300},  {24, 10, 112, 1400},
                          {28, 10, 124, 1800}, {29, 12, 127, 1900}, {33, 12, 139, 2300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const UpgradeWeaponRecord* row = t.levels.GetConfigByIdLevel(5, c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->level, c.level);
        EXPECT_EQ(row->lockUpByRank, c.rank);
        EXPECT_EQ(row->damage, c.damage);
        EXPECT_EQ(row->price, c.price);
        EXPECT_EQ(row->maxClip, 30);                             // everything else is level 20's
        EXPECT_EQ(t.levels.GetConfigByIdLevel(5, c.level), row); // the same copy every time
    }
    // Level 30 is 10 steps past the last row. The wear cells of that row are empty and start from
    // 100.
    const UpgradeWeaponRecord* far = t.levels.GetConfigByIdLevel(5, 30);
    EXPECT_EQ(far->SoLuongDanTangOH100, 100 + 10 * 4);
    EXPECT_EQ(far->GiaSuaSungOH100, 100u + 10 * 10);
}

TEST(ConfigUpgradeWeapon, FarLevelsSaturateInsteadOfOverflowing)
{
    struct Case
    {
        const char* name;
        const char* growth;
        int level;
        int damage;
        int price;
        int shots;
        // The field is unsigned, yet its ceiling is the signed maximum, hence the casts in the
        // cases.
        uint32_t repair;
    };
    // Level 1 has damage 100, price 1000, the default wear numbers 100.
    const Case cases[] = {
        {"price past the range", "7\t2000000000\t1\t0\t0\t0\t0\t0\t0\n", 3, 102, kMax, 100, 100},
        {"damage past the range", "7\t1\t2000000000\t0\t0\t0\t0\t0\t0\n", 3, kMax, kMax, 100, 100},
        {"shrinking damage", "7\t1\t-60\t0\t0\t0\t0\t0\t0\n", 3, 0, kMax, 100, 100},
        {"wear counts past the range", "7\t0\t0\t0\t0\t0\t0\t2000000000\t2000000000\n", 3, 100, 1000, kMax,
         static_cast<uint32_t>(kMax)},
        {"negative repair growth", "7\t0\t0\t0\t0\t0\t0\t0\t-1\n", 2, 100, 1000, 100, static_cast<uint32_t>(kMax)},
        {"rank steps without a step length", "7\t0\t0\t5\t0\t0\t0\t0\t0\n", 2000000000, 100, 1000, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are built anew for each case. Computed levels are kept, and several cases ask
        // for level 3 of gun 7 with different growth.
        LevelTables t(LevelRow({"7", "1", "4", "100", "10", "1000", "2"}), c.growth);
        const UpgradeWeaponRecord* row = t.levels.GetConfigByIdLevel(7, c.level);
        ASSERT_NE(row, nullptr);
        // Level 3 is two steps past level 1: a growth of -60 would give 100 - 120 = -20, which is
        // held at 0.
        EXPECT_EQ(row->damage, c.damage);
        EXPECT_EQ(row->price, c.price);
        EXPECT_EQ(row->SoLuongDanTangOH100, c.shots);
        EXPECT_EQ(row->GiaSuaSungOH100, c.repair);
        // The last case has a rank growth of 5 but a step length of 0, which cannot be divided by;
        // the rank then stays at 4.
        EXPECT_EQ(row->lockUpByRank, 4);
    }
}

TEST(ConfigUpgradeWeapon, NoGrowthRowOrNoLevelRowsMeansNothingPastTheEnd)
{
    LevelTables t(LevelRow({"2", "0", "1", "30"}) + LevelRow({"2", "1", "1", "33"}), "9\t1\t1\t1\t1\t0\t0\t0\t0\n");
    // A listed level needs no growth row.
    EXPECT_NE(t.levels.GetConfigByIdLevel(2, 1), nullptr);
    EXPECT_EQ(t.levels.GetConfigByIdLevel(2, 2), nullptr); // gun 2 has no growth row
    EXPECT_EQ(t.levels.GetConfigByIdLevel(9, 2), nullptr); // gun 9 has no level rows
}

const std::string kGunHeader = "gun table header\n";

// A gun row: id, unlock rank, picName, reload time, power factor, isDefault.
std::string GunRow(int id, int unlock, const std::string& pic, int reload = 1000, int power = 1000, int isDefault = 0)
{
    // Reload time and power factor are in thousandths: the power test reads 2000 as 2 seconds and
    // 1500 as 1.5.
    return std::to_string(id) + "\t1\t" + std::to_string(unlock) + "\t" + pic +
           "\t1\t1\t30\t1\t1\t1\t1\tfalse\t100\t2\t50\t" + std::to_string(isDefault) + "\t1\t1\t1\t" +
           std::to_string(reload) + "\t" + std::to_string(power) + "\t0\n";
}

TEST(ConfigWeapon, NextGunLookUps)
{
    ConfigWeapon guns;
    // Row order matters here: guns 4 and 3 both unlock at rank 5, and the look-ups take gun 4
    // because its row comes first.
    guns.LoadFromString(kGunHeader + GunRow(2, 1, "M1911", 1000, 1000, 2) + GunRow(1, 1, "MP5", 1000, 1000, 3) +
                        GunRow(9, 3, "M3S90") + GunRow(4, 5, "P90") + GunRow(3, 5, "Magnum") +
                        GunRow(17, -1, "Sniper", 1000, 1000, 1));
    EXPECT_EQ(guns.GetMaxLevelUnlock(), 5);
    EXPECT_EQ(guns.GetLevelUnlockByID(9), 3);
    // The answer for an unknown gun is also the unlock rank written in the row of gun 17.
    EXPECT_EQ(guns.GetLevelUnlockByID(6), -1);
    ASSERT_NE(guns.GetPicNameFromID(4), nullptr);
    EXPECT_EQ(*guns.GetPicNameFromID(4), "P90");
    EXPECT_EQ(guns.GetPicNameFromID(6), nullptr);
    EXPECT_EQ(guns.GetConfigByName("Magnum")->idItem, 3);
    ASSERT_EQ(guns.GetAllConfigDefault().size(), 3u);
    // Any of the non-zero isDefault values 1, 2 and 3 puts a gun in the list. Gun 2 leads because
    // its row comes first; sorting by id would put gun 1 there, sorting by isDefault gun 17.
    EXPECT_EQ(guns.GetAllConfigDefault()[0]->idItem, 2);

    struct Case
    {
        int rank;
        const char* unlock;
        int unlockId;
        const char* recommend;
        int recommendId;
    };
    // The unlock look-up reads only the rank right after the given one. The recommending one
    // climbs on from there to the highest unlock rank and stays on it for ranks at or above it.
    const Case cases[] = {
        {0, "", 0, "", 0},           // no rank below 1
        {2, "M3S90", 9, "M3S90", 9}, // a gun unlocks at rank 3
        {3, "", 0, "P90", 4},        // none at 4: climbs to the first gun of rank 5
        {5, "", 0, "P90", 4},        // at the highest unlock rank: its first gun
        {40, "", 0, "P90", 4},       // above it: still the gun of the highest rank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Starting from -1 shows that a look-up without a gun writes 0 to the id instead of
        // leaving it alone. The id is compared in a statement of its own, after the call has
        // filled it.
        int32_t id = -1;
        EXPECT_EQ(guns.GetNextNameGunpicGunUnlock(c.rank, id), c.unlock);
        EXPECT_EQ(id, c.unlockId);
        EXPECT_EQ(guns.GetNextNameGunpicGunRecommend(c.rank, id), c.recommend);
        EXPECT_EQ(id, c.recommendId);
    }
}

TEST(ConfigWeapon, EmptyTableAnswersNothing)
{
    ConfigWeapon guns;
    guns.LoadFromString(kGunHeader);
    int32_t id = -1;
    // With no rows there is no highest rank to fall back on, so even the recommending look-up
    // comes back empty.
    EXPECT_EQ(guns.GetNextNameGunpicGunRecommend(3, id), "");
    EXPECT_EQ(id, 0);
    EXPECT_EQ(guns.GetMaxLevelUnlock(), 0);
    EXPECT_EQ(guns.GetConfigByID(1), nullptr);
}

TEST(ConfigUpgradeWeapon, WeaponPowerIsTheDamageOfAClipCyclePerMinute)
{
    ConfigWeapon guns;
    guns.LoadFromString(kGunHeader + GunRow(1, 1, "MP5", 2000, 1500));
    // Damage 20, clip 30 and fire rate 100, which counts as 0.1 seconds a shot. The growth text is
    // empty because level 0 is listed.
    LevelTables t(LevelRow({"1", "0", "1", "20", "30", "0", "2", "100"}), "");
    // Reload time and power factor are columns of the gun table, not of the level row.
    t.levels.weaponTable = &guns;
    const UpgradeWeaponRecord* row = t.levels.GetConfigByIdLevel(1, 0);
    ASSERT_NE(row, nullptr);
    // 60 / (2 + 0.1 x 30) x (20 x 30) x 1.5 = 12 x 600 x 1.5
    EXPECT_FLOAT_EQ(t.levels.GetWeaponPower(*row), 10800.0f);

    WeaponSkinRecord skin;
    // A larger clip raises the damage of a cycle but also its length: 10 cycles a minute instead
    // of 12, each worth 800 instead of 600.
    skin.clipSizeExt = 10;
    GunStatBonus bonus;
    bonus.skin = &skin;
    // 60 / (2 + 0.1 x 40) x (20 x 40) x 1.5
    EXPECT_FLOAT_EQ(t.levels.GetWeaponPower(*row, bonus), 12000.0f);

    // The change is made on a copy, as the row itself belongs to the table. Without a gun row
    // there is no reload time to use, and the power is 0.
    UpgradeWeaponRecord stranger = *row;
    stranger.idItem = 4; // no gun row
    EXPECT_EQ(t.levels.GetWeaponPower(stranger), 0.0f);
}

TEST(UpgradeWeaponRecord, EffectiveStatsFoldInSkinGloveAndBoosts)
{
    UpgradeWeaponRecord row;
    row.fireRate = 100;
    row.fatalPercent = 15;
    row.radius = 12;
    row.damage = 22;
    row.maxClip = 30;
    row.penetrateLimit = 1;
    row.iceBulletRate = 0.1f;

    GunStatBonus none;
    GunStatBonus fireBoost;
    fireBoost.increaseFireSpeed30 = true;
    // The fire rate is a time between shots, so a boost divides it: 100 / 1.3 = 76.9, cut to 76.
    EXPECT_EQ(row.fire_Rate(fireBoost), 76);

    WeaponSkinRecord skin;
    skin.criticalRateBonus = 0.1f;
    skin.accuracyRateBonus = 0.25f;
    skin.clipSizeExt = 5;
    skin.penetrateBonus = 2;
    skin.iceBulletRate = 0.2f;
    GunStatBonus withSkin;
    withSkin.skin = &skin;
    // The critical bonus is a share of the row's own value: 15 x 1.1 = 16.5, cut to 16.
    EXPECT_EQ(row.riticalRate(withSkin), 16);
    // Accuracy narrows the radius: 12 x (1 - 0.25) = 9. Clip, penetration and ice rate are plain
    // sums instead.
    EXPECT_FLOAT_EQ(row.radius_(withSkin), 9.0f);
    EXPECT_EQ(row.clipSize(withSkin), 35);
    EXPECT_EQ(row.penetrateLimit_(withSkin), 3);
    EXPECT_NEAR(row.iceBulletRate_(withSkin), 0.3f, 1e-6);

    GunStatBonus damageBoost;
    damageBoost.increaseDamage50 = true;
    EXPECT_EQ(row.damage_(damageBoost), 33);
    EXPECT_EQ(row.damage_(none), 22);

    HandSkinRecord glove;
    glove.clipSizeExt = 65535;   // the clip wraps in 16 bits
    glove.fireRateBonus = -1.0f; // a period divided by 0 is held at the 16-bit range
    GunStatBonus withGlove;
    withGlove.glove = &glove;
    // 30 + 65535 = 65565, which is 29 after taking away 65536. The fire rate below is held at the
    // limit instead of wrapping.
    EXPECT_EQ(row.clipSize(withGlove), 29);
    EXPECT_EQ(row.fire_Rate(withGlove), 65535);

    UpgradeWeaponRecord narrow = row;
    narrow.radius = 9.5f;
    // The radius loses its fraction even without any bonus.
    EXPECT_FLOAT_EQ(narrow.radius_(none), 9.0f);
    // withSkin holds a pointer to skin, so this change reaches the next call without setting the
    // bonus up again.
    skin.accuracyRateBonus = 2.0f; // more than the whole radius: 0, not negative
    EXPECT_FLOAT_EQ(row.radius_(withSkin), 0.0f);
}

TEST(UpgradeWeaponRecord, CrosshairNamesInAnyCaseOrNumbers)
{
    struct Case
    {
        const char* text;
        bool ok;
        eTypeTarget value;
    };
    // Case and surrounding blanks do not matter, and a number is taken as the value of an
    // enumerator, so "5" is Nine.
    const Case cases[] = {{"FiveUp", true, eTypeTarget::FiveUp},    {"crosshair", true, eTypeTarget::Crosshair},
                          {" EIGHT ", true, eTypeTarget::Eight},    {"5", true, eTypeTarget::Nine},
                          {"FiveDown", false, eTypeTarget::FiveUp}, {"", false, eTypeTarget::FiveUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eTypeTarget value = eTypeTarget::FiveUp;
        EXPECT_EQ(ParseETypeTarget(c.text, value), c.ok);
        // After a refusal only the return value is checked; the FiveUp in those cases is a filler.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

} // namespace

namespace {

TEST(ConfigSkillSpAb, AbilityNodesEffectStepsAndEffectPaths)
{
    ConfigSkillSpAb abilities;
    abilities.LoadFromString("header\n1\t1\t2\t1\t1\t100\t5\t0\t3\t10\t1\t0\t1\ta\n"
                             "2\t1\t2\t1\t2\t200\t5\t0\t3\t20\t1\t0\t\tb\n"
                             "3\t2\t1\t1\t1\t300\t5\t2\t3\t30\t2\t50\t1\tc\n");
    ASSERT_NE(abilities.GetFireSpAb(1, 2, 1, 2), nullptr);
    EXPECT_EQ(abilities.GetFireSpAb(1, 2, 1, 2)->totalDam, 200);
    // The node can be given as three numbers or as one key that joins them with underscores; the
    // last argument picks the step within the node.
    EXPECT_EQ(abilities.GetFireSpAb("2_1_1", 1)->skillId, 3);
    EXPECT_EQ(abilities.GetFireSpAb(1, 2, 1, 3), nullptr);
    EXPECT_EQ(abilities.GetFireSpAb(9, 9, 9, 1), nullptr);
    // Each node appears once, as its key, a colon and 1, in row order. The two steps of node 1_2_1
    // make one entry.
    EXPECT_EQ(abilities.GetSpAbDefaultData(), "1_2_1:1;2_1_1:1;");
    EXPECT_EQ(abilities.GetSpAbDefaultGraph().size(), 2u);

    ConfigSkillSpAbEff effects;
    effects.LoadFromString("header\nsecond header\n1\tFx/Fire/\tStart\tLoop\t\t\t\t\n");
    // The path is the folder cell followed by the name in the column of the step. Step 3 has an
    // empty name and gives an empty text, not the bare folder, just like steps 0 and 7 outside the
    // columns.
    EXPECT_EQ(effects.GetSkillSpAbEff(1, 2), "Fx/Fire/Loop");
    for (int step : {0, 3, 7})
        EXPECT_EQ(effects.GetSkillSpAbEff(1, step), "") << step;
    EXPECT_EQ(effects.GetSkillSpAbEff(2, 1), "");
}

} // namespace
