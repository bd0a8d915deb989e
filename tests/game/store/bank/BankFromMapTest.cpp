// The bank in the booted game: opened from each of its entries on its tab and closed by the back
// key, its tabs' cards against their tables, a row bought with real money through the headless
// store and the local game server (verified, saved, finished), the daily row then in use and the
// once-only row sold out, and items bought with cash, gold and diamonds, with too little of each,
// refused, and tapped twice in one frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/store/bank/GuiPayment.h"
#include "game/store/bank/GuiPaymentItem.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/PromoPackObject.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/quests/DailyBonusGui.h"
#include "game/server/KXCmd.h"
#include "game/shop/BankSkinItem.h"
#include "game/shop/BankSkinSellPack.h"
#include "game/shop/BankSkinUI.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/store/PaymentController.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/store/Store.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

using Tab = GuiPayment::TabIndex;

class BankFromMap : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        StartPeer();
        shop.script.answerSeconds = 0.1f;
        BootToMap();
        ASSERT_TRUE(StepUntil([this] { return shop.IsReady(); }, 60));
        map = gui->bigMap.Get();
        ASSERT_NE(map, nullptr);
        // Online, the day's login bonus opens first over the map: the player takes it.
        StepUntil([] { return engine::FindObjectOfType<DailyBonusGui>() != nullptr; }, 90);
        if (DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>()) {
            bonus->BtnAcceptClick();
            Step(2);
            if (bonus->gameObject()->activeInHierarchy())
                bonus->HideMe();
        }
        KMessageBox::HideExisting();
        ASSERT_TRUE(StepUntil([this] { return map->mainMenu && map->mainMenu->activeInHierarchy(); }, 120));
        Step(12);
    }
    void TearDown() override
    {
        KMessageBox::HideExisting();
        PeerMapBoot::TearDown();
    }

    GuiPayment* Bank() const { return GuiPayment::Existing(); }
    bool BankUp() const
    {
        GuiPayment* bank = Bank();
        return bank && bank->gameObject()->activeInHierarchy() && system->subMapState() == SubMapState::MAP_STATE_BANK;
    }
    // The bank opened from the map on its skin tab, the first gun selected.
    void OpenTheSkinTab()
    {
        map->OpenStore();
        Step(2);
        ASSERT_TRUE(BankUp());
        ASSERT_TRUE(TapTab("Skin"));
        Step(2);
    }
    engine::GameObject* InBank(const std::string& path) const
    {
        engine::Transform* found = Bank()->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    bool TapTab(const std::string& name)
    {
        engine::GameObject* tab = InBank("TagHolder/TagGroup/TagButtons/Tabs/Tab" + name);
        return tab && engine::UICamera::Tap(tab);
    }
    void TapMap(const std::string& path)
    {
        // The offer the first map opens hides the main menu until it is put off.
        if (GuiManager* gui = GuiManager::Existing())
            if (DialogPromoPackController* offer = gui->dialogPromoPackController.Get())
                if (DialogPromoPack* dialog = offer->dialog.Get(); dialog && dialog->gameObject()->activeSelf()) {
                    dialog->BtnLater();
                    Step(12);
                }
        engine::Transform* button = FindIn(map->transform(), path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(engine::UICamera::Tap(button->gameObject())) << path;
    }
    static engine::Transform* FindIn(engine::Transform* root, const std::string& name)
    {
        if (root->gameObject()->name() == name)
            return root;
        for (int i = 0; i < root->childCount(); ++i)
            if (engine::Transform* found = FindIn(root->GetChild(i), name))
                return found;
        return nullptr;
    }
    // The message box's yes and no, tapped as a player taps them.
    engine::GameObject* BoxButton(const char* name) const
    {
        KMessageBox* box = KMessageBox::instance();
        engine::Transform* found = box->GroupYesNo->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    }
    // The basic-pack row of the pack tab selling an item.
    GuiPaymentItem* Row(int32_t typeA) const
    {
        for (GuiPaymentItem* row : InBank("Cards/Pack")->GetComponentsInChildren<GuiPaymentItem>(false))
            if (row->config && row->config->typeA == typeA)
                return row;
        return nullptr;
    }
    // A row beyond the window is first dragged into it, as a player drags the list by its first row.
    bool TapRow(GuiPaymentItem& row)
    {
        engine::Transform* button = row.transform()->Find("Button");
        if (!button)
            return false;
        if (engine::UICamera::Tap(button->gameObject()))
            return true;
        GuiPaymentItem* first = nullptr;
        for (GuiPaymentItem* r : InBank("Cards/Pack")->GetComponentsInChildren<GuiPaymentItem>(false))
            if (!first && r->config)
                first = r;
        engine::Transform* handle = first ? first->transform()->Find("Button") : nullptr;
        if (!handle || !engine::UICamera::DragObject(handle->gameObject(), engine::Vector2(-500.0f, 0.0f), 10))
            return false;
        Step(30);
        return engine::UICamera::Tap(button->gameObject());
    }
    static std::vector<int32_t> Purchases(const std::vector<PromoPackObject*>& cards)
    {
        std::vector<int32_t> ids;
        for (const PromoPackObject* card : cards)
            ids.push_back(card->purchaseIdOfBtn);
        return ids;
    }
    // The purchase ids of a card tab's table, in table order, one list per offer.
    static std::vector<int32_t> TablePurchases(const ConfigRecommend& offers, const ConfigRecommendPack& packs)
    {
        std::vector<int32_t> ids;
        for (const RecommendRecord& offer : offers.GetAllConfig())
            for (const RecommendPackRecord* pack : packs.GetListConfigByType(offer.id))
                ids.push_back(pack->purchaseId);
        return ids;
    }
    int VerifyRequests() const { return Requests(KXCmd::KX_CMD_VERIFY_PURCHASE); }

    platform::HeadlessStore shop;
    platform::ScopedStore scopedStore{shop};
    ControlMap2D* map = nullptr;
};

TEST_F(BankFromMap, EveryEntryOpensTheBankOnItsTabAndTheBackKeyClosesIt)
{
    struct Entry
    {
        const char* name;
        std::function<void()> open;
        Tab tab;
        int32_t itemToBuy;
    };
    const std::vector<Entry> entries = {
        {"the map's bank button",
         [this] {
             engine::Transform* button = map->transform()->Find("MainMenu/Bottom/Store");
             ASSERT_NE(button, nullptr);
             ASSERT_TRUE(engine::UICamera::Tap(button->gameObject()));
         },
         Tab::Pack, 0},
        {"the map's add-gold button", [this] { TapMap("BtnAddGold"); }, Tab::Gold, 0},
        {"the map's add-cash button", [this] { TapMap("BtnAddCash"); }, Tab::Cash, 0},
        {"the map's add-diamonds button", [this] { TapMap("BtnAddDiamond"); }, Tab::Diamond, 0},
        {"the not-enough dialog's buy-gold button",
         [this] {
             AddPayMoney(*system, -(system->payMoney() + 1));
             Step(2);
             ASSERT_TRUE(DialogNotEnoughController::isShowing);
             DialogNotEnoughController::Current()->dialog->BtnPayMoneyBuyMore();
         },
         Tab::Gold, 0},
        {"the equip screen's grenades button", [this] { map->battleEquip()->OnBuyGreClick(); }, Tab::Item, 0},
        {"the equip screen's double-cash boost", [this] { map->battleEquip()->UpdateBoost(BoostItems::DoubleGold); },
         Tab::Extra, 14},
        {"the shop's skin sale",
         [] {
             ControlShop::Open(0);
             ControlItemSkin::Find()->OpenBankSkinTab();
         },
         Tab::Skin, 0},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        entry.open();
        Step(2);
        GuiPayment* bank = Bank();
        ASSERT_NE(bank, nullptr);
        EXPECT_TRUE(bank->gameObject()->activeInHierarchy());
        EXPECT_EQ(bank->curTagIndex, entry.tab);
        EXPECT_EQ(bank->idItemBuy, entry.itemToBuy);
        // Only the chosen tab's container and its own tab button's neighbours take taps.
        for (int t = 0; t < static_cast<int>(Tab::Total); ++t) {
            EXPECT_EQ(bank->posShowItem[t]->activeSelf(), t == static_cast<int>(entry.tab)) << t;
            EXPECT_EQ(bank->Tabs[t]->isEnabled(), t != static_cast<int>(entry.tab)) << t;
        }
        PressBack();
        EXPECT_FALSE(bank->gameObject()->activeInHierarchy());
        EXPECT_EQ(bank->idItemBuy, 0);
        if (ControlShop* opened = ControlShop::Find(); opened && opened->IsShowing()) {
            // The bank closed back onto the shop it was opened over.
            EXPECT_TRUE(opened->gameObject()->activeInHierarchy());
            PressBack();
        }
        if (map->battleEquip()->gameObject()->activeInHierarchy())
            map->battleEquip()->Close();
        Step(12);
        EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
        EXPECT_TRUE(gui->mapGO->activeInHierarchy());
    }
}

TEST_F(BankFromMap, TheCardTabsHoldTheirTablesLessWhatThePlayerOwns)
{
    map->OpenStore();
    Step(2);
    GuiPayment* bank = Bank();
    ASSERT_TRUE(BankUp());
    ConfigManager& t = ConfigManager::instance();
    struct TabCase
    {
        const char* button;
        Tab tab;
        ConfigRecommend* offers;
        ConfigRecommendPack* packs;
    };
    const TabCase tabs[] = {
        {"Gold", Tab::Gold, t.configGold(), t.configGoldPack()},
        {"Cash", Tab::Cash, t.configGameMoney(), t.configGameMoneyPack()},
        {"Item", Tab::Item, t.configSupportItem(), t.configSupportItemPack()},
        {"Extra", Tab::Extra, t.configSupportBoost(), t.configSupportBoostPack()},
        {"Diamond", Tab::Diamond, t.configDiamond(), t.configDiamondPack()},
    };
    for (const TabCase& c : tabs) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(TapTab(c.button));
        Step();
        EXPECT_EQ(bank->curTagIndex, c.tab);
        const std::vector<int32_t> expected = TablePurchases(*c.offers, *c.packs);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Purchases(bank->CardsOf(c.tab)), expected);
        EXPECT_EQ(bank->index[static_cast<size_t>(c.tab)], static_cast<int32_t>(expected.size()));
    }
    // Cards of 300-wide backgrounds stand 300 apart.
    const std::vector<PromoPackObject*> boosts = bank->CardsOf(Tab::Extra);
    ASSERT_GE(boosts.size(), 2u);
    EXPECT_FLOAT_EQ(boosts[1]->transform()->localPosition().x - boosts[0]->transform()->localPosition().x, 300.0f);
    // A lasting boost once owned drops its card at the next build; a counted one does not.
    EXPECT_NE(Purchases(boosts), std::vector<int32_t>{});
    AddBoostItems(*system, BoostItems::NeverReload, 1, false);
    AddBoostItems(*system, BoostItems::IncreaseDamage50, 1, false);
    bank->InitBoostPack();
    const std::vector<int32_t> after = Purchases(bank->CardsOf(Tab::Extra));
    EXPECT_EQ(std::count(after.begin(), after.end(), -11), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), -12), 1);
    // The boost tab's slot of the owned lasting boost shows; its count is the owned mark.
    EXPECT_TRUE(bank->items[static_cast<size_t>(BoostItems::NeverReload)]->activeSelf());
    EXPECT_TRUE(bank->spBoost2Infi->gameObject()->activeSelf());

    // The pack tab keeps its basic-pack rows when its cards are rebuilt.
    ASSERT_TRUE(TapTab("Pack"));
    Step();
    EXPECT_NE(Row(20), nullptr);
    EXPECT_NE(Row(21), nullptr);
    bank->InitRecommendPack();
    EXPECT_NE(Row(20), nullptr);

    // The skin tab lays out the guns of ranks 1 to 30 and the first gun's sale cards.
    ASSERT_TRUE(TapTab("Skin"));
    Step();
    BankSkinUI* skins = bank->bankskin.Get();
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(skins->isinit);
    ASSERT_NE(skins->curgunselect.Get(), nullptr);
    EXPECT_TRUE(skins->groupskinbygun.count(skins->curgunselect->picname));
    EXPECT_EQ(system->userData.numofvisitskinshop, 1);
    PressBack();
    EXPECT_FALSE(BankUp());
}

// The skin tab opens on the MP5, which has no skin for sale: a note says so in place of the
// cards. The P90's icon, tapped, shows its one skin for sale (group E, its event over) with the
// skin's picture at full size, and the note goes; it stays gone when the tab shows again.
TEST_F(BankFromMap, TheSkinTabSaysWhenAGunHasNoSkinForSaleAndShowsTheCardsOfOneThatHas)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheSkinTab());
    GuiPayment* bank = Bank();
    BankSkinUI* skins = bank->bankskin.Get();
    ASSERT_NE(skins, nullptr);
    engine::GameObject* note = InBank("InvenSkin/Middle/NothingForSale");
    ASSERT_NE(note, nullptr);
    ASSERT_NE(skins->curgunselect.Get(), nullptr);
    ASSERT_EQ(skins->curgunselect->picname, "MP5");
    EXPECT_TRUE(note->activeInHierarchy());

    BankSkinItem* p90 = nullptr;
    for (BankSkinItem* icon : skins->listgun->gameObject()->GetComponentsInChildren<BankSkinItem>(true))
        if (icon->picname == "P90")
            p90 = icon;
    ASSERT_NE(p90, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(p90->gameObject()));
    Step(2);
    EXPECT_EQ(skins->curgunselect.Get(), p90);
    EXPECT_FALSE(note->activeInHierarchy());
    engine::GameObject* group = skins->groupskinbygun["P90"].Get();
    ASSERT_NE(group, nullptr);
    const std::vector<BankSkinSellPack*> cards = group->GetComponentsInChildren<BankSkinSellPack>(false);
    ASSERT_EQ(cards.size(), 1u);
    engine::UISprite* picture = cards[0]->pic.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->spriteName(), "P90_2");
    EXPECT_EQ(picture->width(), 512); // the atlas's 128 pixels brought to the full picture
    EXPECT_FLOAT_EQ(picture->transform()->localScale().x, 0.4f);

    ASSERT_TRUE(TapTab("Gold"));
    Step(2);
    ASSERT_TRUE(TapTab("Skin"));
    Step(2);
    EXPECT_EQ(skins->curgunselect.Get(), p90);
    EXPECT_FALSE(note->activeInHierarchy());
    EXPECT_TRUE(group->activeInHierarchy());
}

TEST_F(BankFromMap, ARowBoughtWithRealMoneyIsVerifiedSavedAndFinishedOnce)
{
    map->OpenStore();
    Step(2);
    ASSERT_TRUE(BankUp());
    // The pack tab's first basic row: product 1, 60 gold.
    GuiPaymentItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->config->paymentIdx, 1);
    const int32_t gold = system->payMoney();
    EXPECT_EQ(row->lbPrice->text(), "$0.99");
    // Two taps in one frame ask the store once.
    ASSERT_TRUE(TapRow(*row));
    ASSERT_TRUE(TapRow(*row));
    ASSERT_TRUE(RunUntil([this] { return !shop.Finished().empty(); }));
    Step(20);
    EXPECT_EQ(VerifyRequests(), 1);
    EXPECT_EQ(shop.Finished().size(), 1u);
    // The row's 60 gold and, this being the player's first purchase, the first-purchase bonus's 100.
    EXPECT_EQ(system->payMoney(), gold + 60 + 100);
    EXPECT_EQ(engine::KeyValueStore::Current().GetString("payMoney", ""), std::to_string(gold + 160));
    EXPECT_TRUE(shop.Unfinished().empty());
}

// Showing a tab turns its container on with every child: a row still shows one price only, with the
// icon of its own currency and none for real money, when the player comes back to the pack tab.
TEST_F(BankFromMap, ARowShowsOnePriceAndItsOwnCurrencyIconEachTimeItsTabShows)
{
    map->OpenStore();
    Step(2);
    GuiPayment* bank = Bank();
    ASSERT_TRUE(BankUp());
    auto shown = [](GuiPaymentItem& row, const char* part) {
        engine::Transform* t = row.transform()->Find(part);
        return t && t->gameObject()->activeInHierarchy();
    };
    struct Expected
    {
        int32_t typeA;
        bool gold, cash; // the in-game price's icons
    };
    // Product 1 (60 gold) is sold by the store; grenades for cash, damage boosts for gold, aid kits
    // for diamonds (whose price has neither icon).
    const Expected rows[] = {{0, false, false}, {20, false, true}, {12, true, false}, {21, false, false}};
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        for (const Expected& e : rows) {
            SCOPED_TRACE(e.typeA);
            GuiPaymentItem* row = Row(e.typeA);
            ASSERT_NE(row, nullptr);
            // The pack tab shows the in-game price block, never the store's beside it.
            EXPECT_FALSE(shown(*row, "Bank"));
            EXPECT_TRUE(shown(*row, "Extra"));
            EXPECT_EQ(shown(*row, "Extra/Gold"), e.gold);
            EXPECT_EQ(shown(*row, "Extra/Cash"), e.cash);
        }
        ASSERT_TRUE(engine::UICamera::Tap(bank->Tabs[static_cast<size_t>(GuiPayment::TabIndex::Gold)]->gameObject()));
        Step(2);
        ASSERT_TRUE(engine::UICamera::Tap(bank->Tabs[static_cast<size_t>(GuiPayment::TabIndex::Pack)]->gameObject()));
        Step(2);
    }
}

// The pack tab's daily gold (product 37: 30 gold a day for seven days) and once-only gold (product
// 35: 200 gold, three times at most) rows, bought through the store: the daily row is then in use
// and says so when tapped, the once-only row sells out after its third purchase.
TEST_F(BankFromMap, TheDailyGoldRowStaysInUseAndTheOnceOnlyRowSellsOut)
{
    map->OpenStore();
    Step(2);
    ASSERT_TRUE(BankUp());
    auto rowOf = [this](int32_t product) -> GuiPaymentItem* {
        for (GuiPaymentItem* row : InBank("Cards/Pack")->GetComponentsInChildren<GuiPaymentItem>(false))
            if (row->config && row->config->paymentIdx == product)
                return row;
        return nullptr;
    };
    GuiPaymentItem* daily = rowOf(37);
    GuiPaymentItem* once = rowOf(35);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(daily->boughtStatus, PaymentBoughtStatus::None);
    EXPECT_EQ(once->boughtStatus, PaymentBoughtStatus::None);
    auto buy = [this](GuiPaymentItem& row, size_t finished) {
        EXPECT_TRUE(TapRow(row));
        EXPECT_TRUE(RunUntil([this, finished] { return shop.Finished().size() == finished; }));
        Step(20);
        KMessageBox::HideExisting();
        Step(2);
    };

    // The daily row: its first day's 30 gold and, as the player's first purchase, the bonus's 100.
    // The purchase day is stamped as paid on the server's date, the day the pack's dialog goes by.
    ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2027-03-10 20:00:00Z", std::nullopt));
    const int32_t gold = system->payMoney();
    buy(*daily, 1);
    EXPECT_EQ(system->payMoney(), gold + 30 + 100);
    EXPECT_EQ(system->userData.localTimeStartDailyPacks[37], 7);
    EXPECT_EQ(system->userData.localTimeLastDailyPacks[37],
              engine::DateTime::FromCivil(2027, 3, 10, 0, 0, 0, 0, engine::DateTimeKind::Utc).Ticks() -
                  504911232000000000LL); // a file time, from 1601
    EXPECT_TRUE(system->userData.serverTimeStartDailyPacks.contains(37));
    EXPECT_EQ(daily->boughtStatus, PaymentBoughtStatus::InUse);
    EXPECT_EQ(daily->lbPrice->text(), KUtil::GetString(5169));
    // Tapped again, it tells how long it runs and asks the store nothing.
    ASSERT_TRUE(TapRow(*daily));
    Step(10);
    EXPECT_TRUE(KMessageBox::instance()->isShowing);
    EXPECT_EQ(KMessageBox::instance()->shownCaption, KUtil::ParseString(5170, 7));
    KMessageBox::HideExisting();
    Step(2);
    EXPECT_EQ(shop.Finished().size(), 1u);
    EXPECT_EQ(system->payMoney(), gold + 130);

    // The once-only row: 200 gold each time, sold out after the third.
    for (size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        buy(*once, 1 + n);
        EXPECT_EQ(system->payMoney(), gold + 130 + 200 * static_cast<int32_t>(n));
        EXPECT_EQ(system->userData.boughtLimitedPacks[35], static_cast<int32_t>(n));
    }
    EXPECT_EQ(once->boughtStatus, PaymentBoughtStatus::SoldOut);
    EXPECT_EQ(once->lbPrice->text(), KUtil::GetString(5167));
    ASSERT_TRUE(TapRow(*once));
    Step(10);
    EXPECT_EQ(KMessageBox::instance()->shownCaption, KUtil::GetString(5168));
    KMessageBox::HideExisting();
    Step(2);
    EXPECT_EQ(shop.Finished().size(), 4u);
    EXPECT_EQ(system->payMoney(), gold + 130 + 600);
}

TEST_F(BankFromMap, ItemsBoughtWithCashGoldAndDiamondsPayInTheirOwnCurrency)
{
    map->OpenStore();
    Step(2);
    GuiPayment* bank = Bank();
    ASSERT_TRUE(BankUp());
    system->userData.gameMoney = 1000;
    system->userData.payMoney = 100;
    system->userData.diamond = 15;
    const int32_t grenades = system->grenadesCount();
    const int32_t aidKits = system->aidKitCount();

    struct Purchase
    {
        int32_t typeA;
        int32_t cash, gold, diamonds;
    };
    // Grenades x5 for 800 cash, aid kits x5 for 10 diamonds (never gold), damage x3 for 60 gold.
    const Purchase purchases[] = {{20, 200, 100, 15}, {21, 200, 100, 5}, {12, 200, 40, 5}};
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.typeA);
        GuiPaymentItem* row = Row(p.typeA);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(TapRow(*row));
        Step();
        ASSERT_TRUE(KMessageBox::instance()->isShowing);
        // Yes tapped twice in one frame pays once.
        engine::GameObject* yes = BoxButton("BtnYes");
        ASSERT_NE(yes, nullptr);
        ASSERT_TRUE(engine::UICamera::Tap(yes));
        engine::UICamera::Tap(yes);
        Step();
        EXPECT_EQ(system->gameMoney(), p.cash);
        EXPECT_EQ(system->payMoney(), p.gold);
        EXPECT_EQ(system->Diamond(), p.diamonds);
        EXPECT_FALSE(DialogNotEnoughController::isShowing);
    }
    EXPECT_EQ(system->grenadesCount(), grenades + 5);
    EXPECT_EQ(system->aidKitCount(), aidKits + 5);
    EXPECT_EQ(system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::IncreaseDamage50)], 3);

    // Too little of each: the not-enough dialog of that currency, asking the full price; nothing moves.
    struct Short
    {
        int32_t typeA;
        DialogNotEnoughController::eTypeMoney money;
        int32_t price;
    };
    const Short shortOf[] = {{20, DialogNotEnoughController::eTypeMoney::GameMoney, 800},
                             {21, DialogNotEnoughController::eTypeMoney::Diamond, 10},
                             {12, DialogNotEnoughController::eTypeMoney::PayMoney, 60}};
    system->userData.payMoney = 30;
    for (const Short& s : shortOf) {
        SCOPED_TRACE(s.typeA);
        DialogNotEnoughController::requests.clear();
        ASSERT_TRUE(TapRow(*Row(s.typeA)));
        Step();
        ASSERT_TRUE(engine::UICamera::Tap(BoxButton("BtnYes")));
        Step(2);
        ASSERT_EQ(DialogNotEnoughController::requests.size(), 1u);
        EXPECT_EQ(DialogNotEnoughController::requests[0].type, s.money);
        EXPECT_EQ(DialogNotEnoughController::requests[0].amount, s.price);
        EXPECT_EQ(system->gameMoney(), 200);
        EXPECT_EQ(system->payMoney(), 30);
        EXPECT_EQ(system->Diamond(), 5);
        DialogNotEnoughController::Close();
        Step(15);
    }
    // Refused: nothing moves.
    system->userData.gameMoney = 5000;
    ASSERT_TRUE(TapRow(*Row(20)));
    Step();
    ASSERT_TRUE(engine::UICamera::Tap(BoxButton("BtnNo")));
    Step();
    EXPECT_EQ(system->gameMoney(), 5000);
    EXPECT_EQ(system->grenadesCount(), grenades + 5);
    EXPECT_FALSE(KMessageBox::instance()->isShowing);
    (void)bank;
}

TEST_F(BankFromMap, ABoostCardBoughtForGoldIsGrantedAndItsCardLeavesTheTab)
{
    system->userData.payMoney = 5000;
    map->battleEquip()->UpdateBoost(BoostItems::DoubleGold);
    Step(2);
    GuiPayment* bank = Bank();
    ASSERT_TRUE(BankUp());
    ASSERT_EQ(bank->curTagIndex, Tab::Extra);
    PromoPackObject* card = nullptr;
    for (PromoPackObject* c : bank->CardsOf(Tab::Extra))
        if (c->purchaseIdOfBtn == -14)
            card = c;
    ASSERT_NE(card, nullptr);
    // The card stands beyond the window until the list is dragged; its buy button's own step.
    card->BtnBuyPack();
    Step();
    ASSERT_TRUE(engine::UICamera::Tap(BoxButton("BtnYes")));
    Step();
    EXPECT_EQ(system->payMoney(), 5000 - 700);
    EXPECT_EQ(system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::DoubleGold)], 1);
    const std::vector<int32_t> left = Purchases(bank->CardsOf(Tab::Extra));
    EXPECT_EQ(std::count(left.begin(), left.end(), -14), 0);
    // Closing hands the bought boost to the equip screen.
    PressBack();
    EXPECT_FALSE(BankUp());
    EXPECT_EQ(bank->idItemBuy, 0);
}

// Cards past the window reached as a finger reaches them: the list dragged left by presses on the
// cards in view (their touch boxes drag the list, as the rows do), then each card's own buy button
// tapped, which takes the tap above the card's touch box also where the card's pictures lie above
// the button (the pack tab's cards, whose items do): a boost card of the extras tab bought so.
TEST_F(BankFromMap, CardsPastTheWindowAreDraggedInByTheCardsAndTakeTapsOnTheirOwnButtons)
{
    const auto reached = [](engine::GameObject* object) {
        return engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*object)) == object;
    };
    // The finger goes down on the first thing of the tab in view that drags the list (a row or a
    // card, not a gap between them) and drags left, a stretch at a time.
    const auto dragInto = [&](GuiPayment& bank, engine::GameObject* button) {
        for (int stretch = 0; stretch < 16 && !reached(button); ++stretch) {
            engine::GameObject* start = nullptr;
            for (engine::UIDragScrollView* drag :
                 bank.gameObject()->GetComponentsInChildren<engine::UIDragScrollView>(false))
                if (!start && reached(drag->gameObject()))
                    start = drag->gameObject();
            ASSERT_NE(start, nullptr);
            engine::UICamera::DragFrom(start, engine::UICamera::ScreenPointOf(*start), engine::Vector2(-300.0f, 0.0f), 5);
            Step();
        }
    };
    map->OpenStore();
    Step(2);
    GuiPayment* bank = Bank();
    ASSERT_TRUE(BankUp());
    ASSERT_EQ(bank->curTagIndex, Tab::Pack);
    const std::vector<PromoPackObject*> packs = bank->CardsOf(Tab::Pack);
    ASSERT_FALSE(packs.empty());
    for (PromoPackObject* card : packs) {
        SCOPED_TRACE(card->cofPack_temp.name);
        dragInto(*bank, card->btnBuy.Get());
        EXPECT_TRUE(reached(card->btnBuy.Get()));
    }
    PressBack();

    system->userData.payMoney = 5000;
    map->battleEquip()->UpdateBoost(BoostItems::DoubleGold);
    Step(2);
    ASSERT_TRUE(BankUp());
    ASSERT_EQ(bank->curTagIndex, Tab::Extra);
    const std::vector<PromoPackObject*> cards = bank->CardsOf(Tab::Extra);
    ASSERT_FALSE(cards.empty());
    PromoPackObject* card = nullptr;
    for (PromoPackObject* c : cards)
        if (c->purchaseIdOfBtn == -14)
            card = c;
    ASSERT_NE(card, nullptr);
    engine::GameObject* buy = card->btnBuy.Get();
    ASSERT_FALSE(reached(buy)) << "the card starts past the window";
    ASSERT_TRUE(reached(cards.front()->gameObject())) << "the first card's touch box takes the press";
    dragInto(*bank, buy);
    ASSERT_TRUE(reached(buy)) << "the cards drag the list until the card is in view";
    ASSERT_TRUE(engine::UICamera::Tap(buy));
    Step();
    ASSERT_TRUE(engine::UICamera::Tap(BoxButton("BtnYes")));
    Step();
    EXPECT_EQ(system->payMoney(), 5000 - 700);
    EXPECT_EQ(system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::DoubleGold)], 1);
}

TEST_F(BankFromMap, DuringTheNoReloadSaleItsCardSellsForFourteenHundredGold)
{
    system->userData.payMoney = 3000;
    system->userData.idBoostSale = 1; // NeverReload
    system->userData.timeSaleBoostEnd = KUtil::GetNumberOfSecondsFromMilestone() + 3600;
    map->OpenStore();
    Step(2);
    GuiPayment* bank = Bank();
    ASSERT_TRUE(BankUp());
    bank->TagExtraClick();
    PromoPackObject* card = nullptr;
    for (PromoPackObject* c : bank->CardsOf(Tab::Extra))
        if (c->purchaseIdOfBtn == -11)
            card = c;
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(PromoPackObject::IsSaleOffNoreload(card->cofPack_temp));
    card->BtnBuyPack();
    Step();
    ASSERT_TRUE(engine::UICamera::Tap(BoxButton("BtnYes")));
    Step();
    EXPECT_EQ(system->payMoney(), 3000 - 1400) << "the table's price is 2000";
    EXPECT_EQ(system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::NeverReload)], 1);
}

TEST_F(BankFromMap, VisitsAreReportedOnTheThirdOpeningAndAfterThirtySecondsInside)
{
    const int opened = AnalyticsLog::Count("fba_shop_open");
    const int timed = AnalyticsLog::Count("fba_time_in_shop");
    for (int visit = 1; visit <= 4; ++visit) {
        SCOPED_TRACE(visit);
        map->OpenStore();
        Step(2);
        ASSERT_TRUE(BankUp());
        EXPECT_EQ(AnalyticsLog::Count("fba_shop_open"), opened + (visit >= 3 ? 1 : 0));
        PressBack();
        Step(12);
    }
    // Twenty seconds in, closed, then opened again: the clock starts over and reports at 30.
    map->OpenStore();
    Step(20 * 30);
    PressBack();
    Step(12);
    EXPECT_EQ(AnalyticsLog::Count("fba_time_in_shop"), timed);
    map->OpenStore();
    Step(29 * 30);
    EXPECT_EQ(AnalyticsLog::Count("fba_time_in_shop"), timed);
    Step(2 * 30);
    EXPECT_EQ(AnalyticsLog::Count("fba_time_in_shop"), timed + 1);
    Step(60);
    EXPECT_EQ(AnalyticsLog::Count("fba_time_in_shop"), timed + 1) << "once a visit";
}

} // namespace

// A pack bought through the store while the bank shows it: the bank lays its tab out again at
// once, so the bought card is gone; a special cash pack leaves the cash tab the same way and its
// offer ends.
TEST_F(BankFromMap, APackBoughtWhileTheBankShowsItLeavesItsTabAtOnce)
{
    PaymentController* payment = PaymentController::instance();
    ASSERT_NE(payment, nullptr);
    system->userData.isFirstPurchase = true; // no first-purchase bonus
    auto buy = [&](int32_t purchaseId, size_t finished) {
        payment->purchaseItemClick(purchaseId);
        ASSERT_TRUE(RunUntil([&] { return shop.Finished().size() == finished; }));
        KMessageBox::HideExisting();
    };
    map->OpenStore();
    Step(2);
    GuiPayment* bank = Bank();
    ASSERT_TRUE(BankUp());
    ASSERT_EQ(bank->curTagIndex, Tab::Pack);
    // The starter offer's first pack: sold once.
    const std::vector<int32_t> before = Purchases(bank->CardsOf(Tab::Pack));
    ASSERT_FALSE(before.empty());
    const int32_t starter = before.front();
    ASSERT_GT(starter, 0);
    buy(starter, 1);
    const std::vector<int32_t> after = Purchases(bank->CardsOf(Tab::Pack));
    EXPECT_EQ(std::count(after.begin(), after.end(), starter), 0) << "laid out before any other frame";
    EXPECT_EQ(after.size(), before.size() - 1);

    // The special cash pack of offer 1 (products 130 and 131) on the cash tab.
    system->userData.curIdSpecialCashPackByGun = 1;
    system->userData.lastTimeOpenSpecialCashPack = engine::Clock::Now().Ticks();
    ASSERT_TRUE(TapTab("Cash"));
    Step();
    ASSERT_EQ(bank->curTagIndex, Tab::Cash);
    std::vector<int32_t> cash = Purchases(bank->CardsOf(Tab::Cash));
    ASSERT_EQ(std::count(cash.begin(), cash.end(), 131), 1);
    buy(131, 2);
    EXPECT_EQ(system->userData.curIdSpecialCashPackByGun, -1);
    EXPECT_EQ(system->userData.lastTimeOpenSpecialCashPack, 0);
    cash = Purchases(bank->CardsOf(Tab::Cash));
    EXPECT_EQ(std::count(cash.begin(), cash.end(), 130), 0);
    EXPECT_EQ(std::count(cash.begin(), cash.end(), 131), 0);
}

TEST_F(BankFromMap, TheSkinTabsIconRowShowsWhereItStandsAndBringsTheSelectedGunBackIntoItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheSkinTab());
    BankSkinUI* skins = Bank()->bankskin.Get();
    auto* bar = InBank("InvenSkin/Middle/GunsBar")->GetComponent<engine::UIScrollBar>();
    auto* thumb = InBank("InvenSkin/Middle/GunsBar/Thumb")->GetComponent<engine::UIWidget>();
    auto* back = InBank("InvenSkin/Middle/GunsBar")->GetComponent<engine::UIWidget>();
    auto* window = InBank("InvenSkin/Guns")->GetComponent<engine::UIPanel>();
    ASSERT_TRUE(skins && bar && thumb && back && window);
    // A row longer than its window, at its start: the thumb stands at the bar's left end.
    EXPECT_GT(bar->barSize(), 0.2f);
    EXPECT_LT(bar->barSize(), 0.8f);
    EXPECT_NEAR(thumb->worldCorners()[0].x, back->worldCorners()[0].x, 1.0f); // widths are whole units
    EXPECT_LT(thumb->worldCorners()[2].x, back->worldCorners()[2].x - 1.0f);

    const auto wholeInWindow = [&](const std::string& gun) {
        for (BankSkinItem* icon : skins->listgun->gameObject()->GetComponentsInChildren<BankSkinItem>(true))
            if (icon->picname == gun) {
                const engine::UICorners w = window->worldCorners();
                const engine::UICorners c = icon->GetComponentInChildren<engine::UIWidget>()->worldCorners();
                return c[0].x >= w[0].x - 1e-3f && c[2].x <= w[2].x + 1e-3f;
            }
        return false;
    };
    // Shown again with the first gun selected, then with the last: each stands whole in the window,
    // the thumb at the bar's end on the selected gun's side.
    const std::vector<BankSkinItem*> icons = skins->listgun->gameObject()->GetComponentsInChildren<BankSkinItem>(true);
    ASSERT_GT(icons.size(), 8u);
    for (BankSkinItem* pick : {icons.front(), icons.back()}) {
        skins->ChangeGunSelect(*pick);
        ASSERT_TRUE(TapTab("Gold"));
        Step(2);
        ASSERT_TRUE(TapTab("Skin"));
        Step(2);
        EXPECT_TRUE(wholeInWindow(pick->picname)) << pick->picname;
        const bool first = pick == icons.front();
        EXPECT_FLOAT_EQ(bar->value(), first ? 0.0f : 1.0f) << pick->picname;
        const float edge = first ? back->worldCorners()[0].x : back->worldCorners()[2].x;
        EXPECT_NEAR(first ? thumb->worldCorners()[0].x : thumb->worldCorners()[2].x, edge, 1.0f) << pick->picname;
    }
}

TEST_F(BankFromMap, TheSkinTabsArrowsPageTheIconRowThreeIconsAtATimeUpToItsEnds)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheSkinTab());
    BankSkinUI* skins = Bank()->bankskin.Get();
    engine::GameObject* right = InBank("InvenSkin/BtnRight");
    engine::GameObject* left = InBank("InvenSkin/BtnLeft");
    auto* window = InBank("InvenSkin/Guns")->GetComponent<engine::UIPanel>();
    ASSERT_TRUE(skins && right && left && window);
    const std::vector<BankSkinItem*> icons = skins->listgun->gameObject()->GetComponentsInChildren<BankSkinItem>(true);
    ASSERT_GT(icons.size(), 8u);
    // Where an icon stands from the window's left edge, in the row's units.
    const auto from = [&](const BankSkinItem* icon) {
        return window->transform()->InverseTransformPoint(icon->transform()->position()).x -
               window->transform()->InverseTransformPoint(window->worldCorners()[0]).x;
    };
    const float first = from(icons.front());
    ASSERT_TRUE(engine::UICamera::Tap(right));
    Step();
    EXPECT_NEAR(from(icons.front()), first - 390.0f, 0.5f) << "three icons of 130 to the left";
    ASSERT_TRUE(engine::UICamera::Tap(left));
    Step();
    EXPECT_NEAR(from(icons.front()), first, 70.0f) << "back at the row's start";
    EXPECT_GE(from(icons.front()), 0.0f) << "the first icon whole in the window";

    // Tapped on and on, the row stops with its last icon at the window's right edge.
    for (int tap = 0; tap < 10; ++tap) {
        ASSERT_TRUE(engine::UICamera::Tap(right));
        Step();
    }
    const float edge = window->transform()->InverseTransformPoint(window->worldCorners()[2]).x;
    const engine::UIWidget* last = icons.back()->GetComponentInChildren<engine::UIWidget>();
    const float end = window->transform()->InverseTransformPoint(last->worldCorners()[2]).x;
    EXPECT_LE(end, edge + 0.5f) << "the last icon whole in the window";
    EXPECT_GT(end, edge - 130.0f) << "and the row at its end";
}
