#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace engine {

class PhysicsWorld;

// A body that the simulation moves: the colliders on its own object are its shape. Dynamic
// bodies are moved by forces, gravity and contacts, and their object's transform follows them
// after each fixed step; kinematic ones follow their transform and push dynamic ones. Setting
// the transform of a dynamic body moves (teleports) it at the next fixed step.
//
// A non-finite force, velocity or position given to a body is ignored (logged once per body).
class Rigidbody : public Component
{
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Plain settings, picked up at the next fixed step.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;

    Vector3 velocity() const;
    void velocity(const Vector3& value);
    Vector3 angularVelocity() const; // radians per second
    void angularVelocity(const Vector3& value);
    Vector3 position() const;
    Quaternion rotation() const;
    // Puts the body there (its transform at once, the simulation at the next fixed step); a
    // kinematic body moved so pushes what it meets on the way.
    void position(const Vector3& value);
    void rotation(const Quaternion& value);
    void MovePosition(const Vector3& value) { position(value); }
    void MoveRotation(const Quaternion& value) { rotation(value); }
    // The centre of mass in world space: the middle of the object's own colliders, weighted by
    // their volumes (its origin while it has no body).
    Vector3 worldCenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from the explosion: full force at its centre, fading linearly to nothing at
    // the radius (a radius of 0 pushes at full force at any distance). The push comes from the
    // explosion point moved down by upwardsModifier, which lifts what it throws. It acts at the
    // body's centre of mass.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    bool Finite(const Vector3& v, const char* what) const;
    void Apply(const Vector3& force, const Vector3* at, ForceMode mode, bool torque);

    // Kept while the body is out of the world and copied in when it enters.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool sleepRequested_ = false;
    mutable bool loggedNonFinite_ = false;
    std::weak_ptr<PhysicsWorld> world_;
    mutable detail::ContactListeners listeners_; // of its own object
};

} // namespace engine
