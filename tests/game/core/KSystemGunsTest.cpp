/*
 * Exercises guns, ammunition and armour on a KSystem with a blank profile: reloading, lent guns,
 * equipping, sales, upgrades, repairs and purchases. Tests write the profile maps directly, call
 * the function, and read the maps and event counters back. Upgrades and repairs take two steps, a
 * question in KMessageBox and the paid action once yes is pressed, so the tests drive the box as
 * well. The armour tests put their own price table behind a static pointer, which is cleared when
 * each test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/math/Color.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigUpgradeArmor.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/profile/Guns.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"
#include "tests/game/core/BlankProfileFixture.h"

namespace {

class KSystemGunsTest : public BlankProfileFixture
{
protected:
    void SetUp() override
    {
        BlankProfileFixture::SetUp();
        subs.push_back(system->AmmoChange.Subscribe([this] { ++ammoEvents; }));
        subs.push_back(system->ArmorItemChange.Subscribe([this] { ++armorEvents; }));
    }
    void TearDown() override
    {
        // Wear points this static at a table that is a member of the test object. Without the
        // reset it would dangle once that object is destroyed, and later tests would read freed
        // memory.
        ConfigPlayerArmorRecord::upgradeTable = nullptr;
        BlankProfileFixture::TearDown();
    }

    std::vector<engine::Subscription> subs;
    int ammoEvents = 0, armorEvents = 0;
};

TEST_F(KSystemGunsTest, ReloadTakesFromTheSpareBullets)
{
    // hasSpare separates a gun with no entry in ammoInventory from one whose entry holds 0.
    struct Case
    {
        int32_t current, clip, spare;
        bool hasSpare;
        int32_t inClip, spareAfter;
    };
    // A reload moves the smaller of the free room and the spare bullets. With 5 in a clip of 30
    // there is room for 25, so 100 spare become 75. With 10 spare all of them go in, giving 15 and
    // 0. A gun without an entry returns 0, even with 5 in the clip, and raises no event.
    const Case cases[] = {
        {5, 30, 100, true, 30, 75}, // a full clip
        {5, 30, 10, true, 15, 0},   // what is left
        {0, 30, 30, true, 30, 0},   // exactly one clip
        {5, 30, 0, false, 0, 0},    // a gun without spare bullets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spare);
        system->userData.ammoInventory.clear();
        if (c.hasSpare)
            system->userData.ammoInventory[4] = c.spare;
        // The counter runs on across the rows, so each row compares the difference.
        const int before = ammoEvents;
        EXPECT_EQ(ReloadAmmo(*system, c.current, c.clip, 4), c.inClip);
        EXPECT_EQ(GetCurBulletGun(*system, 4), c.spareAfter);
        EXPECT_EQ(ammoEvents - before, c.hasSpare ? 1 : 0);
    }
}

TEST_F(KSystemGunsTest, SniperMissionLendsItsGunWithFortyBulletsOnce)
{
    system->missiontype = MissionType::Sniper;
    // A sniper mission ignores the equipped guns: slot 0 yields gun 17 at level 1 although nothing
    // was equipped. The same call also puts its 40 bullets into ammoInventory, so this getter has
    // a side effect.
    const UpgradeWeaponRecord* gun = GetCurEquipedGun(*system, 0);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->idItem, 17);
    EXPECT_EQ(gun->level, 1);
    EXPECT_EQ(GetCurBulletGun(*system, 17), 40);
    // With an entry already present the loan must not refill it. Otherwise each lookup of the gun
    // would bring it back to 40 and undo the shots fired.
    system->userData.ammoInventory[17] = 12;
    GetCurEquipedGun(*system, 0);
    EXPECT_EQ(GetCurBulletGun(*system, 17), 12);

    system->missiontype = MissionType::CrossbowEventTrialZombie;
    ASSERT_NE(GetCurEquipedGun(*system, 1), nullptr);
    EXPECT_EQ(GetCurEquipedGun(*system, 1)->idItem, 18);

    // A normal battle uses the owned level of the equipped gun; an unowned or empty slot nothing.
    system->missiontype = MissionType::Normal;
    // Gun 1 is owned at level 2. Slot 1 holds gun 3, which is not in the inventory, and slot 2 has
    // no entry, so both give null.
    system->userData.inventory = {{1, 2}};
    system->userData.equipedItems = {{0, 1}, {1, 3}};
    ASSERT_NE(GetCurEquipedGun(*system, 0), nullptr);
    EXPECT_EQ(GetCurEquipedGun(*system, 0)->level, 2);
    EXPECT_EQ(GetCurEquipedGun(*system, 1), nullptr);
    EXPECT_EQ(GetCurEquipedGun(*system, 2), nullptr);
}

TEST_F(KSystemGunsTest, EquippingAndSwapping)
{
    int equipEvents = 0;
    auto s = system->EquipedItemsChange.Subscribe([&] { ++equipEvents; });
    // With nothing equipped a swap has no pair to exchange, so it must leave the slots alone and
    // stay silent.
    SwitchItemsEquiped(*system); // one slot short: nothing
    EXPECT_EQ(equipEvents, 0);
    EquipedItems(*system, 0, 2);
    EquipedItems(*system, 1, 5);
    EXPECT_TRUE(system->isGameResourceChanged);
    system->isGameResourceChanged = false;
    SwitchItemsEquiped(*system);
    EXPECT_EQ(system->userData.equipedItems, (std::map<int32_t, int32_t>{{0, 5}, {1, 2}}));
    // Two equips and one swap. The swap raises a single event for both slots and, unlike
    // equipping, does not mark the resources as changed.
    EXPECT_EQ(equipEvents, 3);
    EXPECT_FALSE(system->isGameResourceChanged);
}

// The upgrade suggestion after a lost battle opens the shop on the harder-hitting equipped gun.
// The weapon table's damage: gun 1 hits 20 at level 1, 22 at level 2 and 24 at level 3; gun 4
// hits 22 at level 1.
TEST_F(KSystemGunsTest, TheStrongerEquippedGunIsTheOneThatHitsHarderTheFirstSlotsOnATie)
{
    // A 0 for first or second leaves that slot empty. levelOfGun1 is what shifts the balance, as
    // gun 4 stays at level 1 throughout.
    struct Case
    {
        int32_t first, second, levelOfGun1, stronger;
    };
    const Case cases[] = {
        {1, 4, 1, 4}, // the second slot's gun hits harder
        {4, 1, 1, 4}, // the first slot's
        {1, 4, 3, 1}, // the levels count, not the guns
        {1, 4, 2, 1}, // 22 and 22: the first slot's
        {4, 1, 2, 4},
        {0, 4, 1, 4}, // a single gun
        {1, 0, 1, 1},
        {0, 0, 1, 0}, // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second << ", gun 1 at " << c.levelOfGun1);
        system->userData.inventory = {{1, c.levelOfGun1}, {4, 1}};
        system->userData.equipedItems.clear();
        // An empty slot is a missing key, so a 0 from the table is not written to the map.
        if (c.first)
            system->userData.equipedItems[0] = c.first;
        if (c.second)
            system->userData.equipedItems[1] = c.second;
        EXPECT_EQ(StrongerEquippedGun(*system), c.stronger);
    }
}

TEST_F(KSystemGunsTest, AnEndedGunSaleIsClearedWithOneEvent)
{
    int saleEvents = 0;
    auto s = system->idGunSaleChange.Subscribe([&] { ++saleEvents; });
    // timeSaleEnd counts on this clock, in seconds, so now + 3600 is an hour ahead and now - 10
    // has just passed.
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    system->userData.idGunSale = 9;
    system->userData.timeSaleEnd = now + 3600;
    EXPECT_TRUE(IsGunSale(*system, 9));
    EXPECT_FALSE(IsGunSale(*system, 4)); // not the gun on sale
    system->userData.timeSaleEnd = now - 10;
    // Asking about an expired sale also ends it: idGunSale goes back to 0 and the event is raised.
    // The queries after it find no sale, so the count stays at 1.
    EXPECT_FALSE(IsGunSale(*system, 9));
    EXPECT_EQ(system->userData.idGunSale, 0);
    EXPECT_FALSE(IsGunSale(*system, 9));
    EXPECT_FALSE(IsGunSale(*system, 0));
    EXPECT_EQ(saleEvents, 1);
    // An owned gun is never on sale.
    system->userData.idGunSale = 9;
    system->userData.timeSaleEnd = now + 3600;
    // Level 0 already counts as owned, because ownership is the presence of the key and not a
    // positive level.
    system->userData.inventory[9] = 0;
    EXPECT_FALSE(IsGunSale(*system, 9));
}

// Rank 4 grants nothing and rank 5 grants armour 1 and wears it. The call at rank 6 finds it owned
// and adds neither armour nor an event, so AddArmor can be called repeatedly.
TEST_F(KSystemGunsTest, ArmourIsGrantedOnceFromRankFive)
{
    system->userData.level = 4;
    AddArmor(*system);
    EXPECT_TRUE(system->userData.armor.empty());
    system->userData.level = 5;
    AddArmor(*system);
    ASSERT_EQ(system->userData.armor.size(), 1u);
    const InfoArmor& info = system->userData.armor.begin()->second;
    EXPECT_EQ(system->userData.curArmor, 1);
    EXPECT_EQ(info.level, 1);
    EXPECT_EQ(info.durability, 120); // 100 + 20 of level 1
    system->userData.level = 6;
    AddArmor(*system);
    EXPECT_EQ(system->userData.armor.size(), 1u);
    EXPECT_EQ(armorEvents, 1);
}

// One armour worn at level 1 whose next upgrade is priced by the given row.
class ArmourUpgradeTest : public KSystemGunsTest
{
protected:
    // Rebuilds the tab-separated table and puts on armour 1 at level 1 with 50 durability. The
    // given price sits in the row of level 1, because the step from 1 to 2 is paid by the row of
    // the current level. The row of level 2 only supplies the new armour value of 40.
    void Wear(int priceType, int price)
    {
        upgrades.LoadFromString("level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice\n"
                                "0\t1\t25\t0\t0\t2500\n"
                                "1\t1\t20\t24\t" +
                                std::to_string(priceType) + "\t" + std::to_string(price) +
                                "\n"
                                "2\t1\t40\t28\t0\t2000\n");
        // The game code reads this table through the static pointer, so upgrades has to stay alive
        // while it is set; TearDown of the base class clears it.
        ConfigPlayerArmorRecord::upgradeTable = &upgrades;
        system->userData.armor[1] = InfoArmor{1, 50};
        system->userData.curArmor = 1;
    }
    ConfigUpgradeArmor upgrades;
};

TEST_F(ArmourUpgradeTest, UpgradeIsGivenOnlyOncePaid)
{
    struct Case
    {
        const char* name;
        int priceType, price;
        int32_t gold, cash;
        int32_t levelAfter, goldAfter, cashAfter;
        size_t dialogs;
    };
    // Payment comes first, and a failed one leaves level, durability and both balances as they
    // were. "gold short" has 29 for a price of 30: the 9999 cash is not used instead, and one
    // dialog opens. Price type 2 can be paid with neither currency, so it fails without a dialog.
    const Case cases[] = {
        {"cash paid", 0, 1000, 0, 1500, 2, 0, 500, 0},
        {"gold paid", 1, 30, 40, 0, 2, 10, 0, 0},
        {"cash short", 0, 1000, 5000, 999, 1, 5000, 999, 1},
        {"gold short", 1, 30, 29, 9999, 1, 29, 9999, 1},
        {"price kind nobody can pay", 2, 30, 5000, 5000, 1, 5000, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An open dialog would keep the next short row from recording its request.
        DialogNotEnoughController::Close();
        DialogNotEnoughController::requests.clear();
        Wear(c.priceType, c.price);
        system->userData.payMoney = c.gold;
        system->userData.gameMoney = c.cash;
        const int before = armorEvents;
        UpgradeCurrentArmorOK(*system);
        const InfoArmor& info = system->userData.armor.at(1);
        EXPECT_EQ(info.level, c.levelAfter);
        // An upgrade also restores the armour to full: 100 plus the 40 of level 2 is 140, whatever
        // was left before. A refused one keeps the 50 from Wear.
        EXPECT_EQ(info.durability, c.levelAfter == 2 ? 140 : 50);
        EXPECT_EQ(system->userData.payMoney, c.goldAfter);
        EXPECT_EQ(system->userData.gameMoney, c.cashAfter);
        EXPECT_EQ(DialogNotEnoughController::requests.size(), c.dialogs);
        EXPECT_EQ(armorEvents - before, c.levelAfter == 2 ? 1 : 0);
    }
    PriceType type = PriceType::Unknown;
    Wear(2, 30);
    // The price is still reported for a kind that cannot be bought, so a caller has to look at the
    // type as well. For armour that is not owned, the price is 0 and the type goes back to
    // Unknown.
    EXPECT_EQ(GetCurArmorPriceUpgrade(*system, type), 30);
    EXPECT_EQ(type, PriceType::PriceCanNotBuy);
    system->userData.curArmor = 3; // not owned
    EXPECT_EQ(GetCurArmorPriceUpgrade(*system, type), 0);
    EXPECT_EQ(type, PriceType::Unknown);
}

TEST_F(ArmourUpgradeTest, AskingToUpgradeAndRepair)
{
    Wear(0, 1000);
    KMessageBox* box = KMessageBox::instance();
    ASSERT_NE(box, nullptr);
    system->userData.gameMoney = 5000;
    // This only asks. The charge and the new level follow from PressYes, which takes 5000 down to
    // 4000.
    UpgradeCurrentArmor(*system);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(3007));
    box->PressYes();
    EXPECT_EQ(system->userData.armor.at(1).level, 2);
    EXPECT_EQ(system->userData.gameMoney, 4000);

    // Repair: 50 cash per missing point.
    system->userData.armor[1] = InfoArmor{1, 100};
    // Level 1 is full at 120, so 20 points are missing and 20 * 50 gives 1000.
    EXPECT_EQ(GetCurArmorPriceRepair(*system), 1000);
    system->userData.gameMoney = 999;
    RepairCurrentArmor(*system);
    // At 999 the repair is refused before any question is asked, by way of the not-enough dialog.
    EXPECT_EQ(DialogNotEnoughController::requests.size(), 1u);
    system->userData.gameMoney = 1500;
    RepairCurrentArmor(*system);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(3013));
    box->PressYes();
    EXPECT_EQ(system->userData.armor.at(1).durability, 120);
    EXPECT_EQ(system->userData.gameMoney, 500);
    // At full durability the player gets a different message, and the direct call below must not
    // charge for zero points either.
    RepairCurrentArmor(*system);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(3011));
    RepairCurrentArmorOK(*system); // already full: nothing
    EXPECT_EQ(system->userData.gameMoney, 500);
}

TEST_F(ArmourUpgradeTest, DurabilityColour)
{
    Wear(0, 1000);
    std::string hp;
    system->userData.armor[1] = InfoArmor{1, 60};
    // Green and blue fade with the remaining share: 60 of 120 is one half, and half of 255, 127.5,
    // is cut down to 127. Red stays at 255, so full armour is white and worn armour turns red.
    EXPECT_EQ(GetColorArmor(*system, hp), (engine::Color32{255, 127, 127, 255}));
    EXPECT_EQ(hp, "60/120");
    system->userData.armor[1] = InfoArmor{1, 120};
    EXPECT_EQ(GetColorArmor(*system, hp), (engine::Color32{255, 255, 255, 255}));
    // Armour that is not owned gives plain white and has to empty hp, which still holds the text
    // of the previous call.
    system->userData.curArmor = 2;
    EXPECT_EQ(GetColorArmor(*system, hp), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(hp, "");
}

TEST_F(KSystemGunsTest, BuyingAClipOfAmmunition)
{
    const UpgradeWeaponRecord* row = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(1, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->ammoPriceType, 2); // cash
    // The cases below set the cash balance to the price or one less, so they make sense only if
    // this row is priced in cash.
    system->userData.gameMoney = row->ammoPrice - 1;
    EXPECT_FALSE(CheckCanBuySomeBullet(*system, 1));
    // One short of the price: no bullets are added, and a message box answers instead of a
    // purchase.
    BuySomeBullet(*system, 1);
    EXPECT_EQ(GetCurBulletGun(*system, 1), 0);
    EXPECT_EQ(KMessageBox::instance()->shownCaption, KUtil::GetString(3012));

    system->userData.gameMoney = row->ammoPrice;
    EXPECT_TRUE(CheckCanBuySomeBullet(*system, 1));
    BuySomeBullet(*system, 1);
    EXPECT_EQ(system->userData.gameMoney, 0);
    // One purchase is worth one full clip of the gun, added to the spare bullets.
    EXPECT_EQ(GetCurBulletGun(*system, 1), row->maxClip);

    // Free in a crossbow event battle.
    system->gameCurState(GameState::GAME_STATE_ACTION_PHRASE);
    system->missiontype = MissionType::CrossbowEventTrialTarget;
    BuySomeBullet(*system, 1);
    EXPECT_EQ(system->userData.gameMoney, 0);
    EXPECT_EQ(GetCurBulletGun(*system, 1), 2 * row->maxClip);
    EXPECT_FALSE(CheckCanBuySomeBullet(*system, 999));
}

TEST_F(KSystemGunsTest, SensitivitySliderAndSpawnerWaits)
{
    // The slider position is stored as a different sensitivity, 0.5 becoming 1.55.
    // GetValueSliderSen has to reverse that mapping, or the slider would jump when shown again.
    SetSensitivity(*system, 0.5f);
    EXPECT_FLOAT_EQ(system->GetSensitivity(), 1.55f);
    EXPECT_FLOAT_EQ(GetValueSliderSen(*system), 0.5f);
    // Waits by spawner type, in seconds. The values at 9, 13 and -1 pin down that types without a
    // wait of their own, negative ones included, give 0.
    const std::pair<int, float> waits[] = {{0, 1.0f},  {1, 4.0f},  {2, 4.0f},  {3, 3.5f},  {8, 3.5f}, {9, 0.0f},
                                           {10, 5.0f}, {11, 5.0f}, {12, 3.5f}, {13, 0.0f}, {-1, 0.0f}};
    for (const auto& [type, seconds] : waits)
        EXPECT_FLOAT_EQ(TimePlayZombieAppear(type), seconds) << type;
}

} // namespace
