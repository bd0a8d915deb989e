#include "game/battle/cutscene/CutSceneLinks.h"

#include "engine/core/GameObject.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/core/HookFill.h"
#include "game/ui/GuiManager.h"

namespace cutscenelinks {

void Install()
{
    GameplayNeighbours& battle = GameplayNeighbours::instance();
    hooks::FillEmpty(battle.startCutScene, [] {
        if (CutSceneManager* manager = CutSceneManager::instance())
            manager->StartCutScene();
    });
    // The overlay of this battle scene is shown with the battle, through the screen manager when
    // there is one.
    if (auto* controller = engine::FindObjectOfType<CutSceneUIController>(true)) {
        if (GuiManager* gui = GuiManager::Existing()) {
            gui->cutsceneUIController = controller;
            gui->Show(controller);
        } else {
            if (!controller->guiObject)
                controller->Init();
            controller->Show({});
        }
    }
}

} // namespace cutscenelinks
