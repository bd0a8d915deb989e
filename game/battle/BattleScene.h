#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

// What the battle flow does to its own scene: sounds, pooled effects, the scene's props, the
// fuel tanks' fire, the bosses' leftovers. Each does nothing while its part of the scene is absent.
namespace battlescene {

void ZombieAppearSound(int32_t model);
// SoundManager: an effect id played as a 2D sound after a delay at a volume.
void PlaySound2D(int32_t effectId, float delay, float volume);
void SpawnEffect(const std::string& path, const engine::Vector3& position);
// EffectPoolManager: an effect readied before it is needed.
void PrepareEffect(const std::string& path);
void CreateEnvironment(int32_t count);
void CreateEventObject();
bool EnvironmentLeft();
void InitHoles();
// The equip screen is kept across scene loads; a battle that starts takes it off the screen.
void DeactivateEquipScreen();
// The fuel tanks' fire: the battle row's damage, and more with each endless wave.
void SetFireDamage(float damage);
void AddFireDamage(float damage);
// The player lost: Rocky's stones on the field go too.
void DestroyAllStones();
// Where the rage's aim starts: the crossbow's aim line, where the arrows leave, or the player.
engine::Vector3 AimOrigin();
// A bonus mission's map point is spent once its battle has loaded.
void RemoveAfterEndMission(int32_t position);
// The AR score display's multiplier.
void SetARScoreMultiplier(int32_t multiplier);
// The Butcher jumps in at his scene's appear point; false when the scene has none.
bool ButcherAppearPoint(engine::Vector3& point);

} // namespace battlescene
