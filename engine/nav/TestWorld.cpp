/*
 * Sets up a world with a ground box and helpers that place colliders and agents in it.
 * BuildNavMesh reads the active scene as it stands, so shapes meant to shape the mesh go in before
 * it is called. Step then advances the world frame by frame.
 */
#include "engine/nav/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

TestWorld::TestWorld(float groundSize)
{
    GameObject* ground = world_.CreateObject("Ground");
    // The box is 1 high, so a centre at -0.5 puts its top at y 0.
    ground->transform()->position({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->size({groundSize, 1.0f, groundSize});
}

BoxCollider* TestWorld::AddBox(std::string name, const Vector3& center, const Vector3& size, int layer)
{
    GameObject* go = world_.CreateObject(std::move(name));
    go->layer(layer);
    go->transform()->position(center);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    // Brings physics up to date with the new transform at once, so a test need not step the world
    // first.
    Physics::SyncTransforms();
    return box;
}

SphereCollider* TestWorld::AddSphere(std::string name, const Vector3& center, float radius, int layer)
{
    GameObject* go = world_.CreateObject(std::move(name));
    go->layer(layer);
    go->transform()->position(center);
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->radius(radius);
    Physics::SyncTransforms();
    return sphere;
}

CapsuleCollider* TestWorld::AddCapsule(std::string name, const Vector3& center, float radius, float height, int layer,
                                       int direction)
{
    GameObject* go = world_.CreateObject(std::move(name));
    go->layer(layer);
    go->transform()->position(center);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->radius(radius);
    capsule->height(height);
    capsule->direction(direction);
    Physics::SyncTransforms();
    return capsule;
}

bool TestWorld::BuildNavMesh(const NavMeshBuildSettings& settings)
{
    // Clears the reason of an earlier failed build, which would otherwise outlive a later success.
    error_.clear();
    auto mesh = NavMeshData::Build(NavGeometry::FromScene(*world_.activeScene()), settings, error_);
    // Made active even when empty, so a failed build also replaces the previous mesh.
    NavMesh::SetActive(mesh);
    return !mesh->empty();
}

NavMeshAgent* TestWorld::AddAgent(std::string name, const Vector3& position)
{
    GameObject* go = world_.CreateObject(std::move(name));
    // Placed before the component is added, so the agent starts from this position and not from
    // the origin.
    go->transform()->position(position);
    return go->AddComponent<NavMeshAgent>();
}

void TestWorld::Step(double seconds, int frames)
{
    // Zero or negative frames do nothing.
    for (int i = 0; i < frames; ++i)
        world_.Step(seconds);
}

} // namespace engine
