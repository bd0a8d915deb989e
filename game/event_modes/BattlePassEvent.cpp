#include "game/event_modes/BattlePassEvent.h"

#include <string>

#include "engine/core/World.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/events/LazyEventController.h"
#include "game/results/OpenBoxScreen.h"
#include "game/ui/DialogNeighbours.h"
#include "game/ui/GuiManager.h"

void BattlePassEvent::OnNormalBoxClick()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.SilverBoxOpened <= 0)
        return;
    system->UpdateBattlePassNormalBox(-1, false);
    OpenGacha(0, system->userData.isLazyEventPaidUser);
}

void BattlePassEvent::OnVipBoxClick()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.GoldenBoxOpened <= 0)
        return;
    system->UpdateBattlePassVipBox(-1, false);
    OpenGacha(1, system->userData.isLazyEventPaidUser);
}

void BattlePassEvent::OpenGacha(int32_t boxId, bool paid)
{
    curRewards = LazyEventController::GetForm4Gachas(boxId, paid);
    const auto log = [this](size_t i) { return curRewards[i].ToFirebaseLogStr(); };
    if (boxId == 1 && curRewards.size() > 5)
        TrackingManager::LogFirebase_BattlePassOpenVipBox(log(0), log(1), log(2), log(3), log(4), log(5));
    else if (boxId == 0 && curRewards.size() > 2)
        TrackingManager::LogFirebase_BattlePassOpenNormalBox(log(0), log(1), log(2));

    // Booked with the box spent: the show that follows only presents them.
    LazyEventController::GiveEventReward(curRewards, true);
    if (KSystem* system = KSystem::instance()) {
        system->isGameResourceChanged = true;
        system->SaveGame();
    }

    const bool vip = boxId == 1;
    GuiManager* gui = GuiManager::Existing();
    OpenBoxScreen* screen = OpenBoxScreen::Find();
    if (!screen) {
        OpenGachaDone();
        return;
    }
    engine::Ref<BattlePassEvent> self(this);
    screen->StartOpenBox(curRewards, gui ? gui->uiAtlasEventCDN : std::string(),
                         vip ? GOLDEN_BOX_CLOSED_SPRITE_NAME : SILVER_BOX_CLOSED_SPRITE_NAME,
                         vip ? GOLDEN_BOX_OPENED_SPRITE_NAME : SILVER_BOX_OPENED_SPRITE_NAME, [self] {
                             if (BattlePassEvent* screen = self.Get())
                                 screen->OpenGachaDone();
                         });
}

void BattlePassEvent::OpenGachaDone()
{
    // The grant was silent; a gun skin or glove among the rewards is announced now.
    LazyEventController::ShowEventRewardMessages(curRewards);
    KSystem* system = KSystem::instance();
    if (system && system->CanLevelUp())
        if (DialogNeighbours::instance().showQuestRankTab)
            DialogNeighbours::instance().showQuestRankTab();
}
