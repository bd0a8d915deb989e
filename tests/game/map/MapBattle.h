#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/player/hud/MainUIController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "tests/game/map/MapBoot.h"

// A battle of the real world map: its first open mission started as the player starts it (a tap
// on its point, then the mission panel's start) and played frame by frame as the player plays it.
// `Boot` is the boot the test needs (MapBoot, or one of the fixtures derived from it).
template <class Boot> class MapBattleOn : public Boot
{
protected:
    // The point of the map's first open mission.
    ControlPointMap2D* FirstMissionPoint() const
    {
        ControlMap2D* map = this->gui ? this->gui->bigMap.Get() : nullptr;
        if (!map || this->system->userData.dicMission().empty())
            return nullptr;
        const int32_t key = this->system->userData.dicMission().begin()->first;
        for (const engine::Ref<engine::GameObject>& go : map->listGoIconMission)
            if (auto* p = go ? go->GetComponent<ControlPointMap2D>() : nullptr; p && p->idMark == key)
                return p;
        return nullptr;
    }

    // On the booted map: the first mission's point tapped, then the panel's start.
    void StartFirstMission()
    {
        this->PutOffTheOffer();
        ControlPointMap2D* point = FirstMissionPoint();
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
        ControlMission* panel = this->gui->bigMap->controlMission();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(engine::UICamera::Tap(panel->btnStart->gameObject()));
        ASSERT_EQ(this->system->curMissionSelect, point->idMark);
    }

    void EnterBattle()
    {
        ASSERT_NO_FATAL_FAILURE(this->BootToMap());
        ASSERT_NO_FATAL_FAILURE(StartFirstMission());
        ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    }

    // The equip screen's fight button asks for the battle where the mission panel opened the
    // screen; a battle picked without it (the sniper entry, a test's own pick) is asked for
    // directly. LoadSelectedBattle then plays its load into the battle.
    void AskForTheSelectedBattle()
    {
        BattleEquip* equip = BattleEquip::Find();
        if (equip && equip->gameObject()->activeInHierarchy()) {
            ASSERT_NO_FATAL_FAILURE(this->PressFight());
        } else {
            this->system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
        }
    }
    void LoadSelectedBattle()
    {
        ASSERT_NO_FATAL_FAILURE(AskForTheSelectedBattle());
        ASSERT_TRUE(this->StepUntil(
            [&] { return this->system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1500));
        ASSERT_NE(Gameplay::Find(), nullptr);
        player = this->system->player.Get();
        ASSERT_NE(player, nullptr);
        hud = MainUIController::RunningHud();
        ASSERT_NE(hud, nullptr);
    }

    // The frame itself, where a test also gives its network time.
    virtual void BattleStep() { this->Step(); }

    // One battle frame as the player plays it: the new-zombie preview is closed with its OK, the
    // loading's touch-to-play is touched and a cut scene is skipped with its button.
    void Play(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            UiZombie3DController* preview = UiZombie3DController::Current();
            if (UiZombie3D* screen = preview ? preview->uiZombie3D.Get() : nullptr;
                screen && screen->gameObject()->activeInHierarchy()) {
                screen->OnBtnOKClick();
            }
            // A battle without a preview waits for the touch that starts it.
            if (LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr)
                if (engine::GameObject* touch = loading->touchToPlay.Get(); touch && touch->activeInHierarchy())
                    if (!engine::UICamera::Tap(touch))
                        loading->OnTouchToPlay();
            if (CutSceneManager::isPlayingCutScene)
                if (CutSceneUIEvent* cut = engine::FindObjectOfType<CutSceneUIEvent>(false))
                    cut->SkipCutScene();
            BattleStep();
        }
    }
    template <typename F> bool PlayUntil(F condition, int limit = 900)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            Play();
        return condition();
    }

    PlayerController* player = nullptr;
    MainUIEvent* hud = nullptr;

private:
    // The scene's spots for fuel tanks and the like are handed out without repeating over a run:
    // a fresh run starts their draws anew.
    struct FreshSpots
    {
        FreshSpots()
        {
            if (ConfigEnvironmentPosition* spots = ConfigManager::instance().configEnvironmentPosition())
                spots->RestartDraws();
        }
    } freshSpots_;
    // Every battle draws from the random streams of a fresh run, so a case plays the same whether
    // it runs alone or after others in one program.
    engine::RandomStream random_{0};
    engine::ScopedRandomOverride randomOverride_{random_};
    engine::SystemRandom systemRandom_{0};
    engine::ScopedSystemRandomOverride systemRandomOverride_{systemRandom_};
};

using MapBattle = MapBattleOn<MapBoot>;
