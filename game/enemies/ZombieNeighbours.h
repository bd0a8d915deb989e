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
    // How many zombies of the model the battle spawns at most (Gameplay.MaxZombieSpawnInBattle); 0.
    Hook<std::function<int32_t(ZombieModel)>> maxZombieSpawnInBattle{"maxZombieSpawnInBattle"};
    // Gameplay.GetBiasReward; 1.
    Hook<std::function<uint16_t()>> biasReward{"biasReward"};
    // One more head shot in the battle (Gameplay.CounterHeadShotPerBattle + 1); the new count.
    Hook<std::function<int32_t()>> headShotPerBattle{"headShotPerBattle"};
    // A cash row of the battle's total rewards (Gameplay.AddTotalReward with GameMoney).
    Hook<std::function<void(int32_t gold)>> addHeadShotCash{"addHeadShotCash"};
    // A dropped gift (Gift.CreateGift).
    Hook<std::function<void(const ConfigGiftRewardRecord&, const engine::Vector3& pos, bool forceonground)>> createGift{
        "createGift"};

    // --- The player and the gun in hand
    // A zombie's stroke reaches the player (PlayerController.BeHit).
    Hook<std::function<void(int32_t damage, ZombieModel model, ZombieBase&)>> hitPlayer{"hitPlayer"};
    // The gun's damage roll with its critical flag (GunController.GetDamage); nothing: no gun.
    Hook<std::function<std::optional<std::pair<int32_t, bool>>()>> rollDamage{"rollDamage"};

    // --- Presentation
    // A floating damage number (GuiManager.ShowDamage).
    Hook<std::function<void(int32_t damage, bool crit, const engine::Vector3& pos)>> showDamage{"showDamage"};
    // A zombie effect or sound by the name of the presentation's operation, at a point:
    // "ZombieDead", "PlayHeadShotSound", "ZombieExplosivePart" (SoundManager),
    // "PlayEffectExplosionZombie", "PlayEffectZombiePartDead", "PlayEffectIceExplosionZombie"
    // (ZombieEffect).
    Hook<std::function<void(const std::string& what, const engine::Vector3& pos, ZombiePart part, ZombieModel model)>>
        effect{"effect"};

    // --- Obstacles on the way (the ObstacleBase component of a fence)
    // The obstacle is down (State Down).
    Hook<std::function<bool(engine::Component&)>> obstacleIsDown{"obstacleIsDown"};
    // A zombie's stroke on the obstacle (AttackByZombie).
    Hook<std::function<void(engine::Component&, int32_t damage)>> obstacleAttacked{"obstacleAttacked"};

    // --- Event modes
    // The player's special fire at a point (PlayerController.UseFireSpecial).
    Hook<std::function<void(const engine::Vector3& pos)>> useFireSpecial{"useFireSpecial"};

    // --- Results and progress
    // An achievement counter by its AchievementType number (KAchievementManager.Counter).
    Hook<std::function<void(int32_t type, int32_t count)>> achievementCounter{"achievementCounter"};

    // The results screen's head-shot streak (ControlResult.headShotContinuously).
    int32_t headShotContinuously = 0;
};

// Puts the zombies' hooks into the gun's, the battle flow's and the zombies' own neighbour tables
// (done once when the game starts; a test that cleared them calls it again).
void InstallZombieLinks();
