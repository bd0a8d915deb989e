// The offer dialogs in the booted game: opened by the world map's popups, bought through the
// headless store with the receipt verified by the local game server, closed by the back key.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigRecommend.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogFirstPurchase.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPackItem.h"
#include "game/offers/PromoPackObject.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"
#include "tests/game/offers/OfferStoreBoot.h"

namespace {

using T = RecommendPackMng::TYPE;

std::string TextOf(engine::GameObject* root, const char* path)
{
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    engine::UILabel* label = found ? found->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text() : std::string("<none>");
}

class OfferDialogs : public OfferStoreBoot
{
protected:
    void TearDown() override
    {
        ControlMap2D::packBlacklist.clear();
        KSystem::showPromoPackCurSection = false;
        OfferStoreBoot::TearDown();
    }
    DialogPromoPack* PromoDialog()
    {
        DialogPromoPackController* controller = gui->dialogPromoPackController.Get();
        return controller ? controller->dialog.Get() : nullptr;
    }
    static bool Open(DialogPromoPack* dialog)
    {
        return dialog && dialog->goScale.Get() &&
               dialog->goScale->transform()->localScale() == engine::Vector3::one();
    }
    PromoPackObject* Card(DialogPromoPack* dialog)
    {
        engine::GameObject* packs = dialog ? dialog->packsPos.Get() : nullptr;
        if (!packs || packs->transform()->children().empty())
            return nullptr;
        return packs->transform()->children().front()->gameObject()->GetComponent<PromoPackObject>();
    }
    // The promo dialog opened on the starter offer (family, offer id), as the map's popup opens it.
    void ShowStarterOffer()
    {
        gui->ShowController(DialogPromoPackController::Get(), {static_cast<int32_t>(T::STARTER), int32_t{0}});
    }
    // The starter offer the map opened, put off, then opened again: the
    // dialog as it stands right after the opening, which is what the frame draws.
    DialogPromoPack* ReopenStarterOffer()
    {
        DialogPromoPack* dialog = OpenStarterOffer();
        if (!dialog)
            return nullptr;
        dialog->BtnLater();
        Step(30);
        EXPECT_FALSE(Open(dialog));
        ShowStarterOffer();
        return dialog;
    }
    // The player's first map after the tutorial opens the starter offer.
    DialogPromoPack* OpenStarterOffer()
    {
        EXPECT_TRUE(StepUntil([this] { return Open(PromoDialog()) && Card(PromoDialog()); }, 120));
        return PromoDialog();
    }
};

} // namespace

TEST_F(OfferDialogs, TheStarterOfferOpensInThePromoDialogAndItsCardIsBoughtThroughTheStore)
{
    DialogPromoPack* dialog = OpenStarterOffer();
    ASSERT_TRUE(Open(dialog));
    EXPECT_TRUE(gui->bigMap->isOpenningPromoPack);
    EXPECT_EQ(dialog->lblTile1->text(), "STARTER PACK");
    EXPECT_FALSE(dialog->lblTile2->gameObject()->activeSelf()) << "an empty title line is hidden";
    // The offer's day counts down: 5106, a blank, then hours, minutes and seconds.
    EXPECT_NE(dialog->countDownTimeLbl->text().find(" 23 : 59 :"), std::string::npos)
        << dialog->countDownTimeLbl->text();
    EXPECT_EQ(Queued(), 1u) << "the open dialog holds the popup queue";

    PromoPackObject* card = Card(dialog);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->purchaseIdOfBtn, 19);
    EXPECT_EQ(TextOf(card->gameObject(), "Name"), "STARTER PACK");
    EXPECT_EQ(TextOf(card->gameObject(), "Price"), "$0.99") << "the store's price text for its product";
    EXPECT_TRUE(card->promoPackFakePrice->gameObject()->activeSelf());
    // The former price is struck through from end to end, however long it prints.
    const engine::Transform* line = card->promoPackFakePrice->transform()->Find("Line");
    ASSERT_NE(line, nullptr);
    const float printed = card->promoPackFakePrice->printedSize().x;
    EXPECT_GT(printed, 0.0f) << card->promoPackFakePrice->text();
    const int strike = line->GetComponent<engine::UISprite>()->width();
    EXPECT_GE(strike, printed);
    EXPECT_LE(strike, printed + 10.0f);
    // The row has a timer colour but its timer stands at x 0: the card shows no timer of its own.
    EXPECT_FALSE(card->lifeTimeText->gameObject()->activeSelf());
    // Its three items: the AK47 named by its weapon row, 50 gold and 5 grenades as amounts.
    const auto& tiles = card->itemsPos->transform()->children();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(TextOf(tiles[0]->gameObject(), "Label1"), "AK47");
    EXPECT_EQ(TextOf(tiles[1]->gameObject(), "Label1"), "50");
    EXPECT_EQ(TextOf(tiles[2]->gameObject(), "Label1"), "5");

    const bool hadGun = system->CheckHaveGun(2);
    ASSERT_TRUE(engine::UICamera::Tap(card->btnBuy.Get()));
    ASSERT_TRUE(RunUntil([this] { return !phoneStore.Finished().empty(); }));
    EXPECT_EQ(VerifyRequests(), 1);
    EXPECT_TRUE(IsBoughtPackInPromoType(*system, 0, 1, T::STARTER));
    EXPECT_TRUE(hadGun || system->CheckHaveGun(2));
    // The purchase check closes the dialog and gives the queue back.
    ASSERT_TRUE(StepUntil([&] { return !Open(dialog); }, 60));
    EXPECT_FALSE(gui->bigMap->isOpenningPromoPack);
    Step(20);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(dialog->packsPos->transform()->children().empty()) << "the closing shrink removes the card";
}

TEST_F(OfferDialogs, TheStarterOfferIsDrawnWithItsCardFromItsFirstFrame)
{
    DialogPromoPack* dialog = ReopenStarterOffer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Open(dialog));
    EXPECT_NE(Card(dialog), nullptr) << "a ready store prices the card at once";
}

TEST_F(OfferDialogs, WhileTheStoreIsNotReadyTheStarterOfferWaitsOutOfSightForItsCard)
{
    DialogPromoPack* first = OpenStarterOffer();
    ASSERT_NE(first, nullptr);
    first->BtnLater();
    Step(30);
    phoneStore.Reset();
    ASSERT_FALSE(phoneStore.IsReady());
    ShowStarterOffer();
    DialogPromoPack* dialog = PromoDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Open(dialog)) << "nothing of it is drawn yet";
    EXPECT_EQ(Card(dialog), nullptr);
    // Frame by frame: never drawn without its card, and in sight within the 1.5 s wait.
    int held = 0;
    for (int frame = 0; frame < 240 && !Open(dialog); ++frame) {
        Step();
        ++held;
        if (Open(dialog)) {
            EXPECT_NE(Card(dialog), nullptr) << "frame " << frame;
        }
    }
    EXPECT_TRUE(Open(dialog));
    EXPECT_GT(held, 1);
    EXPECT_EQ(dialog->lblTile1->text(), "STARTER PACK");
    // It closes as any other once in sight.
    Step(60);
    PressBack();
    Step(15);
    EXPECT_FALSE(Open(dialog));
}

TEST_F(OfferDialogs, AnOfferWithNothingLeftToSellClosesAtOnceAndGivesTheMapBack)
{
    DialogPromoPack* first = OpenStarterOffer();
    ASSERT_NE(first, nullptr);
    first->BtnLater();
    Step(30);
    SetBoughtAllPackInPromoType(*system, 0, T::STARTER);
    ASSERT_TRUE(GetPromoRecommend(*system, 0, T::STARTER).empty());
    ShowStarterOffer();
    DialogPromoPack* dialog = PromoDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Card(dialog), nullptr);
    EXPECT_NE(dialog->tweenscale.Get(), nullptr) << "it shrinks away as it opens";
    EXPECT_FALSE(gui->bigMap->isOpenningPromoPack) << "the map is not left waiting for it";
    Step(30);
    EXPECT_FALSE(Open(dialog));
}

TEST_F(OfferDialogs, TheBackKeyClosesThePromoDialogOnceAndTheQueueMovesOn)
{
    DialogPromoPack* dialog = OpenStarterOffer();
    ASSERT_TRUE(Open(dialog));
    PressBack();
    Step(15);
    EXPECT_FALSE(Open(dialog));
    EXPECT_EQ(Queued(), 0u);
    EXPECT_FALSE(gui->bigMap->isOpenningPromoPack);
}

TEST_F(OfferDialogs, TheFormTwoSpecialOfferShowsItsPacksCountsItsWindowDownAndMovesOnWhenClosed)
{
    // The starter offer of the first map is put off.
    if (DialogPromoPack* promo = PromoDialog())
        promo->HideMe();
    ASSERT_TRUE(StepUntil([this] { return Queued() == 0; }, 60));
    ServerConfigManager::hasSpecialOfferForm2FromServer = true;
    ServerConfigManager::beginSpecialOfferForm2Timer = ServerClock::LocalNow();
    ServerConfigManager::specialOfferForm2RemainTimeInMilliseconds = 90'000;
    system->specialOfferForm2CurrentId = -1;

    gui->bigMap->TryToOpenSpecialOfferForm2Dialog(0.0f);
    Step(2);
    DialogSpecialOfferForm2Controller* controller = gui->dialogSpeicalOfferForm2Controller.Get();
    ASSERT_NE(controller, nullptr);
    DialogSpecialOfferForm2* dialog = controller->dialog.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(system->specialOfferForm2CurrentId, 0) << "no offer chosen yet shows offer 0";
    EXPECT_EQ(dialog->lblTile1->text(), "FLASH SALE");
    ASSERT_TRUE(StepUntil([&] { return dialog->packsPos->transform()->children().size() == 2; }, 60));
    EXPECT_EQ(TextOf(dialog->packsPos->transform()->children()[1]->gameObject(), "Name"), "FLASH 2");
    // Text 5106, a blank and the window's minute and a half (the server clock moves in whole seconds).
    EXPECT_EQ(dialog->countDownTimeLbl->text().rfind("Ends in 01 : ", 0), 0u) << dialog->countDownTimeLbl->text();

    // Later: the form moves on to its next offer, the queue is given back and the dialog is gone.
    PressBack();
    Step(20);
    EXPECT_EQ(system->specialOfferForm2CurrentId, 1);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(controller->dialog.Get(), nullptr);
    EXPECT_FALSE(gui->IsRegistered("DialogSpecialOfferForm2Controller"));

    // Opened again after the window ended: built afresh, it closes itself once and the form is no
    // longer announced.
    ServerConfigManager::specialOfferForm2RemainTimeInMilliseconds = 0;
    gui->bigMap->TryToOpenSpecialOfferForm2Dialog(0.0f);
    Step(20);
    EXPECT_FALSE(ServerConfigManager::hasSpecialOfferForm2FromServer);
    EXPECT_EQ(system->specialOfferForm2CurrentId, 2);
    EXPECT_EQ(Queued(), 0u);
}

// The form-2 special offer's table holds one offer. Its map popup offers it while its first pack is
// not bought, and nothing once it is: there is no second offer to open (an empty dialog once opened
// and closed itself for the offer the table lacks).
TEST_F(OfferDialogs, TheFormTwoSpecialOffersPopupOffersOnlyTheOffersItsTableHolds)
{
    if (DialogPromoPack* promo = PromoDialog())
        promo->HideMe();
    ASSERT_TRUE(StepUntil([this] { return Queued() == 0; }, 60));
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(T::SPECIALOFFERSFORM2);
    ASSERT_TRUE(set.recommend);
    ASSERT_EQ(set.recommend->GetAllConfig().size(), 1u);
    ServerConfigManager::hasSpecialOfferForm2FromServer = true;
    ServerConfigManager::beginSpecialOfferForm2Timer = ServerClock::LocalNow();
    ServerConfigManager::specialOfferForm2RemainTimeInMilliseconds = 90'000;
    system->userData.isBoughtCurrentSpeicalOfferForm2Pack1 = false;
    system->userData.isBoughtCurrentSpeicalOfferForm2Pack2 = false;

    gui->bigMap->CallOpenSpecialOfferForm2WithWaitTime(0.0f);
    ASSERT_TRUE(StepUntil([this] { return Open(PromoDialog()); }, 120));
    EXPECT_EQ(PromoDialog()->curPackType, T::SPECIALOFFERSFORM2);
    EXPECT_EQ(PromoDialog()->currDisplayPackID, 0);
    PromoDialog()->HideMe();
    ASSERT_TRUE(StepUntil([this] { return Queued() == 0 && !Open(PromoDialog()); }, 60));

    // Its first pack bought: nothing more comes up.
    system->userData.isBoughtCurrentSpeicalOfferForm2Pack1 = true;
    gui->bigMap->CallOpenSpecialOfferForm2WithWaitTime(0.0f);
    Step(120);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_FALSE(Open(PromoDialog()));
    EXPECT_TRUE(ServerConfigManager::hasSpecialOfferForm2FromServer);
}

// The day's special offer as the promo dialog draws it: its title inside the screen, each item's
// picture and count apart from the others' (a pack of 100 gold and 5 grenades), and the buy
// button clear of the "Ends in" line under the card.
TEST_F(OfferDialogs, TheSpecialOffersCardLaysItsItemsSideBySideAndItsButtonClearOfTheCountDown)
{
    if (DialogPromoPack* promo = PromoDialog())
        promo->HideMe();
    ASSERT_TRUE(StepUntil([this] { return Queued() == 0; }, 60));
    ServerConfigManager::beginSpecialOfferTimer = ServerClock::LocalNow();
    ServerConfigManager::specialOfferRemainTimeInMilliseconds = 3'600'000;
    gui->ShowController(DialogPromoPackController::Get(), {static_cast<int32_t>(T::SPECIALOFFERS), int32_t{0}});
    ASSERT_TRUE(StepUntil([this] { return Open(PromoDialog()) && Card(PromoDialog()); }, 120));
    Step(30);
    DialogPromoPack* dialog = PromoDialog();
    EXPECT_EQ(dialog->lblTile1->text(), "SPECIAL OFFER");
    const engine::UICamera* camera = engine::UICamera::ForObject(dialog->gameObject());
    ASSERT_NE(camera, nullptr);
    const engine::Vector2 screen = engine::UICamera::screenSize();
    // Each drawn text's box, by the label that drew it (its outline copies the same box).
    struct Box
    {
        const engine::UIWidget* widget;
        std::string text;
        float x0, y0, x1, y1;
    };
    std::vector<Box> texts;
    const engine::UIDrawList list = engine::UIDrawList::Build(*camera);
    for (const engine::UIDrawCommand& command : list.commands) {
        if (command.kind != engine::UIDrawCommand::Kind::Glyphs || command.glyphs.empty() || command.color.a < 0.05f ||
            !command.widget)
            continue;
        // The dialog's own words, not the map's under its shade.
        bool ours = false;
        for (const engine::Transform* at = command.widget->transform(); at && !ours; at = at->parent())
            ours = at == dialog->transform();
        if (!ours)
            continue;
        Box box{command.widget, command.widgetName, 1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::UIGlyph& g : command.glyphs) {
            const float size = static_cast<float>(g.pixelSize);
            box.x0 = std::min(box.x0, g.pen.x), box.x1 = std::max(box.x1, g.pen.x + g.advance);
            box.y0 = std::min(box.y0, g.pen.y - size * 0.2f), box.y1 = std::max(box.y1, g.pen.y + size * 0.7f);
        }
        if (const auto* label = dynamic_cast<const engine::UILabel*>(command.widget))
            box.text = label->printedText();
        texts.push_back(box);
    }
    ASSERT_GE(texts.size(), 5u);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Box& a = texts[i];
        EXPECT_TRUE(a.x0 >= 0.0f && a.y0 >= 0.0f && a.x1 <= screen.x && a.y1 <= screen.y) << "\"" << a.text << "\"";
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Box& b = texts[j];
            const bool meet = a.widget != b.widget && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
            EXPECT_FALSE(meet) << "\"" << a.text << "\" over \"" << b.text << "\"";
        }
    }
    // The two items' pictures stand apart.
    PromoPackObject* card = Card(dialog);
    ASSERT_NE(card, nullptr);
    const auto& tiles = card->itemsPos->transform()->children();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_GE(std::abs(tiles[0]->position().x - tiles[1]->position().x), 0.1f);
    EXPECT_EQ(TextOf(tiles[0]->gameObject(), "Label1"), "100");
    EXPECT_EQ(TextOf(tiles[1]->gameObject(), "Label1"), "5");
    // The buy button, as drawn, keeps above the count-down's words.
    const engine::UIWidget* button = card->btnBuy ? card->btnBuy->GetComponent<engine::UIWidget>() : nullptr;
    ASSERT_NE(button, nullptr);
    float buttonBottom = 1e9f;
    for (const engine::Vector3& corner : button->worldCorners())
        buttonBottom = std::min(buttonBottom, camera->WorldToScreenPoint(corner).y);
    const auto countDown = std::find_if(texts.begin(), texts.end(),
                                        [&](const Box& b) { return b.widget == dialog->countDownTimeLbl.Get(); });
    ASSERT_NE(countDown, texts.end());
    EXPECT_GT(buttonBottom, countDown->y1);
    ServerConfigManager::specialOfferRemainTimeInMilliseconds = 0;
}

TEST_F(OfferDialogs, TheFirstPurchaseDialogShowsTheBonusTableAndBuildsItsPack)
{
    DialogFirstPurchase::firstPurchasePack.reset();
    gui->bigMap->StartRoutine(gui->bigMap->TryOpenFirstPurchaseDialog(0.0f));
    ASSERT_TRUE(StepUntil([this] { return gui->dialogFirstPurchaseController.Get() &&
                                          gui->dialogFirstPurchaseController->dialog.Get(); }, 60));
    DialogFirstPurchase* dialog = gui->dialogFirstPurchaseController->dialog.Get();
    Step(20);
    EXPECT_TRUE(DialogFirstPurchase::isShowFirstPurchase);
    // The map opens it with no flag: buy now and cancel, no OK.
    EXPECT_FALSE(dialog->btnOK->activeSelf());
    EXPECT_TRUE(dialog->btnBuyNow->activeSelf());
    EXPECT_TRUE(dialog->btnCancel->activeSelf());
    // The shipped table: an AK47, 100 gold, 5 grenades and 3 double-cash boosts.
    EXPECT_EQ(dialog->itemsAmount[0]->text(), "AK47");
    EXPECT_EQ(dialog->itemsAmount[1]->text(), "100");
    EXPECT_EQ(dialog->itemsAmount[2]->text(), "5");
    EXPECT_EQ(dialog->itemsAmount[3]->text(), "3");
    ASSERT_TRUE(DialogFirstPurchase::firstPurchasePack.has_value());
    const PromoPack& pack = *DialogFirstPurchase::firstPurchasePack;
    EXPECT_EQ(pack.listGunID, std::vector<int32_t>{10});
    EXPECT_EQ(pack.goldAmount, 100);
    EXPECT_EQ(pack.grenadeAmount, 5);
    ASSERT_EQ(pack.listBoost.size(), 1u);
    EXPECT_EQ(pack.listBoost[0].type, BoostItems::DoubleGold);
    EXPECT_EQ(pack.listBoost[0].amount, 3);

    const size_t queued = Queued();
    PressBack();
    Step(20);
    EXPECT_EQ(dialog->transform()->localScale(), engine::Vector3::zero()) << "cancelled by the back key";
    EXPECT_EQ(Queued(), queued) << "it is no popup of the queue";
}
