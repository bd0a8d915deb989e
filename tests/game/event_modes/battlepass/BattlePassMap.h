#pragma once

#include <string>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/event_modes/battlepass/BattlePassEventItem.h"
#include "game/core/KUtil.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/Downloads.h"
#include "game/server/downloads/HalloweenEventButton.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogPromoPack.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/DailyBonusGui.h"
#include "tests/game/event_modes/battlepass/BattlePassEventSetUp.h"
#include "tests/game/map/PeerMapBoot.h"

// The booted world map with a running battle-pass event, and the screen opened from the map's
// event button as the player opens it.
class BattlePassMap : public PeerMapBoot
{
protected:
    // What a test needs in place before the game starts (its peer, its store).
    virtual void BeforeBoot() {}
    // One frame, with time for the network where the test has one.
    virtual void NetworkFrame() { Step(); }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BeforeBoot());
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        event.Start(*system);
        UserData& u = system->userData;
        u.firstTimeEvent = false;
        u.payMoney = 100;
        u.gameMoney = 1000;
    }
    void TearDown() override
    {
        KMessageBox::HideExisting();
        event.Stop();
        PeerMapBoot::TearDown();
    }

    // The map's event button, as the player taps it.
    // The popups the map shows on its own are answered as the player answers them: the day's
    // login gift taken, the pass's offer put off, a message closed.
    void ClearPopups()
    {
        for (int i = 0; i < 4; ++i) {
            KMessageBox::HideExisting();
            if (DailyBonusGuiController* bonus = DailyBonusGuiController::Get())
                if (DailyBonusGui* screen = bonus->GetDailyBonusGui();
                    screen && screen->gameObject()->activeInHierarchy()) {
                    screen->BtnAcceptClick();
                    Step(30);
                    screen->BtnBackClick();
                    Step(5);
                    if (screen->gameObject()->activeInHierarchy())
                        screen->HideMe();
                }
            if (DialogPromoPackController* offer = DialogPromoPackController::Get())
                if (DialogPromoPack* dialog = offer->dialog.Get(); dialog && dialog->gameObject()->activeInHierarchy())
                    dialog->BtnLater();
            Step(30);
        }
    }
    BattlePassEvent* OpenFromMap()
    {
        ControlMap2D* map = gui->bigMap.Get();
        EXPECT_NE(map, nullptr);
        if (!map)
            return nullptr;
        ClearPopups();
        map->CheckShowBtnEvent();
        Step(2);
        engine::UIButton* button = map->eventBtn.Get();
        EXPECT_TRUE(button && button->gameObject()->activeInHierarchy());
        HalloweenEventButton* download = button ? button->gameObject()->GetComponent<HalloweenEventButton>() : nullptr;
        if (!download)
            return nullptr;
        // The event's bundle comes from the content server as the button's download brings it.
        if (download->state != HalloweenEventButton::EventState::Ready) {
            DownloadEventInWorldMap(*system);
            for (int i = 0; i < 900 && !BundleUtil::IsLoadFromBundle(); ++i)
                NetworkFrame();
            EXPECT_TRUE(BundleUtil::IsLoadFromBundle());
            map->CheckShowBtnEvent();
            EXPECT_EQ(download->state, HalloweenEventButton::EventState::Ready);
            Step(12);
        }
        ClearPopups();
        EXPECT_TRUE(engine::UICamera::Tap(button->gameObject()));
        Step(2);
        BattlePassEvent* screen = BattlePassEvent::Find();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(screen && screen->goContent->activeInHierarchy());
        return screen;
    }
    BattlePassEventItem* Column(BattlePassEvent& screen, int32_t tier)
    {
        for (BattlePassEventItem* item : screen.Items())
            if (item->tier() == tier)
                return item;
        return nullptr;
    }
    static std::string Text(const engine::Ref<engine::UILabel>& label) { return label ? label->text() : ""; }
    bool Tap(engine::Component* c) { return c && engine::UICamera::Tap(c->gameObject()); }
    bool NoticeShows(int32_t textId)
    {
        KMessageBox* box = KMessageBox::instance();
        return box->isShowing && box->shownCaption == KUtil::GetString(textId);
    }
    // What a fresh read of the store gives for the running event's progress.
    UserData Stored()
    {
        const UserData held = system->userData;
        system->userData.claimFreePass = {-1};
        system->userData.claimBattlePass = {-1};
        system->userData.battlePassTier = -1;
        LoadEventDataInfos(*system);
        UserData stored = system->userData;
        system->userData = held;
        return stored;
    }

    BattlePassEventSetUp event;
};
