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
class ZombieBase;
class ZombiePartDetectOnHit;

// What the battle's sounds, effects and scene objects reach of the player, the guns, the zombies
// and the timed events. Each owner fills in its part when its classes are there; an empty hook
// does nothing, and a question to it is answered with the neutral value.
struct BattleFxLinks
{
    // --- Zombies
    // ZombiePartDetectOnHit.part: the body-part bit flag of a part detector.
    std::function<int32_t(const ZombiePartDetectOnHit& detector)> detectorPart;

    // --- The player
    // The player's position in the world (impacts are pulled towards it).
    std::function<engine::Vector3()> playerPosition;
    // PlayerController.UseFireEnvirSpAb and UseNovaSpAb: the area abilities at a point.
    std::function<void(const engine::Vector3& position)> useFireEnvirSpAb;
    std::function<void(const engine::Vector3& position)> useNovaSpAb;

    // GunController.Despawn: an effect back to the gun's own spawn pool.
    std::function<void(GunController& gun, engine::GameObject& effect)> gunDespawn;

    // --- Zombies at barriers: ZombieBase.ObstacleDown (a walking zombie walks on).
    std::function<void(const engine::Ref<ZombieBase>& zombie)> obstacleDown;
    // ZombiePartDetectOnHit.Init on an environment object; answers its FastCollider set's
    // object (the object whose hit volumes shots test), or nullptr when it has none.
    std::function<engine::GameObject*(engine::GameObject& object)> initPartDetector;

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

    // --- The "Sound Breaker" gun's skin (UserData.gunSkinData): its current index (0 none), and
    // the folder of the rings' material for an index (the gun's skin materials, or the event
    // data's when the event lists the index; empty for none).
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
