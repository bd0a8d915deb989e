/*
 * Drives one shared message box through its Show variants and checks which groups, labels and
 * icons are visible afterwards. The fixture takes the box from the test world's gui, and most
 * tests call Show several times on it, so whatever one call leaves behind can surface in the next.
 * Button presses arrive either as OnClick messages or as direct handler calls. Only the star sweep
 * and the popup removal depend on time, and those tests advance the world frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"
#include "game/ui/PriceType.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

class KMessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = ui.gui->kMessageBox();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the box
        // without a null check of their own.
        ASSERT_NE(box, nullptr);
    }
    // An unassigned reference counts as hidden, and so does an active object under an inactive
    // parent. A check for hidden therefore also passes when the field was never bound.
    bool On(const engine::Ref<engine::GameObject>& go) const { return go && go->activeInHierarchy(); }
    template <typename W> bool On(const engine::Ref<W>& w) const { return w && w->gameObject()->activeInHierarchy(); }
    void Seconds(double s)
    {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient that comes out as 2.9999
        // gives 3 frames instead of 2.
        for (int i = 0; i < static_cast<int>(s / UiTestWorld::kFrame + 0.5); ++i)
            ui.Frame();
    }

    UiTestWorld ui;
    KMessageBox* box = nullptr;
};

} // namespace

TEST_F(KMessageBoxTest, GroupsShownPerType)
{
    using T = KMessageType;
    // back, yes/no, ok, offer wall, exit, rate, reward, gdpr question, gdpr ok, buy gun, price, simple price
    struct Row
    {
        T type;
        // Positions in the shown array below, in the order of the list above: {1, 10} expects the
        // yes/no group together with the price group. An empty list expects everything hidden.
        std::vector<int> on;
    };
    const Row rows[] = {
        {T::Information, {0}},     {T::Question, {1}},     {T::OKBtnOnly, {2}},      {T::Blank, {}},
        {T::QuestionBuyWithPrice, {1, 10}},                {T::CustomOfferWall, {3}}, {T::ExitGame, {4}},
        {T::CustomRateApp, {5}},   {T::QuestionBuyWithPrice_Simple, {1, 11}},        {T::GetReward, {6}},
        {T::GDPRQuestion, {7}},    {T::GDPROKOnly, {8}},   {T::BuyGun, {9}},
    };
    // The rows run on the same box, so a group left on by one type fails the row after it.
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        box->Show(r.type, "Title", "Caption");
        const bool shown[] = {On(box->btnBack),        On(box->GroupYesNo),      On(box->GroupOK),
                              On(box->GroupCustomOfferWall), On(box->GroupExitGame), On(box->GroupCustomRateApp),
                              On(box->GroupGetReward), On(box->GroupGDPRQuestion), On(box->GroupGDPROKOnly),
                              On(box->GroupBuyGun),    On(box->GroupPrice),      On(box->GroupPrice_Simple)};
        // Both directions are checked: a listed group must be visible and an unlisted one hidden.
        // The 12 has to follow the length of shown when a group is added.
        for (int g = 0; g < 12; ++g)
            EXPECT_EQ(shown[g], std::find(r.on.begin(), r.on.end(), g) != r.on.end()) << "group " << g;
        EXPECT_TRUE(box->isMessageBoxShowing);
        // The title is put in upper case, while a caption keeps its case, as the next test sees
        // with "Hello".
        EXPECT_EQ(box->txtTitle->text(), "TITLE");
        box->OnCloseRatingPopup();
        box->Hide();
    }
}

TEST_F(KMessageBoxTest, BackButtonClosesOnlyWithoutAYesActionAndCaptionsDefault)
{
    box->Show(KMessageType::Information, "Notice", "Hello");
    EXPECT_EQ(box->txtCaption->text(), "Hello");
    for (const auto& l : box->backLabels)
        EXPECT_EQ(l->text(), "BACK");
    box->btnBack->SendMessage("OnClick");
    EXPECT_FALSE(box->isMessageBoxShowing);
    // Closing also moves the box far off the screen, so the position is part of the closed state
    // beside the flag.
    EXPECT_EQ(box->transform()->localPosition().y, 99999.0f);

    int yes = 0;
    // With a yes action given, the back button runs that action in place of closing the box.
    box->Show(KMessageType::Information, "Notice", "Hello", [&] { ++yes; });
    box->btnBack->SendMessage("OnClick");
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(box->isMessageBoxShowing); // the caller's action closes it

    box->Show(KMessageType::Question, "Q", "Sure?");
    for (const auto& l : box->yesLabels)
        EXPECT_EQ(l->text(), "YES");
    for (const auto& l : box->noLabels)
        EXPECT_EQ(l->text(), "NO");
    for (const auto& l : box->okLabels)
        EXPECT_EQ(l->text(), "OK");
    // The two last texts replace the default YES and NO captions.
    box->ShowCustom(KMessageType::Question, "Q", "Sure?", {}, {}, "BUY", "LATER");
    for (const auto& l : box->yesLabels)
        EXPECT_EQ(l->text(), "BUY");
    for (const auto& l : box->noLabels)
        EXPECT_EQ(l->text(), "LATER");
    // A button whose action is absent does nothing; the no action is also the third.
    int no = 0;
    // The yes action is empty here, so OnBtnYes has nothing to run, and the single count comes
    // from OnBtnTri using the no action.
    box->Show(KMessageType::Question, "Q", "Sure?", {}, [&] { ++no; });
    box->OnBtnYes();
    box->OnBtnTri();
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(box->isMessageBoxShowing);
}

TEST_F(KMessageBoxTest, ZoomLastsForOneShowOnly)
{
    // The unzoomed size and header height are read before the first Show, as the base for every
    // comparison below.
    const int w = box->background->width();
    const int h = box->background->height();
    const float headerY = box->header->localPosition().y;
    box->ShowGDPR(KMessageType::GDPRQuestion, "Policy", "Text", {}, {}, {}, 1.4f, 1.3f);
    // The size is cut to a whole number after a float product: a width of 333 would give 466 from
    // 466.2. The test repeats the same casts because another rounding could differ by one.
    EXPECT_EQ(box->background->width(), static_cast<int>(static_cast<float>(w) * 1.4f));
    EXPECT_EQ(box->background->height(), static_cast<int>(static_cast<float>(h) * 1.3f));
    EXPECT_FLOAT_EQ(box->header->localPosition().y, headerY * 1.3f);
    EXPECT_TRUE(On(box->txtGDPRPolicy));
    EXPECT_EQ(box->txtGDPRPolicy->text(), "Text");
    // A second zoomed show must start from the base size again. Scaling the already zoomed box
    // would give 1.96 times the width instead of 1.4.
    box->ShowGDPR(KMessageType::GDPROKOnly, "Policy", "Text", {}, {}, {}, 1.4f, 1.3f);
    EXPECT_EQ(box->background->width(), static_cast<int>(static_cast<float>(w) * 1.4f));
    box->Show(KMessageType::OKBtnOnly, "Plain", "Box");
    EXPECT_EQ(box->background->width(), w);
    EXPECT_EQ(box->background->height(), h);
    EXPECT_FLOAT_EQ(box->header->localPosition().y, headerY);
    EXPECT_FALSE(On(box->txtGDPRPolicy));
}

TEST_F(KMessageBoxTest, PricePanelsAndItemPanel)
{
    // The price types write the caption to lbOHCaption and leave txtCaption empty, so the text
    // does not appear twice. The currency picks which of the two money icons is shown.
    box->Show(KMessageType::QuestionBuyWithPrice, "Buy", "Repair it?", {}, {}, {}, ItemInfoShow(false), 250,
              PriceType::PriceTypeGame, 0, false, {}, {}, {}, {}, {}, {}, {}, 1.0f, 1.0f, nullptr);
    EXPECT_TRUE(On(box->iconGameMoney));
    EXPECT_FALSE(On(box->iconPayMoney));
    EXPECT_EQ(box->priceLBQuestion->text(), "250");
    EXPECT_EQ(box->lbOHCaption->text(), "Repair it?");
    EXPECT_EQ(box->txtCaption->text(), "");
    // The simple panel has its own pair of icons, checked here with the other currency.
    box->Show(KMessageType::QuestionBuyWithPrice_Simple, "Buy", "Again?", {}, {}, {}, ItemInfoShow(false), 9,
              PriceType::PriceTypePay, 0, false, {}, {}, {}, {}, {}, {}, {}, 1.0f, 1.0f, nullptr);
    EXPECT_TRUE(On(box->iconPayMoney_Simple));
    EXPECT_FALSE(On(box->iconGameMoney_Simple));

    // With the last argument false, the price, its icon and the amount stay hidden even though an
    // amount of 3 is given. The caption moves to the item panel's lbInfo.
    ItemInfoShow free(true, "Icon_Grenade", "Grenade", 3, "", 0, PriceType::PriceTypePay, false);
    box->Show(KMessageType::Question, "Gift", "Take it", {}, {}, {}, free);
    EXPECT_TRUE(On(box->goItemShow));
    EXPECT_FALSE(On(box->lbPrice));
    EXPECT_FALSE(On(box->iconMoney));
    EXPECT_FALSE(On(box->lbAmount));
    EXPECT_EQ(box->lbInfo->text(), "Take it");
    EXPECT_EQ(box->txtCaption->text(), "");

    ItemInfoShow sold(true, "Icon_Grenade", "Grenade", 3, "x", 40, PriceType::PriceTypeGame, true);
    sold.itemType = 1;
    // With itemType 1 the caption is split at the colon, "First" to lbInfo2 and "Second" to
    // lbInfo3. The amount then goes to lbAmountX with its sign in lbX, and lbAmount is emptied.
    box->Show(KMessageType::Question, "Buy", "First:Second", {}, {}, {}, sold);
    EXPECT_TRUE(On(box->lbPrice));
    EXPECT_EQ(box->iconMoney->spriteName(), "Icon_Money0");
    EXPECT_EQ(box->lbInfo2->text(), "First");
    EXPECT_EQ(box->lbInfo3->text(), "Second");
    EXPECT_EQ(box->lbAmount->text(), "");
    EXPECT_EQ(box->lbAmountX->text(), "3");
    EXPECT_EQ(box->lbX->text(), "x");
    // A show without an item must close the panel that the previous one opened.
    box->Show(KMessageType::OKBtnOnly, "Plain", "Box");
    EXPECT_FALSE(On(box->goItemShow));

    // A boost's picture lies in the table icons' atlas, a gun's in the guns': the panel finds each
    // among the screen manager's atlases, as the splash scene names them.
    ui.gui->uiAtlas1 = "Atlas/UI1";
    ui.gui->uiAtlas5 = "Atlas/UI5";
    ui.gui->uiAtlasGun1 = "Atlas/Gun1";
    for (const char* icon : {"icon_boost_2", "Gun_M4A1", "icon_grenade"}) {
        box->Show(KMessageType::Question, "Buy", "Buy it?", {}, {}, {},
                  ItemInfoShow(true, icon, "Item", 1, "x", 40, PriceType::PriceTypePay, true));
        EXPECT_TRUE(box->Icon->isValid()) << icon << " in " << (box->Icon->atlas() ? box->Icon->atlas()->name() : "");
    }
}

TEST_F(KMessageBoxTest, HidePopsOnlyAMessageBoxPopup)
{
    PopupController* popups = ui.world.CreateObject("Popups")->AddComponent<PopupController>();
    ui.Frame(); // registers the instance
    for (auto type : {PopupController::POPUP_TYPE::MESSAGEBOX, PopupController::POPUP_TYPE::CONTROLLER}) {
        SCOPED_TRACE(static_cast<int>(type));
        popups->PopupList.clear();
        // The popup's callback shows the box, so the Hide below runs while this popup is the
        // current one.
        popups->Push([&](const PopupController::Parameters&) { box->Show(KMessageType::OKBtnOnly, "A", "B"); },
                     PopupController::POPUP_NAME::GAMERATING, type, PopupController::DISPLAY_TYPE::ANYWHERE);
        popups->OpenPopup();
        ASSERT_TRUE(popups->CurPopup);
        box->Hide();
        // The list is read only after 0.6 seconds of frames, which leaves room for a removal that
        // does not happen at once.
        Seconds(0.6);
        EXPECT_EQ(popups->PopupList.empty(), type == PopupController::POPUP_TYPE::MESSAGEBOX);
        // Clears away the CONTROLLER popup, which Hide leaves in the list.
        popups->RemovePopup();
    }
}

// A notice shown after the rating (an ad's pause over the results) keeps none of the rating's text
// under its own caption.
TEST_F(KMessageBoxTest, ABoxShownAfterTheRatingShowsOnlyItsOwnCaption)
{
    box->Show(KMessageType::CustomRateApp, "Rate", "Do you like it?");
    // There is no Hide in between: the new show itself has to empty the rating's caption field,
    // and the third show does the reverse.
    box->Show(KMessageType::Information, "Notice", "Game paused");
    EXPECT_EQ(box->txtCaption->text(), "Game paused");
    EXPECT_EQ(box->txtChildCaption->text(), "");
    box->Show(KMessageType::CustomRateApp, "Rate", "Do you like it?");
    EXPECT_EQ(box->txtChildCaption->text(), "Do you like it?");
    EXPECT_EQ(box->txtCaption->text(), "");
}

TEST_F(KMessageBoxTest, StarSweepOnAStepperClockUntilThePlayerChooses)
{
    box->Show(KMessageType::CustomRateApp, "Rate", "Do you like it?");
    EXPECT_EQ(box->txtChildCaption->text(), "Do you like it?");
    EXPECT_FALSE(On(box->customRateThankyou));
    EXPECT_FALSE(box->btnRatingYes->isEnabled());
    ui.Frame(); // the clock starts
    Seconds(0.1);
    EXPECT_EQ(box->CountHilightStar(), 0);
    // Star n lights at 0.2 + 0.2n seconds, that is 0.2, 0.4, 0.6, 0.8 and 1.0, so two are lit at
    // 0.43 and all five at 1.03.
    Seconds(0.3); // t 0.43: the sweep began at 0.2, star 0 at once, star 1 at 0.4
    EXPECT_EQ(box->CountHilightStar(), 2);
    EXPECT_TRUE(On(box->handGObj));
    Seconds(0.6); // t 1.03: all five (the last at 1.0)
    EXPECT_EQ(box->CountHilightStar(), 5);
    Seconds(0.3); // t 1.33: reset 0.2 s after the last, on the next frame
    EXPECT_EQ(box->CountHilightStar(), 0);
    EXPECT_FALSE(On(box->handGObj));
    Seconds(0.5); // t 1.83: started again 0.5 s after the reset
    // A lower bound is enough here, since the exact restart shifts with the frame on which the
    // reset fell.
    EXPECT_GE(box->CountHilightStar(), 1);

    // The player taps the fifth star, then the second.
    box->starList[4]->gameObject()->SendMessage("OnClick");
    // A tap lights every star up to the tapped one, so index 4 gives 5 and index 1 gives 2. The
    // second tap also takes back the thank-you shown for five.
    EXPECT_EQ(box->CountHilightStar(), 5);
    EXPECT_TRUE(On(box->customRateThankyou));
    EXPECT_TRUE(box->btnRatingYes->isEnabled());
    box->starList[1]->gameObject()->SendMessage("OnClick");
    EXPECT_EQ(box->CountHilightStar(), 2);
    EXPECT_FALSE(On(box->customRateThankyou));
    // One sweep with its pauses takes about 1.5 seconds, so a sweep still running would have reset
    // the stars within these two.
    Seconds(2.0); // the sweep has stopped
    EXPECT_EQ(box->CountHilightStar(), 2);
}
