#include "game/core/LoadingBattle.h"

#include "engine/scene/SceneLoader.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"

BattleLoading::BattleLoading(LoadingManager* owner, SceneID target, std::string name, int steps)
    : Loading(owner, steps), scene(target), sceneName(std::move(name))
{
}

void BattleLoading::FrameUpdate(int step)
{
    currentStep(step);
    if (step == 1) {
        if (engine::SceneLoader* loader = engine::SceneLoader::Current())
            loader->LoadScene(static_cast<int>(scene));
    }
    if (step == numberLoadingSteps() - 1) {
        if (KSystem* system = KSystem::instance())
            system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    }
}
