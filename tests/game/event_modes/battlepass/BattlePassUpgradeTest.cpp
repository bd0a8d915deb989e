// The upgrade to the battle pass bought as a player buys it: the screen's upgrade button, the
// pass's offer cards, the headless store's purchase, its receipt verified by the local game
// server peer over HTTPS, the pass granted and saved, the popup, and the screen reopened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "game/ui/PopupController.h"
#include "game/offers/PromoPackObject.h"
#include "game/server/KXCmd.h"
#include "game/store/PaymentController.h"
#include "platform/store/Store.h"
#include "tests/game/event_modes/battlepass/BattlePassMap.h"
#include "tests/game/map/TapsPast.h"

namespace {

// The running event's pass products: the battle-pass offer rows sell them by these indexes.
constexpr int32_t kPassProduct = 42;
constexpr int32_t kPassPlusProduct = 43;

class BattlePassUpgradeTest : public BattlePassMap
{
protected:
    void BeforeBoot() override
    {
        ASSERT_NO_FATAL_FAILURE(StartPeer());
        store.script.answerSeconds = 0.1f;
    }
    void NetworkFrame() override
    {
        Step();
        transport_.WaitForActivityForTesting(5);
    }
    void TearDown() override
    {
        EventStatics::iapInfos.clear();
        PaymentController::items() = catalogue_;
        BattlePassMap::TearDown();
    }
    // The event's products join the catalogue, as the event definition brings them.
    void SellThePass()
    {
        payment = PaymentController::instance();
        ASSERT_NE(payment, nullptr);
        ASSERT_TRUE(StepUntil([this] { return store.IsReady(); }, 60));
        EventStatics::iapInfos = {{kPassProduct, "event.spring.battlepass", 9.99f, "BATTLEPASS", 0},
                                  {kPassPlusProduct, "event.spring.battlepassplus", 19.99f, "BATTLEPASS", 5}};
        PaymentController::InsertEventProducts();
        Settle();
        // The live settings the server sent at the start named no event: the event runs here.
        event.Start(*system);
        system->userData.firstTimeEvent = false;
    }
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

    platform::HeadlessStore store;
    platform::ScopedStore scopedStore{store};
    PaymentController* payment = nullptr;

private:
    std::vector<std::string> catalogue_ = PaymentController::items();
};

} // namespace

// The pass's offers, opened over the pass and closed unbought, give the map's sub-screen back to
// the pass (they gave it to the bare map, whose popups then came up over the pass); the pass's
// own close gives it to the map.
TEST_F(BattlePassUpgradeTest, TheOffersClosedOverThePassGiveItsSubScreenBack)
{
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BATTLE_PASS);
    ASSERT_TRUE(engine::UICamera::Tap(screen->btnUpgradeBattlePass.Get()));
    Step(2);
    BattlePassUpgrade* upgrade = BattlePassUpgrade::Find();
    ASSERT_TRUE(upgrade && upgrade->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BUY_BATTLE_PASS);
    ASSERT_TRUE(upgrade->btnBack && engine::UICamera::Tap(upgrade->btnBack.Get()));
    Step(2);
    EXPECT_FALSE(upgrade->gameObject()->activeInHierarchy());
    EXPECT_TRUE(screen->goContent->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BATTLE_PASS);
    screen->Hide();
    Step(2);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(BattlePassUpgradeTest, ThePassBoughtThroughTheStoreAndTheServerUnlocksThePassRewards)
{
    ASSERT_NO_FATAL_FAILURE(SellThePass());
    UserData& u = system->userData;
    u.lazyEventTokens = 100; // tiers 1 and 2
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(u.battlePassTier, 2);

    // The upgrade button opens the pass's offers: the two rows of the battle-pass offer table.
    ASSERT_TRUE(screen->btnUpgradeBattlePass->activeInHierarchy());
    ASSERT_TRUE(engine::UICamera::Tap(screen->btnUpgradeBattlePass.Get()));
    Step(2);
    BattlePassUpgrade* upgrade = BattlePassUpgrade::Find();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(upgrade->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BUY_BATTLE_PASS);
    EXPECT_EQ(TapsPast(*upgrade->gameObject()), std::vector<std::string>{}) << "the screens under it take none";
    std::vector<PromoPackObject*> cards;
    for (engine::Transform* child : upgrade->Container->children())
        if (PromoPackObject* card = child->gameObject()->GetComponent<PromoPackObject>())
            cards.push_back(card);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->purchaseIdOfBtn, kPassProduct);
    EXPECT_EQ(cards[1]->purchaseIdOfBtn, kPassPlusProduct);
    // Both rows are "event_bg" cards 300 wide: centres at 300 / 2 - 150 and 300 + 0.
    EXPECT_FLOAT_EQ(cards[0]->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, 300.0f);

    // The Plus pass: bought, verified by the server once, and granted with five tiers.
    const int32_t gold = u.payMoney;
    Step(12);
    ASSERT_TRUE(engine::UICamera::Tap(cards[1]->btnBuy.Get()));
    ASSERT_TRUE(RunUntil([this] { return !store.Finished().empty(); }));
    Settle();
    EXPECT_EQ(VerifyRequests(), 1);
    EXPECT_TRUE(u.isLazyEventPaidUser);
    EXPECT_EQ(u.battlePassTier, 5);
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt(LazyEventController::crtUserDataEventBattlePassTier, -1), 5);
    EXPECT_TRUE(engine::KeyValueStore::Current().GetInt(LazyEventController::crtUserDataEventIsPaidUserCode, 0) != 0);

    // The upgrade screen closed, the screen lost its upgrade button and the popup says so.
    EXPECT_FALSE(upgrade->gameObject()->activeInHierarchy());
    EXPECT_FALSE(screen->btnUpgradeBattlePass->activeSelf());
    EXPECT_EQ(screen->lbTier->text(), "TIER 5");
    BattlePassPopupSuccess* popup = BattlePassPopupSuccess::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BUY_BATTLE_PASS) << "the popup's now";
    // While it stands, a popup the map queues (a pack, the server's picture) waits for it instead
    // of opening behind it.
    int queued = 0;
    PopupController::Instance()->Push([&queued](const PopupController::Parameters&) { ++queued; },
                                      PopupController::POPUP_NAME::SALEOFFBOOST, PopupController::POPUP_TYPE::CONTROLLER,
                                      PopupController::DISPLAY_TYPE::WORLDMAP);
    Step(20);
    EXPECT_EQ(queued, 0);
    popup->ReceiveRewards();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(screen->goContent->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BATTLE_PASS);

    // The pass claims now pay: tier 1's second and third rewards, 5 gold and a normal box.
    BattlePassEventItem* first = nullptr;
    for (BattlePassEventItem* item : screen->Items())
        if (item->tier() == 1)
            first = item;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->btnClaimBattlePass->gameObject()->activeSelf());
    first->OnClaimBattlePass();
    EXPECT_GE(u.payMoney, gold + 5);
    EXPECT_EQ(u.claimBattlePass, std::vector<int32_t>{1});
}

// An event card's centre is half its width less 150 on from where the cards before it end: cards
// 420 wide stand at 60 and 480 (the shipped cards, 300 wide, at 0 and 300).
TEST_F(BattlePassUpgradeTest, EventCardsWiderThanTheDefaultStandHalfTheirWidthLess150OnFromTheLast)
{
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    ConfigRecommendPack* packs = ConfigManager::instance().configRecommendPack_Event_BattlePass();
    ASSERT_NE(packs, nullptr);
    const std::vector<const RecommendPackRecord*> rows = packs->GetListConfigByType(0);
    ASSERT_EQ(rows.size(), 2u);
    // The shared table gets its widths back however the test ends.
    struct Widths
    {
        const std::vector<const RecommendPackRecord*>& rows;
        void Set(int32_t width) const
        {
            for (const RecommendPackRecord* row : rows)
                const_cast<RecommendPackRecord*>(row)->sizeX = width;
        }
        ~Widths() { Set(300); }
    } widths{rows};
    widths.Set(420);
    screen->ShowBattlePassPacks();
    Step(2);
    BattlePassUpgrade* upgrade = BattlePassUpgrade::Find();
    ASSERT_NE(upgrade, nullptr);
    std::vector<float> centres;
    for (engine::Transform* child : upgrade->Container->children())
        centres.push_back(child->localPosition().x);
    EXPECT_EQ(centres, (std::vector<float>{60.0f, 480.0f}));
}
