#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector.h"

class PlayerController;
class ZombieBase;

// What the player reaches of the HUD, the battle scene's presentation (camera clips and the
// stand-point grid), the abilities and the automatic player through hooks; each owner fills
// in its part. An empty hook does nothing, and a question to it gets the neutral answer (no grid,
// no automatic play).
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

    // --- Scene presentation
    // CameraAnim.PlayCamAnim with the clip name ("BossLeft", "BossRight", "BossCenter",
    // "TrollAttack", "TrollPowAttack", "BossDead", "PlayerLose").
    std::function<void(const std::string& clip)> playCamAnim;
    // The scene's stand-point grid: its size, a stand's world position (indices past the last
    // read as the last) and its default stand.
    struct StandGrid
    {
        bool exists = false;
        int32_t maxLine = 3;
        int32_t maxColum = 3;
        int32_t defaultLine = 1;
        int32_t defaultColum = 1;
    };
    std::function<StandGrid()> standGrid;
    std::function<engine::Vector3(int32_t line, int32_t colum)> standPosition;

    // --- Abilities (SpAbArea, SpAbIce, SpAbLightning) and consumables
    // Makes and initialises the six ability objects of the player, in their order.
    std::function<void(PlayerController& player)> createAbilities;
    std::function<void(PlayerController& player, float deltaTime)> updateAbilities;
    // The grenade blast at a point (UseGrenades).
    std::function<void(const engine::Vector3& point)> useGrenades;

    // --- Automatic play (KSystem.autoPlay)
    std::function<bool()> isAutoPlayBattle;
    std::function<void()> updateAutoInBattle;
};

PlayerNeighbours& playerNeighbours();
