#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"
#include "game/enemies/ZombieEnums.h"

class Flame;
class ObstacleBase;
class ShockWave;
class ZombieBase;
struct BulletHit;
struct ConfigGiftRewardRecord;
namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

// What the zombies reach of the battle flow, the player's gun, the presentation and the results
// through hooks; each owner fills in its part when its battle starts. An empty hook does nothing,
// and a question to it is answered with the neutral value given beside it.
struct ZombieNeighbours
{
    static ZombieNeighbours& instance();

    // --- The battle (Gameplay)
    // The battle counts a kill (Gameplay.ReallyDead).
    Hook<std::function<void(ZombieBase&)>> reallyDead{"reallyDead"};
    // A zombie left the battle (Gameplay.ZombieDestroyed).
    Hook<std::function<void(ZombieBase&)>> zombieDestroyed{"zombieDestroyed"};
    // The body stays in the scene (Gameplay.KeepCorpse); false.
    Hook<std::function<bool(ZombieBase&)>> keepCorpse{"keepCorpse"};
    // How many zombies of the model the battle spawns at most (Gameplay.MaxZombieSpawnInBattle); 0.
    Hook<std::function<int32_t(ZombieModel)>> maxZombieSpawnInBattle{"maxZombieSpawnInBattle"};
    // Gameplay.playingLastShotSniperStep; -1.
    Hook<std::function<int32_t()>> playingLastShotSniperStep{"playingLastShotSniperStep"};
    // Gameplay.GetBiasReward; 1.
    Hook<std::function<uint16_t()>> biasReward{"biasReward"};
    // The rage length and the rage time elapsed (Gameplay.timePow, currentTimePow); 5 and 0.
    Hook<std::function<float()>> timePow{"timePow"};
    Hook<std::function<float()>> currentTimePow{"currentTimePow"};
    // The game is in the battle state (GAME_STATE_ACTION_PHRASE); true.
    Hook<std::function<bool()>> isActionPhase{"isActionPhase"};
    // The battle counts one kill of the current shot (or of the current skill burst), one since
    // the last reload, and one body kill unless the death was by the head.
    Hook<std::function<void(ZombieBase&, bool bySkill, bool byHead)>> countKill{"countKill"};
    // A head shot of the current shot (Gameplay.CountZBHeadShotAtOneShot + 1).
    Hook<std::function<void()>> countHeadShotAtOneShot{"countHeadShotAtOneShot"};
    // One more head shot in the battle (Gameplay.CounterHeadShotPerBattle + 1); the new count.
    Hook<std::function<int32_t()>> headShotPerBattle{"headShotPerBattle"};
    // A cash row of the battle's total rewards (Gameplay.AddTotalReward with GameMoney).
    Hook<std::function<void(int32_t gold)>> addHeadShotCash{"addHeadShotCash"};
    // A dropped gift (Gift.CreateGift).
    Hook<std::function<void(const ConfigGiftRewardRecord&, const engine::Vector3& pos, bool forceonground)>> createGift{
        "createGift"};
    // The combo display counts one more kill (Combo.PlusCombo).
    Hook<std::function<void()>> plusCombo{"plusCombo"};
    // Gameplay.isPlayerLowHP and the player's rage (PlayerController.IsPow); false.
    Hook<std::function<bool()>> isPlayerLowHP{"isPlayerLowHP"};
    Hook<std::function<bool()>> isPlayerPow{"isPlayerPow"};

    // --- The player and the gun in hand
    // A zombie's stroke reaches the player (PlayerController.BeHit).
    Hook<std::function<void(int32_t damage, ZombieModel model, ZombieBase&)>> hitPlayer{"hitPlayer"};
    // The gun's damage roll with its critical flag (GunController.GetDamage); nothing: no gun.
    Hook<std::function<std::optional<std::pair<int32_t, bool>>()>> rollDamage{"rollDamage"};
    // The gun's instant-kill roll for the part (GunController.IsForcedDead); false.
    Hook<std::function<bool(ZombiePart)>> isForcedDead{"isForcedDead"};
    // The current gun's kind (GunType number) and id; 0 and 0.
    Hook<std::function<int32_t()>> currentGunType{"currentGunType"};
    Hook<std::function<int32_t()>> currentGunId{"currentGunId"};
    // Seconds a hit of the current gun's skin freezes a zombie (GunSkinManager.GetFreezeTime); 0.
    Hook<std::function<uint8_t()>> skinFreezeTime{"skinFreezeTime"};
    // The player's horizontal turning limits in degrees (minimumX, maximumX); -60 and 60.
    Hook<std::function<std::pair<float, float>()>> turningLimits{"turningLimits"};

    // --- Presentation
    // A floating damage number (GuiManager.ShowDamage).
    Hook<std::function<void(int32_t damage, bool crit, const engine::Vector3& pos)>> showDamage{"showDamage"};
    // A shot popup by its name ("Fatal", "ForcedDead", "HeadShort10", "BodyShot" ...) with a number.
    Hook<std::function<void(const std::string& popup, int32_t number)>> shotPopup{"shotPopup"};
    // A zombie effect or sound by the name of the presentation's operation, at a point:
    // "ZombieDead", "PlayHeadShotSound", "ZombieExplosivePart" (SoundManager),
    // "PlayEffectExplosionZombie", "PlayEffectZombiePartDead", "PlayEffectIceExplosionZombie"
    // (ZombieEffect).
    Hook<std::function<void(const std::string& what, const engine::Vector3& pos, ZombiePart part, ZombieModel model)>>
        effect{"effect"};
    // The attack sound for the attacked object (SoundManager.ZombieAttack).
    Hook<std::function<void(engine::GameObject* obstacleObject, ZombieModel model)>> zombieAttackSound{
        "zombieAttackSound"};
    // The HP bar over a zombie (EffectPoolManager.ShowHPBarZB).
    Hook<std::function<void(ZombieBase&, float value, ShowHPType type)>> showHPBar{"showHPBar"};

    // --- The particles of a special ability on a zombie's body-part holder (EffectSkillOnPart)
    // A holder goes on the part's object, fire and ice allowed or not.
    Hook<std::function<void(engine::GameObject& part, bool isCanEffIce)>> addSkillEffectHolder{"addSkillEffectHolder"};
    // The holder shows the skill type's effect at the size (fire and ice only where allowed).
    Hook<std::function<void(engine::GameObject& part, int32_t skillType, float size, bool isCanEffIce)>>
        playSkillEffect{"playSkillEffect"};
    // The holder hides the skill type's effect (0: every effect it shows).
    Hook<std::function<void(engine::GameObject& part, int32_t skillType)>> stopSkillEffect{"stopSkillEffect"};

    // --- Arrows stuck in a body part (Arrow.CreateArrowInEnv, Arrow.RemoveAllArrowInEnv)
    // Leaves a stuck copy of the flying arrow at the hit point under the part's bone.
    Hook<std::function<void(engine::GameObject* arrow, const engine::Vector3& hitPoint, engine::Transform* part)>>
        createArrowInPart{"createArrowInPart"};
    // Gives every arrow stuck under the part back to the effect pool.
    Hook<std::function<void(engine::Transform* part)>> removeArrowsInPart{"removeArrowsInPart"};

    // --- Projectiles that hit with a skill
    // The flame or shock wave counts one kill (AddKill).
    Hook<std::function<void(Flame*)>> flameKill{"flameKill"};
    Hook<std::function<void(ShockWave*)>> shockWaveKill{"shockWaveKill"};

    // The shield's own shot test (its hit added to the list); false when the shot misses it.
    Hook<std::function<bool(ZombieBase&, const engine::Vector3& from, const engine::Vector3& to, float radius,
                            std::vector<BulletHit>& hits)>>
        shieldShotTest{"shieldShotTest"};
    // A severed limb of a human walker flies off (the loose limb model thrown at the velocity).
    Hook<std::function<void(ZombieBase&, ZombiePart limb, const engine::Vector3& velocity)>> dropLimb{"dropLimb"};

    // --- Obstacles on the way (the ObstacleBase component of a fence)
    // The obstacle of a collider tagged "fence", or nullptr.
    Hook<std::function<engine::Component*(engine::GameObject&)>> findObstacle{"findObstacle"};
    // The obstacle is down (State Down).
    Hook<std::function<bool(engine::Component&)>> obstacleIsDown{"obstacleIsDown"};
    // A zombie's stroke on the obstacle (AttackByZombie).
    Hook<std::function<void(engine::Component&, int32_t damage)>> obstacleAttacked{"obstacleAttacked"};
    // The zombie joins (true) or leaves (false) the obstacle's stuck list.
    Hook<std::function<void(engine::Component&, ZombieBase&, bool add)>> obstacleStuck{"obstacleStuck"};
    // A window or tube that a zombie's trigger touched breaks (ObjWindow.Broken, ObjTube.Broken).
    Hook<std::function<void(engine::GameObject& window, ZombieBase&)>> windowTouched{"windowTouched"};

    // --- Event modes
    // The kill's score of an event mode ("Frankenstein": the boss-challenge score row;
    // "CrossbowTrialZombie": the crossbow zombie trial's score row), shown above the head.
    Hook<std::function<void(const std::string& mode, ZombieBase&, const engine::Vector3& textPos)>> eventScore{
        "eventScore"};
    // The event dresses this model with its zombie item (EventStatics.zombieHaveEquip); false.
    Hook<std::function<bool(ZombieModel)>> eventZombieHaveEquip{"eventZombieHaveEquip"};
    // The player's special fire at a point (PlayerController.UseFireSpecial).
    Hook<std::function<void(const engine::Vector3& pos)>> useFireSpecial{"useFireSpecial"};

    // --- Results and progress
    // An achievement counter by its AchievementType number (KAchievementManager.Counter).
    Hook<std::function<void(int32_t type, int32_t count)>> achievementCounter{"achievementCounter"};
    // The results screen's class-wide counters: head-shot cash, kills, the head-shot streak.
    Hook<std::function<void(int32_t gold)>> addHeadShotsCash{"addHeadShotsCash"};
    Hook<std::function<void()>> addZombieKilled{"addZombieKilled"};

    // The results screen's head-shot streak (ControlResult.headShotContinuously).
    int32_t headShotContinuously = 0;
};

// Puts the zombies' hooks into the gun's, the battle flow's and the zombies' own neighbour tables
// (done once when the game starts; a test that cleared them calls it again).
void InstallZombieLinks();
