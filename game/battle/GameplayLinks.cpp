// Gameplay: the battle's neighbours that exist as classes are reached through them; each hook an
// owner has not filled in is filled here when the battle scene starts.
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CutSceneLinks.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/Current.h"
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIResultControl.h"

void Gameplay::InstallLinks()
{
    cutscenelinks::Install();
    GameplayNeighbours& hooks = GameplayNeighbours::instance();
    hooks::FillEmpty(hooks.showResult, [] {
        if (GuiManager* gui = GuiManager::Existing())
            if (UIResultControl* result = gui->uiResultControl.Get())
                gui->Show(result);
    });
}
