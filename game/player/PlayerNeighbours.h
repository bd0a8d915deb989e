#pragma once

#include <cstdint>
#include <functional>

// What the player reaches of the battle HUD through a hook: the hit widget's header carries its
// own list of attack kinds beside the zombies' one, so the hit rules reach it by numbers. An empty
// hook does nothing.
struct PlayerNeighbours
{
    // PlayerBehit.CreateBehitEffect of the HUD's player-hit widget: side (ePlayerBehit) and
    // attack (AnimAttackType) as numbers.
    std::function<void(int32_t side, int32_t attack)> createBehitEffect;
};

PlayerNeighbours& playerNeighbours();
