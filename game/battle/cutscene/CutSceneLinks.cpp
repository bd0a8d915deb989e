#include "game/battle/cutscene/CutSceneLinks.h"

#include "engine/core/GameObject.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/ui/GuiManager.h"

namespace cutscenelinks {

void Install()
{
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
