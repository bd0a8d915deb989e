#pragma once

#include <string>

#include "engine/core/World.h"
#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/quests/DailyBonusGui.h"
#include "game/server/KXCmd.h"
#include "game/store/PaymentController.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"
#include "platform/store/Store.h"
#include "tests/game/map/PeerMapBoot.h"

// The booted world map with the headless phone store and the local game server peer, which
// verifies every purchase's receipt over HTTPS before the store's grant runs.
class OfferStoreBoot : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        StartPeer();
        phoneStore.script.answerSeconds = 0.1f;
        KSystem::showPromoPackCurSection = false;
        ControlMap2D::packBlacklist.clear();
        BootToMap();
        payment = PaymentController::instance();
        ASSERT_NE(payment, nullptr);
        ASSERT_TRUE(StepUntil([this] { return phoneStore.IsReady(); }, 60));
        if (!PopupController::Instance()) {
            world.CreateObject("PopupController")->AddComponent<PopupController>();
            Step();
        }
        // The first map of the day opens its login bonus first; this player has taken it.
        StepUntil([] { return engine::FindObjectOfType<DailyBonusGui>(false) != nullptr; }, 60);
        if (DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>(false))
            bonus->HideMe();
        StepUntil([this] { return Queued() == 0; }, 60);
    }
    void TearDown() override
    {
        KMessageBox::HideExisting();
        KSystem::showPromoPackCurSection = false;
        ControlMap2D::packBlacklist.clear();
        PeerMapBoot::TearDown();
    }

    int VerifyRequests() const { return Requests(KXCmd::KX_CMD_VERIFY_PURCHASE); }
    // The kinds waiting in the popup queue, for failure messages.
    std::string QueueNames() const
    {
        std::string names;
        if (PopupController* queue = PopupController::Instance())
            for (const auto& popup : queue->PopupList)
                names += std::to_string(popup ? static_cast<int>(popup->PopupName) : -1) + " ";
        return names;
    }
    size_t Queued() const
    {
        PopupController* queue = PopupController::Instance();
        return queue ? queue->PopupList.size() : 0;
    }

    platform::HeadlessStore phoneStore;
    platform::ScopedStore scopedStore{phoneStore};
    PaymentController* payment = nullptr;
};
