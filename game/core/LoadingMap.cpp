#include "game/core/LoadingMap.h"

#include "engine/scene/SceneLoader.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"

void MapLoading::FrameUpdate(int step)
{
    currentStep(step);
    KSystem* system = KSystem::instance();
    switch (step) {
    case 1: manager->SetCaption("Zombie Pool clear"); break;
    case 2:
        manager->SetCaption("Mesh Pool clear");
        if (system)
            system->CallEnterGameTrigger(); // does nothing unless it is due
        break;
    case 3: manager->SetCaption("Explorer Pool clear"); break;
    case 4: manager->SetCaption("Game Save"); break; // the save ran when the loader was made
    case 20: manager->SetCaption("AnimLoader UnLoadTransitions"); break;
    case 30: manager->SetCaption("AnimLoader UnLoadStates"); break;
    case 40: manager->SetCaption("AnimLoader UnLoadAnimation"); break;
    case 50:
        manager->SetCaption("Load Map");
        if (engine::SceneLoader* loader = engine::SceneLoader::Current())
            loader->LoadScene(static_cast<int>(SceneID::Map));
        break;
    case 99:
        manager->SetCaption("SwitchState Map");
        if (system)
            system->SwitchState(GameState::GAME_STATE_MAP);
        manager->SetCaption("");
        break;
    default: break;
    }
}
