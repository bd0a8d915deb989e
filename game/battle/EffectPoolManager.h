#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/pool/SpawnPool.h"

namespace engine {
class Transform;
}

// The battle effects and their pool. The boot loading preloads the effect rows of the effect
// table; the map loading returns the arrows and the bullet-cam projectile of the last battle.
class EffectPoolManager
{
public:
    // Every "eff" row of the effect table, as many times as its copy count.
    static void InitAllResource();
    // Back to the pool when the pool spawned it; any other live object is destroyed at once with a
    // warning. Nothing without a pool.
    static void DeSpawnEff(engine::Transform* transform);
    // Every arrow shot in the battle back to the pool.
    static void DeSpawnAllArrow();

    static inline engine::Ref<engine::SpawnPool> pool;
    static inline std::vector<engine::Ref<engine::GameObject>> arrows;
    // Resource paths preloaded, one entry per copy.
    static inline std::vector<std::string> preloaded;
};
