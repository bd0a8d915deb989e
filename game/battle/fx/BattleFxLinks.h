#pragma once

#include <functional>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"

// What the battle's scene objects reach of the player's area abilities: a fuel tank's blast and a
// liquid nitrogen tank's frost. The player fills them in; an empty hook does nothing. The other
// effects call their owners directly (the gun's despawn, the health bars, the event tasks).
struct BattleFxLinks
{
    // PlayerController.UseFireEnvirSpAb and UseNovaSpAb: the area abilities at a point (each
    // zombie in the area once: AreaDamage.ZombiesInSphere).
    Hook<std::function<void(const engine::Vector3& position)>> useFireEnvirSpAb{"useFireEnvirSpAb"};
    Hook<std::function<void(const engine::Vector3& position)>> useNovaSpAb{"useNovaSpAb"};

    static BattleFxLinks& instance()
    {
        static BattleFxLinks links;
        return links;
    }
};
