#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Hook.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class GunController;

// What the battle's sounds, effects and scene objects reach of the player, the guns, the zombies
// and the timed events. Each owner fills in its part when its classes are there; an empty hook
// does nothing, and a question to it is answered with the neutral value.
struct BattleFxLinks
{
    // --- The player
    // PlayerController.UseFireEnvirSpAb and UseNovaSpAb: the area abilities at a point (each
    // zombie in the area once: AreaDamage.ZombiesInSphere).
    Hook<std::function<void(const engine::Vector3& position)>> useFireEnvirSpAb{"useFireEnvirSpAb"};
    Hook<std::function<void(const engine::Vector3& position)>> useNovaSpAb{"useNovaSpAb"};

    // GunController.Despawn: an effect back to the gun's own spawn pool.
    Hook<std::function<void(GunController& gun, engine::GameObject& effect)>> gunDespawn{"gunDespawn"};

    // --- Health bars (HealthBar on "Prefab/UI/HPBarZB"): goStick and SetHPZB, SetHPHat,
    // SetHPShield or SetHPVictim by kind (0 Total, 1 Hat, 2 Shield, 3 Victim).
    Hook<std::function<void(engine::GameObject& bar, engine::GameObject& follow, int32_t kind, float value)>>
        showHealthBar{"showHealthBar"};

    // --- Timed events
    // EventQuestManager.Counter(EventQuestType.Destroy, count, objectId).
    Hook<std::function<void(int32_t count, int32_t objectId)>> eventQuestDestroy{"eventQuestDestroy"};


    static BattleFxLinks& instance()
    {
        static BattleFxLinks links;
        return links;
    }
};
