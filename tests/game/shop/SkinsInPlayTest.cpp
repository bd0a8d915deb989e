#include <cmath>
#include <optional>
#include <string>

#include "ShopBoot.h"
#include "engine/core/World.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/player/GunController.h"
#include "game/profile/Guns.h"
#include "game/profile/ProfileEncodings.h"
#include "game/profile/Unlocks.h"
#include "game/player/abilities/InventoryBoostControl.h"
#include "game/shop/ControlGloveSkin.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/shop/SkinData.h"

namespace {

constexpr int32_t kAK47 = 10;

class SkinsInPlayTest : public ShopBoot
{
protected:
    void SetUp() override
    {
        ShopBoot::SetUp();
        if (HasFatalFailure())
            return;
        DialogNotEnoughController::isShowing = false;
        panel = ControlItemSkin::Find();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        DialogNotEnoughController::isShowing = false;
        if (savedSale)
            Sale() = *savedSale; // the tables outlive the test
        ShopBoot::TearDown();
    }

    static SkinForSaleRecord& Sale()
    {
        return *const_cast<SkinForSaleRecord*>(
            ConfigManager::instance().configSkinForSale()->GetRecordByPicName("AK47", 2));
    }

    static const WeaponSkinRecord& SkinRow(const std::string& picName, int32_t index)
    {
        const WeaponSkinRecord* row = ConfigManager::instance().configItemSkin()->GetSkinRecord(picName, index);
        EXPECT_NE(row, nullptr) << picName << " " << index;
        return *row;
    }
    // The AK47's second skin on sale for `price` (list price 800) from now on.
    void AkSale(int32_t price)
    {
        SkinForSaleRecord& row = Sale();
        if (!savedSale)
            savedSale = row;
        row.strtimeforavailable.clear();
        row.pricesaleoff = price;
        row.status = GunSkinManager::SkinSaleStatus::NA;
    }
    // The skin panel of a gun, opened by the info panel's Skins button.
    void OpenSkins(int32_t gunId)
    {
        shop->ShowShop(gunId);
        ASSERT_TRUE(TapShop(std::string(kRight) + "SkinPlace/ButtonSkin"));
        ASSERT_TRUE(shop->goSkin->activeSelf());
    }
    bool Shown(const engine::Ref<engine::UIButton>& button) const
    {
        return button && button->gameObject()->activeSelf();
    }
    std::string ButtonLabel(const engine::Ref<engine::UIButton>& button, const char* child = "Label") const
    {
        engine::Transform* t = button ? button->transform()->Find(child) : nullptr;
        engine::UILabel* label = t ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // The main gun's battle, entered from the map as the equip screen enters it.
    GunController* EnterBattle()
    {
        const auto [key, mission] = *system->userData.dicMission().begin();
        (void)mission;
        system->missiontype = MissionType::Normal;
        system->curMissionSelect = key;
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
        GunController* gun = nullptr;
        StepUntil(
            [&] {
                if (system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE)
                    return false;
                gun = engine::World::Current()->FindObjectOfType<GunController>(true);
                return gun && gun->gunConfig;
            },
            1500);
        return gun;
    }

    ControlItemSkin* panel = nullptr;
    std::optional<SkinForSaleRecord> savedSale;
};

// The player finishes the M1911's first skin, puts it on in the shop's skin panel, wears a glove
// from the equip screen and fights: the gun in hand has the skin's and the glove's bonuses, and
// the damage factor of its wear.
TEST_F(SkinsInPlayTest, ASkinAndAGlovePutOnBeforeABattleChangeTheGunInHand)
{
    const int32_t main = system->userData.equipedItems.at(0);
    const ItemConfig& gun = Gun(main);
    const WeaponSkinRecord& skin = SkinRow(gun.picName, 1);
    system->userData.gunSkinData.at(gun.picName).SetPart(1, skin.numOfPart);

    OpenSkins(main);
    ASSERT_EQ(panel->SkinList.size(), 2u); // the own look and the one skin
    EXPECT_EQ(panel->CurrentShopIndex, 0);
    EXPECT_TRUE(Shown(panel->Btn_Use));
    EXPECT_EQ(ButtonLabel(panel->Btn_Use), "IN USE");
    ASSERT_TRUE(TapShop("GoSkin/Arrow_Right"));
    EXPECT_EQ(panel->CurrentShopIndex, 1);
    EXPECT_EQ(ButtonLabel(panel->Btn_Use), "USE");
    ASSERT_TRUE(TapShop("GoSkin/Buttons/Button_Use"));
    EXPECT_EQ(system->userData.gunSkinData.at(gun.picName).CurrentIndex, 1);
    EXPECT_FALSE(shop->goSkin->activeSelf()); // the panel closes on use
    ASSERT_TRUE(TapShop("ExitHolder/btnExit"));

    // The equip screen's hand button opens the glove viewer; the owned glove is worn.
    const HandSkinRecord* glove = ConfigManager::instance().configHandSkin()->GetIDSkinRecords(1);
    ASSERT_NE(glove, nullptr);
    UnlockGlove(*system, 1);
    auto* equip = gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip);
    ASSERT_NE(equip, nullptr);
    equip->ShowMe();
    Step();
    ASSERT_TRUE(engine::UICamera::Tap(equip->transform()->Find("Items/Glove/Icon")->gameObject()));
    auto* viewer = equip->controlGloveSkin->GetComponent<ControlGloveSkin>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(equip->controlGloveSkin->activeSelf());
    // The standard gloves and the two of the event, no challenge gloves in the shipped table.
    ASSERT_EQ(viewer->lsGloveSkinRecord.size(), 3u);
    // It opens on the gloves worn, a new player's standard ones, in use (for want of their row it
    // once opened on nothing, its buttons as the template left them, the developer ones with them).
    EXPECT_EQ(viewer->curHandSkinRecord.handID, 0);
    EXPECT_EQ(viewer->Name->text(), "Standard Gloves");
    EXPECT_TRUE(Shown(viewer->Btn_Use));
    EXPECT_EQ(ButtonLabel(viewer->Btn_Use), "IN USE");
    EXPECT_FALSE(Shown(viewer->Btn_Get));
    EXPECT_FALSE(Shown(viewer->Btn_Del_Cheat));
    EXPECT_FALSE(Shown(viewer->Btn_Get_Cheat));
    for (int i = 0; i < 3 && viewer->curHandSkinRecord.handID != 1; ++i)
        ASSERT_TRUE(engine::UICamera::Tap(equip->transform()->Find("GlovePanel/ArrowRight")->gameObject()));
    ASSERT_EQ(viewer->curHandSkinRecord.handID, 1);
    ASSERT_TRUE(engine::UICamera::Tap(equip->transform()->Find("GlovePanel/BtnUse")->gameObject()));
    EXPECT_EQ(system->userData.curHandSkin, 1);
    equip->Close();

    // Worn 60 % (the bands 49:100;75:75;...): three quarters of the damage.
    const UpgradeWeaponRecord& row = Level(main, OwnedGunLevel(*system, main));
    system->userData.inventoryOverHeat[main] =
        std::to_string(KUtil::GetNumberOfSecondsFromMilestone() + row.ThoiGianNguoiOH100 * 6 / 10);

    GunController* inHand = EnterBattle();
    ASSERT_NE(inHand, nullptr);
    ASSERT_EQ(inHand->gunID, main);
    EXPECT_EQ(inHand->clipSize, row.maxClip + skin.clipSizeExt + glove->clipSizeExt);
    // damage x (1 + skin + glove), in single precision, truncated
    const float bonus = skin.damageBonus + glove->damageBonus;
    const float base = static_cast<float>(row.damage);
    EXPECT_EQ(inHand->damage, static_cast<int32_t>(bonus * base + base));
    EXPECT_GT(inHand->damage, row.damage);
    EXPECT_FLOAT_EQ(inHand->percentOverHeat, 0.75f);
}

// The equip screen's boost cells count what the player holds: a boost held by the unit shows its
// count, one held for good its infinity mark, one not held a greyed picture and 0 (the cells
// once kept the template's 0 and infinity mark whatever the player held).
TEST_F(SkinsInPlayTest, TheEquipScreensBoostCellsShowWhatThePlayerHolds)
{
    auto& held = system->userData.inventoryBoostItem;
    held[static_cast<int32_t>(BoostItems::IncreaseDamage50)] = 5;
    held[static_cast<int32_t>(BoostItems::NoLimitBullet)] = 3;
    held[static_cast<int32_t>(BoostItems::DoubleGold)] = 0;
    system->userData.inventoryBoostItemTimeOfPlay.clear();
    auto* equip = gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip);
    ASSERT_NE(equip, nullptr);
    equip->ShowMe();
    Step();
    const auto cellOf = [&](BoostItems boost) -> InventoryBoostControl* {
        for (auto* cell : equip->gameObject()->GetComponentsInChildren<InventoryBoostControl>(true))
            if (cell->boostItem == boost)
                return cell;
        return nullptr;
    };
    const auto shown = [](const auto& ref) { return ref && ref->gameObject()->activeInHierarchy(); };
    struct Case
    {
        BoostItems boost;
        bool countShown, infinityShown;
        const char* count;
        bool greyed;
    };
    for (const Case& c : {Case{BoostItems::IncreaseDamage50, true, false, "5", false},
                          Case{BoostItems::NoLimitBullet, false, true, "3", false},
                          Case{BoostItems::DoubleGold, true, false, "0", true}}) {
        SCOPED_TRACE(static_cast<int>(c.boost));
        InventoryBoostControl* cell = cellOf(c.boost);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shown(cell->numlbBoost), c.countShown);
        EXPECT_EQ(shown(cell->iconX), c.countShown);
        EXPECT_EQ(shown(cell->iconInfinity), c.infinityShown);
        EXPECT_EQ(cell->numlbBoost->text(), c.count);
        EXPECT_EQ(cell->icon->spriteName().ends_with("_disable"), c.greyed) << cell->icon->spriteName();
    }
    equip->Close();
}

// Buying a skin of an owned gun in the skin panel: the sale price, a list price, a free skin, and
// too little gold.
TEST_F(SkinsInPlayTest, BuyingASkinPaysItsSalePriceOnceAndPutsItOn)
{
    struct Case
    {
        const char* what;
        int32_t price, gold;
        bool bought;
    };
    const Case cases[] = {
        {"on sale", 480, 1000, true},
        {"at the list price", 800, 800, true},
        {"free", 0, 0, true},
        {"too little gold", 480, 479, false},
    };
    system->userData.inventory[kAK47] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogNotEnoughController::isShowing = false;
        KMessageBox::HideExisting();
        system->userData.gunSkinData.insert_or_assign("AK47", SkinData(kAK47));
        AkSale(c.price);
        system->userData.payMoney = c.gold;
        OpenSkins(kAK47);
        for (int i = 0; i < 3 && !panel->skinForSaleRecord; ++i)
            ASSERT_TRUE(TapShop("GoSkin/Arrow_Right"));
        ASSERT_TRUE(Shown(panel->Btn_Buy));
        EXPECT_EQ(ButtonLabel(panel->Btn_Buy, "Price"), KUtil::GetStringFormatNum(c.price));
        ASSERT_TRUE(TapShop("GoSkin/Buttons/Button_Buy"));
        Yes();
        const SkinData& skins = system->userData.gunSkinData.at("AK47");
        EXPECT_EQ(skins.IsEnable(2), c.bought);
        EXPECT_EQ(skins.CurrentIndex, c.bought ? 2 : 0);
        EXPECT_EQ(system->userData.payMoney, c.bought ? c.gold - c.price : c.gold);
        EXPECT_EQ(DialogNotEnoughController::isShowing, !c.bought);
        EXPECT_EQ(Shown(panel->Btn_Use), c.bought);
        ASSERT_TRUE(TapShop("GoSkin/UpperRight/btnExit")); // the panel's close button
        EXPECT_FALSE(shop->goSkin->activeSelf());
        EXPECT_TRUE(shop->mainInfo->activeSelf());
    }
}

// A skin of a gun the player lacks asks to buy the gun first; closing that box spends nothing.
TEST_F(SkinsInPlayTest, ASkinOfAGunNotOwnedSellsTheGunFirst)
{
    system->userData.inventory.erase(kAK47);
    system->userData.gunSkinData.insert_or_assign("AK47", SkinData(kAK47));
    AkSale(480);
    const ItemConfig& ak = Gun(kAK47);
    system->userData.payMoney = ak.priceUnlock;
    system->userData.gameMoney = 0;
    OpenSkins(kAK47);
    for (int i = 0; i < 3 && !panel->skinForSaleRecord; ++i)
        ASSERT_TRUE(TapShop("GoSkin/Arrow_Right"));
    ASSERT_TRUE(Shown(panel->Btn_Unlock));
    EXPECT_FALSE(Shown(panel->Btn_Buy));

    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(TapShop("GoSkin/Buttons/Button_Unlock"));
    ASSERT_TRUE(box->isShowing);
    ASSERT_EQ(box->shownType, KMessageType::BuyGun);
    ASSERT_TRUE(engine::UICamera::Tap(box->transform()->Find("mainUI/GroupBuyGun/BtnClose")->gameObject()));
    EXPECT_FALSE(box->isShowing);
    EXPECT_EQ(system->userData.payMoney, ak.priceUnlock);
    EXPECT_FALSE(system->IsGunUnlock(kAK47));

    ASSERT_TRUE(TapShop("GoSkin/Buttons/Button_Unlock"));
    ASSERT_TRUE(
        engine::UICamera::Tap(box->transform()->Find("mainUI/GroupBuyGun/ButtonGrid/GoldButton")->gameObject()));
    EXPECT_TRUE(system->IsGunUnlock(kAK47));
    EXPECT_EQ(system->userData.payMoney, 0);
    EXPECT_TRUE(Shown(panel->Btn_Buy)); // shown again: now the skin itself is for sale
}

// The strip's entries open the detail popup: Use for a skin the player can use, Go for one to earn.
TEST_F(SkinsInPlayTest, TheDetailPopupOffersUseOrWhereToEarnTheSkin)
{
    const int32_t main = system->userData.equipedItems.at(0);
    const ItemConfig& gun = Gun(main);
    system->userData.gunSkinData.insert_or_assign(gun.picName, SkinData(main));
    OpenSkins(main);
    engine::GameObject* container = panel->Container.Get();
    ASSERT_EQ(container->transform()->childCount(), 2); // the own look and the one skin
    engine::GameObject* entry = container->transform()->GetChild(1)->gameObject();
    ASSERT_TRUE(engine::UICamera::Tap(entry));
    auto* detail = shop->goSkinDetail->GetComponent<ItemSkinDetail>();
    ASSERT_TRUE(shop->goSkinDetail->activeSelf());
    EXPECT_EQ(detail->SkinIndex, 1);
    // A challenge skin not yet earned: Go (to the challenge mode), no Use.
    EXPECT_FALSE(detail->BtnUse->gameObject()->activeSelf());
    EXPECT_TRUE(detail->BtnGo->gameObject()->activeSelf());
    EXPECT_TRUE(detail->BtnGo->isEnabled());
    const std::string text = detail->Detail->text();
    EXPECT_EQ(text.back(), '\n'); // every line of the popup's description ends in a line break

    system->userData.gunSkinData.at(gun.picName).SetPart(1, SkinRow(gun.picName, 1).numOfPart);
    detail->SetData(gun, &SkinRow(gun.picName, 1), false);
    EXPECT_TRUE(detail->BtnUse->gameObject()->activeSelf());
    EXPECT_FALSE(detail->BtnGo->gameObject()->activeSelf());
    detail->SetData(gun, &SkinRow(gun.picName, 1), true);
    EXPECT_FALSE(detail->BtnUse->gameObject()->activeSelf());
    EXPECT_FALSE(detail->BtnGo->gameObject()->activeSelf());
    detail->SetData(gun, &SkinRow(gun.picName, 1), false);
    ASSERT_TRUE(TapShop("GoSkinDetail/BtnUse"));
    EXPECT_EQ(system->userData.gunSkinData.at(gun.picName).CurrentIndex, 1);
    EXPECT_FALSE(shop->goSkinDetail->activeSelf());
    EXPECT_FALSE(shop->goSkin->activeSelf());
}

// The saved skin text with one damaged gun entry: that gun keeps its defaults, the others load.
TEST_F(SkinsInPlayTest, ADamagedSavedSkinTextLosesOnlyTheDamagedGun)
{
    store.SetString("gunSkinData", "P90|4;2;2:30:|AK47|10;x;1:20:|");
    const std::map<std::string, SkinData> skins = LoadDictionaryStringSkinData(*system, "gunSkinData");
    ASSERT_TRUE(skins.contains("P90"));
    EXPECT_EQ(skins.at("P90").CurrentIndex, 2);
    EXPECT_EQ(skins.at("P90").GetPart(2), 30);
    ASSERT_TRUE(skins.contains("AK47")); // the defaults of every gun of the table
    EXPECT_EQ(skins.at("AK47").CurrentIndex, 0);
    EXPECT_EQ(skins.at("AK47").GetPart(1), 0);
}

// The strip's entries show each skin's picture across its entry, a locked one dimmed under a
// see-through veil, and keep that size however often the panel opens. The gun atlas holds the
// MP5's pictures 128 pixels wide; the entries scale the full 512-pixel picture by 0.3.
TEST_F(SkinsInPlayTest, TheStripShowsEverySkinsPictureAtItsFullSizeEachTimeThePanelOpens)
{
    constexpr int32_t kMP5 = 1;
    ASSERT_EQ(Gun(kMP5).picName, "MP5");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        OpenSkins(kMP5);
        const std::vector<ItemSkin*> entries = panel->Container->GetComponentsInChildren<ItemSkin>(false);
        ASSERT_EQ(entries.size(), 2u);
        for (ItemSkin* entry : entries) {
            SCOPED_TRACE(entry->SkinIndex);
            engine::UISprite* image = entry->Image.Get();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->spriteName(), entry->SkinIndex == 0 ? "MP5" : "MP5_1");
            EXPECT_EQ(image->width(), 512);
            EXPECT_EQ(image->height(), 256);
            EXPECT_FLOAT_EQ(image->transform()->localScale().x, 0.3f);
            EXPECT_FLOAT_EQ(image->transform()->localScale().y, 0.3f);
            engine::UISprite* veil = entry->Blur.Get();
            ASSERT_NE(veil, nullptr);
            EXPECT_LT(veil->color().a, 1.0f);
            // Over the locked Desert Storm only.
            ASSERT_NE(entry->Lock.Get(), nullptr);
            EXPECT_EQ(entry->Lock->gameObject()->activeSelf(), entry->SkinIndex == 1);
            EXPECT_EQ(veil->depth() > image->depth(), entry->SkinIndex == 1);
        }
        shop->goSkin->SetActive(false);
    }
}

} // namespace
