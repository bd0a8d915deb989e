// Skin and glove tables, the skin sale dates and the skin state of a gun (SkinData), read through
// the registry from a small fixture content folder.

#include "game/data/ConfigWeaponSkin.h"
#include "engine/resources/Resources.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/shop/SkinData.h"

#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace {

// Checks how skin and glove rows become clip sizes, damage and bonuses, and how the owned skin
// pieces of a gun are counted, stored and read back. Tests on this fixture go through the
// ConfigManager singleton, whose slots are shared by the whole process, so the fixture empties
// them on both sides of a test and points content loading at its own folder in between. The
// closing tests on stored text and sale dates take their input inline and need no folder.
class SkinTables : public ::testing::Test
{
protected:
    // The member root_ is set up before this body runs, so tables loaded from here on come from
    // the fixture folder.
    SkinTables() : root_(SP_FIXTURES_DIR "/data/skin") { ConfigManager::instance().UnloadAllSlots(); }
    // The body of a destructor runs before members are destroyed, so the slots are emptied while
    // root_ still stands, and no fixture table is left for the next test.
    ~SkinTables() override { ConfigManager::instance().UnloadAllSlots(); }

    engine::ScopedContentRoot root_;
};

TEST_F(SkinTables, SkinMapsHoldTheLaterRowWhileTheLookUpFindsTheFirst)
{
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    ASSERT_NE(skins, nullptr);
    const ConfigWeaponSkin::SkinMap& ak = skins->GetSkinRecords("AK47");
    ASSERT_EQ(ak.size(), 3u);
    // Two AK47 rows share index 2, with names 6002 and 6003. The map and FindSkinRecord answer
    // with the later one, GetSkinRecord and GetSkinNameResourceId with the earlier one, so the two
    // ways are not interchangeable.
    EXPECT_EQ(ak.at(2)->nameID, 6003);
    EXPECT_EQ(skins->FindSkinRecord("AK47", 2)->nameID, 6003);
    EXPECT_EQ(skins->GetSkinRecord("AK47", 2)->nameID, 6002);
    EXPECT_EQ(skins->GetSkinNameResourceId("AK47", 2), 6002);
    EXPECT_EQ(skins->GetSkinNameResourceId("AK47", 5), -1);
    EXPECT_TRUE(skins->GetSkinRecords("Magnum").empty()); // its only row has index 0
    EXPECT_TRUE(skins->GetSkinRecords("Laser").empty());
    EXPECT_EQ(skins->FindSkinRecord("Magnum", 0), nullptr);
}

TEST_F(SkinTables, ClipSizeAddsTheShownSkin)
{
    const ItemConfig* ak = ConfigManager::instance().configItem()->GetConfigByID(10);
    ASSERT_NE(ak, nullptr);
    EXPECT_EQ(ak->clipSize(0), 30);
    // Skin 1 adds 5 and skin 2 adds 9 to the 30 of the gun; index 0 adds nothing.
    EXPECT_EQ(ak->clipSize(1), 35);
    EXPECT_EQ(ak->clipSize(2), 39);
    EXPECT_EQ(ak->clipSize(4), 30); // no such skin
}

TEST_F(SkinTables, GloveBonusesAndAbsentGloves)
{
    const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    ASSERT_NE(gloves, nullptr);
    EXPECT_EQ(gloves->GetClipSize(1), 4);
    EXPECT_EQ(gloves->GetFreezeTimeBonus(1), 2);
    EXPECT_EQ(gloves->GetHeadshotCashBonus(2), 7);
    EXPECT_FLOAT_EQ(gloves->GetDamageBonus(1), 0.2f);
    // The result is the extra damage alone, not the total: 50 x 0.2 = 10.
    EXPECT_EQ(gloves->GetDamage(1, 50), 10);
    EXPECT_EQ(gloves->GetGlovesNameResourceId(2), 6202);
    EXPECT_EQ(*gloves->GetHandSkinNameById(2), "Glove_B");
    EXPECT_EQ(gloves->GetConfigByName("Glove_A")->handID, 1);
    // An absent glove has a neutral answer for each kind of result: 0 for a bonus, -1 for a name
    // resource and null for a name, so the name has to be checked before it is dereferenced.
    for (int32_t absent : {0, 3, -1}) {
        EXPECT_EQ(gloves->GetClipSize(absent), 0);
        EXPECT_EQ(gloves->GetDamageBonus(absent), 0.0f);
        EXPECT_EQ(gloves->GetGlovesNameResourceId(absent), -1);
        EXPECT_EQ(gloves->GetHandSkinNameById(absent), nullptr);
    }
}

TEST_F(SkinTables, StatBonusTakesTheShownSkinAndLeavesTheGloveOutOfChallenges)
{
    // The arguments start with gun, shown skin and worn glove. The fourth is the challenge flag,
    // the fifth the damage boost and the last the owned level.
    GunStatBonus normal = GunStatBonus::For(10, 1, 1, false, false, false, 0);
    ASSERT_NE(normal.skin, nullptr);
    EXPECT_EQ(normal.skin->nameID, 6001);
    ASSERT_NE(normal.glove, nullptr);
    EXPECT_EQ(normal.glove->handID, 1);

    GunStatBonus challenge = GunStatBonus::For(10, 1, 1, true, false, false, 0);
    EXPECT_NE(challenge.skin, nullptr);
    EXPECT_EQ(challenge.glove, nullptr);

    // Index 0 stands for no skin and no glove, which gives null pointers, the same answer as for
    // the unknown gun 77 below.
    GunStatBonus ownLook = GunStatBonus::For(10, 0, 0, false, false, false, 0);
    EXPECT_EQ(ownLook.skin, nullptr);
    EXPECT_EQ(ownLook.glove, nullptr);
    EXPECT_EQ(GunStatBonus::For(77, 1, 0, false, false, false, 0).skin, nullptr);
}

TEST_F(SkinTables, BuffStarSkinsGainTheDamageOfHigherLevels)
{
    // Every result below is asked of this level 0 row, while the owned level passed to For decides
    // how far up the skin reaches. The skin's share is the rise over the row's own damage, 8 / 40
    // = 0.2, and shares are summed, not multiplied together.
    const UpgradeWeaponRecord* row = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(10, 0);
    ASSERT_NE(row, nullptr);
    // Skin 3 stands for two more levels: from owned level 0 that is level 2 (48 against 40).
    EXPECT_EQ(row->damage_(GunStatBonus::For(10, 3, 0, false, false, false, 0)), 48);
    // From owned level 2 it is level 4, past the table (48 + 2 x 4), whatever row is read.
    EXPECT_EQ(row->damage_(GunStatBonus::For(10, 3, 0, false, false, false, 2)), 56);
    // With the damage boost and the worn glove (0.2) on top: 40 x (1 + 0.2 + 0.2 + 0.5).
    EXPECT_EQ(row->damage_(GunStatBonus::For(10, 3, 1, false, true, false, 0)), 76);
    // A plain skin adds its damageBonus (0 here).
    EXPECT_EQ(row->damage_(GunStatBonus::For(10, 1, 0, false, false, false, 0)), 40);
}

TEST_F(SkinTables, SkinIsUsableWithEnoughPieces)
{
    SkinData ak(10);
    EXPECT_TRUE(ak.IsEnable(0));
    EXPECT_FALSE(ak.IsEnable(1)); // no entry
    // AddPart adds to the stored count: 2 pieces are too few for skin 1, and one more makes the 3
    // that are enough.
    ak.AddPart(1, 2);
    EXPECT_FALSE(ak.IsEnable(1));
    ak.AddPart(1, 1);
    EXPECT_TRUE(ak.IsEnable(1));
    // SetPart stores a count for an index without a skin row too; the number of pieces cannot make
    // up for the missing row.
    ak.SetPart(7, 99);
    EXPECT_FALSE(ak.IsEnable(7)); // not a skin of the table
    ak.SetPart(0, 0);
    EXPECT_TRUE(ak.IsEnable(0));
    EXPECT_EQ(ak.GetPart(1), 3);
    EXPECT_EQ(ak.GetPart(5), 0);
}

TEST(SkinData, StoredTextRoundTrips)
{
    SkinData empty(7);
    // The text is the gun, the current index and then index:count pairs, with a colon after each
    // number of a pair.
    EXPECT_EQ(empty.ToString(), "7;0;");
    std::optional<SkinData> parsed = SkinData::Parse("7;0;");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->PartInfo.empty());

    parsed = SkinData::Parse("5;2;1:3:2:10:");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->GunID, 5);
    EXPECT_EQ(parsed->CurrentIndex, 2);
    EXPECT_EQ(parsed->GetPart(1), 3);
    EXPECT_EQ(parsed->GetPart(2), 10);
    EXPECT_EQ(parsed->ToString(), "5;2;1:3:2:10:");

    SkinData negative(3);
    // An index without an entry counts from 0, so this stores -2; the count is written with its
    // sign.
    negative.AddPart(4, -2);
    EXPECT_EQ(negative.ToString(), "3;0;4:-2:");

    parsed = SkinData::Parse("5;1;1:3:1:8:2");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->GetPart(1), 8);       // a key met twice keeps its last count
    EXPECT_EQ(parsed->PartInfo.size(), 1u); // a lone "2" is no whole pair

    // Both header numbers must be there and readable, and so must both halves of a pair. "2:"
    // fails because the colon opens a count that is empty, whereas the lone "2" above has no colon
    // and is dropped.
    for (const char* bad : {"", "5", "x;1;", "5;1;a:3:", "5;;", "5;1;2:"})
        EXPECT_FALSE(SkinData::Parse(bad)) << bad;
}

TEST(SkinForSaleRecord, SaleDatesParseOnlyInTheirForm)
{
    struct Case
    {
        const char* text;
        bool ok;
        int day, month, year, hour, minute;
    };
    // Day and month take one or two digits, the year four, hour and minute two each, with nothing
    // after them. The date must also exist: 31/2 has the right form and is refused.
    const Case cases[] = {
        {"1/12/2026 00:00", true, 1, 12, 2026, 0, 0},  {"31/1/2027 23:59", true, 31, 1, 2027, 23, 59},
        {"05/03/2026 07:30", true, 5, 3, 2026, 7, 30}, {"", false, 0, 0, 0, 0, 0},
        {"2026-12-01 00:00", false, 0, 0, 0, 0, 0},    {"31/2/2026 10:00", false, 0, 0, 0, 0, 0},
        {"1/12/2026 24:00", false, 0, 0, 0, 0, 0},     {"1/12/2026 7:30", false, 0, 0, 0, 0, 0},
        {"1/12/26 07:30", false, 0, 0, 0, 0, 0},       {"1/12/2026 07:30 ", false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<engine::DateTime> date = SkinForSaleRecord::ParseSaleDate(c.text);
        // A mismatch ends the test here, before an empty optional could be dereferenced below.
        ASSERT_EQ(date.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(date->Day(), c.day);
            EXPECT_EQ(date->Month(), c.month);
            EXPECT_EQ(date->Year(), c.year);
            EXPECT_EQ(date->Hour(), c.hour);
            EXPECT_EQ(date->Minute(), c.minute);
        }
    }

    ConfigSkinForSale sale;
    // The end date "soon" cannot be read, which empties that one field; the row and its start date
    // are kept.
    sale.LoadFromString("pic\tindex\tprice\toff\tgroup\tstart\tend\tavailable\n"
                        "AK47\t2\t800\t480\tA\t1/12/2026 00:00\tsoon\t\n"
                        "AK47\t1\t500\t300\tC\t\t\t\n");
    const SkinForSaleRecord* row = sale.GetRecordByPicName("AK47", 2);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->datestart.has_value());
    EXPECT_FALSE(row->dateend.has_value());
    EXPECT_FALSE(row->dateforavailable.has_value());
    EXPECT_EQ(sale.GetRecordsByPicName("AK47").size(), 2u);
    EXPECT_EQ(sale.GetRecordByPicName("AK47", 3), nullptr);
}

} // namespace
