#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/pool/SpawnPool.h"
#include "engine/routine/Routine.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/core/SingletonMono.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/player/FastCollider.h"

// The battle's shootable environment objects: fuel tanks that burst into a fire area, liquid
// nitrogen tanks that burst into an ice area, and a timed event's firework object. Spawns them at
// spots of the scene taken from the position table and carries out what a destroyed one sets off.
class KEnvironment : public SingletonMono<KEnvironment>
{
public:
    // Seconds the event object stays after it went off, while its firework plays.
    static constexpr float kEventObjectStay = 4.25f;

    // On the first child of the manager's object: the spawned objects sit under it.
    engine::Ref<engine::SpawnPool> environmentPool;
    // Templates by the table's kind: 0 fuel tank, 1 liquid nitrogen, 2 event object.
    std::vector<engine::Ref<engine::GameObject>> itemPrefabs;
    // The hit-test collider sets of the spawned objects.
    std::vector<engine::Ref<FastCollider>> fastColliderSpawned;

    // One object at a random spot of the current scene.
    void CreateEnvironment();
    void CreateEnvironment(eEnvironment kind, const engine::Vector3& position);
    void CreateEventObject();
    engine::GameObject* SpawnItem(int32_t index, const engine::Vector3& position, const engine::Quaternion& rotation);
    void DestroyEnvironment(engine::GameObject* object, eTypeDynamicObject type);
    void Despawn(engine::GameObject* object);
    void Despawn(engine::GameObject* object, float seconds);
    // Every spawned object back to the pool (the results screen, entering the world map).
    static void DespawnAll();
    bool StillHaveObjectOnMap() const;
    void ShowMe() {}

    void OnCreated() override;

private:
    engine::Routine DespawnLater(engine::Ref<engine::GameObject> object, float seconds);
    engine::SpawnPool* Pool();
};
