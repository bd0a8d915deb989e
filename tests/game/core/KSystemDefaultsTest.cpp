/*
 * Checks the profile a new player starts with: plain values, starting guns, boosts, skins and the
 * events raised while they are filled in. InitDataPlayerDefaultProfile writes into
 * system->userData, and the tests read the result back from there. Expected guns and skins are
 * taken from the configuration tables at run time, so those checks follow the tables, while
 * amounts such as 12500 cash are fixed here. Two tests put old data in place first, to show that
 * the defaults replace it instead of merging with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/profile/PlayerDefaults.h"
#include "tests/game/core/KSystemFixture.h"

namespace {

class KSystemDefaultsTest : public KSystemFixture
{
};

TEST_F(KSystemDefaultsTest, NewPlayerGetsTheWholeStartingProfile)
{
    // Subscribed before the defaults run, since the events are raised during that call.
    int cashEvents = 0, goldEvents = 0, diamondEvents = 0;
    auto s1 = system->GamemoneyChange.Subscribe([&] { ++cashEvents; });
    auto s2 = system->PaymoneyChange.Subscribe([&] { ++goldEvents; });
    auto s3 = system->DiamondChange.Subscribe([&] { ++diamondEvents; });
    InitDataPlayerDefaultProfile(*system);
    const UserData& u = system->userData;

    // int64_t lets numbers, flags and container sizes share one table. The name is printed on a
    // mismatch, because the failing line is the same for each row.
    struct Row
    {
        const char* name;
        int64_t value, expected;
    };
    const Row rows[] = {
        {"gameMoney", u.gameMoney, 12500},
        {"payMoney", u.payMoney, 0},
        {"diamond", u.diamond, 0},
        {"level", u.level, 1},
        {"XP", u.XP, 0},
        {"grenadesCount", u.grenadesCount, 4},
        {"aidKitCount", u.aidKitCount, 4},
        {"curLevelBossMission", u.curLevelBossMission, 1},
        {"countBattleInit", u.countBattleInit, 1},
        {"curIndexMission", u.curIndexMission, 0},
        {"DailyRecallRewardLevel", u.DailyRecallRewardLevel, -1},
        {"showDamageType", u.showDamageType, 0},
        {"curPromo_", u.curPromo_, 0},
        {"curPromoRepeat_", u.curPromoRepeat_, 0},
        {"numOfFreeSpin size", static_cast<int64_t>(u.numOfFreeSpin.size()), 3},
        {"numOfFreeSpin[0]", u.numOfFreeSpin[0], 1},
        {"lastTimeFreeSpin size", static_cast<int64_t>(u.lastTimeFreeSpin.size()), 3},
        {"remainFreeSpinTime size", static_cast<int64_t>(u.remainFreeSpinTime.size()), 3},
        {"lastRealTimeFreeSpin size", static_cast<int64_t>(system->lastRealTimeFreeSpin.size()), 3},
        {"playFreeSpinCounter size", static_cast<int64_t>(u.playFreeSpinCounter.size()), 3},
        {"playGoldSpinCounter size", static_cast<int64_t>(u.playGoldSpinCounter.size()), 3},
        {"boosts", static_cast<int64_t>(u.inventoryBoostItem.size()), 8},
        {"tutorialStep", u.tutorialStep, 1},
        {"CurMissionSniper", u.CurMissionSniper, 1},
        {"piggyBank_PigLevel", u.piggyBank_PigLevel, 1},
        {"langUse", u.langUse, 1},
        {"isEnableSoundBG", u.isEnableSoundBG, 1},
        {"isAutoBuyAmmo", u.isAutoBuyAmmo, 1},
        {"isUseNotification", u.isUseNotification, 1},
        {"isNotifyPromoPack", u.isNotifyPromoPack, 1},
        {"isSynchonized", u.isSynchonized, 0},
        {"isFirstPurchase", u.isFirstPurchase, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.value, r.expected) << r.name;
    EXPECT_FLOAT_EQ(u.sensitivity, 1.0f);
    // The table above fixed the size at 8. Distinct keys that all lie in 0 to 7 then mean that
    // each boost from 0 to 7 is present once, with a count of 0.
    for (const auto& [boost, count] : u.inventoryBoostItem) {
        EXPECT_GE(boost, 0);
        EXPECT_LE(boost, 7);
        EXPECT_EQ(count, 0);
    }
    // One event per currency, also for gold and diamonds, whose starting amount is 0. Listeners
    // are told even when the number they show may not differ.
    EXPECT_EQ(cashEvents, 1);
    EXPECT_EQ(goldEvents, 1);
    EXPECT_EQ(diamondEvents, 1);

    // Every default gun owned at level 0 with 90 bullets, unlocked at rank 1; 2 and 3 fill the slots.
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    ASSERT_NE(guns, nullptr);
    const auto defaults = guns->GetAllConfigDefault();
    ASSERT_FALSE(defaults.empty());
    // Equal sizes, together with the lookup of each default row below, rule out an extra gun in
    // the inventory.
    EXPECT_EQ(u.inventory.size(), defaults.size());
    for (const auto* row : defaults) {
        SCOPED_TRACE(row->idItem);
        // The key marks a gun as owned and the value is its level, so level 0 still means owned.
        // at() throws for a missing gun, which fails the test instead of quietly inserting an
        // entry.
        EXPECT_EQ(u.inventory.at(row->idItem), 0);
        EXPECT_EQ(u.ammoInventory.at(row->idItem), 90);
        EXPECT_EQ(u.unlockinventory.at(row->idItem), 1);
        // isDefault also picks the slot: 2 goes to slot 0 and 3 to slot 1. Other default guns are
        // owned but are not checked against a slot.
        if (row->isDefault == 2) {
            EXPECT_EQ(u.equipedItems.at(0), row->idItem);
        }
        if (row->isDefault == 3) {
            EXPECT_EQ(u.equipedItems.at(1), row->idItem);
        }
    }
}

// Skin data is keyed by the gun's picName, not by its id, and covers the guns of the full table
// rather than just the starting ones.
TEST_F(KSystemDefaultsTest, EveryGunHasSkinDataWithItsSkinsAtZeroPieces)
{
    const auto skins = InitDefaultGunSkin(*system);
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ConfigWeaponSkin* gunSkins = ConfigManager::instance().configItemSkin();
    ASSERT_NE(guns, nullptr);
    ASSERT_NE(gunSkins, nullptr);
    for (const auto* row : guns->GetAllConfig()) {
        SCOPED_TRACE(row->picName);
        ASSERT_EQ(skins.count(row->picName), 1u);
        const SkinData& data = skins.at(row->picName);
        EXPECT_EQ(data.CurrentIndex, 0);
        // One piece counter per skin record. A gun without skin records still needs its entry,
        // with an empty PartInfo.
        EXPECT_EQ(data.PartInfo.size(), gunSkins->GetSkinRecords(row->picName).size());
        for (const auto& [index, pieces] : data.PartInfo)
            EXPECT_EQ(pieces, 0) << index;
    }
}

TEST_F(KSystemDefaultsTest, RunningTheDefaultsTwiceGivesTheSameProfile)
{
    InitDataPlayerDefaultProfile(*system);
    // Has to be a copy: a reference would show the second run's values and the comparisons below
    // would compare the profile with itself.
    const UserData first = system->userData;
    // Leaves traces a merge would keep: a gun outside the first profile, a bought pack and a
    // changed balance. The second run must drop the first two and put cash back to 12500.
    system->userData.inventory[9999] = 3;
    system->userData.boughtPromoPack.push_back(1);
    system->userData.gameMoney = 5;
    InitDataPlayerDefaultProfile(*system);
    const UserData& again = system->userData;
    EXPECT_EQ(again.inventory, first.inventory);
    EXPECT_EQ(again.ammoInventory, first.ammoInventory);
    EXPECT_EQ(again.equipedItems, first.equipedItems);
    EXPECT_EQ(again.inventoryBoostItem, first.inventoryBoostItem);
    EXPECT_TRUE(again.boughtPromoPack.empty());
    EXPECT_EQ(again.gameMoney, 12500);
}

TEST_F(KSystemDefaultsTest, DefaultBoostsNoteTheResetInExistingHistoriesOnly)
{
    system->inventoryLoggers[7] = "S:NeverRepair;";
    system->inventoryLoggers[3] = "other;";
    // Starts with a single boost at 5. Afterwards that one is back at 0 and the other seven have
    // been added, which makes 8.
    std::map<int32_t, int32_t> boosts{{2, 5}};
    InitDefaultBoost(*system, boosts);
    EXPECT_EQ(boosts.size(), 8u);
    EXPECT_EQ(boosts.at(2), 0);
    // The reset is appended to the existing text, so the earlier history of boost 7 is kept.
    EXPECT_EQ(system->inventoryLoggers.at(7), "S:NeverRepair;S:D0:0;");
    EXPECT_EQ(system->inventoryLoggers.at(3), "other;"); // not one of the unlimited boosts
    // A boost without a history does not get one created by the reset.
    EXPECT_EQ(system->inventoryLoggers.count(0), 0u);
}

TEST_F(KSystemDefaultsTest, DefaultsGiveAnIdAndRaiseTheConsumableEvents)
{
    int grenadeEvents = 0, aidKitEvents = 0;
    auto s1 = system->GrenadesCountChange.Subscribe([&] { ++grenadeEvents; });
    auto s2 = system->AidKitCountChange.Subscribe([&] { ++aidKitEvents; });
    // Old values the defaults have to clear. The ggid ends up empty, while udid must come out
    // filled.
    system->userData.ggid = "old";
    system->isAskedLoadData = true;
    InitDataPlayerDefaultProfile(*system);
    EXPECT_FALSE(system->userData.udid.empty());
    EXPECT_TRUE(system->userData.ggid.empty());
    EXPECT_FALSE(system->isAskedLoadData);
    EXPECT_EQ(grenadeEvents, 1);
    EXPECT_EQ(aidKitEvents, 1);
    EXPECT_TRUE(system->gunsToAnnounce.empty()); // no gun opens at rank 1
}

} // namespace
