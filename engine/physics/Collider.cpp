/*
 * Ties colliders to the physics world and registers their settings. OnEnabled stores a weak
 * pointer to the physics and has the object's body rebuilt; from then on a changed setting queues
 * the collider once on that physics for the next sync. Lookups and casts go through the same
 * pointer and come back empty when it leads nowhere.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(Collider, "Collider", Property("isTrigger", &Collider::isTrigger, &Collider::isTrigger));
// The pairs name getter and setter, not the field, so a value written through the setter passes
// Set and is noticed by the physics.
SP_REGISTER_COMPONENT(BoxCollider, "BoxCollider", BaseFields<Collider>(),
                      Property("center", &BoxCollider::center, &BoxCollider::center),
                      Property("size", &BoxCollider::size, &BoxCollider::size));
SP_REGISTER_COMPONENT(SphereCollider, "SphereCollider", BaseFields<Collider>(),
                      Property("center", &SphereCollider::center, &SphereCollider::center),
                      Property("radius", &SphereCollider::radius, &SphereCollider::radius));
SP_REGISTER_COMPONENT(CapsuleCollider, "CapsuleCollider", BaseFields<Collider>(),
                      Property("center", &CapsuleCollider::center, &CapsuleCollider::center),
                      Property("radius", &CapsuleCollider::radius, &CapsuleCollider::radius),
                      Property("height", &CapsuleCollider::height, &CapsuleCollider::height),
                      Property("direction", &CapsuleCollider::direction, &CapsuleCollider::direction));

// A copy joins the physics when its own object becomes active.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), kind_(other.kind_) {}

void Collider::SettingsChanged()
{
    // One entry covers several changes: setting center and then size before a sync queues the
    // collider at the first call and returns here at the second.
    if (changeQueued_)
        return;
    // Before the first OnEnabled the pointer is empty: the new value stays in its field and the
    // flag stays clear.
    if (auto physics = world_.lock()) {
        changeQueued_ = true;
        physics->ColliderChanged(*this);
    }
}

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
        // Still on the list of the physics it was queued on, if that is this one: the next sync
        // takes it off. The list of any other is gone.
        if (world_.lock() != physics) {
            world_ = physics;
            changeQueued_ = false;
        }
        physics->Rebuild(*gameObject());
    }
}

void Collider::OnDisabled()
{
    // The second argument names the collider that is leaving. world_ is kept, so a setter called
    // while disabled still queues a change.
    if (auto physics = world_.lock())
        physics->Rebuild(*gameObject(), this);
}

Rigidbody* Collider::attachedRigidbody() const
{
    if (auto physics = world_.lock()) {
        const PhysicsBody* body = physics->BodyOf(gameObject());
        // The object's body counts only if it lists this collider; otherwise the answer is
        // nullptr.
        if (body && std::find(body->colliders.begin(), body->colliders.end(), this) != body->colliders.end())
            return body->owner();
    }
    return nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    auto physics = world_.lock();
    // The tests run left to right, so without physics, or while disabled, the result is false and
    // hit is left untouched.
    return physics && isActiveAndEnabled() && physics->RaycastCollider(*this, ray, maxDistance, hit);
}

Vector3 Collider::WorldCenter() const
{
    return transform()->TransformPoint(LocalCenter());
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int32_t> triangles)
{
    // Unlike Set, this compares nothing: handing in identical triangles still raises the revision
    // and queues a change.
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ++revision_;
    SettingsChanged();
}

void MeshCollider::SetMesh(const Mesh& mesh)
{
    // SetTriangles takes its lists by value, so the collider owns a copy; later edits to the mesh
    // need another SetMesh.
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
