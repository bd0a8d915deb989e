#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    std::function<void(ZombieBase&)> reallyDead;
    // A zombie left the battle (Gameplay.ZombieDestroyed).
    std::function<void(ZombieBase&)> zombieDestroyed;
    // The body stays in the scene (Gameplay.KeepCorpse); false.
    std::function<bool(ZombieBase&)> keepCorpse;
    // How many zombies of the model the battle spawns at most (Gameplay.MaxZombieSpawnInBattle); 0.
    std::function<int32_t(ZombieModel)> maxZombieSpawnInBattle;
    // Gameplay.playingLastShotSniperStep; -1.
    std::function<int32_t()> playingLastShotSniperStep;
    // Gameplay.GetBiasReward; 1.
    std::function<uint16_t()> biasReward;
    // The rage length and the rage time elapsed (Gameplay.timePow, currentTimePow); 5 and 0.
    std::function<float()> timePow;
    std::function<float()> currentTimePow;
    // The game is in the battle state (GAME_STATE_ACTION_PHRASE); true.
    std::function<bool()> isActionPhase;
    // The battle counts one kill of the current shot (or of the current skill burst), one since
    // the last reload, and one body kill unless the death was by the head.
    std::function<void(ZombieBase&, bool bySkill, bool byHead)> countKill;
    // A head shot of the current shot (Gameplay.CountZBHeadShotAtOneShot + 1).
    std::function<void()> countHeadShotAtOneShot;
    // One more head shot in the battle (Gameplay.CounterHeadShotPerBattle + 1); the new count.
    std::function<int32_t()> headShotPerBattle;
    // A cash row of the battle's total rewards (Gameplay.AddTotalReward with GameMoney).
    std::function<void(int32_t gold)> addHeadShotCash;
    // A dropped gift (Gift.CreateGift).
    std::function<void(const ConfigGiftRewardRecord&, const engine::Vector3& pos, bool forceonground)> createGift;
    // The combo display counts one more kill (Combo.PlusCombo).
    std::function<void()> plusCombo;
    // Gameplay.isPlayerLowHP and the player's rage (PlayerController.IsPow); false.
    std::function<bool()> isPlayerLowHP;
    std::function<bool()> isPlayerPow;

    // --- The player and the gun in hand
    // A zombie's stroke reaches the player (PlayerController.BeHit).
    std::function<void(int32_t damage, ZombieModel model, ZombieBase&)> hitPlayer;
    // The gun's damage roll with its critical flag (GunController.GetDamage); nothing: no gun.
    std::function<std::optional<std::pair<int32_t, bool>>()> rollDamage;
    // The gun's instant-kill roll for the part (GunController.IsForcedDead); false.
    std::function<bool(ZombiePart)> isForcedDead;
    // The current gun's kind (GunType number) and id; 0 and 0.
    std::function<int32_t()> currentGunType;
    std::function<int32_t()> currentGunId;
    // Seconds a hit of the current gun's skin freezes a zombie (GunSkinManager.GetFreezeTime); 0.
    std::function<uint8_t()> skinFreezeTime;
    // The player's horizontal turning limits in degrees (minimumX, maximumX); -60 and 60.
    std::function<std::pair<float, float>()> turningLimits;

    // --- Presentation
    // A floating damage number (GuiManager.ShowDamage).
    std::function<void(int32_t damage, bool crit, const engine::Vector3& pos)> showDamage;
    // A shot popup by its name ("Fatal", "ForcedDead", "HeadShort10", "BodyShot" ...) with a number.
    std::function<void(const std::string& popup, int32_t number)> shotPopup;
    // A zombie effect or sound by the name of the presentation's operation, at a point:
    // "ZombieDead", "PlayHeadShotSound", "ZombieExplosivePart" (SoundManager),
    // "PlayEffectExplosionZombie", "PlayEffectZombiePartDead", "PlayEffectIceExplosionZombie"
    // (ZombieEffect).
    std::function<void(const std::string& what, const engine::Vector3& pos, ZombiePart part, ZombieModel model)> effect;
    // The attack sound for the attacked object (SoundManager.ZombieAttack).
    std::function<void(engine::GameObject* obstacleObject, ZombieModel model)> zombieAttackSound;
    // The HP bar over a zombie (EffectPoolManager.ShowHPBarZB).
    std::function<void(ZombieBase&, float value, ShowHPType type)> showHPBar;

    // --- The particles of a special ability on a zombie's body-part holder (EffectSkillOnPart)
    // A holder goes on the part's object, fire and ice allowed or not.
    std::function<void(engine::GameObject& part, bool isCanEffIce)> addSkillEffectHolder;
    // The holder shows the skill type's effect at the size (fire and ice only where allowed).
    std::function<void(engine::GameObject& part, int32_t skillType, float size, bool isCanEffIce)> playSkillEffect;
    // The holder hides the skill type's effect (0: every effect it shows).
    std::function<void(engine::GameObject& part, int32_t skillType)> stopSkillEffect;

    // --- Arrows stuck in a body part (Arrow.CreateArrowInEnv, Arrow.RemoveAllArrowInEnv)
    // Leaves a stuck copy of the flying arrow at the hit point under the part's bone.
    std::function<void(engine::GameObject* arrow, const engine::Vector3& hitPoint, engine::Transform* part)>
        createArrowInPart;
    // Gives every arrow stuck under the part back to the effect pool.
    std::function<void(engine::Transform* part)> removeArrowsInPart;

    // --- Projectiles that hit with a skill
    // The flame or shock wave counts one kill (AddKill).
    std::function<void(Flame*)> flameKill;
    std::function<void(ShockWave*)> shockWaveKill;

    // The shield's own shot test (its hit added to the list); false when the shot misses it.
    std::function<bool(ZombieBase&, const engine::Vector3& from, const engine::Vector3& to, float radius,
                       std::vector<BulletHit>& hits)>
        shieldShotTest;
    // A severed limb of a human walker flies off (the loose limb model thrown at the velocity).
    std::function<void(ZombieBase&, ZombiePart limb, const engine::Vector3& velocity)> dropLimb;

    // --- Obstacles on the way (the ObstacleBase component of a fence)
    // The obstacle of a collider tagged "fence", or nullptr.
    std::function<engine::Component*(engine::GameObject&)> findObstacle;
    // The obstacle is down (State Down).
    std::function<bool(engine::Component&)> obstacleIsDown;
    // A zombie's stroke on the obstacle (AttackByZombie).
    std::function<void(engine::Component&, int32_t damage)> obstacleAttacked;
    // The zombie joins (true) or leaves (false) the obstacle's stuck list.
    std::function<void(engine::Component&, ZombieBase&, bool add)> obstacleStuck;
    // A window or tube that a zombie's trigger touched breaks (ObjWindow.Broken, ObjTube.Broken).
    std::function<void(engine::GameObject& window, ZombieBase&)> windowTouched;

    // --- Event modes
    // The kill's score of an event mode ("Frankenstein": the boss-challenge score row;
    // "CrossbowTrialZombie": the crossbow zombie trial's score row), shown above the head.
    std::function<void(const std::string& mode, ZombieBase&, const engine::Vector3& textPos)> eventScore;
    // The event dresses this model with its zombie item (EventStatics.zombieHaveEquip); false.
    std::function<bool(ZombieModel)> eventZombieHaveEquip;
    // The player's special fire at a point (PlayerController.UseFireSpecial).
    std::function<void(const engine::Vector3& pos)> useFireSpecial;

    // --- Results and progress
    // An achievement counter by its AchievementType number (KAchievementManager.Counter).
    std::function<void(int32_t type, int32_t count)> achievementCounter;
    // The results screen's class-wide counters: head-shot cash, kills, the head-shot streak.
    std::function<void(int32_t gold)> addHeadShotsCash;
    std::function<void()> addZombieKilled;

    // The results screen's head-shot streak (ControlResult.headShotContinuously).
    int32_t headShotContinuously = 0;
};

// Puts the zombies' hooks into the gun's, the battle flow's and the zombies' own neighbour tables
// (done once when the game starts; a test that cleared them calls it again).
void InstallZombieLinks();
