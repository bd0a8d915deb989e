#pragma once

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"
#include "platform/browser/UrlOpener.h"
#include "platform/games/GamesService.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/social/SocialClient.h"

// A world on a hand-moved wall clock with the central object held still in a chosen state (its
// own frame step is not under test), a popup queue, an in-memory store and a recording browser.
class KSystemTestWorld
{
public:
    static constexpr double kFrame = 1.0 / 30.0;

    KSystemTestWorld()
    {
        CutSceneManager::isPlayingCutScene = false;
        KTutorialManager::isTutorialPlay = KTutorialManager::isActiveTutorial2 = KTutorialManager::isActiveTutorial3 =
            false;
        engine::Time::timeScale(1.0f);
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->isShowFirstPlay = false;
        system->userData.tutorialStep = 1000; // past the first tutorial
        State(GameState::GAME_STATE_MAP);
        system->curSceneID = SceneID::Map;
        popups = world.CreateObject("PopupController")->AddComponent<PopupController>();
        Frame();
    }
    ~KSystemTestWorld()
    {
        CutSceneManager::isPlayingCutScene = false;
        KTutorialManager::isTutorialPlay = KTutorialManager::isActiveTutorial2 = KTutorialManager::isActiveTutorial3 =
            false;
        engine::Time::timeScale(1.0f);
    }

    void State(GameState state)
    {
        system->_gamecurstate = state;
        system->gameNextState = state;
    }
    void Frame(double seconds = kFrame) { world.Step(seconds); }
    // Frames of kFrame until `seconds` of real time have passed.
    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds; t += kFrame)
            Frame();
    }
    KMessageBox& Box() { return *KMessageBox::instance(); }

    engine::ManualClockSource clock{engine::DateTime::FromCivil(2026, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc)};
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    platform::HeadlessUrlOpener browser;
    platform::ScopedUrlOpener browserOverride{browser};
    // The phone's games service, notification plug-in and social network, fresh for each test.
    platform::HeadlessGamesService games;
    platform::ScopedCurrentService<platform::GamesService> gamesOverride{games};
    platform::HeadlessLocalNotifications notifications;
    platform::ScopedCurrentService<platform::LocalNotifications> notificationsOverride{notifications};
    platform::HeadlessSocialClient social;
    platform::ScopedCurrentService<platform::SocialClient> socialOverride{social};
    engine::World world{&clock};
    KSystem* system = nullptr;
    PopupController* popups = nullptr;
};
