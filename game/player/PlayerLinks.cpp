// What the battle flow, the guns and the replay reach of the player, filled in when
// the game library loads.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/cutscene/CameraAnim.h"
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

    return true;
}();

} // namespace
