// Parts of the start-up scene and the world map that look after themselves, from the real boot:
// the kept objects that refuse a second copy, the map's crate slots with their detail dialog, and
// the map's buttons, each of which reaches what it names.
#include "MapBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "game/core/GlobalData.h"
#include "game/map/ControlMap2D.h"
#include "game/results/GiftCodeEvent.h"
#include "game/results/LootBoxManager.h"
#include "game/ui/CustomerSupport.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionController.h"
#include "game/ui/PopupController.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

class MapScreenPartsTest : public MapBoot
{
protected:
    // The map with its first offer put off and its popup queue empty: the first offer put off
    // gives the queue back half a second later, and what the map queued after it is not the tests'.
    PopupController* BootToAnEmptyQueue()
    {
        BootToMap();
        PutOffTheFirstOfferOnceItComes();
        PopupController* popups = PopupController::Instance();
        EXPECT_NE(popups, nullptr);
        if (!popups || !StepUntil([popups] { return !popups->CurPopup; }, 120))
            return nullptr;
        popups->PopupList.clear();
        return popups;
    }
    // A popup of the map's queue, counted in `opened` each time it opens.
    static void QueueAPopup(PopupController& popups, int& opened)
    {
        popups.Push([&opened](const PopupController::Parameters&) { ++opened; },
                    PopupController::POPUP_NAME::SALEOFFBOOST, PopupController::POPUP_TYPE::CONTROLLER,
                    PopupController::DISPLAY_TYPE::WORLDMAP);
    }
};

TEST_F(MapScreenPartsTest, AKeptObjectOfTheStartUpSceneRefusesASecondCopyOfItsName)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    engine::GameObject* kept = gui->gameObject();
    ASSERT_EQ(kept->name(), "GuiManager");

    // What a second load of the start-up scene would make: an object of the same name.
    engine::GameObject* copy = world.CreateObject("GuiManager");
    const engine::Ref<engine::GameObject> copyRef(copy);
    copy->AddComponent<GlobalData>();
    Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(engine::GameObject::Find("GuiManager"), kept);
    EXPECT_EQ(GuiManager::Existing(), gui);

    // An object of a new name is kept across the next load.
    engine::GameObject* fresh = world.CreateObject("NewKeptObject");
    const engine::Ref<engine::GameObject> freshRef(fresh);
    fresh->AddComponent<GlobalData>();
    Step();
    EXPECT_EQ(freshRef.Get(), fresh);
}

TEST_F(MapScreenPartsTest, TheCrateSlotsShowTheProfilesBoxesAndATapOpensTheDetailOfThatSlot)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->lootboxs.size(), 4u);
    ASSERT_TRUE(map->lootboxdetail);

    system->userData.lootboxs = {LootBox(1, 0, static_cast<int32_t>(LootBoxStatus::Open)),
                                 LootBox(3, 0, static_cast<int32_t>(LootBoxStatus::Locked))};
    map->goLootBox->SetActive(true);
    map->UpdateLootBoxSlot();
    const std::optional<size_t> expected[] = {0, 1, std::nullopt, std::nullopt};
    for (size_t i = 0; i < 4; ++i) {
        UILootBox* slot = map->lootboxs[i]->GetComponent<UILootBox>();
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_EQ(slot->lootbox, expected[i]) << i;
    }
    UILootBox* ready = map->lootboxs[0]->GetComponent<UILootBox>();
    EXPECT_EQ(ready->status, CrateSlotStatus::ReadyForOpen);
    EXPECT_EQ(map->lootboxs[2]->GetComponent<UILootBox>()->status, CrateSlotStatus::Empty);
    EXPECT_FALSE(map->lootboxdetail->activeSelf());

    // A tap on the ready crate opens the detail of that crate; every other slot darkens.
    Step();
    ASSERT_TRUE(engine::UICamera::Tap(map->lootboxs[0].Get()));
    ASSERT_TRUE(map->lootboxdetail->activeSelf());
    UILootBoxDetail* detail = map->lootboxdetail->GetComponent<UILootBoxDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->uiLootBox.Get(), ready);
    EXPECT_FALSE(map->lootboxs[0]->transform()->Find("Black")->gameObject()->activeSelf());
    EXPECT_TRUE(map->lootboxs[1]->transform()->Find("Black")->gameObject()->activeSelf());
}

} // namespace

TEST_F(MapScreenPartsTest, EveryButtonOfTheMapReachesTheOperationItNames)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    std::set<std::string> named, unanswered;
    for (engine::UIButtonMessage* button : map->gameObject()->GetComponentsInChildren<engine::UIButtonMessage>(true)) {
        if (button->functionName.empty())
            continue;
        named.insert(button->functionName);
        engine::GameObject* to = button->target ? button->target.Get() : button->gameObject();
        const std::vector<engine::Component*> receivers = to->GetComponents<engine::Component>();
        if (std::none_of(receivers.begin(), receivers.end(),
                         [&](const engine::Component* c) { return c->AnswersMessage(button->functionName); }))
            unanswered.insert(button->gameObject()->name() + " -> " + button->functionName);
    }
    // The top bar's options, the bottom bar's play and free cash among them.
    for (const char* name : {"OptionBtnClick", "QuickPlay", "FreeCashOpen", "OpenQuest", "OpenStore"})
        EXPECT_TRUE(named.contains(name)) << name;
    EXPECT_EQ(unanswered, std::set<std::string>{});
}

// The free-cash button's wheel turns only while an offer wall loads: folded away on the map the
// player comes to, up when a wall starts to load, away again when it shows.
TEST_F(MapScreenPartsTest, TheFreeCashWheelShowsOnlyWhileAnOfferWallLoads)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    engine::GameObject* wheel = map->freeCashBtnLoading.Get();
    ASSERT_NE(wheel, nullptr);
    const auto shown = [&] { return wheel->activeInHierarchy() && wheel->transform()->lossyScale().x > 0.0f; };
    EXPECT_FALSE(shown()) << "the wheel turns on a map where nothing loads";
    map->FreeCashOpenLoading(true);
    EXPECT_TRUE(shown());
    map->FreeCashOpenLoading(false);
    EXPECT_FALSE(shown());
}

// Offline, both offer walls of the free-gold box say at once that they cannot connect: the box
// goes, the wall's notice stays up, and no spinner turns on for ten seconds to end in a second
// notice (the box was once hidden after the wall was asked for, taking the wall's notice with it).
TEST_F(MapScreenPartsTest, OfflineTheFreeGoldBoxsOfferWallsSayThereIsNoConnection)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    KMessageBox* box = KMessageBox::instance();
    for (const auto& [first, notice] :
         {std::pair{true, "No internet connection. Please check your network and try again."},
          std::pair{false, "Failed to connect to Fyber."}}) {
        SCOPED_TRACE(first ? "the first wall" : "the second wall");
        Step(2);
        map->FreeCashOpen();
        ASSERT_TRUE(box->isShowing);
        first ? box->PressYes() : box->PressNo();
        ASSERT_TRUE(box->isShowing);
        EXPECT_EQ(box->txtCaption->text(), notice);
        EXPECT_FALSE(map->isShowLoadingFreeCash);
        box->PressYes();
        EXPECT_FALSE(box->isShowing);
        Step(30 * 11);
        EXPECT_FALSE(box->isShowing) << box->txtCaption->text();
    }
}

// The gift-code dialog is a sub-screen of the map: a popup the map queues meanwhile (the server's
// picture popup, a sale) waits until the dialog is closed instead of opening behind it.
TEST_F(MapScreenPartsTest, AQueuedPopupWaitsWhileTheGiftCodeDialogIsOpen)
{
    PopupController* popups = BootToAnEmptyQueue();
    ASSERT_NE(popups, nullptr);
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    map->GiftCode();
    Step(5);
    GiftCodeEvent* dialog = engine::FindObjectOfType<GiftCodeEvent>();
    ASSERT_TRUE(dialog && dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_GIFTCODE);
    int opened = 0;
    QueueAPopup(*popups, opened);
    Step(30);
    EXPECT_EQ(opened, 0);
    dialog->BtnCancelClick();
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    Step(5);
    EXPECT_EQ(opened, 1);
}

// Customer support, opened from the options (which give the map's sub-screen back as they close),
// keeps it: a popup queued meanwhile comes up once the panel is closed, not behind it.
TEST_F(MapScreenPartsTest, AQueuedPopupWaitsWhileCustomerSupportIsOpen)
{
    PopupController* popups = BootToAnEmptyQueue();
    ASSERT_NE(popups, nullptr);
    engine::Transform* optionButton = gui->bigMap->transform()->Find("MainMenu/Top/BtnOption");
    ASSERT_NE(optionButton, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(optionButton->gameObject()));
    Step(20);
    OptionController* options = engine::FindObjectOfType<OptionController>();
    ASSERT_TRUE(options && options->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_OPTION);
    options->OnOpenCustomerSupportClick();
    Step(20);
    CustomerSupport* support = engine::FindObjectOfType<CustomerSupport>();
    ASSERT_TRUE(support && support->gameObject()->activeInHierarchy());
    EXPECT_FALSE(options->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_OPTION);
    int opened = 0;
    QueueAPopup(*popups, opened);
    Step(30);
    EXPECT_EQ(opened, 0);
    support->ExitClick();
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    Step(5);
    EXPECT_EQ(opened, 1);
}
