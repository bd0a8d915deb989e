#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace engine {

class Mesh;
class PhysicsWorld;
class Rigidbody;

// Base of the collision volumes. A collider on an object with a Rigidbody moves with that body.
// One below such an object, with no body of its own, belongs to the nearest body above: it
// follows its own transform (as a bone's hit volume follows the animation), meets what a body
// meets, and its contacts are told to the body's object as well as its own. Any other collider
// is static and follows its object's transform; static colliders never meet each other. The
// transform's position, rotation and lossy scale apply. A disabled collider, or one on an
// inactive object, takes part in nothing. Its object's layer decides which queries see it and
// which colliders it meets.
//
// Its shape fields are plain: a change is picked up at the next fixed step or SyncTransforms.
class Collider : public Component
{
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports overlaps (OnContactEnter/Stay/Exit) and never pushes anything.
    bool isTrigger = false;

    // The body this collider belongs to (on its own object or above it), or nullptr.
    Rigidbody* attachedRigidbody() const;
    // The nearest point of this collider along the ray within maxDistance, ignoring all others
    // and the layer masks.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The collider's centre in world space.
    Vector3 WorldCenter() const;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    friend class PhysicsWorld;
    enum class Kind : uint8_t
    {
        Box,
        Sphere,
        Capsule,
        Mesh,
    };
    explicit Collider(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }
    virtual Vector3 LocalCenter() const = 0;

private:
    Kind kind_ = Kind::Box;
    std::weak_ptr<PhysicsWorld> world_;
    mutable detail::ContactListeners listeners_; // of its own object
};

class BoxCollider : public Collider
{
public:
    BoxCollider() : Collider(Kind::Box) {}
    Vector3 center;
    Vector3 size = Vector3::one();

protected:
    Vector3 LocalCenter() const override { return center; }
};

class SphereCollider : public Collider
{
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    Vector3 center;
    float radius = 0.5f;

protected:
    Vector3 LocalCenter() const override { return center; }
};

// A cylinder with half-sphere ends along one local axis (0 x, 1 y, 2 z). The height includes
// both ends; a height under twice the radius gives a sphere.
class CapsuleCollider : public Collider
{
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int32_t direction = 1;

protected:
    Vector3 LocalCenter() const override { return center; }
};

// A static triangle mesh for walls and ground, in its object's local space. Triangles with an
// index out of range are left out. It never moves with a Rigidbody (a body ignores it).
class MeshCollider : public Collider
{
public:
    MeshCollider() : Collider(Kind::Mesh) {}
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int32_t> triangles);
    void SetMesh(const Mesh& mesh);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // Counts changes of the triangles, so that the physics world knows to rebuild its copy.
    uint32_t revision() const { return revision_; }

protected:
    Vector3 LocalCenter() const override { return {}; }

private:
    std::vector<Vector3> vertices_;
    std::vector<int32_t> triangles_;
    uint32_t revision_ = 0;
};

struct ContactPoint
{
    Vector3 point;
    Vector3 normal; // from the other collider towards this one
    float separation = 0.0f;
};

// A solid contact, as seen from one side: `collider` is the other side's collider.
struct Collision
{
    Collider* collider = nullptr;
    Collider* thisCollider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
};

// Components that want to hear of solid contacts going on and ending (besides
// Component::OnCollide when they begin) derive from this as well.
class CollisionEvents
{
public:
    virtual ~CollisionEvents() = default;
    virtual void OnCollideStay(const Collision& /*collision*/) {}
    virtual void OnCollideExit(const Collision& /*collision*/) {}
};

} // namespace engine
