#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector.h"

class PlayerController;

// What the player reaches of the battle HUD and the special abilities through hooks; each owner
// fills in its part (the HUD its effects, the abilities their objects and the grenade blast). An
// empty hook does nothing. The player fills `playCamAnim` itself, so the abilities play the
// player's camera rig by clip name.
struct PlayerNeighbours
{
    // --- Battle HUD (MainUIEvent)
    std::function<void()> playImmortalEffect;
    std::function<void()> stopImmortalEffect;
    std::function<void()> disableGrenadeAndAidEffect;
    std::function<void(int32_t strength)> behitVenom;
    std::function<void()> behitToad;
    // PlayerBehit.CreateBehitEffect of the HUD's player-hit widget: side (ePlayerBehit) and
    // attack (AnimAttackType) as numbers, since the widget's header carries its own list of
    // attack kinds beside the zombies' one.
    std::function<void(int32_t side, int32_t attack)> createBehitEffect;

    // --- Camera rig: CameraAnim.PlayCamAnim by the move's name ("GrenadesExplosion", ...).
    std::function<void(const std::string& clip)> playCamAnim;

    // --- Abilities (SpAbArea, SpAbIce, SpAbLightning) and the grenade blast
    // Makes and initialises the six ability objects of the player, in their order.
    std::function<void(PlayerController& player)> createAbilities;
    std::function<void(PlayerController& player, float deltaTime)> updateAbilities;
    std::function<void(const engine::Vector3& point)> useGrenades;
};

PlayerNeighbours& playerNeighbours();
