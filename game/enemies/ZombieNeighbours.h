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

// What the zombies still reach of the battle flow, the player and the gift layer through hooks;
// each owner fills in its part when the game starts. An empty hook does nothing.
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

    // --- The player
    // A zombie's stroke reaches the player (PlayerController.BeHit).
    Hook<std::function<void(int32_t damage, ZombieModel model, ZombieBase&)>> hitPlayer{"hitPlayer"};
};

// Puts the zombies' hooks into the gun's, the battle flow's and the zombies' own neighbour tables
// (done once when the game starts; a test that cleared them calls it again).
void InstallZombieLinks();
