#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"

class ZombieBase;
namespace engine {
class GameObject;
} // namespace engine

// What the zombie kinds reach of the thrown objects through hooks; each owner fills in its part
// when its battle starts. An empty hook does nothing,
// and a question to it is answered with the neutral value given beside it.
struct KindNeighbours
{
    static KindNeighbours& instance();

    // --- Thrown objects (an OBThrowByZombie on the object)
    // The object carries a thrown-object component; false.
    Hook<std::function<bool(engine::GameObject&)>> isThrownObject{"isThrownObject"};
    // Readies the object in the thrower's hand with its hit points (OBThrowByZombie.Create).
    Hook<std::function<void(engine::GameObject&, ZombieBase& thrower, float hp)>> throwCreate{"throwCreate"};
    // Launches it from a point to a target point with its damage (OBThrowByZombie.ZombieThrow).
    Hook<std::function<void(engine::GameObject&, const engine::Vector3& from, const engine::Vector3& to,
                            int32_t damage)>>
        throwLaunch{"throwLaunch"};
    // Removes it at once (OBThrowByZombie.DeadImmediate).
    Hook<std::function<void(engine::GameObject&)>> throwDeadImmediate{"throwDeadImmediate"};
    // Its flight and clips at a speed factor (OBThrowByZombie.SlowMotion).
    Hook<std::function<void(engine::GameObject&, float)>> throwSlowMotion{"throwSlowMotion"};
};
