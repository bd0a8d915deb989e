// The event's skin packs after the event login reward of the booted map, with and without the
// server's skin-pack sale window.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/MapScreens.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSkinPack.h"
#include "game/offers/PromoPackItem.h"
#include "game/offers/PromoPackObject.h"
#include "game/profile/EventStatics.h"
#include "game/quests/DialogLoginReward.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/GuiHandSkinInfo.h"
#include "game/shop/SkinData.h"
#include "game/store/PaymentController.h"
#include "tests/game/offers/OfferStoreBoot.h"

namespace {

class EventSkinPack : public OfferStoreBoot
{
protected:
    void SetUp() override
    {
        OfferStoreBoot::SetUp();
        savedForm_ = EventStatics::Form;
        saved_ = {EventStatics::eventFarmGun, EventStatics::eventPayGun};
        savedSkins_ = {EventStatics::eventFarmSkinId, EventStatics::eventPaySkinId};
        EventStatics::Form = 1;
        // The shipped event's two skins, which its skin packs sell.
        EventStatics::eventFarmGun = "XM1014";
        EventStatics::eventFarmSkinId = 4;
        EventStatics::eventPayGun = "Sound Breaker";
        EventStatics::eventPaySkinId = 3;
    }
    void TearDown() override
    {
        EventStatics::Form = savedForm_;
        EventStatics::eventFarmGun = saved_[0];
        EventStatics::eventPayGun = saved_[1];
        EventStatics::eventFarmSkinId = savedSkins_[0];
        EventStatics::eventPaySkinId = savedSkins_[1];
        ServerConfigManager::beginSpecEventSkinPackSaleOffTimer = {};
        ServerConfigManager::specEventSkinPackSaleOffRemainTimeInMilliseconds = -1;
        OfferStoreBoot::TearDown();
    }
    // The event login reward claimed: the dialog opens its skin packs when a skin is missing.
    DialogSkinPack* ClaimLoginReward()
    {
        // The starter offer the first map opens stands over the reward's OK button: it is put off first.
        if (DialogPromoPackController* offer = DialogPromoPackController::Get())
            if (DialogPromoPack* promo = offer->dialog.Get(); promo && promo->gameObject()->activeInHierarchy()) {
                promo->BtnLater();
                Step(12);
            }
        system->userData.hadGetLoginReward = false;
        MapScreens::Open("EventLoginReward", 0);
        Step(2);
        dialog = DialogLoginRewardController::Get()->dialog.Get();
        EXPECT_TRUE(dialog && dialog->gameObject()->activeSelf());
        if (!dialog)
            return nullptr;
        engine::Transform* ok = dialog->transform()->Find("Reward/BtnOK");
        EXPECT_TRUE(ok && engine::UICamera::Tap(ok->gameObject()));
        engine::GameObject* panel = dialog->Dialog_SkinPack.Get();
        return panel && panel->activeInHierarchy() ? panel->GetComponent<DialogSkinPack>() : nullptr;
    }
    std::vector<PromoPackObject*> Cards(const DialogSkinPack& packs)
    {
        std::vector<PromoPackObject*> cards;
        engine::Transform* holder = packs.packsPos->transform();
        for (int i = 0; i < holder->childCount(); ++i)
            if (auto* card = holder->GetChild(i)->gameObject()->GetComponent<PromoPackObject>())
                cards.push_back(card);
        return cards;
    }
    void OwnSkin(const std::string& gun, int32_t skin)
    {
        SkinData& data = system->userData.gunSkinData[gun];
        for (const ItemConfig* row : ConfigManager::instance().configItem()->GetAllConfig())
            if (row->picName == gun)
                data.GunID = row->idItem;
        data.SetPart(skin, 999);
        ASSERT_TRUE(data.IsEnable(skin)) << gun;
    }

    DialogLoginReward* dialog = nullptr;
    int32_t savedForm_ = 0;
    std::vector<std::string> saved_;
    std::vector<int32_t> savedSkins_;
};

} // namespace

TEST_F(EventSkinPack, AMissingSoldSkinShowsOfferOnesPacksUnderItsTitlesAndLaterClosesBothDialogs)
{
    ASSERT_NO_FATAL_FAILURE(OwnSkin(EventStatics::eventFarmGun, EventStatics::eventFarmSkinId));
    DialogSkinPack* packs = ClaimLoginReward();
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->PackId(), 1);
    EXPECT_EQ(packs->lblTile1->text(), "EVENT SKIN PACK") << "the titles of offer 1";
    // The store is ready: the cards are there in the frame the dialog opens.
    ASSERT_EQ(Cards(*packs).size(), 1u);
    Step(2);
    std::vector<PromoPackObject*> cards = Cards(*packs);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->purchaseIdOfBtn, 147) << "offer 1's only pack";
    EXPECT_FALSE(cards[0]->lifeTimeText->gameObject()->activeSelf()) << "no sale window, no timer";

    // Later closes the skin packs and the login-reward dialog, and gives the queue back.
    const size_t queued = Queued();
    engine::Transform* later = packs->transform()->Find("Content/BtnLater");
    ASSERT_NE(later, nullptr);
    Step(70); // past the entrance: titles, countdown, then the later button (1.6 s)
    ASSERT_TRUE(engine::UICamera::Tap(later->gameObject()));
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    Step(20);
    EXPECT_LE(Queued(), queued);
}

TEST_F(EventSkinPack, TheTitleStandsInsideThePanelAndTheCardIsDrawnOverIt)
{
    ASSERT_NO_FATAL_FAILURE(OwnSkin(EventStatics::eventFarmGun, EventStatics::eventFarmSkinId));
    DialogSkinPack* packs = ClaimLoginReward();
    ASSERT_NE(packs, nullptr);
    Step(70); // the entrance played whole
    engine::UISprite* panel = packs->goScale->GetComponent<engine::UISprite>();
    ASSERT_NE(panel, nullptr);
    const engine::UICorners box = panel->worldCorners();
    // The title line lies inside the panel (its top edge under the panel's).
    const engine::UICorners title = packs->lblTile1->worldCorners();
    EXPECT_GE(title[0].y, box[0].y);
    EXPECT_LE(title[1].y, box[1].y) << "the title stands off the panel's top";
    EXPECT_GE(title[0].x, box[0].x);
    EXPECT_LE(title[2].x, box[2].x);
    // Every picture and text of the card ranks over the panel, so none is hidden under it.
    std::vector<PromoPackObject*> cards = Cards(*packs);
    ASSERT_EQ(cards.size(), 1u);
    int widgets = 0;
    for (const engine::UIWidget* widget : cards[0]->gameObject()->GetComponentsInChildren<engine::UIWidget>(false)) {
        ++widgets;
        EXPECT_GT(widget->depth(), panel->depth()) << widget->gameObject()->name();
    }
    EXPECT_GT(widgets, 3);
}

TEST_F(EventSkinPack, WhileTheStoreIsNotReadyThePacksWaitOutOfSightForTheirCards)
{
    ASSERT_NO_FATAL_FAILURE(OwnSkin(EventStatics::eventFarmGun, EventStatics::eventFarmSkinId));
    phoneStore.Reset();
    ASSERT_FALSE(phoneStore.IsReady());
    DialogSkinPack* packs = ClaimLoginReward();
    ASSERT_NE(packs, nullptr);
    const auto shown = [packs] { return packs->goScale->transform()->localScale() != engine::Vector3::zero(); };
    EXPECT_FALSE(shown()) << "nothing of it is drawn before its cards";
    EXPECT_TRUE(Cards(*packs).empty());
    // Frame by frame: in sight only with its card, at the latest 1.5 s after it opened.
    int held = 0;
    for (int frame = 0; frame < 240 && !shown(); ++frame) {
        Step();
        ++held;
    }
    EXPECT_TRUE(shown());
    EXPECT_GT(held, 1);
    EXPECT_EQ(Cards(*packs).size(), 1u);
    EXPECT_EQ(packs->lblTile1->text(), "EVENT SKIN PACK");
}

TEST_F(EventSkinPack, DuringTheSaleWindowAMissingEarnedSkinShowsOfferZerosSaleCardsWithTheWindowsTimer)
{
    ASSERT_NO_FATAL_FAILURE(OwnSkin(EventStatics::eventPayGun, EventStatics::eventPaySkinId));
    // The server's sale window: an hour from now.
    ServerConfigManager::beginSpecEventSkinPackSaleOffTimer = engine::Clock::Now();
    ServerConfigManager::specEventSkinPackSaleOffRemainTimeInMilliseconds = 3'600'000;
    DialogSkinPack* packs = ClaimLoginReward();
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->PackId(), 0);
    EXPECT_EQ(packs->lblTile1->text(), "EVENT SKIN SALE") << "offer 1 of the sale tables heads it";
    Step(2);
    std::vector<PromoPackObject*> cards = Cards(*packs);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->purchaseIdOfBtn, 148) << "offer 0's sale pack";
    EXPECT_TRUE(cards[0]->lifeTimeText->gameObject()->activeSelf());
    const std::string timer = cards[0]->lifeTimeText->text();
    EXPECT_TRUE(timer.starts_with("59 : ") || timer == "60 : 00" || timer.starts_with("01 : 00")) << timer;
    // The struck-through price is the catalogue's product two places before the card's own.
    const std::string full = payment->GetLocalizedPrice(146, "");
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(cards[0]->promoPackFakePrice->text(), full);
}

TEST_F(EventSkinPack, TheEventGloveDialogLivesUnderTheScreenManagerAndTellsWhetherTheGloveIsOwned)
{
    engine::GameObject* held = gui->guiHandSkinInfo.Get();
    ASSERT_NE(held, nullptr) << "placed by the start-up scene";
    GuiHandSkinInfo* info = held->GetComponent<GuiHandSkinInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->_BaseDialog->activeSelf());
    info->Show(false);
    EXPECT_TRUE(info->_BaseDialog->activeSelf());
    EXPECT_EQ(info->txtDes2->text(), "[ff0000]" + KUtil::GetString(100096) + "[-]") << "in red";
    EXPECT_EQ(info->txtBtnOK->text(), "OK");
    info->Show(true);
    EXPECT_EQ(info->txtDes2->text(), "[ffffff]" + KUtil::GetString(100095) + "[-]") << "in white";
    engine::Transform* ok = info->transform()->Find("Dialog/BtnOK");
    ASSERT_NE(ok, nullptr);
    Step(12);
    ASSERT_TRUE(engine::UICamera::Tap(ok->gameObject()));
    EXPECT_FALSE(info->_BaseDialog->activeSelf());
}

// The earned skin's card shows the skin's gains under its name, in letters a player can read (at
// least 12 of the UI's pixels high), inside the card, over its bottom strip and clear of the name and,
// in the sale window, of the struck-out price (they once stood 6 pixels high, and the name over the
// dialog's title); its buy button stays on the card (it once hung under it, over the offer
// dialog's end time).
class EventSkinPackGains : public EventSkinPack, public ::testing::WithParamInterface<bool>
{};

TEST_P(EventSkinPackGains, TheSkinsGainsOnItsCardReadInsideTheCard)
{
    {
        const bool sale = GetParam();
        if (sale) {
            ServerConfigManager::beginSpecEventSkinPackSaleOffTimer = engine::Clock::Now();
            ServerConfigManager::specEventSkinPackSaleOffRemainTimeInMilliseconds = 3'600'000;
        }
        ASSERT_NO_FATAL_FAILURE(OwnSkin(EventStatics::eventPayGun, EventStatics::eventPaySkinId));
        DialogSkinPack* packs = ClaimLoginReward();
        ASSERT_NE(packs, nullptr);
        Step(70);
        std::vector<PromoPackObject*> cards = Cards(*packs);
        ASSERT_EQ(cards.size(), 1u);
        const PromoPackObject& card = *cards[0];
        const PromoPackItem* skin = card.gameObject()->GetComponentInChildren<PromoPackItem>(false);
        ASSERT_NE(skin, nullptr);
        const engine::UILabel* gains = skin->promoItemLablel2.Get();
        const engine::UILabel* name = skin->promoItemLablel1.Get();
        ASSERT_TRUE(gains && name);
        ASSERT_TRUE(gains->gameObject()->activeInHierarchy());
        EXPECT_NE(gains->text().find("Extra cash for headshots"), std::string::npos) << gains->text();
        // The screens' world unit is the UI's pixel.
        EXPECT_GE(static_cast<float>(gains->finalFontSize()) * gains->transform()->lossyScale().y, 12.0f)
            << "in a box of " << gains->width() << " x " << gains->height();
        EXPECT_TRUE(gains->fits()) << gains->printedText();
        const auto top = [](const engine::UIWidget& w) { return w.worldCorners()[1].y; };
        const auto bottom = [](const engine::UIWidget& w) { return w.worldCorners()[0].y; };
        EXPECT_LE(top(*gains), bottom(*name)) << "under the gun's name";
        EXPECT_GE(bottom(*gains), top(*card.bgBotSprite)) << "over the card's bottom strip";
        EXPECT_LE(top(*name), top(*card.bgSprite)) << "the name inside the card";
        // The buy button on the card's bottom strip: under the card the offer dialog shows its end.
        const auto* buy = card.btnBuy->GetComponent<engine::UIWidget>();
        ASSERT_NE(buy, nullptr);
        EXPECT_GE(bottom(*buy), bottom(*card.bgSprite) - 4.0f) << "the buy button inside the card";
        const engine::UILabel* struck = card.promoPackFakePrice.Get();
        ASSERT_NE(struck, nullptr);
        EXPECT_EQ(struck->gameObject()->activeInHierarchy(), sale);
        if (sale) {
            EXPECT_GE(bottom(*gains), top(*struck)) << "over the struck-out price";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SaleWindow, EventSkinPackGains, ::testing::Bool());
