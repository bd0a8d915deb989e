#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class ConfigEnvironmentPosition;
class GunController;

// What the battle's sounds, effects and scene objects reach of the player, the guns, the zombies
// and the timed events. Each owner fills in its part when its classes are there; an empty hook
// does nothing, and a question to it is answered with the neutral value.
struct BattleFxLinks
{
    // --- The player
    // The player's position in the world (impacts are pulled towards it); the battle's
    // PlayerController when unset.
    std::function<engine::Vector3()> playerPosition;
    // PlayerController.UseFireEnvirSpAb and UseNovaSpAb: the area abilities at a point (each
    // zombie in the area once: AreaDamage.ZombiesInSphere).
    std::function<void(const engine::Vector3& position)> useFireEnvirSpAb;
    std::function<void(const engine::Vector3& position)> useNovaSpAb;

    // GunController.Despawn: an effect back to the gun's own spawn pool.
    std::function<void(GunController& gun, engine::GameObject& effect)> gunDespawn;

    // --- Health bars (HealthBar on "Prefab/UI/HPBarZB"): goStick and SetHPZB, SetHPHat,
    // SetHPShield or SetHPVictim by kind (0 Total, 1 Hat, 2 Shield, 3 Victim).
    std::function<void(engine::GameObject& bar, engine::GameObject& follow, int32_t kind, float value)> showHealthBar;
    // Arrow.RemoveAllArrowInEnv over every loaded arrow, with this parent.
    std::function<void(engine::Transform* parent)> removeAllArrowInEnv;

    // --- Timed events
    // EventQuestManager.Counter(EventQuestType.Destroy, count, objectId).
    std::function<void(int32_t count, int32_t objectId)> eventQuestDestroy;
    // LazyEventController: the event has an event-object quest, and the event is inside its
    // window with its download done.
    std::function<bool()> haveQuestShotEventObject;
    std::function<bool()> isValidEventTimeAndDownloadDone;
    // LazyEventController.configEventObjectPos: the running event's own position table.
    std::function<ConfigEnvironmentPosition*()> configEventObjectPos;

    // --- The "Sound Breaker" gun's skin: its current index (UserData.gunSkinData when unset), and
    // the event data's folder of the rings' material when the running event lists the index
    // (EventStatics.RingMaterialInfo; empty: the gun's own skin materials).
    std::function<int32_t()> soundBreakerSkinIndex;
    std::function<std::string(int32_t skinIndex)> soundBreakerRingFolder;

    // --- Live-operations flags (IsAlienBlood, IsPlayerBeHitAlienBlood)
    std::function<bool(bool forPlayer)> isAlienBlood;

    static BattleFxLinks& instance()
    {
        static BattleFxLinks links;
        return links;
    }
};
