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
    // A dropped gift (Gift.CreateGift).
    Hook<std::function<void(const ConfigGiftRewardRecord&, const engine::Vector3& pos, bool forceonground)>> createGift{
        "createGift"};

    // --- The player and the gun in hand
    // A zombie's stroke reaches the player (PlayerController.BeHit).
    Hook<std::function<void(int32_t damage, ZombieModel model, ZombieBase&)>> hitPlayer{"hitPlayer"};
    // The gun's damage roll with its critical flag (GunController.GetDamage); nothing: no gun.
    Hook<std::function<std::optional<std::pair<int32_t, bool>>()>> rollDamage{"rollDamage"};
};

// Puts the zombies' hooks into the gun's, the battle flow's and the zombies' own neighbour tables
// (done once when the game starts; a test that cleared them calls it again).
void InstallZombieLinks();
