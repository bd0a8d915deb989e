// What the battle flow, the guns and the replay reach of the player, filled in when
// the game library loads.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/CutSceneLinks.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/ui/GuiManager.h"

namespace {

[[maybe_unused]] const bool installed = [] {
    GameplayNeighbours& flow = GameplayNeighbours::instance();
    flow.isPlayerDead = [] {
        PlayerController* player = Player();
        return player && player->AlreadyDead();
    };
    flow.cameraLose = [] {
        if (PlayerController* player = Player())
            player->CameraLose();
    };

    // The cut scenes turn the player back to its stand's yaw, play its camera rig and set its
    // stand in the scene's grid.
    CutSceneLinks& scenes = CutSceneLinks::instance();
    scenes.setStand = [](int32_t line, int32_t colum) {
        if (PlayerController* player = Player())
            player->SetDefaultStandPos(line, colum);
    };

    return true;
}();

} // namespace
