#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {
class Transform;
} // namespace engine
class CameraAnim;

// What the battle asks of the player and the gun in hand; each does nothing (or answers the
// neutral value) while there is no player.
namespace battleplayer {

void Immortal();
// The player lay down dead (a living player without one).
bool IsDead();
// The camera's move of a lost battle.
void CameraLose();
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

// What the cut scenes move of the player: its body, its camera, the gun object (which turns with
// the hand) and the model held in the hand below it, which goes out of view; each null without a
// player (or a gun in hand).
engine::Transform* Body();
engine::Transform* CameraTransform();
engine::Transform* GunHolder();
engine::Transform* GunInHand();
// The player's camera rig (player.cameraAnim); a player without one gets it on the camera, so the
// battle's camera moves play there. Null without a player.
CameraAnim* CameraRig();
// The player's stand point in the scene's grid (lineStand, columStand).
void SetStand(int32_t line, int32_t colum);
// The scene objects' blasts through the player's area abilities: a fuel tank's fire and a liquid
// nitrogen tank's frost at a point (each zombie in the area once).
void UseFireEnvirSpAb(const engine::Vector3& position);
void UseNovaSpAb(const engine::Vector3& position);

} // namespace battleplayer
