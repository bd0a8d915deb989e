#include "game/core/LoadingFirst.h"

#include "engine/scene/SceneLoader.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/AnimationLoader.h"
#include "game/map/ControlMap2D.h"
#include "game/services/GPGSManager.h"
#include "game/ui/GuiManager.h"

void FirstLoading::FrameUpdate(int step)
{
    currentStep(step);
    KSystem* system = KSystem::instance();
    switch (step) {
    case 1:
        manager->SetCaption("Effect  Init");
        paramX = 1.0f; // the zero-length tween that warms the tweening library up
        manager->SetCaption("Sound  Init");
        break;
    case 2:
        manager->SetCaption("Config  Init");
        ConfigManager::instance().Init();
        if (system)
            system->CallEnterGameTrigger();
        break;
    case 10:
        manager->SetCaption("AnimLoader LoadAllVariables");
        if (system && !system->animLoader)
            system->animLoader = std::make_unique<AnimationLoader>();
        break;
    case 11: manager->SetCaption("AnimLoader LoadAllAnimation"); break;
    case 12: manager->SetCaption("AnimLoader LoadAllStates"); break;
    case 13: manager->SetCaption("AnimLoader LoadAllTransitions"); break;
    case 20: manager->SetCaption("ZombieModelData Init"); break;
    case 26: manager->SetCaption("InitMaterial"); break;
    case 30:
        if (system && system->userData.isLoginGoogle && !system->gPGSManager->IsSignedIn()) {
            manager->SetCaption("Signing in Google Play Game");
            system->gPGSManager->SignIn({}); // its answer is not used here
        }
        break;
    case 81: manager->SetCaption("Init Homeless Part"); break;
    case 82: manager->SetCaption("Init Machinist Part"); break;
    case 83: manager->SetCaption("Init Policeman Part"); break;
    case 91:
        if (GuiManager* gui = GuiManager::instance())
            gui->kMessageBox();
        break;
    case 94:
        if (GuiManager* gui = engine::FindObjectOfType<GuiManager>(true)) {
            if (ControlMap2D* map = gui->bigMap.Get())
                map->Init();
        }
        break;
    case 95:
        manager->SetCaption("Load Map");
        if (engine::SceneLoader* loader = engine::SceneLoader::Current())
            loader->LoadScene(static_cast<int>(SceneID::Map));
        break;
    case 98:
        manager->SetCaption("SwitchState MAP");
        if (system)
            system->SwitchState(GameState::GAME_STATE_MAP);
        manager->SetCaption("Achievement Init");
        manager->SetCaption("Quest Init");
        break;
    case 99: manager->SetCaption(""); break;
    default: break;
    }
}
