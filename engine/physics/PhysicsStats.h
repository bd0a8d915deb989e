#pragma once

#include <cstddef>

namespace engine {

class World;

// What the physics of a world holds: for benchmarks and for tests that check that a piece of
// play leaves the physics as it found it.
struct PhysicsStats
{
    size_t bodies = 0;  // collision objects: the enabled colliders of one object, with its Rigidbody
    size_t dynamic = 0; // of them, moving (non-kinematic) rigid bodies
    size_t awake = 0;   // of those, not asleep
    size_t joints = 0;
    size_t changed = 0; // colliders whose settings changed since the last sync, each once
};

// Zero for a world without physics.
PhysicsStats PhysicsStatsOf(const World& world);

} // namespace engine
