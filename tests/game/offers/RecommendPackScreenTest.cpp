// The recommended-pack screen and the bank's developer strips, opened from the booted map's
// developer panel.
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIScrollView.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/GameState.h"
#include "game/dev/FastPlay.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/PromoPackObject.h"
#include "tests/game/offers/OfferStoreBoot.h"

namespace {

// Adds two helpers to the booted map. One reads a strip's cards straight from the scene, and the
// other reaches the developer panel through which both tests open their screens.
class RecommendPackScreen : public OfferStoreBoot
{
protected:
    // Looks only at the container's direct children, in child order, and skips those without a
    // PromoPackObject, so other children do not count as cards. The pointers are borrowed from the
    // scene: call this again after the list changes instead of keeping an old result.
    std::vector<PromoPackObject*> Cards(engine::GameObject* container)
    {
        std::vector<PromoPackObject*> cards;
        engine::Transform* t = container->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* card = t->GetChild(i)->gameObject()->GetComponent<PromoPackObject>())
                cards.push_back(card);
        return cards;
    }
    // Reuses a panel that already exists and creates one only when there is none, so calling this
    // several times in a test does not stack up panels.
    FastPlay* Panel()
    {
        if (FastPlay* panel = FastPlay::Existing())
            return panel;
        return world.CreateObject("FastPlay")->AddComponent<FastPlay>();
    }
};

} // namespace

TEST_F(RecommendPackScreen, ItListsTheOpenOffersPacksAsCardsItsDeveloperButtonListsAllAndExitSaves)
{
    // The player's first map: the starter offer is open.
    system->isUseCheat = true;
    Panel()->ShowRecommendPacks();
    GuiRecommendPackController* controller = gui->guiRecommendPackController.Get();
    ASSERT_NE(controller, nullptr);
    GuiRecommendPackEvent* screen = controller->guiRecommendPackEvent.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_RECOMMENDPACK);
    EXPECT_TRUE(screen->btnCheat->activeSelf()) << "a developer build with the tools on";
    // Read before the developer button is tapped. Further down only the size of this vector is
    // used, as the count to beat.
    const std::vector<PromoPackObject*> cards = Cards(screen->Container.Get());
    ASSERT_FALSE(cards.empty());
    std::set<int32_t> products;
    for (PromoPackObject* card : cards) {
        products.insert(card->purchaseIdOfBtn);
        // Each card drags the list and takes touches over its whole face.
        auto* drag = card->gameObject()->GetComponent<engine::UIDragScrollView>();
        ASSERT_NE(drag, nullptr);
        // The scroll view sits on the container's parent, so a card wired to another view, or to
        // none, fails here.
        EXPECT_EQ(drag->scrollView.Get(),
                  screen->Container->transform()->parent()->gameObject()->GetComponent<engine::UIScrollView>());
    }
    EXPECT_TRUE(products.contains(19)) << "the starter offer's first pack";

    // The developer button lists every pack of every family.
    ASSERT_TRUE(engine::UICamera::Tap(screen->btnCheat.Get()));
    // Strictly more, which needs at least one pack that the open offers do not already show.
    EXPECT_GT(Cards(screen->Container.Get()).size(), cards.size());

    // Exit saves the profile and gives the map back.
    store.DeleteAll();
    engine::Transform* exit = screen->transform()->Find("Frame/BtnExit");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(exit->gameObject()));
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    // The store was emptied just before the tap, so the key can only be there if leaving the
    // screen wrote it.
    EXPECT_TRUE(store.HasKey("payMoney")) << "saved on the way out";
    // The map state is free as soon as the tap returns, while the screen object is checked only
    // after two more steps.
    Step(2);
    EXPECT_FALSE(screen->gameObject()->activeInHierarchy());
}

TEST_F(RecommendPackScreen, TheBanksDeveloperStripsListEveryPackAndEverySpecialCashOffer)
{
    system->isUseCheat = true;
    GuiPayment* bank = GuiPayment::Find();
    ASSERT_NE(bank, nullptr);
    bank->ShowPayment(BankShopTab::Pack, {});
    Step(2);
    // The count with the bank opened normally, taken after two steps. The developer strip has to
    // exceed it.
    const size_t due = bank->CardsOf(GuiPayment::TabIndex::Pack).size();
    Panel()->BankAllPacks();
    EXPECT_GT(bank->CardsOf(GuiPayment::TabIndex::Pack).size(), due);
    EXPECT_FALSE(GuiPayment::reinitRecommendPack);

    // Fills the cash strip the normal way first, so that the count below is a baseline for the
    // developer list.
    bank->InitCashPack();
    const size_t cashDue = bank->CardsOf(GuiPayment::TabIndex::Cash).size();
    Panel()->BankAllCash();
    EXPECT_GT(bank->CardsOf(GuiPayment::TabIndex::Cash).size(), cashDue) << "every special cash offer";
}
