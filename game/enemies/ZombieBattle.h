#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "game/enemies/ZombieEnums.h"

class Flame;
class ShockWave;
class ZombieBase;
struct BulletHit;
struct ConfigGiftRewardRecord;
namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

// What the zombies ask of the running battle, the gun in hand, the presentation and the results:
// each call goes to its owner in the scene and does nothing (or gives the neutral value named
// beside it) while there is none.
namespace zombiebattle {

// --- The battle flow
// The battle counts the zombie's kill, and its leaving the battle (back to the pool or a corpse).
void ReallyDead(ZombieBase& z);
void ZombieDestroyed(ZombieBase& z);
// How many zombies of the model the battle spawns at most; 0.
int32_t MaxZombieSpawnInBattle(ZombieModel model);
// The body stays in the scene; false.
bool KeepCorpse(ZombieBase& z);
// The step of the last sniper shot the battle plays; -1.
int32_t PlayingLastShotSniperStep();
// The rage length and the rage time elapsed; 5 and 0.
float TimePow();
float CurrentTimePow();
// The game is in the battle state (true without a system).
bool IsActionPhase();
// The battle counts one kill of the current shot (or of the current skill burst), one since the
// last reload, and one body kill unless the death was by the head.
void CountKill(bool bySkill, bool byHead);
// A head shot of the current shot.
void CountHeadShotAtOneShot();
// The player's health is low; false.
bool IsPlayerLowHP();
// The combo display counts one more kill.
void PlusCombo();
// The event dresses this model with its zombie item; false.
bool EventZombieHaveEquip(ZombieModel model);

// --- The gun in hand and the player
// A zombie's stroke, blast or thrown object reaches the player (nothing without one).
void HitPlayer(int32_t damage, ZombieModel model, ZombieBase& attacker);
// The gun's instant-kill roll for the part; false.
bool IsForcedDead(ZombiePart part);
// The player's rage; false.
bool IsPlayerPow();
// The current gun's kind (GunType number) and id; 0 and 0.
int32_t CurrentGunType();
int32_t CurrentGunId();
// Seconds a hit of the current gun's skin freezes a zombie; 0.
uint8_t SkinFreezeTime();
// The player's horizontal turning limits in degrees (minimum, maximum); -60 and 60.
std::pair<float, float> TurningLimits();

// --- Presentation
// A shot popup by its name ("Fatal", "ForcedDead", "HeadShort10", "BodyShot" ...) with a number.
void ShotPopup(const std::string& popup, int32_t number);
// The attack sound for the attacked object.
void ZombieAttackSound(engine::GameObject* obstacleObject, ZombieModel model);
// The HP bar over a zombie.
void ShowHPBar(ZombieBase& z, float value, ShowHPType type);
// The particles of a special ability on a body part's holder: the holder goes on the part (fire
// and ice allowed or not), shows the skill type's effect at a size, hides it (0: every effect).
void AddSkillEffectHolder(engine::GameObject& part, bool isCanEffIce);
void PlaySkillEffect(engine::GameObject& part, int32_t skillType, float size, bool isCanEffIce);
void StopSkillEffect(engine::GameObject& part, int32_t skillType);
// A stuck copy of the flying arrow at the hit point under the part's bone, and every arrow stuck
// under the part back to the effect pool.
void CreateArrowInPart(engine::GameObject* arrow, const engine::Vector3& hitPoint, engine::Transform* part);
void RemoveArrowsInPart(engine::Transform* part);
// The flame or shock wave counts one kill.
void FlameKill(Flame* flame);
void ShockWaveKill(ShockWave* wave);
// The shield's own shot test (its hit added to the list); false when the shot misses it.
bool ShieldShotTest(ZombieBase& z, const engine::Vector3& from, const engine::Vector3& to, float radius,
                    std::vector<BulletHit>& hits);

// A severed limb of a human walker flies off (the loose limb model thrown at the velocity).
void DropLimb(ZombieBase& z, ZombiePart limb, const engine::Vector3& velocity);

// --- Obstacles on the way
// The obstacle of a collider tagged "fence", or nullptr.
engine::Component* FindObstacle(engine::GameObject& object);
// The zombie joins (true) or leaves (false) the obstacle's stuck list.
void ObstacleStuck(engine::Component& obstacle, ZombieBase& z, bool add);
// A window breaks as a zombie comes through it, a tube half a second after it touched it.
void WindowTouched(engine::GameObject& window, ZombieBase& z);

// --- Results
// A dropped gift on the battle's gift layer (built by the first drop of a battle).
void DropGift(const ConfigGiftRewardRecord& drop, const engine::Vector3& at, bool forceonground);
// The results screen's head-shot cash (with its streak) and kills.
void AddHeadShotsCash(int32_t gold);
void AddZombieKilled();

} // namespace zombiebattle
