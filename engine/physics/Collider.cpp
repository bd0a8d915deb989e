#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(BoxCollider, "BoxCollider", Field("isTrigger", &BoxCollider::isTrigger),
                      Field("center", &BoxCollider::center), Field("size", &BoxCollider::size));
SP_REGISTER_COMPONENT(SphereCollider, "SphereCollider", Field("isTrigger", &SphereCollider::isTrigger),
                      Field("center", &SphereCollider::center), Field("radius", &SphereCollider::radius));
SP_REGISTER_COMPONENT(CapsuleCollider, "CapsuleCollider", Field("isTrigger", &CapsuleCollider::isTrigger),
                      Field("center", &CapsuleCollider::center), Field("radius", &CapsuleCollider::radius),
                      Field("height", &CapsuleCollider::height), Field("direction", &CapsuleCollider::direction));

// A copy joins the physics when its own object becomes active.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), kind_(other.kind_) {}

Collider::~Collider()
{
    // Destroyed without OnDisabled (a world going down): its body must not keep the pointer.
    if (auto world = world_.lock(); world && gameObject())
        world->Forget(gameObject());
}

void Collider::OnEnabled()
{
    if (World* w = world()) {
        auto physics = PhysicsWorld::For(*w);
        world_ = physics;
        physics->Rebuild(*gameObject());
    }
}

void Collider::OnDisabled()
{
    if (auto physics = world_.lock())
        physics->Rebuild(*gameObject(), this);
}

Rigidbody* Collider::attachedRigidbody() const
{
    if (auto physics = world_.lock()) {
        const PhysicsBody* body = physics->BodyOf(gameObject());
        if (body && std::find(body->colliders.begin(), body->colliders.end(), this) != body->colliders.end())
            return body->owner();
    }
    return nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    auto physics = world_.lock();
    return physics && isActiveAndEnabled() && physics->RaycastCollider(*this, ray, maxDistance, hit);
}

Vector3 Collider::WorldCenter() const
{
    return transform()->TransformPoint(LocalCenter());
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int32_t> triangles)
{
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ++revision_;
}

void MeshCollider::SetMesh(const Mesh& mesh)
{
    SetTriangles(mesh.vertices(), mesh.triangles());
}

GameObject* Collision::gameObject() const
{
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision::transform() const
{
    return collider ? collider->transform() : nullptr;
}

} // namespace engine
