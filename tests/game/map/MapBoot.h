#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UICamera.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/offers/DialogPromoPack.h"
#include "game/results/ControlResult.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

// The game started from its real scenes up to the idle world map, as a player would reach it:
// Play, the data-policy notice, the boot loading.
class MapBoot : public ::testing::Test
{
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }

    // Frames until the condition holds, with the network's time between them (the boot against a
    // server waits on its answers and downloads, which a busy machine may deliver late); false
    // after `limit` frames.
    template <typename F> bool BootUntil(F condition, int limit = 600)
    {
        for (int i = 0; i < limit && !condition(); ++i) {
            Step();
            WaitForTheNetwork();
        }
        return condition();
    }
    // Time for the network's transfers still running; nothing without a server.
    virtual void WaitForTheNetwork() {}

    // Steps until the condition holds; false after `limit` frames.
    template <typename F> bool StepUntil(F condition, int limit = 600)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            Step();
        return condition();
    }

    // One press of the hardware back key, held for a frame.
    void PressBack()
    {
        world.inputQueue().KeyDown(engine::KeyCode::Escape);
        Step();
        world.inputQueue().KeyUp(engine::KeyCode::Escape);
        Step();
    }

    void BootToMap()
    {
        // Each boot is a new run of the game: its once-a-run flags start again.
        KSystem::after_initscene = false;
        KSystem::showPromoPackCurSection = false;
        KSystem::showNotiForPromoPack = true;
        // A battle of an earlier run that never came back to the map leaves its shots in the
        // results' count, which the next map load would charge to this run's guns as wear.
        ControlResult::dicBulShtCo.clear();
        ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
        ASSERT_TRUE(StepUntil([] { return KSystem::instance() != nullptr; }, 120));
        system = KSystem::instance();
        engine::GameObject* play = system->splashScreenControlButtons[0].Get();
        ASSERT_TRUE(BootUntil([play] { return play->activeInHierarchy(); }));
        ASSERT_TRUE(engine::UICamera::Tap(play));
        KMessageBox* box = KMessageBox::instance();
        if (box->isShowing) {
            ASSERT_TRUE(engine::UICamera::Tap(box->GroupGDPRQuestion->transform()->Find("BtnYes")->gameObject()));
        }
        LoadingManager* loading = LoadingManager::instance();
        // This player has played the first tutorial (a new one is taken from the map into its battle).
        ASSERT_TRUE(BootUntil([&] {
            if (system->gameCurState() != GameState::GAME_STATE_MAP) {
                system->userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
                if (savedGame)
                    savedGame(*system);
            }
            return system->gameCurState() == GameState::GAME_STATE_MAP && !loading->currentLoading &&
                   loading->IsFinished();
        }));
        gui = GuiManager::Existing();
        ASSERT_NE(gui, nullptr);
        Step(12); // past the tap guard of the load's end
    }

    // The starter offer the map opens on its own stands over the map until the player puts it off;
    // nothing when it is not showing.
    void PutOffTheOffer()
    {
        DialogPromoPackController* controller = gui ? gui->dialogPromoPackController.Get() : nullptr;
        DialogPromoPack* dialog = controller ? controller->dialog.Get() : nullptr;
        engine::GameObject* content = dialog ? dialog->goScale.Get() : nullptr;
        if (content == nullptr || !content->activeInHierarchy() ||
            content->transform()->localScale() == engine::Vector3::zero())
            return;
        dialog->BtnLater();
        StepUntil([content] { return content->transform()->localScale() == engine::Vector3::zero(); }, 60);
    }

    // The map's first offer, which comes a moment after the map, waited for and put off: the idle
    // map stands then.
    void PutOffTheFirstOfferOnceItComes()
    {
        StepUntil([this] {
            DialogPromoPackController* controller = gui ? gui->dialogPromoPackController.Get() : nullptr;
            DialogPromoPack* dialog = controller ? controller->dialog.Get() : nullptr;
            return dialog && dialog->gameObject()->activeInHierarchy();
        }, 150);
        PutOffTheOffer();
    }

    // The equip screen of the map's first mission, opened from its panel's start as the player
    // opens it; null (with the failure) when it does not come up.
    BattleEquip* OpenFirstMissionsEquipScreen()
    {
        ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
        EXPECT_NE(map, nullptr);
        if (!map)
            return nullptr;
        map->Battle(system->userData.dicMission().begin()->first);
        Step(30);
        ControlMission* panel = map->controlMission();
        EXPECT_TRUE(panel && panel->gameObject()->activeInHierarchy());
        if (!panel)
            return nullptr;
        panel->OnStartClick();
        Step(60);
        BattleEquip* equip = BattleEquip::Find();
        EXPECT_TRUE(equip && equip->gameObject()->activeInHierarchy());
        return equip && equip->gameObject()->activeInHierarchy() ? equip : nullptr;
    }

    // The equip screen that the mission panel's start opened is left through its fight button,
    // which asks for the battle.
    void PressFight()
    {
        BattleEquip* equip = BattleEquip::Find();
        ASSERT_NE(equip, nullptr);
        ASSERT_TRUE(equip->gameObject()->activeInHierarchy());
        Step(); // a button never takes the press of the frame it came up in
        engine::Transform* fight = equip->transform()->Find("Items/BtnPlay");
        ASSERT_NE(fight, nullptr);
        ASSERT_TRUE(engine::UICamera::Tap(fight->gameObject()));
    }

    // What the player's saved game holds beyond a new player's, written before the map comes up.
    std::function<void(KSystem&)> savedGame;
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    engine::SceneLoader scenes{world};
    KSystem* system = nullptr;
    GuiManager* gui = nullptr;
};
