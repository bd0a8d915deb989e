// Real-money purchases in the booted game: the not-enough dialog's cash card bought through the
// headless store, its receipt verified by the local game server peer over HTTPS, the grant saved
// with its transaction and only then finished; then every product kind, replays, forged receipts,
// unknown products, cancelled and pending payments, a stop between grant and finish, and restore.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/EventGunTrial.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/PromoPack.h"
#include "game/offers/RecommendPackMng.h"
#include "game/offers/Offers.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/server/KXCmd.h"
#include "game/store/PaymentController.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/KMessageBox.h"
#include "platform/store/ReceiptSigning.h"
#include "platform/store/Store.h"
#include "tests/game/map/PeerMapBoot.h"
#include "SourcePaths.h"

namespace {

using Outcome = platform::HeadlessStore::Outcome;

// A store that loses its finish calls: the game stopped between the grant and the finish.
class StoreThatStops final : public platform::IStore
{
public:
    explicit StoreThatStops(platform::HeadlessStore& inner) : inner_(inner)
    {
        subs_.push_back(inner_.events.purchased.Subscribe(
            [this](const platform::StorePurchase& p) { events.purchased.Invoke(p); }));
        subs_.push_back(inner_.events.ready.Subscribe([this] { events.ready.Invoke(); }));
    }
    void Initialise(const std::vector<std::string>& ids) override { inner_.Initialise(ids); }
    bool IsReady() const override { return inner_.IsReady(); }
    std::optional<platform::StoreProductInfo> Product(std::string_view id) const override { return inner_.Product(id); }
    void Purchase(std::string_view id) override { inner_.Purchase(id); }
    void Restore() override { inner_.Restore(); }
    void FinishTransaction(std::string_view) override { ++lostFinishes; }
    void Step(float seconds) override { inner_.Step(seconds); }
    int lostFinishes = 0;

private:
    platform::HeadlessStore& inner_;
    std::vector<engine::Subscription> subs_;
};

class PurchaseFromMap : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        StartPeer();
        store.script.answerSeconds = 0.1f;
        BootToMap();
        payment = PaymentController::instance();
        ASSERT_NE(payment, nullptr);
        ASSERT_TRUE(StepUntil([this] { return store.IsReady(); }, 60));
    }
    void TearDown() override
    {
        KMessageBox::HideExisting();
        PeerMapBoot::TearDown();
    }

    // Frames until the store and the server have nothing left to say.
    void Settle(int frames = 40)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            transport_.WaitForActivityForTesting(5);
        }
        ASSERT_TRUE(RunUntil([this] { return payment->verifying.empty(); }));
        Step(4);
    }
    int VerifyRequests() const { return Requests(KXCmd::KX_CMD_VERIFY_PURCHASE); }
    int32_t Index(const std::string& suffix) const
    {
        const auto& items = PaymentController::items();
        auto it = std::find(items.begin(), items.end(), PaymentController::FullId(suffix));
        EXPECT_NE(it, items.end()) << suffix;
        return static_cast<int32_t>(it - items.begin());
    }
    void Buy(const std::string& suffix)
    {
        payment->purchaseItemClick(Index(suffix));
        Settle();
    }
    // What was saved: a fresh read of the settings store.
    int32_t SavedInt(const char* key) const { return store_().GetInt(key, -1); }
    std::string SavedText(const char* key) const { return store_().GetString(key, ""); }
    static engine::KeyValueStore& store_() { return engine::KeyValueStore::Current(); }
    bool SuccessShown() const
    {
        KMessageBox* box = KMessageBox::instance();
        return box->isShowing && box->shownCaption == KUtil::GetString(5636);
    }

    platform::HeadlessStore store;
    platform::ScopedStore scopedStore{store};
    PaymentController* payment = nullptr;
};

TEST_F(PurchaseFromMap, TheNotEnoughDialogsCashCardBuysCashVerifiedSavedThenFinished)
{
    AnalyticsLog::Clear(); // the reports of earlier tests in this program
    const int32_t cash = system->userData.gameMoney;
    // A gun the player cannot pay for opens the dialog with its cash cards.
    AddGameMoney(*system, -(cash + 5000), -1);
    Step(2);
    ASSERT_TRUE(DialogNotEnoughController::isShowing);
    DialogNotEnoughController* controller = DialogNotEnoughController::Current();
    ASSERT_NE(controller, nullptr);
    DialogNotEnough* dialog = controller->dialog.Get();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->shownCards.empty());
    const DialogNotEnough::ShownCard& card = dialog->shownCards.front();
    ASSERT_EQ(card.pack.purchaseId, Index("002gamemoney"));
    // The card's price is the store's text for its product.
    engine::UILabel* price = card.card->transform()->Find("Price")->gameObject()->GetComponent<engine::UILabel>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text(), "$0.99");
    engine::GameObject* button = card.card->transform()->Find("BtnBuy")->gameObject();
    Step(12);
    ASSERT_TRUE(engine::UICamera::Tap(button));
    ASSERT_TRUE(RunUntil([this] { return !store.Finished().empty(); }));

    EXPECT_EQ(VerifyRequests(), 1);
    EXPECT_EQ(system->userData.gameMoney, cash + 10000) << "the bank row of product 6 holds 10000 cash";
    EXPECT_EQ(SavedInt("gameMoney"), -1) << "cash is stored as text";
    EXPECT_EQ(SavedText("gameMoney"), std::to_string(cash + 10000));
    const std::string transaction = store.Finished().front();
    EXPECT_NE(SavedText("grantedTransactions").find(transaction + ";"), std::string::npos);
    EXPECT_TRUE(store.Unfinished().empty());
    EXPECT_TRUE(SuccessShown());
    EXPECT_FALSE(DialogNotEnoughController::isShowing) << "the grant closes the not-enough dialog";
    EXPECT_EQ(system->userData.lifeIAPCounter, 1);
    EXPECT_EQ(system->purchasedCount, 1);
    EXPECT_EQ(system->prevPurchased, PaymentController::FullId("002gamemoney") + ";");

    // The purchase reaches the reports: the store's business event in minor units with the kind
    // of the bank row, and the first payment of the profile with the row's price.
    const SentAnalyticsEvent* business = AnalyticsLog::Last("business");
    ASSERT_NE(business, nullptr);
    EXPECT_EQ(business->Param("itemId"), PaymentController::FullId("002gamemoney"));
    EXPECT_EQ(business->Param("currency"), "USD");
    EXPECT_EQ(business->Param("amount"), "99");
    EXPECT_EQ(business->Param("itemType"), "CASHPACK");
    EXPECT_FALSE(business->Param("receipt").empty());
    EXPECT_EQ(AnalyticsLog::Count("First payment") + AnalyticsLog::Count("Payment"), 1);
}

TEST_F(PurchaseFromMap, EachProductKindIsGrantedOnceAndSaved)
{
    struct Case
    {
        const char* product;
        std::function<int64_t(const UserData&)> amount;
        int64_t gained;
        float dollars;
    };
    auto boosts = [](const UserData& u) {
        auto it = u.inventoryBoostItem.find(1);
        return static_cast<int64_t>(it == u.inventoryBoostItem.end() ? 0 : it->second);
    };
    const Case cases[] = {
        {"002paymoney", [](const UserData& u) { return int64_t{u.payMoney}; }, 60, 2.0f},
        {"005gamemoney", [](const UserData& u) { return int64_t{u.gameMoney}; }, 60000, 5.0f},
        // Trigger pack 1: ten grenades and five aid kits.
        {"pileofgold1", [](const UserData& u) { return int64_t{u.grenadesCount}; }, 10, 1.0f},
        {"pack.noreload", boosts, 1, 0.0f},
        {"halloween2016.p2", [](const UserData& u) { return int64_t{u.lazyEventTokens}; }, 600, 10.0f},
    };
    // The first purchase brings the first-purchase bonus from its table (an AK47 and 100 gold),
    // though its dialog never opened in this run; "001item" itself grants nothing.
    ASSERT_FALSE(system->userData.isFirstPurchase);
    ASSERT_FALSE(system->CheckHaveGun(10));
    const int32_t goldBefore = system->userData.payMoney;
    Buy("001item");
    ASSERT_TRUE(system->userData.isFirstPurchase);
    EXPECT_TRUE(system->CheckHaveGun(10));
    EXPECT_EQ(system->userData.payMoney, goldBefore + 100);
    for (const Case& c : cases) {
        const int64_t before = c.amount(system->userData);
        const float spent = system->userData.purchasedMoney();
        const size_t finished = store.Finished().size();
        Buy(c.product);
        EXPECT_EQ(c.amount(system->userData), before + c.gained) << c.product;
        EXPECT_FLOAT_EQ(system->userData.purchasedMoney(), spent + c.dollars) << c.product;
        EXPECT_EQ(store.Finished().size(), finished + 1) << c.product;
        EXPECT_NE(SavedText("grantedTransactions").find(store.Finished().back() + ";"), std::string::npos)
            << c.product << ": saved with its transaction";
        EXPECT_FALSE(system->isGameResourceChanged) << c.product << ": nothing left unsaved";
    }
    EXPECT_EQ(SavedText("payMoney"), std::to_string(system->userData.payMoney));
    // The trigger pack is booked as bought under its offer (0) and pack (1).
    EXPECT_TRUE(IsBoughtPackInPromoType(*system, 0, 1, RecommendPackMng::TYPE::TRIGGER));
}

TEST_F(PurchaseFromMap, ADeliveredTwicePurchaseGrantsOnce)
{
    system->userData.isFirstPurchase = true; // no first-purchase bonus in the sums
    const int32_t gold = system->userData.payMoney;
    Buy("002paymoney");
    ASSERT_EQ(store.Finished().size(), 1u);
    EXPECT_EQ(system->userData.payMoney, gold + 60);
    // The store delivers the same transaction again (a restore, a second report).
    const std::string id = store.Finished().front();
    platform::StorePurchase again;
    again.productId = PaymentController::FullId("002paymoney");
    again.transactionId = id;
    again.receipt = "{\"orderId\":\"" + id + "\",\"productId\":\"" + again.productId + "\",\"purchaseState\":0}";
    again.signature = platform::SignReceipt(again.receipt, store.receiptKey);
    store.Deliver(again);
    store.Deliver(again);
    Settle();
    EXPECT_EQ(system->userData.payMoney, gold + 60);
    EXPECT_EQ(VerifyRequests(), 1) << "a transaction the profile holds is not sent again";
    EXPECT_EQ(Requests(KXCmd::KX_CMD_PURCHASE_CONSUMED), 1) << "reported consumed once its grant was saved";
}

TEST_F(PurchaseFromMap, ForgedAndUnknownPurchasesGrantNothing)
{
    const int32_t gold = system->userData.payMoney;
    const int32_t count = system->purchasedCount;
    platform::StorePurchase forged;
    forged.productId = PaymentController::FullId("100paymoney");
    forged.transactionId = "GPA.forged";
    forged.receipt = "{\"orderId\":\"GPA.forged\",\"productId\":\"" + forged.productId + "\",\"purchaseState\":0}";
    forged.signature = platform::SignReceipt(forged.receipt, platform::MakeReceiptKeyPair().privateKey);
    store.Deliver(forged);
    Settle();
    EXPECT_EQ(system->userData.payMoney, gold);
    EXPECT_EQ(system->purchasedCount, count);
    EXPECT_FALSE(SuccessShown());

    // A real, paid purchase that no table of this game knows: an error, nothing counted, and it
    // stays unfinished for a later data update.
    store.productIds.push_back(PaymentController::FullId("nosuchproduct"));
    store.Purchase(PaymentController::FullId("nosuchproduct"));
    Settle();
    EXPECT_EQ(system->purchasedCount, count);
    EXPECT_EQ(system->userData.lifeIAPCounter, 0);
    ASSERT_EQ(store.Unfinished().size(), 1u);
    EXPECT_TRUE(store.Finished().empty());
    KMessageBox* box = KMessageBox::instance();
    EXPECT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(5690));

    // A pack product whose pack the trigger table lacks is no grant either.
    const float spent = system->userData.purchasedMoney();
    Buy("pileofgold2");
    EXPECT_EQ(system->purchasedCount, count);
    EXPECT_FLOAT_EQ(system->userData.purchasedMoney(), spent);
    EXPECT_EQ(store.Unfinished().size(), 2u);
}

// The game checks a receipt with the store's public key before it asks its server: one that does
// not prove its purchase is refused there, with nothing granted and the player told it failed.
TEST_F(PurchaseFromMap, AReceiptThatDoesNotProveItsPurchaseIsRefusedBeforeTheServerIsAsked)
{
    system->userData.isFirstPurchase = true; // no first-purchase bonus in the sums
    const int32_t gold = system->userData.payMoney;
    const std::string product = PaymentController::FullId("002paymoney");
    const auto receipt = [](const std::string& transaction, const std::string& productId, int state) {
        return "{\"orderId\":\"" + transaction + "\",\"productId\":\"" + productId +
               "\",\"purchaseState\":" + std::to_string(state) + "}";
    };
    const auto purchase = [&](const std::string& transaction, const std::string& text, const std::string& key) {
        return platform::StorePurchase{product, transaction, text, platform::SignReceipt(text, key)};
    };
    const std::string storeKey = store.receiptKey;
    const std::string longId(platform::kMaxTransactionIdLength + 1, '7');
    struct Case
    {
        const char* name;
        platform::StorePurchase purchase;
    };
    const Case cases[] = {
        {"signed with another key", purchase("GPA.r1", receipt("GPA.r1", product, 0),
                                             platform::MakeReceiptKeyPair().privateKey)},
        {"signed with the public key", purchase("GPA.r2", receipt("GPA.r2", product, 0), store.ReceiptVerifyKey())},
        {"a receipt of another product",
         purchase("GPA.r3", receipt("GPA.r3", PaymentController::FullId("001paymoney"), 0), storeKey)},
        {"a receipt of another transaction", purchase("GPA.r4", receipt("GPA.r5", product, 0), storeKey)},
        {"a pending payment", purchase("GPA.r6", receipt("GPA.r6", product, 2), storeKey)},
        {"no receipt at all", purchase("GPA.r7", "paid, honestly", storeKey)},
        {"an over-long transaction id", purchase(longId, receipt(longId, product, 0), storeKey)},
    };
    const int asked = VerifyRequests();
    KMessageBox* box = KMessageBox::instance();
    for (const Case& c : cases) {
        store.Deliver(c.purchase);
        Settle();
        EXPECT_EQ(system->userData.payMoney, gold) << c.name;
        EXPECT_EQ(VerifyRequests(), asked) << c.name << ": the server was asked";
        EXPECT_EQ(payment->RetriesWaiting(), 0u) << c.name << ": a refusal is not kept";
        EXPECT_TRUE(box->isShowing) << c.name;
        EXPECT_EQ(box->shownCaption, "Purchase failed") << c.name;
        KMessageBox::HideExisting();
    }
    // The store's own receipt of the same product goes to the server and is granted.
    store.Deliver(purchase("GPA.r8", receipt("GPA.r8", product, 0), storeKey));
    Settle();
    EXPECT_EQ(VerifyRequests(), asked + 1);
    EXPECT_EQ(system->userData.payMoney, gold + 60);
    EXPECT_TRUE(PaymentController::IsTransactionGranted("GPA.r8"));
}

TEST_F(PurchaseFromMap, TheRunningEventsProductsGrantByTheirRewardType)
{
    system->userData.isFirstPurchase = true;
    const std::vector<std::string> catalogue = PaymentController::items();
    EventStatics::iapInfos = {{200, "event.test.tokens", 4.99f, "TOKEN", 250},
                              {201, "event.test.pieces", 1.99f, "GUN_PIECES", 7},
                              {202, "event.test.pass", 9.99f, "BATTLEPASS", 1},
                              {-3, "event.test.negative", 1.0f, "TOKEN", 1}};
    EventStatics::monkeyEventGunName = "NoSuchGun";
    system->userData.battlePassTier = 3;
    PaymentController::InsertEventProducts();
    Settle(); // the store takes the new list
    ASSERT_EQ(PaymentController::items()[200], "event.test.tokens");
    EXPECT_FALSE(PaymentController::IsVisibleInIAPList("event.test.negative")) << "a negative index places nothing";

    const int32_t tokens = system->userData.lazyEventTokens;
    float spent = system->userData.purchasedMoney();
    payment->purchaseItemClick(200);
    Settle();
    EXPECT_EQ(system->userData.lazyEventTokens, tokens + 250);
    EXPECT_NEAR(system->userData.purchasedMoney(), spent + 5.0f, 1e-4f) << "4.99 and one cent";

    // Pieces of a gun the profile does not key: none given, and no empty entry made up.
    payment->purchaseItemClick(201);
    Settle();
    EXPECT_FALSE(system->userData.gunSkinData.contains("NoSuchGun"));
    EXPECT_EQ(store.Finished().size(), 2u);

    // A pass below the tier held keeps the tier and counts no money.
    spent = system->userData.purchasedMoney();
    payment->purchaseItemClick(202);
    Settle();
    EXPECT_EQ(system->userData.battlePassTier, 3);
    EXPECT_FLOAT_EQ(system->userData.purchasedMoney(), spent);
    EXPECT_TRUE(SuccessShown());
    EXPECT_EQ(store.Finished().size(), 3u);
    EventStatics::iapInfos.clear();
    EventStatics::monkeyEventGunName.clear();
    PaymentController::items() = catalogue;
}

// The shipped events that sell event tokens and the event's skins: each pack of the token and
// skin tables (the skin sale's too) sells a product of the event that grants what the pack shows.
// The skin packs once named the flash offer's products and the sale's named a glove and the
// challenge offer: a player paid for the skin, was thanked, and got twenty diamonds or nothing.
TEST_F(PurchaseFromMap, TheShippedEventsTokenAndSkinPacksGrantWhatTheyShow)
{
    system->userData.isFirstPurchase = true; // no first-purchase bonus on top
    const std::vector<std::string> catalogue = PaymentController::items();
    const auto iaps = EventStatics::iapInfos;
    const auto farm = std::pair{EventStatics::eventFarmGun, EventStatics::eventFarmSkinId};
    const auto pay = std::pair{EventStatics::eventPayGun, EventStatics::eventPaySkinId};
    const auto parts = [this](const std::string& gun, int32_t skin) {
        auto found = system->userData.gunSkinData.find(gun);
        return found == system->userData.gunSkinData.end() ? 0 : found->second.GetPart(skin);
    };
    ConfigManager& config = ConfigManager::instance();
    for (const char* file :
         {"Bundles/gameConst_v2/eventConfigs.json", "Server/EventDefinitions/stpatrick2027/eventConfigs.json"}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::filesystem::path(SP_CONTENT_DIR) / file);
        const nlohmann::json definition = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(definition.is_object());
        EventStatics::iapInfos = EventStatics::ConvertStringToListEventIAPInfo(definition["IAP_PRODUCTS"].dump());
        EventStatics::eventFarmGun = definition["EVENT_FARM_GUN"].get<std::string>();
        EventStatics::eventFarmSkinId = std::stoi(definition["EVENT_FARM_SKIN_ID"].get<std::string>());
        EventStatics::eventPayGun = definition["EVENT_PAY_GUN"].get<std::string>();
        EventStatics::eventPaySkinId = std::stoi(definition["EVENT_PAY_SKIN_ID"].get<std::string>());
        PaymentController::items() = catalogue;
        PaymentController::InsertEventProducts();
        Settle();

        // The token packs: the tokens their rows show, nothing else.
        const ConfigRecommendPack* tokenPacks = config.configRecommendPack_Event();
        const ConfigRecommendPackItem* tokenItems = config.configRecommendPackItem_Event();
        ASSERT_TRUE(tokenPacks && tokenItems);
        ASSERT_EQ(tokenPacks->GetAllConfig().size(), 3u);
        for (const RecommendPackRecord& pack : tokenPacks->GetAllConfig()) {
            SCOPED_TRACE(pack.name);
            int32_t shown = 0;
            for (const RecommendPackItemRecord* item : tokenItems->GetListItemByPackID(pack.index)) {
                EXPECT_EQ(item->type, "EVENT") << "a token pack shows tokens only";
                shown += item->amount;
            }
            const int32_t tokens = system->userData.lazyEventTokens;
            const int32_t gold = system->userData.payMoney;
            payment->purchaseItemClick(pack.purchaseId);
            Settle();
            EXPECT_EQ(system->userData.lazyEventTokens, tokens + shown);
            EXPECT_EQ(system->userData.payMoney, gold);
            KMessageBox::HideExisting();
        }

        // The skin packs, normal and on sale: offer 0 sells the skin earned by play, offer 1 the
        // skin sold, each the skin its card shows.
        const std::pair<const ConfigRecommendPack*, const ConfigRecommendPackItem*> tables[] = {
            {config.configRecommendPack_EventSkin(), config.configRecommendPackItem_EventSkin()},
            {config.configRecommendPack_EventSkinSaleOff(), config.configRecommendPackItem_EventSkinSaleOff()}};
        for (const auto& [packs, items] : tables) {
            ASSERT_TRUE(packs && items);
            ASSERT_EQ(packs->GetAllConfig().size(), 2u);
            for (const RecommendPackRecord& pack : packs->GetAllConfig()) {
                SCOPED_TRACE(pack.name);
                const bool earned = pack.promoType == 0;
                const std::string gun = earned ? EventStatics::eventFarmGun : EventStatics::eventPayGun;
                const int32_t skin = earned ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId;
                const std::vector<const RecommendPackItemRecord*> shown = items->GetListItemByPackID(pack.index);
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0]->item, gun);
                EXPECT_EQ(shown[0]->icon, gun + "_" + std::to_string(skin));
                const int32_t before = parts(gun, skin);
                payment->purchaseItemClick(pack.purchaseId);
                Settle();
                EXPECT_GT(parts(gun, skin), before) << "the skin was not given";
                KMessageBox::HideExisting();
            }
        }
    }
    EventStatics::iapInfos = iaps;
    std::tie(EventStatics::eventFarmGun, EventStatics::eventFarmSkinId) = farm;
    std::tie(EventStatics::eventPayGun, EventStatics::eventPaySkinId) = pay;
    PaymentController::items() = catalogue;
}

// Every pack card the store sells outside a timed event, in the offer families whose tables do not
// change with the player or the server (a free player's starter packs, the trigger, flash, special
// cash and challenge offers) and the bank's tabs, grants what its rows show: its gold, cash,
// diamonds, grenades, aid kits, boosts and guns.
// The bank's boost and item cards for money once named products of the trigger offers that no
// trigger pack held (nothing was granted, or during an event the event's tokens), and the
// challenge pack named the special cash offer's product.
TEST_F(PurchaseFromMap, EveryPackTheStoreSellsGrantsWhatItsRowsShow)
{
    system->userData.isFirstPurchase = true; // no first-purchase bonus on top
    using T = RecommendPackMng::TYPE;
    ConfigManager& config = ConfigManager::instance();
    struct Tables
    {
        const char* what;
        const ConfigRecommendPack* packs;
        const ConfigRecommendPackItem* items;
    };
    std::vector<Tables> tables;
    for (const T family : {T::STARTER, T::TRIGGER, T::SPECIALOFFERSFORM2, T::SPEICAL_CASH, T::CHALLENGE}) {
        const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(family);
        tables.push_back({RecommendPackMng::TypeName(family).data(), set.pack, set.item});
    }
    tables.push_back({"bank gold", config.configGoldPack(), config.configGoldPackItem()});
    tables.push_back({"bank cash", config.configGameMoneyPack(), config.configGameMoneyPackItem()});
    tables.push_back({"bank diamonds", config.configDiamondPack(), config.configDiamondPackItem()});
    tables.push_back({"bank items", config.configSupportItemPack(), config.configSupportItemPackItem()});
    tables.push_back({"bank boosts", config.configSupportBoostPack(), config.configSupportBoostPackItem()});
    const UserData& u = system->userData;
    // The boosts by their rows' names, in the order of the game's boost kinds.
    const std::vector<std::string> boostNames = {"NOLIMITBULLET", "NEVERRELOAD", "50DAMAGE",  "30FIRERATE",
                                                 "DOUBLECASH",    "DOUBLEXP",    "DOUBLECRIT", "NEVERREPAIR"};
    int sold = 0;
    for (const Tables& t : tables) {
        SCOPED_TRACE(t.what);
        ASSERT_TRUE(t.packs && t.items);
        for (const RecommendPackRecord& pack : t.packs->GetAllConfig()) {
            if (pack.purchaseId < 0)
                continue; // bought with the game's own money
            SCOPED_TRACE(pack.name + " (purchase id " + std::to_string(pack.purchaseId) + ")");
            int32_t gold = 0, cash = 0, diamonds = 0, grenades = 0, aidKits = 0;
            std::vector<int32_t> guns, boostKinds;
            for (const RecommendPackItemRecord* item : t.items->GetListItemByPackID(pack.index)) {
                if (item->type == "GOLD")
                    gold += item->amount;
                else if (item->type == "CASH")
                    cash += item->amount;
                else if (item->type == "DIAMOND")
                    diamonds += item->amount;
                else if (item->type == "GRENADE")
                    grenades += item->amount;
                else if (item->type == "AIDKID")
                    aidKits += item->amount;
                else if (item->type == "BOOST") {
                    const auto at = std::find(boostNames.begin(), boostNames.end(), item->item);
                    ASSERT_NE(at, boostNames.end()) << item->item;
                    boostKinds.push_back(static_cast<int32_t>(at - boostNames.begin()));
                }
                else if (item->type == "GUN")
                    if (const ItemConfig* gun = config.configItem()->GetConfigByName(item->icon))
                        guns.push_back(gun->idItem);
            }
            const int32_t gold0 = u.payMoney, cash0 = u.gameMoney, diamonds0 = u.diamond;
            const int32_t grenades0 = u.grenadesCount, aidKits0 = u.aidKitCount;
            for (const int32_t kind : boostKinds)
                system->userData.inventoryBoostItem[kind] = 0;
            payment->purchaseItemClick(pack.purchaseId);
            Settle();
            KMessageBox::HideExisting();
            ++sold;
            EXPECT_EQ(u.payMoney - gold0, gold);
            EXPECT_EQ(u.gameMoney - cash0, cash);
            EXPECT_EQ(u.diamond - diamonds0, diamonds);
            EXPECT_EQ(u.grenadesCount - grenades0, grenades);
            EXPECT_EQ(u.aidKitCount - aidKits0, aidKits);
            for (const int32_t kind : boostKinds)
                EXPECT_GT(u.inventoryBoostItem.at(kind), 0) << "boost " << boostNames[static_cast<size_t>(kind)];
            for (const int32_t gun : guns)
                EXPECT_TRUE(u.inventory.contains(gun)) << "gun " << gun;
        }
    }
    EXPECT_GT(sold, 15);
}

TEST_F(PurchaseFromMap, EachCrossbowTicketKindsCardSellsTenTicketsOfItsOwnWeek)
{
    // The shipped box event's mini-event: its weeks and its ticket products.
    const auto products = EventStatics::monkeyEvtIapInfos;
    const auto weeks = EventStatics::miniEventInfos;
    const std::vector<std::string> catalogue = PaymentController::items();
    std::ifstream in(std::filesystem::path(SP_CONTENT_DIR) / "Bundles/gameConst_v2/eventConfigs.json");
    const nlohmann::json definition = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(definition.is_object());
    EventStatics::LoadMonkeyEventConfig(definition);
    ASSERT_EQ(EventStatics::miniEventInfos.size(), 4u);
    PaymentController::InsertEventProducts();
    Settle();
    system->userData.crossbowminieventdata.assign(4, MiniEventStoreData{});

    using Money = DialogNotEnoughController::eTypeMoney;
    const struct
    {
        Money kind;
        size_t week; // the week of that form in the shipped definition
        const char* product;
    } cases[] = {
        {Money::Ticket_CrossBow_F1, 0, "monkeyevent.p1"},
        {Money::Ticket_CrossBow_F2, 1, "monkeyevent.p2"},
        {Money::Ticket, 2, "monkeyevent.p3"},
        {Money::BullseyeTicket, 3, "monkeyevent.p4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        const std::vector<MiniEventStoreData> before = system->userData.crossbowminieventdata;
        const size_t finished = store.Finished().size();
        DialogNotEnoughController::Open({c.kind, 0, -1});
        Step(2);
        DialogNotEnoughController* controller = DialogNotEnoughController::Current();
        ASSERT_NE(controller, nullptr);
        DialogNotEnough* dialog = controller->dialog.Get();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->shownCards.size(), 1u) << "one ticket card";
        const DialogNotEnough::ShownCard& card = dialog->shownCards.front();
        EXPECT_EQ(card.pack.purchaseId, Index(c.product));
        ASSERT_EQ(card.items.size(), 1u);
        EXPECT_EQ(card.items.front()->amount, 10);
        Step(12);
        ASSERT_TRUE(engine::UICamera::Tap(card.card->transform()->Find("BtnBuy")->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return store.Finished().size() == finished + 1; }));
        Settle();
        const std::vector<MiniEventStoreData>& after = system->userData.crossbowminieventdata;
        for (size_t week = 0; week < after.size(); ++week)
            EXPECT_EQ(after[week].ticket, before[week].ticket + (week == c.week ? 10 : 0)) << "week " << week + 1;
        EXPECT_NE(SavedText("grantedTransactions").find(store.Finished().back() + ";"), std::string::npos);
        KMessageBox::HideExisting();
        DialogNotEnoughController::Close();
        Step(2);
    }
    EventStatics::monkeyEvtIapInfos = products;
    EventStatics::miniEventInfos = weeks;
    PaymentController::items() = catalogue;
}

TEST_F(PurchaseFromMap, CancelledAndPendingPaymentsGrantNothingUntilPaid)
{
    const int32_t cash = system->userData.gameMoney;
    store.script.outcomes[PaymentController::FullId("002gamemoney")] = Outcome::Cancel;
    store.script.outcomes[PaymentController::FullId("005gamemoney")] = Outcome::Pending;
    Buy("002gamemoney");
    Buy("005gamemoney");
    EXPECT_EQ(system->userData.gameMoney, cash);
    EXPECT_EQ(VerifyRequests(), 0);
    EXPECT_FALSE(system->isSoftPauseGame);
    store.CompletePending(PaymentController::FullId("005gamemoney"), true);
    Settle();
    EXPECT_EQ(system->userData.gameMoney, cash + 60000);
    EXPECT_EQ(store.Finished().size(), 1u);
}

// Taps on a product whose purchase is in flight, in later frames, ask the store for nothing: a
// once-only product is bought once. A purchase that ends without a grant says how it ended, and
// the product can then be bought again.
TEST_F(PurchaseFromMap, APurchaseInFlightTakesNoMoreTapsAndItsEndIsToldToThePlayer)
{
    system->userData.isFirstPurchase = true;
    const int32_t once = Index("001paymoney");
    payment->purchaseItemClick(once);
    Step();
    payment->purchaseItemClick(once);
    EXPECT_TRUE(payment->IsPurchaseInFlight(PaymentController::FullId("001paymoney")));
    Settle();
    EXPECT_EQ(store.purchasesAsked.size(), 1u) << "the tap of a later frame while in flight asked nothing";
    EXPECT_EQ(system->userData.boughtLimitedPacks[35], 1);
    EXPECT_FALSE(payment->IsPurchaseInFlight(PaymentController::FullId("001paymoney")));

    struct Case
    {
        Outcome outcome;
        std::string text;
    };
    const Case cases[] = {{Outcome::Cancel, "Purchase cancelled"},
                          {Outcome::Fail, "Purchase failed"},
                          {Outcome::Pending, "Purchase pending: it is given when the store confirms it"}};
    const std::string product = PaymentController::FullId("002gamemoney");
    for (const Case& c : cases) {
        store.script.outcomes[product] = c.outcome;
        const size_t asked = store.purchasesAsked.size();
        Buy("002gamemoney");
        EXPECT_EQ(store.purchasesAsked.size(), asked + 1) << c.text;
        KMessageBox* box = KMessageBox::instance();
        EXPECT_TRUE(box->isShowing) << c.text;
        EXPECT_EQ(box->shownCaption, c.text);
        KMessageBox::HideExisting();
    }
    EXPECT_TRUE(payment->IsPurchaseInFlight(product)) << "a pending payment has not ended";
}

TEST_F(PurchaseFromMap, AStopBetweenGrantAndFinishGrantsOnceAfterTheRestartAndRestoreFinishesIt)
{
    system->userData.isFirstPurchase = true; // no first-purchase bonus in the sums
    const int32_t gold = system->userData.payMoney;
    StoreThatStops stopping(store);
    {
        platform::ScopedStore lossy(stopping);
        // The controller listens to the store it was made with: a new one for this store.
        engine::GameObject* holder = payment->gameObject();
        engine::Component::DestroyImmediate(payment);
        payment = holder->AddComponent<PaymentController>();
        payment->purchaseItemClick(Index("002paymoney"));
        Settle();
        EXPECT_EQ(stopping.lostFinishes, 1);
        engine::Component::DestroyImmediate(payment);
        payment = nullptr;
    }
    ASSERT_EQ(store.Unfinished().size(), 1u);
    EXPECT_EQ(SavedText("payMoney"), std::to_string(gold + 60));

    // The restart: the profile as saved, a new controller, the store delivering what it kept.
    system->userData.payMoney = 0;
    system->userData.grantedTransactions.clear();
    ASSERT_TRUE(system->LoadGameLocal());
    EXPECT_EQ(system->userData.payMoney, gold + 60);
    engine::GameObject* holder = world.CreateObject("Payment again");
    payment = holder->AddComponent<PaymentController>();
    Step();
    payment->purchaseItemClick(static_cast<int32_t>(PurchaseItems::RestorePurchase));
    Settle();
    EXPECT_EQ(system->userData.payMoney, gold + 60) << "granted once";
    EXPECT_TRUE(store.Unfinished().empty());
    EXPECT_EQ(store.restores, 1);
    EXPECT_EQ(VerifyRequests(), 1);
}

} // namespace

namespace {

TEST_F(PurchaseFromMap, ConfirmingTheSuccessPopupAsksOnceToKeepProgressOnTheServer)
{
    system->userData.isSynchonized = false;
    engine::KeyValueStore::Current().DeleteKey("syncCancelCounter");
    payment->ShowPopUpSuccessPurchase();
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(SuccessShown());
    box->PressYes();
    ASSERT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownTitle, KUtil::GetString(5617));
    EXPECT_EQ(box->shownType, KMessageType::Question);
    box->PressNo();
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt("syncCancelCounter", 0), 1);
    // Asked once per device: the next popup's confirm only closes it.
    payment->ShowPopUpSuccessPurchase();
    box->PressYes();
    EXPECT_FALSE(box->isShowing);
}

TEST_F(PurchaseFromMap, ThePopupsTimedWaitsRunOnGameAndRealTime)
{
    engine::Time::timeScale(0.0f);
    payment->StartRoutine(payment->ScheduleShowPopupSuccess(0.5f));
    payment->StartRoutine(payment->RevertNormalTimeScale(1.0f));
    Step(20); // about 0.67 s of real time: the game clock stood still
    EXPECT_FALSE(SuccessShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(14); // past a second of real time: the time scale is back
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Step(20); // half a second of game time
    EXPECT_TRUE(SuccessShown());
    KMessageBox::HideExisting();

    payment->beginMonitorTimeScale = true;
    payment->StartRoutine(payment->ShowTooltipAfterDelay(0.0f));
    Step();
    ASSERT_TRUE(SuccessShown());
    KMessageBox::instance()->PressYes();
    EXPECT_FALSE(KMessageBox::instance()->isShowing) << "the tooltip asks nothing more";
    EXPECT_FALSE(payment->beginMonitorTimeScale);
}

} // namespace

TEST_F(PurchaseFromMap, AnInstallationsFirstThreeCheckoutsGoUnreportedAndEveryLaterOneIsReported)
{
    store_().DeleteKey("FirebaseCheckNumberInitCheckout");
    AnalyticsLog::Clear();
    const std::string id = PaymentController::FullId("002gamemoney");
    for (int i = 0; i < 3; ++i)
        payment->TrackingInitCheckout(id);
    EXPECT_EQ(AnalyticsLog::Count("fba_intiated_checkout"), 0);
    EXPECT_EQ(SavedInt("FirebaseCheckNumberInitCheckout"), 3);
    payment->TrackingInitCheckout(id);
    payment->TrackingInitCheckout(id);
    EXPECT_EQ(AnalyticsLog::Count("fba_intiated_checkout"), 2);
    const SentAnalyticsEvent* last = AnalyticsLog::Last("fba_intiated_checkout");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Param("fba_content_id"), id);
    EXPECT_EQ(last->Param("fba_timelifesuccess"), std::to_string(system->userData.lifeIAPCounter));
}

TEST_F(PurchaseFromMap, TheSaleOffProductsGrantTheGoldTheirCardsShowAndAreBookedAsPromoPacks)
{
    system->userData.isFirstPurchase = true; // no first-purchase bonus in the sums
    struct Case
    {
        const char* product;
        int32_t gold;
        float dollars;
    };
    for (const Case& c : {Case{"augustevent.fu", 600, 1.0f}, Case{"augustevent.pu", 3000, 10.0f}}) {
        const int32_t gold = system->userData.payMoney;
        const float spent = system->userData.purchasedMoney();
        const size_t booked = system->userData.boughtPromoPack.size();
        Buy(c.product);
        EXPECT_EQ(system->userData.payMoney, gold + c.gold) << c.product;
        EXPECT_FLOAT_EQ(system->userData.purchasedMoney(), spent + c.dollars) << c.product;
        ASSERT_EQ(system->userData.boughtPromoPack.size(), booked + 1) << c.product;
        EXPECT_EQ(system->userData.boughtPromoPack.back(), 990) << c.product;
        EXPECT_EQ(SavedText("payMoney"), std::to_string(gold + c.gold)) << c.product << ": saved";
    }
}

TEST_F(PurchaseFromMap, APurchasesReportPairsTheStoresCurrencyWithItsOwnPriceElseUsdWithTheDollarPrice)
{
    system->userData.isFirstPurchase = true;
    AnalyticsLog::Clear();
    const std::string id = PaymentController::FullId("002paymoney");
    ASSERT_EQ(PaymentController::GetRealCurrencies(id), 199);
    struct Case
    {
        std::optional<double> price;
        const char* currency;
        std::string revenue; // the purchase's report: cents without the store's price
        std::string price2;  // the first purchase's and the checkout's: dollars without it
    };
    // The store knows the product's currency but not its price; then both. The first purchase of
    // the profile is the first case's.
    for (const Case& c : {Case{std::nullopt, "USD", "199", "1.99"}, Case{1.75, "EUR", "1.75", "1.75"}}) {
        SCOPED_TRACE(c.currency);
        platform::StoreProductInfo info;
        info.price = c.price;
        info.currencyCode = "EUR";
        store.script.products[id] = info;
        Buy("002paymoney");
        const SentAnalyticsEvent* report = AnalyticsLog::Last("fba_purchase");
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->Param("fba_currency"), c.currency);
        EXPECT_EQ(report->Param("fba_revenue"), c.revenue);
        // The checkouts after an installation's third are reported with the same pair.
        store_().SetInt("FirebaseCheckNumberInitCheckout", 3);
        payment->TrackingInitCheckout(id);
        const SentAnalyticsEvent* checkout = AnalyticsLog::Last("fba_intiated_checkout");
        ASSERT_NE(checkout, nullptr);
        EXPECT_EQ(checkout->Param("fba_currency"), c.currency);
        EXPECT_EQ(checkout->Param("fba_price"), c.price2);
    }
    ASSERT_EQ(AnalyticsLog::Count("fba_purchase_first_time"), 1);
    const SentAnalyticsEvent* first = AnalyticsLog::Last("fba_purchase_first_time");
    EXPECT_EQ(first->Param("fba_currency"), "USD");
    EXPECT_EQ(first->Param("fba_price"), "1.99");
}

TEST_F(PurchaseFromMap, APackPurchaseIsReportedAsAPromoPackAndEachGunInItAsABoughtGun)
{
    system->userData.isFirstPurchase = true;
    // The trigger family's weapon pack: the pack row its purchase id names holds its guns.
    const int32_t purchaseId = Index("weaponpack1r5");
    ConfigRecommendPack* packs = ConfigManager::instance().configRecommendPack_Trigger();
    ASSERT_NE(packs, nullptr);
    const int32_t packIndex = packs->GetPackIndexByPurchaseID(purchaseId);
    ASSERT_GE(packIndex, 0);
    const size_t guns = PaymentController::GetPromoPackItemsByPackID(packIndex, RecommendPackMng::TYPE::TRIGGER)
                            .listGunID.size();
    ASSERT_GT(guns, 0u);
    const int promo = AnalyticsLog::Count("Buy PromoPack");
    const int bought = AnalyticsLog::Count("kx_buy_gun");
    Buy("weaponpack1r5");
    EXPECT_EQ(AnalyticsLog::Count("Buy PromoPack"), promo + 1);
    const SentAnalyticsEvent* report = AnalyticsLog::Last("Buy PromoPack");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Param("PromoType"), "TRIGGER");
    EXPECT_EQ(report->Param("Price"), "99");
    EXPECT_EQ(AnalyticsLog::Count("kx_buy_gun"), bought + static_cast<int>(guns));
}

// A dynamic pack has no dollars of its own: its contents are granted (gun pieces shown anew on the
// gun-trial screen) and nothing, not its pack row's price either, is added to the money spent.
TEST_F(PurchaseFromMap, ADynamicPackGrantsItsContentsAndCountsNothingTowardsTheMoneySpent)
{
    system->userData.isFirstPurchase = true; // no first-purchase bonus in the sums
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(RecommendPackMng::TYPE::PERMANENT);
    ASSERT_NE(set.pack, nullptr);
    ASSERT_NE(set.item, nullptr);
    const std::string packs =
        engine::Resources::LoadText("Config/Recommend/PermanentPack/ConfigPermanentPacks4_15").value_or("");
    const std::string items =
        engine::Resources::LoadText("Config/Recommend/PermanentPack/ConfigPermanentPacksItems4_15").value_or("");
    ASSERT_FALSE(packs.empty());
    ASSERT_FALSE(items.empty());
    // The table's first row with some cells changed.
    const auto rowFrom = [](const std::string& table, std::map<size_t, std::string> cells) {
        const size_t start = table.find('\n') + 1;
        std::string row = table.substr(start, table.find('\n', start) - start), out;
        size_t at = 0;
        for (size_t column = 0; at != std::string::npos; ++column) {
            const size_t tab = row.find('\t', at);
            const std::string cell = row.substr(at, tab == std::string::npos ? tab : tab - at);
            out += (column ? "\t" : "") + (cells.contains(column) ? cells[column] : cell);
            at = tab == std::string::npos ? tab : tab + 1;
        }
        return out + "\n";
    };
    // Pack 3 of offer 0 sells as "dynamicpack.05" at 4.99 and holds 4 grenades and 5 crossbow
    // pieces.
    const ItemConfig* crossbow = ConfigManager::instance().configItem()->GetConfigByID(18);
    ASSERT_NE(crossbow, nullptr);
    ASSERT_TRUE(system->userData.gunSkinData.contains(crossbow->picName));
    set.pack->LoadFromString(packs + rowFrom(packs, {{0, "3"}, {6, "185"}, {9, "4.99"}}));
    set.item->LoadFromString(items + rowFrom(items, {{0, "90"}, {1, "3"}, {5, "4"}}) +
                             rowFrom(items, {{0, "91"}, {1, "3"}, {2, "PIECE"}, {3, "SKIN_PIECE"},
                                             {4, crossbow->picName}, {5, "5"}}));
    const int32_t grenades = system->userData.grenadesCount;
    const int32_t pieces = system->userData.gunSkinData.at(crossbow->picName).GetPart(0);
    const float spent = system->userData.purchasedMoney();
    // The gun-trial screen, made, shows the pieces anew.
    EventGunTrial::HAS_INSTANCE = true;
    EventGunTrial::dataReloads = 0;
    Buy("dynamicpack.05");
    EventGunTrial::HAS_INSTANCE = false;
    set.pack->LoadFromString(packs);
    set.item->LoadFromString(items);
    EXPECT_EQ(store.Finished().size(), 1u);
    EXPECT_EQ(system->userData.grenadesCount, grenades + 4);
    EXPECT_EQ(system->userData.gunSkinData.at(crossbow->picName).GetPart(0), pieces + 5);
    EXPECT_GE(EventGunTrial::dataReloads, 1);
    EXPECT_FLOAT_EQ(system->userData.purchasedMoney(), spent);
}

// A pack bought while an offer dialog stands over the map closes it: the starter offer the map
// opened is closed by a trigger pack's purchase.
TEST_F(PurchaseFromMap, APackBoughtWhileTheStarterOfferIsOpenClosesIt)
{
    system->userData.isFirstPurchase = true;
    const auto open = [this] {
        DialogPromoPackController* controller = gui->dialogPromoPackController.Get();
        DialogPromoPack* dialog = controller ? controller->dialog.Get() : nullptr;
        engine::GameObject* content = dialog ? dialog->goScale.Get() : nullptr;
        return content && content->activeInHierarchy() && content->transform()->localScale() != engine::Vector3::zero();
    };
    // The day's login bonus opens first; once it is taken the map opens its starter offer.
    StepUntil([] { return engine::FindObjectOfType<DailyBonusGui>() != nullptr; }, 90);
    if (DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>()) {
        bonus->BtnAcceptClick();
        Step(2);
        if (bonus->gameObject()->activeInHierarchy())
            bonus->HideMe();
    }
    KMessageBox::HideExisting();
    ASSERT_TRUE(StepUntil(open, 300)) << "the map's starter offer";
    Buy("weaponpack1r5");
    Step(30); // the close's shrink
    EXPECT_FALSE(open());
}
