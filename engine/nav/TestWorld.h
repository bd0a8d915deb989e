#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class BoxCollider;
class CapsuleCollider;
class NavMeshAgent;
class SphereCollider;

// A small world of simple shapes for tests: flat square ground centred on the origin with its
// top at y 0, boxes, spheres and capsules where the test puts them, and a navigation mesh
// built from the ground and the boxes standing on it. It steps its world with exact frames.
//
//   engine::TestWorld w;
//   w.AddBox("Wall", {0, 1, 0}, {4, 2, 0.5f});
//   w.BuildNavMesh();
//   auto* agent = w.AddAgent("Walker", {0, 0, -5});
class TestWorld
{
public:
    explicit TestWorld(float groundSize = 20.0f);

    World& world() { return world_; }
    BoxCollider* AddBox(std::string name, const Vector3& center, const Vector3& size, int layer = 0);
    SphereCollider* AddSphere(std::string name, const Vector3& center, float radius, int layer = 0);
    // Upright unless direction says otherwise (0 x, 1 y, 2 z).
    CapsuleCollider* AddCapsule(std::string name, const Vector3& center, float radius, float height, int layer = 0,
                                int direction = 1);
    // Builds the mesh from the ground and the boxes and makes it the world's; false (with the
    // reason in error()) when nothing walkable came out.
    bool BuildNavMesh(const NavMeshBuildSettings& settings = {});
    NavMeshAgent* AddAgent(std::string name, const Vector3& position);
    // Runs frames of the given length (fixed steps follow the world's fixed step).
    void Step(double seconds, int frames = 1);
    const std::string& error() const { return error_; }

private:
    World world_;
    std::string error_;
};

} // namespace engine
