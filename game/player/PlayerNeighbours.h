#pragma once

#include <cstdint>
#include <functional>

// What the player reaches of the battle HUD and the abilities through hooks; each owner fills in
// its part. An empty hook does nothing.
struct PlayerNeighbours
{
    // --- Battle HUD (MainUIEvent)
    std::function<void()> playImmortalEffect;
    std::function<void()> stopImmortalEffect;
    std::function<void()> disableGrenadeAndAidEffect;
    std::function<void(int32_t strength)> behitVenom;
    std::function<void()> behitToad;
    // PlayerBehit.CreateBehitEffect of the HUD's player-hit widget: side (ePlayerBehit) and
    // attack (AnimAttackType) as numbers.
    std::function<void(int32_t side, int32_t attack)> createBehitEffect;
};

PlayerNeighbours& playerNeighbours();
