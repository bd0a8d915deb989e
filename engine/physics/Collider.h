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
// Its settings are set through their setters, which tell the physics: a change is picked up at
// the next fixed step or SyncTransforms, and a sync looks only at the colliders that changed.
class Collider : public Component
{
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports overlaps (OnContactEnter/Stay/Exit) and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value) { Set(isTrigger_, value); }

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
    // Sets a setting; a different value tells the physics world that the collider changed.
    template <typename T> void Set(T& setting, const T& value)
    {
        if (setting == value)
            return;
        setting = value;
        SettingsChanged();
    }
    void SettingsChanged();

private:
    bool isTrigger_ = false;
    bool changeQueued_ = false; // already on its physics world's list of changed colliders
    Kind kind_ = Kind::Box;
    std::weak_ptr<PhysicsWorld> world_;
    mutable detail::ContactListeners listeners_; // of its own object
};

class BoxCollider : public Collider
{
public:
    BoxCollider() : Collider(Kind::Box) {}
    const Vector3& center() const { return center_; }
    void center(const Vector3& value) { Set(center_, value); }
    const Vector3& size() const { return size_; }
    void size(const Vector3& value) { Set(size_, value); }

protected:
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider
{
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    const Vector3& center() const { return center_; }
    void center(const Vector3& value) { Set(center_, value); }
    float radius() const { return radius_; }
    void radius(float value) { Set(radius_, value); }

protected:
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

// A cylinder with half-sphere ends along one local axis (0 x, 1 y, 2 z). The height includes
// both ends; a height under twice the radius gives a sphere.
class CapsuleCollider : public Collider
{
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    const Vector3& center() const { return center_; }
    void center(const Vector3& value) { Set(center_, value); }
    float radius() const { return radius_; }
    void radius(float value) { Set(radius_, value); }
    float height() const { return height_; }
    void height(float value) { Set(height_, value); }
    int32_t direction() const { return direction_; }
    void direction(int32_t value) { Set(direction_, value); }

protected:
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int32_t direction_ = 1;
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
