#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

// What the battle asks of the player and the gun in hand; each does nothing (or answers the
// neutral value) while there is no player.
namespace battleplayer {

void Immortal();
void Pow();
void UnPow();
// The pause screen's abandon: the player's routines stopped.
void StopRoutines();
// ReviveUI.isNeedPauseZB.
bool ReviveHoldsZombies();
// Where the player stands (the origin without a player).
engine::Vector3 Position();
// The yaw the player turns back to after a cut scene (0 without a player).
float RotationDefaultY();
// The crossbow's aiming line under the gun on or off.
void SetAimLine(bool active);
// Where the player looks (forward without a player) and turning it to look along a direction.
engine::Vector3 Forward();
void SetForward(const engine::Vector3& forward);

bool GunPiercesArmour();
// The gun in hand's id; 0 without one.
int32_t GunId();
void ResetGunChangeCounter();
// The rage made the crossbow's arc nearly straight; its end gives back the gun's own speed.
void ResetArrowVelocity();
void ShowTargetPanel(bool show);
// The scene's collider walls, set up when the battle's scene has them.
void InitColliderWalls();

} // namespace battleplayer
