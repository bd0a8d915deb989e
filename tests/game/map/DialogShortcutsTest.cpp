#include "MapBoot.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/battle/BattleEquip.h"
#include "game/core/MissionType.h"
#include "game/map/ControlMap2D.h"
#include "game/map/Missions.h"
#include "game/profile/Currencies.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/NPCTextController.h"
#include "game/ui/NewFeaturePopup.h"

namespace {

class DialogShortcutsTest : public MapBoot
{
protected:
    ControlMap2D& Map()
    {
        ControlMap2D* map = gui->bigMap.Get();
        EXPECT_NE(map, nullptr);
        return *map;
    }
};

// The dialogs reach the world map through their shortcuts: the free-cash button's glow, the new
// feature popup's endless and gun-trial entries, and the AR guide's entry into its equip screen.
TEST_F(DialogShortcutsTest, TheDialogsShortcutsActOnTheRealMap)
{
    BootToMap();
    ControlMap2D& map = Map();
    ASSERT_EQ(ControlMap2D::Running(), &map);

    engine::GameObject* glow = map.BtnFreeCash_Effect();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(ControlMap2D::ShowFreeCashEffect(true));
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(ControlMap2D::ShowFreeCashEffect(false));
    EXPECT_FALSE(glow->activeSelf());

    auto source = engine::Template::Load("Prefab/UI/NewFeaturePopup");
    ASSERT_TRUE(source);
    engine::GameObject* popupGo = engine::Instantiate(source);
    NewFeaturePopup* popup = popupGo ? popupGo->GetComponent<NewFeaturePopup>() : nullptr;
    ASSERT_NE(popup, nullptr);
    // Go on the gun-trial announcement without a trial mission opens nothing.
    system->missiontype = MissionType::Normal;
    system->userData.MissionTrialId = 0;
    popup->Show(NewFeaturePopup::NewFeature::GunTrial);
    popup->Go();
    Step(10);
    EXPECT_EQ(system->missiontype, MissionType::Normal);
    // The endless announcement leads to the endless mission once the popup has closed.
    popup->Show(NewFeaturePopup::NewFeature::Endless);
    popup->Go();
    EXPECT_EQ(system->missiontype, MissionType::Normal);
    Step(10);
    EXPECT_FALSE(popup->goContent->activeSelf());
    EXPECT_EQ(system->missiontype, MissionType::Endless);

    Step(12); // past the tap guard
    engine::GameObject* bubble = world.CreateObject("Bubble");
    NPCTextController* npc = bubble->AddComponent<NPCTextController>();
    npc->NPC_OnClick();
    EXPECT_EQ(system->missiontype, MissionType::AR);
    auto* equip = gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip);
    ASSERT_NE(equip, nullptr);
    EXPECT_TRUE(equip->gameObject()->activeInHierarchy());
}

// The not-enough dialog's bank button closes it and opens the bank on the world map.
TEST_F(DialogShortcutsTest, TheNotEnoughDialogsBankButtonOpensTheBankOnTheMap)
{
    BootToMap();
    Step(12); // past the tap guard
    DialogNotEnoughController* controller = DialogNotEnoughController::Current();
    ASSERT_NE(controller, nullptr);
    system->userData.payMoney = 50;
    AddPayMoney(*system, -400);
    ASSERT_TRUE(DialogNotEnoughController::isShowing);
    DialogNotEnough* dialog = controller->dialog.Get();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    dialog->BtnPayMoneyBuyMore();
    EXPECT_FALSE(DialogNotEnoughController::isShowing);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BANK);
}

// The tutorial guide of the screen manager leaves the map once the tutorials are over.
TEST_F(DialogShortcutsTest, TheTutorialGuideLeavesOnceTheTutorialsAreOver)
{
    BootToMap();
    engine::GameObject* guide = gui->goNpc.Get();
    ASSERT_NE(guide, nullptr);
    guide->SetActive(true);
    ReCheckTutorial(*system); // the first tutorial is done
    EXPECT_FALSE(guide->activeSelf());
}

} // namespace
