#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"

class PlayerController;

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

    // --- Abilities (SpAbArea, SpAbIce, SpAbLightning) and consumables
    // Makes and initialises the six ability objects of the player, in their order.
    std::function<void(PlayerController& player)> createAbilities;
    std::function<void(PlayerController& player, float deltaTime)> updateAbilities;
    // The grenade blast at a point (UseGrenades).
    std::function<void(const engine::Vector3& point)> useGrenades;
};

PlayerNeighbours& playerNeighbours();
