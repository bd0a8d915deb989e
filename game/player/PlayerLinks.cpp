// What the zombies, the battle flow, the guns and the replay reach of the player, filled in when
// the game library loads.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieNeighbours.h"
#include "game/player/GunController.h"
#include "game/player/GunNeighbours.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/ui/GuiNeighbours.h"

namespace {

PlayerController* Player()
{
    KSystem* system = KSystem::instance();
    return system ? system->player.Get() : nullptr;
}

[[maybe_unused]] const bool installed = [] {
    // A zombie's stroke, blast or thrown object reaches the player only here.
    ZombieNeighbours::instance().hitPlayer = [](int32_t damage, ZombieModel model, ZombieBase& zombie) {
        if (PlayerController* player = Player())
            player->BeHit(damage, model, &zombie);
    };

    GameplayNeighbours& flow = GameplayNeighbours::instance();
    flow.isPlayerDead = [] {
        PlayerController* player = Player();
        return player && player->AlreadyDead();
    };
    flow.playerImmortal = [] {
        if (PlayerController* player = Player())
            player->Immortal();
    };
    flow.playerPow = [] {
        if (PlayerController* player = Player())
            player->PlayerPow();
    };
    flow.playerUnPow = [] {
        if (PlayerController* player = Player())
            player->PlayerUnPow();
    };
    flow.cameraLose = [] {
        if (PlayerController* player = Player())
            player->CameraLose();
    };
    flow.stopPlayerRoutines = [] {
        if (PlayerController* player = Player()) {
            player->canBeRotated = false;
            player->StopAllRoutines();
        }
    };
    flow.reviveHoldsZombies = [] { return ReviveUI::isNeedPauseZB; };

    gunNeighbours().isPow = [] {
        PlayerController* player = Player();
        return player && player->IsPow();
    };

    GuiNeighbours::instance().playerReplay = [] {
        if (PlayerController* player = Player())
            player->Replay();
    };
    return true;
}();

} // namespace
