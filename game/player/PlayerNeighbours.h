#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"

class PlayerController;

// What the player reaches of the battle HUD's player-hit widget and of its own camera rig through
// hooks (the HUD's effects, the abilities and the grenade blast the player calls directly). The
// player fills `playCamAnim` itself, so the abilities play the player's camera rig by clip name.
struct PlayerNeighbours
{
    // PlayerBehit.CreateBehitEffect of the HUD's player-hit widget: side (ePlayerBehit) and
    // attack (AnimAttackType) as numbers, since the widget's header carries its own list of
    // attack kinds beside the zombies' one.
    Hook<std::function<void(int32_t side, int32_t attack)>> createBehitEffect{"createBehitEffect"};

    // --- Camera rig: CameraAnim.PlayCamAnim by the move's name ("GrenadesExplosion", ...).
    Hook<std::function<void(const std::string& clip)>> playCamAnim{"playCamAnim"};
};

PlayerNeighbours& playerNeighbours();
