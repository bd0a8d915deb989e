/*
 * Buys, crafts and upgrades guns through the shop panel and checks the player's money, gun list,
 * pieces and reports after each step. A shop test sets a balance, opens a gun with ShowShop, taps
 * a button or calls the panel, and answers the question with Yes. Upgrades also need
 * PlayUpgradeEffect, since the price is taken and the level raised only when the effect has ended.
 * The steps share the state ShopBoot builds and one message box, so a notice or flag left by one
 * step is cleared before the next check relies on it.
 */
#include "ShopBoot.h"
#include "engine/input/Input.h"
#include "game/core/KUtil.h"
#include "game/profile/Guns.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/SkinData.h"
#include "engine/kvstore/KeyValueStore.h"
#include "game/ui/KMessageBox.h"

namespace {

constexpr int32_t kM3S90 = 9; // rank 2: unlocks for gold at any rank, sells for cash from rank 2
constexpr int32_t kM1911 = 2; // owned from the start, upgraded with cash
constexpr int32_t kMGL = 13;  // upgraded with gold

// The gun-shop reports sent under that name.
int Count(const char* name)
{
    return AnalyticsLog::Count(name);
}

} // namespace

// Starts each test with a rank 1 player who does not own kM3S90. Rank 1 is below that gun's rank
// 2, so its cash price starts out locked.
class ShopPurchaseTest : public ShopBoot
{
protected:
    void SetUp() override
    {
        ShopBoot::SetUp();
        // A failed assertion in the base SetUp only returns from that function, so without this
        // check the lines below would run on a shop that was not built.
        if (HasFatalFailure())
            return;
        // The flag is static and outlives a test. It is cleared here and again in TearDown, so
        // that a dialog opened by one test cannot satisfy the next one's check.
        DialogNotEnoughController::isShowing = false;
        ASSERT_FALSE(system->IsGunUnlock(kM3S90));
        system->userData.level = 1;
    }
    void TearDown() override
    {
        DialogNotEnoughController::isShowing = false;
        ShopBoot::TearDown();
    }
    // Paths for TapShop: the gold and cash buttons serve a gun not owned yet, the last one
    // upgrades an owned gun.
    const std::string unlockButton = std::string(kRight) + "LockBuy/ButtonRight";
    const std::string cashButton = std::string(kRight) + "WithCash/ButtonBuyWithCash";
    const std::string upgradeButton = std::string(kRight) + "ButtonRight";
};

TEST_F(ShopPurchaseTest, UnlockingForGoldAsksOncePaysOnceAndGivesTheGunWithTenClips)
{
    const ItemConfig& gun = Gun(kM3S90);
    // The balance is exactly one unlock price, so the zero expected below means one full payment.
    system->userData.payMoney = gun.priceUnlock;
    // Without old bullets the count checked later can only come from the purchase.
    system->userData.ammoInventory.erase(kM3S90);
    shop->ShowShop(kM3S90);
    EXPECT_EQ(Text(info->priceUnlocklb), KUtil::GetStringFormatNum(gun.priceUnlock));
    EXPECT_EQ(Text(info->lbRight), "BUY");
    EXPECT_FALSE(info->btnRight->isEnabled());

    // Two taps of the gold button in one frame are one tap: one question.
    KMessageBox* box = KMessageBox::instance();
    const int questions = box->showCount;
    ASSERT_TRUE(TapShop(unlockButton));
    // The result is left unchecked, because the question may already cover the button; what counts
    // is that showCount rises by one and not by two.
    TapShop(unlockButton);
    EXPECT_EQ(box->showCount, questions + 1);
    // Two confirmations of it (the yes button tapped twice) pay once.
    const KMessageBox::Action yes = box->YesAction;
    Yes();
    ASSERT_TRUE(yes);
    yes();
    EXPECT_TRUE(system->IsGunUnlock(kM3S90));
    EXPECT_EQ(system->userData.payMoney, 0);
    // The inventory maps a gun to its level, so 0 means owned and not upgraded; a gun not owned
    // has no entry and at() would throw.
    EXPECT_EQ(system->userData.inventory.at(kM3S90), 0);
    // The value is the player's rank at the unlock, here the 1 from SetUp.
    EXPECT_EQ(system->userData.unlockinventory.at(kM3S90), 1);
    EXPECT_EQ(GetCurBulletGun(*system, kM3S90), 10 * gun.clipSize(0));
    EXPECT_EQ(Count("Buy Gun All"), 1);
    EXPECT_EQ(Count("Spent gold"), 1);
    // The panel now shows the owned gun's buttons.
    EXPECT_EQ(Text(info->lbRight), "UPGRADE");
    EXPECT_EQ(Text(info->lbLeft), "EQUIP");
}

TEST_F(ShopPurchaseTest, TooLittleMoneyOpensTheNotEnoughDialogAndAConfirmationThatFindsTheBalanceShortGrantsNothing)
{
    const ItemConfig& gun = Gun(kM3S90);
    // Short from the start: the not-enough dialog instead of the question.
    system->userData.payMoney = gun.priceUnlock - 1;
    shop->ShowShop(kM3S90);
    ASSERT_TRUE(TapShop(unlockButton));
    EXPECT_TRUE(DialogNotEnoughController::isShowing);
    EXPECT_FALSE(KMessageBox::instance()->isShowing);
    EXPECT_FALSE(system->IsGunUnlock(kM3S90));
    EXPECT_EQ(system->userData.payMoney, gun.priceUnlock - 1);
    // Cleared by hand, so that the same flag checked at the end of the test proves a second
    // opening.
    DialogNotEnoughController::isShowing = false;

    // Enough when asked, spent before the answer: the confirmation pays nothing and grants nothing.
    system->userData.payMoney = gun.priceUnlock;
    // Taps in one frame count as one, so a frame has to pass before the button is tapped again.
    Step();
    ASSERT_TRUE(TapShop(unlockButton));
    // A small balance other than zero shows both a wrong charge and a balance reset to zero.
    system->userData.payMoney = 3;
    Yes();
    EXPECT_FALSE(system->IsGunUnlock(kM3S90));
    EXPECT_FALSE(system->userData.unlockinventory.contains(kM3S90));
    EXPECT_EQ(system->userData.payMoney, 3);
    EXPECT_TRUE(DialogNotEnoughController::isShowing);
    EXPECT_EQ(Count("Buy Gun All"), 0);
    EXPECT_EQ(Count("Spent gold"), 0);
}

TEST_F(ShopPurchaseTest, BuyingForCashNeedsTheRankAndTakesThePrice)
{
    const ItemConfig& gun = Gun(kM3S90);
    // Type 2 is a cash price, taken from gameMoney.
    ASSERT_EQ(gun.priceType, 2);
    // The 5 left over tells a payment of the exact price from one that empties the balance.
    system->userData.gameMoney = gun.price + 5;
    shop->ShowShop(kM3S90);
    // Below the gun's rank the lock lies over the cash button and takes the tap.
    EXPECT_TRUE(InShop(std::string(kRight) + "WithCash/LockWithCash")->activeInHierarchy());
    EXPECT_EQ(Text(info->priceWithCash), "??????");
    EXPECT_FALSE(TapShop(cashButton));
    EXPECT_FALSE(KMessageBox::instance()->isShowing);

    // The rank is set directly in the player's data, so the panel is redrawn by hand. The gun's
    // own rank is already enough; the player need not be above it.
    system->userData.level = gun.levelUnlock;
    shop->RefreshAllItem();
    EXPECT_FALSE(InShop(std::string(kRight) + "WithCash/LockWithCash")->activeInHierarchy());
    EXPECT_EQ(Text(info->priceWithCash), KUtil::GetStringFormatNum(gun.price));
    ASSERT_TRUE(TapShop(cashButton));
    Yes();
    EXPECT_TRUE(system->IsGunUnlock(kM3S90));
    EXPECT_EQ(system->userData.gameMoney, 5);
    // Buying records no unlock rank.
    EXPECT_FALSE(system->userData.unlockinventory.contains(kM3S90));
}

TEST_F(ShopPurchaseTest, UpgradesPayCashOrGoldWhenTheEffectEndsAndStopAtTheTopLevel)
{
    // Cash: the level-1 row's price, paid when the effect has played; the shop stays open meanwhile.
    ASSERT_EQ(system->userData.inventory.at(kM1911), 0);
    const UpgradeWeaponRecord& next = Level(kM1911, 1);
    ASSERT_EQ(next.priceType, 2);
    system->userData.gameMoney = next.price;
    shop->ShowShop(kM1911);
    EXPECT_EQ(Text(info->price), KUtil::GetStringFormatNum(next.price));
    ASSERT_TRUE(TapShop(upgradeButton));
    Yes();
    // The answer only starts the effect: the level is still 0 here, and the cash is checked after
    // the effect has ended.
    EXPECT_EQ(info->upgradeeffect->upgradeEffectStep, StepGunUpgradeEffect::PreProcessing);
    EXPECT_EQ(system->userData.inventory.at(kM1911), 0);
    Step(10);
    // The darkening takes every tap, and the back key and a close are refused while it plays.
    EXPECT_FALSE(TapShop("ExitHolder/btnExit"));
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    Step();
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    // HideShop is called directly, so the refusal is shown to hold for the close itself and not
    // only for the covered exit button.
    shop->HideShop();
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_SHOP);
    ASSERT_TRUE(PlayUpgradeEffect());
    EXPECT_EQ(system->userData.inventory.at(kM1911), 1);
    EXPECT_EQ(system->userData.gameMoney, 0);
    // A late second completion finds the level raised and takes nothing.
    info->UpgradeThisItemOK();
    EXPECT_EQ(system->userData.inventory.at(kM1911), 1);
    EXPECT_EQ(Count("Upgrade Gun All"), 1);
    Step(30); // the delayed refresh draws the new level
    // Level 1 lights the first star and leaves the second dark.
    EXPECT_TRUE(info->arrStarA[0]->activeSelf());
    EXPECT_FALSE(info->arrStarA[1]->activeSelf());

    // Gold.
    InventoryUpdate(*system, kMGL, 0);
    const UpgradeWeaponRecord& mgl = Level(kMGL, 1);
    ASSERT_NE(mgl.priceType, 2);
    system->userData.payMoney = mgl.price + 1;
    shop->ShowShop(kMGL);
    Step();
    ASSERT_TRUE(TapShop(upgradeButton));
    Yes();
    ASSERT_TRUE(PlayUpgradeEffect());
    EXPECT_EQ(system->userData.inventory.at(kMGL), 1);
    EXPECT_EQ(system->userData.payMoney, 1);

    // The top level: "MAX", a deaf button, and an upgrade that asks nothing.
    KDefine::MAX_GUN_LEVEL = 1;
    shop->ShowShop(kM1911);
    EXPECT_EQ(Text(info->lbTextMax), "MAX");
    EXPECT_FALSE(info->btnRight->isEnabled());
    EXPECT_EQ(Text(info->price), "");
    // Plenty of cash, so only the cap can be what stops the upgrade. The call goes past the
    // disabled button to test the panel's own check.
    system->userData.gameMoney = 1000000;
    info->UpgradeThisItem();
    EXPECT_FALSE(KMessageBox::instance()->isShowing);
    EXPECT_EQ(system->userData.inventory.at(kM1911), 1);
}

TEST_F(ShopPurchaseTest, AGunOnSaleUnlocksAtItsSalePriceAndTheSaleEndsOnlyOncePaid)
{
    const ItemConfig& gun = Gun(kM3S90);
    // A sale price below the unlock price keeps the expected share above zero.
    ASSERT_GT(gun.priceUnlock, gun.priceSale);
    // With an argument idGunSale sets the gun on sale, without one it reads it, and 0 means no
    // sale.
    system->idGunSale(kM3S90);
    system->userData.timeSaleEnd = KUtil::GetNumberOfSecondsFromMilestone() + 3600;
    shop->ShowShop(kM3S90);
    EXPECT_TRUE(info->goSale_Left->activeSelf());
    // The share is a whole number rounded down, and multiplying first keeps it from becoming 0:
    // prices of 80 and 20 give 60 * 100 / 80 = 75.
    EXPECT_EQ(Text(info->saleText), std::to_string((gun.priceUnlock - gun.priceSale) * 100 / gun.priceUnlock) + "%");
    EXPECT_EQ(Text(info->priceOld), std::to_string(gun.priceUnlock));
    EXPECT_EQ(Text(info->priceUnlocklb), KUtil::GetStringFormatNum(gun.priceSale));
    for (const auto& row : shop->listControlItemShop)
        EXPECT_EQ(row->obSale->activeSelf(), row->itemConfig->idItem == kM3S90) << row->itemConfig->idItem;

    // A payment that fails keeps the sale.
    system->userData.payMoney = gun.priceSale;
    ASSERT_TRUE(TapShop(unlockButton));
    // The money goes after the question is shown, so the failure happens at the confirmation, the
    // step that would also end the sale.
    system->userData.payMoney = 0;
    Yes();
    EXPECT_EQ(system->idGunSale(), kM3S90);
    EXPECT_FALSE(system->IsGunUnlock(kM3S90));
    DialogNotEnoughController::isShowing = false;

    // Paid: the sale price is taken and the sale is over.
    system->userData.payMoney = gun.priceSale;
    Step();
    ASSERT_TRUE(TapShop(unlockButton));
    Yes();
    EXPECT_TRUE(system->IsGunUnlock(kM3S90));
    EXPECT_EQ(system->userData.payMoney, 0);
    EXPECT_EQ(system->idGunSale(), 0);

    // A sale whose end has passed is cleared on the panel's next frame.
    system->idGunSale(3);
    system->userData.timeSaleEnd = KUtil::GetNumberOfSecondsFromMilestone() - 5;
    Step();
    EXPECT_EQ(system->idGunSale(), 0);
}

TEST_F(ShopPurchaseTest, ASaleEndingWhileTheUnlockQuestionIsOpenChargesThePriceTheQuestionShowed)
{
    const ItemConfig& gun = Gun(kM3S90);
    system->idGunSale(kM3S90);
    system->userData.timeSaleEnd = KUtil::GetNumberOfSecondsFromMilestone() + 3600;
    // The balance is the full price, so the remainder tells which price was charged: with 80 and
    // 20, the sale price leaves 60 and the full price would leave 0.
    system->userData.payMoney = gun.priceUnlock;
    shop->ShowShop(kM3S90);
    ASSERT_EQ(Text(info->priceUnlocklb), KUtil::GetStringFormatNum(gun.priceSale));
    ASSERT_TRUE(TapShop(unlockButton));
    system->idGunSale(0); // the sale ends before the answer
    Yes();
    EXPECT_TRUE(system->IsGunUnlock(kM3S90));
    EXPECT_EQ(system->userData.payMoney, gun.priceUnlock - gun.priceSale);
}

TEST_F(ShopPurchaseTest, TheSkinPanelsBuyGunBoxSellsForCashOnlyFromTheGunsRankAsTheShopDoes)
{
    const ItemConfig& gun = Gun(kM3S90);
    ASSERT_GT(gun.levelUnlock, 0);
    ASSERT_GT(gun.price, 0);
    // The refused rank comes first, because the second pass gives the gun away and a later refusal
    // could not be seen.
    for (const auto& [level, sells] :
         {std::pair<int32_t, bool>{gun.levelUnlock - 1, false}, std::pair<int32_t, bool>{gun.levelUnlock, true}}) {
        system->userData.level = level;
        system->userData.gameMoney = gun.price;
        // Counts the callback, which must run once after a sale and not at all after a refusal.
        int done = 0;
        ControlItemSkin::BuyGunToUnlockSkin(gun, [&done] { ++done; });
        KMessageBox* box = KMessageBox::instance();
        ASSERT_EQ(box->shownType, KMessageType::BuyGun);
        ASSERT_TRUE(box->lockObj.Get());
        EXPECT_EQ(box->lockObj->activeSelf(), !sells) << level;
        ASSERT_TRUE(box->YesAction);
        // Run directly, even while the lock is shown, so the action itself has to refuse a rank
        // that is too low.
        box->YesAction(); // the cash button
        EXPECT_EQ(system->IsGunUnlock(kM3S90), sells) << level;
        EXPECT_EQ(system->userData.gameMoney, sells ? 0 : gun.price) << level;
        EXPECT_EQ(done, sells ? 1 : 0) << level;
        KMessageBox::HideExisting();
    }
}

TEST_F(ShopPurchaseTest, APieceGunIsCraftedAndUpgradedWithItsPiecesAndShortPiecesGetTheNotice)
{
    constexpr int32_t kCrossbow = 18; // the crossbow: sold for pieces only
    const ItemConfig& gun = Gun(kCrossbow);
    ASSERT_LT(gun.levelUnlock, 0);
    system->userData.inventory.erase(kCrossbow); // the player starts without it
    system->userData.ammoInventory.erase(kCrossbow);
    // The gun was removed directly from the player's data, so the change flag is raised by hand
    // before saving. The stored inventory then starts without the gun, and a difference after
    // crafting comes from the craft's own save.
    system->isGameResourceChanged = true;
    ASSERT_TRUE(system->SaveGameLocal());
    // Skin index 0 stands for the gun itself; its numOfPart is the price of crafting it.
    const WeaponSkinRecord* look = ConfigManager::instance().configItemSkin()->GetSkinRecord(gun.picName, 0);
    ASSERT_NE(look, nullptr);
    const int32_t needed = static_cast<int32_t>(look->numOfPart);
    ASSERT_GT(needed, 0);
    ASSERT_TRUE(system->userData.gunSkinData.contains(gun.picName));
    // A reference, so SetPart below changes the player's own pieces and not a copy.
    SkinData& pieces = system->userData.gunSkinData.at(gun.picName);
    engine::KeyValueStore& saved = engine::KeyValueStore::Current();
    KMessageBox* box = KMessageBox::instance();
    const std::string notice = KUtil::GetString(system->isNetworkAvailable() ? 5607 : 5608);
    // Checks the notice and then closes it, so that the next step starts without a box and cannot
    // pass on an old one.
    const auto expectNotice = [&](const char* what) {
        EXPECT_TRUE(box->isShowing) << what;
        EXPECT_EQ(box->shownTitle, "NOTICE") << what;
        EXPECT_EQ(box->shownCaption, notice) << what;
        KMessageBox::HideExisting();
    };

    // Crafting: one piece short, then exactly enough.
    shop->ShowShop(kCrossbow);
    pieces.SetPart(0, needed - 1);
    const std::string before = saved.GetString("inventory", "");
    info->CraftClick();
    EXPECT_FALSE(system->IsGunUnlock(kCrossbow));
    EXPECT_EQ(pieces.GetPart(0), needed - 1);
    expectNotice("craft");
    pieces.SetPart(0, needed);
    info->CraftClick();
    ASSERT_TRUE(system->IsGunUnlock(kCrossbow));
    EXPECT_EQ(pieces.GetPart(0), 0);
    EXPECT_EQ(system->userData.inventory.at(kCrossbow), 0);
    EXPECT_EQ(GetCurBulletGun(*system, kCrossbow), 10 * gun.clipSize(0));
    EXPECT_NE(saved.GetString("inventory", ""), before) << "saved at once";
    // Gun id 18 stored with level 0.
    EXPECT_NE(saved.GetString("inventory", "").find("|18|0|"), std::string::npos);

    // The upgrade costs the next level's price in pieces.
    const UpgradeWeaponRecord& next = Level(kCrossbow, 1);
    // A price above zero keeps the count one piece short from turning negative.
    ASSERT_GT(next.price, 0);
    shop->ShowShop(kCrossbow);
    pieces.SetPart(0, next.price - 1);
    info->UpgradeThisItem();
    expectNotice("upgrade");
    EXPECT_EQ(system->userData.inventory.at(kCrossbow), 0);
    pieces.SetPart(0, next.price);
    info->UpgradeThisItem();
    Yes();
    ASSERT_TRUE(PlayUpgradeEffect());
    EXPECT_EQ(system->userData.inventory.at(kCrossbow), 1);
    EXPECT_EQ(pieces.GetPart(0), 0);
}

TEST(ShopSalePercent, AGunWithoutAnUnlockPriceHasNoSaleShare)
{
    ItemConfig gun;
    gun.priceUnlock = 0;
    gun.priceSale = 50;
    // Without an unlock price there is nothing to divide by, and the share is 0 even though a sale
    // price is set.
    EXPECT_EQ(ControlInfoItemShop::SalePercent(gun), 0);
    gun.priceUnlock = 80;
    gun.priceSale = 20;
    EXPECT_EQ(ControlInfoItemShop::SalePercent(gun), 75);
    gun.priceUnlock = 3;
    gun.priceSale = 2;
    // One off three is 33.3 percent, rounded down to 33.
    EXPECT_EQ(ControlInfoItemShop::SalePercent(gun), 33);
}
