// Taps on the dialogs that open on their own over the world map, from the real boot against the
// local game server: the dialog takes every tap, on its buttons or beside them, and the map's
// points and bars under it get none.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIWidget.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/offers/DialogPromoPack.h"
#include "game/quests/DailyBonusGui.h"
#include "game/services/GuiFBEvent.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/ui/KMessageBox.h"
#include "game/profile/Currencies.h"
#include "game/ui/CustomerSupport.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/NewFeaturePopup.h"
#include "game/ui/NewFeaturePopupController.h"
#include "game/ui/OptionController.h"
#include "tests/game/map/PeerMapBoot.h"
#include "tests/game/map/TapsPast.h"

namespace {

class DialogTapsTest : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        StartPeer();
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        map = gui->bigMap.Get();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(StepUntil([this] { return Bonus() != nullptr; }, 120));
        Step(20); // the dialog's opening tween ends
    }

    DailyBonusGui* Bonus() const
    {
        DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>();
        return bonus && bonus->gameObject()->activeInHierarchy() ? bonus : nullptr;
    }

    DialogPromoPack* Offer() const
    {
        DialogPromoPackController* controller = gui->dialogPromoPackController.Get();
        DialogPromoPack* dialog = controller ? controller->dialog.Get() : nullptr;
        return dialog && dialog->gameObject()->activeInHierarchy() ? dialog : nullptr;
    }

    static bool MissionPanelShown(const ControlMap2D& map)
    {
        const ControlMission* mission = map.controlMission();
        return mission != nullptr && mission->gameObject()->activeInHierarchy();
    }

    // A picture of the dialog's own, translucent, lies over the whole screen.
    static bool Dims(const engine::GameObject& dialog)
    {
        const engine::Vector2 size = engine::UICamera::screenSize();
        for (const engine::UIDrawCommand& c : engine::UIDrawList::BuildAll().commands) {
            if (!c.widget || !c.widget->transform()->IsChildOf(dialog.transform()) || c.sprite != "black_overlay")
                continue;
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const engine::UIDrawVertex& v : c.vertices)
                x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y),
                x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
            if (x0 <= 0.0f && y0 <= 0.0f && x1 >= size.x && y1 >= size.y)
                return true;
        }
        return false;
    }

    // The day's login bonus put away unanswered, then the first offer that comes in after it put
    // off: the bare map, for a test of the dialogs its own buttons open.
    void PutAwayTheBonusAndTheOffer()
    {
        Bonus()->HideMe();
        ASSERT_TRUE(StepUntil([this] { return Offer() != nullptr; }, 150));
        Offer()->BtnLater();
        Step(30);
    }

    // A dialog closed a moment ago no longer dims the map, and a tap on the map's first battle
    // point reaches the point.
    void ExpectTheMapBack(const engine::GameObject& dialog)
    {
        Step(30);
        EXPECT_FALSE(Dims(dialog));
        ASSERT_FALSE(map->listGoIconMission.empty());
        engine::GameObject* point = map->listGoIconMission.front().Get();
        ASSERT_NE(point, nullptr);
        engine::GameObject* hit = engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*point));
        EXPECT_TRUE(hit && hit->transform()->IsChildOf(point->transform()))
            << "a tap on the map's battle point reaches " << (hit ? hit->name() : "nothing");
    }

    ControlMap2D* map = nullptr;
};

} // namespace

TEST_F(DialogTapsTest, TheLoginBonusAndTheStarterOfferTakeEveryTapOverTheMap)
{
    DailyBonusGui* bonus = Bonus();
    EXPECT_EQ(TapsPast(*bonus->gameObject()), std::vector<std::string>{});
    engine::Transform* accept = bonus->transform()->Find("Info/BtnAccept");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*accept->gameObject())),
              accept->gameObject());

    ASSERT_TRUE(engine::UICamera::Tap(accept->gameObject()));
    Step(2);
    EXPECT_FALSE(MissionPanelShown(*map));

    // The "YOU GOT" closes, and the first map's offer comes in over the map.
    if (engine::Transform* ok = bonus->transform()->Find("Ok/BtnOk"); ok && ok->gameObject()->activeInHierarchy()) {
        ASSERT_TRUE(engine::UICamera::Tap(ok->gameObject()));
    }
    ASSERT_TRUE(StepUntil([this] { return Offer() != nullptr; }, 150));
    Step(20);
    EXPECT_EQ(TapsPast(*Offer()->gameObject()), std::vector<std::string>{});
    EXPECT_FALSE(MissionPanelShown(*map));
}

// The dialogs the map's buttons open take every tap over the map and dim it: a picture of their
// own, translucent, lies over the whole screen, drawn before the dialog's panel.
TEST_F(DialogTapsTest, TheOptionsCustomerSupportAndTheFriendsListTakeEveryTapAndDimTheMap)
{
    ASSERT_NO_FATAL_FAILURE(PutAwayTheBonusAndTheOffer());
    const auto open = [](const char* button) {
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name() == button && t->gameObject()->activeInHierarchy())
                return engine::UICamera::Tap(t->gameObject());
        return false;
    };

    ASSERT_TRUE(open("BtnOption"));
    Step(20);
    OptionController* options = engine::FindObjectOfType<OptionController>();
    ASSERT_TRUE(options && options->gameObject()->activeInHierarchy());
    EXPECT_EQ(TapsPast(*options->gameObject()), std::vector<std::string>{});
    EXPECT_TRUE(Dims(*options->gameObject()));
    EXPECT_FALSE(MissionPanelShown(*map));

    // The options' support button opens customer support over them, a dialog too.
    options->OnOpenCustomerSupportClick();
    Step(20);
    CustomerSupport* support = engine::FindObjectOfType<CustomerSupport>();
    ASSERT_TRUE(support && support->gameObject()->activeInHierarchy());
    EXPECT_EQ(TapsPast(*support->gameObject()), std::vector<std::string>{});
    EXPECT_TRUE(Dims(*support->gameObject()));
    support->gameObject()->SetActive(false);
    options->gameObject()->SetActive(false);
    Step(5);

    ASSERT_TRUE(open("5btnAddFriend"));
    Step(20);
    GuiFBEvent* friends = engine::FindObjectOfType<GuiFBEvent>();
    ASSERT_TRUE(friends && friends->gameObject()->activeInHierarchy());
    EXPECT_EQ(TapsPast(*friends->gameObject()), std::vector<std::string>{});
    EXPECT_TRUE(Dims(*friends->gameObject()));
}

// A mission point's panel takes every tap over the map and dims it: the map's bars that peek out
// around it open nothing under it.
TEST_F(DialogTapsTest, TheMissionPanelTakesEveryTapAndDimsTheMap)
{
    ASSERT_NO_FATAL_FAILURE(PutAwayTheBonusAndTheOffer());
    ASSERT_FALSE(map->listGoIconMission.empty());
    engine::GameObject* point = map->listGoIconMission.front().Get();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point));
    Step(20);
    ASSERT_TRUE(MissionPanelShown(*map));
    const engine::GameObject& panel = *map->controlMission()->gameObject();
    EXPECT_EQ(TapsPast(panel), std::vector<std::string>{});
    EXPECT_TRUE(Dims(panel));
}

// The not-enough dialog, which a spend the player cannot pay opens over the map, takes every tap
// and dims the map: its close button lay on the map's top bar and the bar's buttons stayed live.
TEST_F(DialogTapsTest, TheNotEnoughDialogTakesEveryTapAndDimsTheMap)
{
    ASSERT_NO_FATAL_FAILURE(PutAwayTheBonusAndTheOffer());
    system->userData.payMoney = 5;
    AddPayMoney(*system, -400);
    Step(30);
    DialogNotEnoughController* controller = DialogNotEnoughController::Current();
    DialogNotEnough* dialog = controller ? controller->dialog.Get() : nullptr;
    ASSERT_TRUE(dialog && dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(TapsPast(*dialog->gameObject()), std::vector<std::string>{});
    EXPECT_TRUE(Dims(*dialog->gameObject()));
    dialog->BtnCancel();
    ExpectTheMapBack(*dialog->gameObject());
}

// The new-feature popup (here the endless mode's) takes every tap and dims the map too.
TEST_F(DialogTapsTest, TheNewFeaturePopupTakesEveryTapAndDimsTheMap)
{
    ASSERT_NO_FATAL_FAILURE(PutAwayTheBonusAndTheOffer());
    ASSERT_NE(gui->newFeaturePopupController.Get(), nullptr);
    gui->Show(gui->newFeaturePopupController.Get(), GuiParams{1});
    Step(30);
    NewFeaturePopup* popup = engine::FindObjectOfType<NewFeaturePopup>();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(TapsPast(*popup->gameObject()), std::vector<std::string>{});
    EXPECT_TRUE(Dims(*popup->gameObject()));
}

// The map's offer of a video for gold and cash takes every tap and dims the map as the other
// popups of its queue do, until it is answered; its decline gives the map back.
TEST_F(DialogTapsTest, TheVideoOfferTakesEveryTapAndDimsTheMapUntilItIsTurnedDown)
{
    ASSERT_NO_FATAL_FAILURE(PutAwayTheBonusAndTheOffer());
    GuiWatchVideo2* offer = GuiWatchVideo2::Existing();
    ASSERT_NE(offer, nullptr);
    offer->ShowWatchVideoOffer();
    Step(30);
    ASSERT_TRUE(offer->IsShowing());
    EXPECT_EQ(TapsPast(*offer->gameObject()), std::vector<std::string>{});
    EXPECT_TRUE(Dims(*offer->gameObject()));
    engine::Transform* no = offer->transform()->Find("BaseDialog/BtnNo");
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*no->gameObject())), no->gameObject());

    ASSERT_TRUE(engine::UICamera::Tap(no->gameObject()));
    ExpectTheMapBack(*offer->gameObject());

    // The back key turns it down as well, and does not ask behind it whether to quit the game.
    offer->ShowWatchVideoOffer();
    Step(30);
    ASSERT_TRUE(offer->IsShowing());
    PressBack();
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_FALSE(KMessageBox::IsInstanceValid() && KMessageBox::instance()->isShowing);
    ExpectTheMapBack(*offer->gameObject());
}
