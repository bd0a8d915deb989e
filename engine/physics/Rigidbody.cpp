/*
 * Mirrors a component onto a Bullet rigid body. While the physics world holds a body for it,
 * velocity and pose reads come from that body; otherwise they come from cached members or the
 * object's transform. Enabling stores a weak handle to the physics world and asks it to rebuild
 * the object, and later calls lock that handle afresh and accept finding no body. Position and
 * rotation writes go to the transform alone, while velocity and force calls act on the body
 * directly. The public force methods all end in Apply, which maps the force mode to a Bullet call.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(Rigidbody, "Rigidbody", Field("mass", &Rigidbody::mass), Field("drag", &Rigidbody::drag),
                      Field("angularDrag", &Rigidbody::angularDrag), Field("isKinematic", &Rigidbody::isKinematic),
                      Field("useGravity", &Rigidbody::useGravity), Field("freezeRotation", &Rigidbody::freezeRotation));

// Copies the settings only. Velocities, the sleep request, the logged flag and the world handle
// start from their defaults, so a copy is not tied to the body of its source.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), mass(other.mass), drag(other.drag), angularDrag(other.angularDrag),
      isKinematic(other.isKinematic), useGravity(other.useGravity), freezeRotation(other.freezeRotation)
{}

Rigidbody::~Rigidbody()
{
    // The handle is empty when the component was never enabled or the physics world went first;
    // either way there is nothing to forget.
    if (auto world = world_.lock(); world && gameObject())
        world->Forget(gameObject());
}

void Rigidbody::OnEnabled()
{
    if (World* w = world()) {
        auto physics = PhysicsWorld::For(*w);
        world_ = physics;
        physics->Rebuild(*gameObject());
        physics->RebuildAttached(*gameObject(), nullptr);
    }
}

void Rigidbody::OnDisabled()
{
    // Goes by the stored handle instead of world(), so a component that never joined a physics
    // world, or has outlived it, does nothing here.
    if (auto physics = world_.lock()) {
        physics->Rebuild(*gameObject(), this);
        physics->RebuildAttached(*gameObject(), this);
    }
}

namespace {

btRigidBody* RigidOf(const std::weak_ptr<PhysicsWorld>& world, const Rigidbody& rb)
{
    // The lock ends on return, so the raw pointer relies on another owner keeping the physics
    // world alive. Use it at once and do not store it.
    auto physics = world.lock();
    return physics ? physics->RigidOf(rb) : nullptr;
}

} // namespace

bool Rigidbody::Finite(const Vector3& v, const char* what) const
{
    if (IsFinite(v))
        return true;
    // One flag serves every kind of value, rotation included: after a bad velocity is logged, a
    // bad position on the same body is dropped silently.
    if (!loggedNonFinite_) {
        loggedNonFinite_ = true;
        Log::Warning("Rigidbody on '{}': ignored a non-finite {}", name(), what);
    }
    return false;
}

Vector3 Rigidbody::velocity() const
{
    const btRigidBody* rigid = RigidOf(world_, *this);
    return rigid ? FromBt(rigid->getLinearVelocity()) : velocity_;
}

void Rigidbody::velocity(const Vector3& value)
{
    if (!Finite(value, "velocity"))
        return;
    // Stored before the body is looked up, so a velocity set while there is no body is kept. A
    // kinematic body gets only this cached value, and the getter goes on reading Bullet's.
    velocity_ = value;
    if (btRigidBody* rigid = RigidOf(world_, *this); rigid && !isKinematic) {
        rigid->setLinearVelocity(ToBt(value));
        // Bullet does not move a sleeping body, so the new velocity would have no effect without
        // waking it.
        rigid->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const
{
    const btRigidBody* rigid = RigidOf(world_, *this);
    return rigid ? FromBt(rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::angularVelocity(const Vector3& value)
{
    if (!Finite(value, "angular velocity"))
        return;
    angularVelocity_ = value;
    if (btRigidBody* rigid = RigidOf(world_, *this); rigid && !isKinematic) {
        rigid->setAngularVelocity(ToBt(value));
        rigid->activate(true);
    }
}

Vector3 Rigidbody::position() const
{
    auto physics = world_.lock();
    const PhysicsBody* body = physics ? physics->BodyOf(*this) : nullptr;
    // Bullet's transform sits at the centre of mass, so PositionOf converts it back to the
    // object's position. worldCenterOfMass() uses the same origin unconverted.
    return body ? body->PositionOf(body->rigid()->getWorldTransform()) : transform()->position();
}

Quaternion Rigidbody::rotation() const
{
    const btRigidBody* rigid = RigidOf(world_, *this);
    // Bullet keeps the rotation as a matrix; rounding in the conversion can leave the quaternion's
    // length slightly off 1.
    return rigid ? Quaternion::Normalize(FromBt(rigid->getWorldTransform().getRotation())) : transform()->rotation();
}

void Rigidbody::position(const Vector3& value)
{
    // Only the transform changes here. Until the next fixed step takes it over, position() still
    // returns the simulated pose of an existing body.
    if (Finite(value, "position"))
        transform()->position(value);
}

void Rigidbody::rotation(const Quaternion& value)
{
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w))
        transform()->rotation(value);
    else if (!loggedNonFinite_) {
        loggedNonFinite_ = true;
        Log::Warning("Rigidbody on '{}': ignored a non-finite rotation", name());
    }
}

Vector3 Rigidbody::worldCenterOfMass() const
{
    const btRigidBody* rigid = RigidOf(world_, *this);
    return rigid ? FromBt(rigid->getWorldTransform().getOrigin()) : transform()->position();
}

void Rigidbody::Apply(const Vector3& force, const Vector3* at, ForceMode mode, bool torque)
{
    if (!Finite(force, torque ? "torque" : "force") || (at && !Finite(*at, "force position")))
        return;
    btRigidBody* rigid = RigidOf(world_, *this);
    if (!rigid || isKinematic)
        return;
    // Taken from the body, as the mass field may hold a change not yet picked up. Bullet stores 0
    // as the inverse of an immovable body; the test avoids dividing by it.
    const float bodyMass = rigid->getInvMass() > 0.0f ? 1.0f / rigid->getInvMass() : 0.0f;
    btVector3 f = ToBt(force);
    const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Bullet divides linear forces by the mass, so multiplying first cancels it. With mass 2, a
    // VelocityChange of 10 becomes an impulse of 20 and adds 10 to the velocity, where an Impulse
    // of 10 adds 5.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        f *= torque ? 1.0f : bodyMass;
    rigid->activate(true);
    if (torque) {
        // Resistance to turning is an inertia tensor, which a single mass factor cannot cancel, so
        // these two modes change the angular velocity directly. Acceleration adds one fixed step's
        // worth per call: 5 with a step of 0.02 adds 0.1.
        if (mode == ForceMode::VelocityChange)
            rigid->setAngularVelocity(rigid->getAngularVelocity() + f);
        else if (mode == ForceMode::Acceleration)
            rigid->setAngularVelocity(rigid->getAngularVelocity() + f * btScalar(Time::fixedDeltaTime()));
        else if (instant)
            rigid->applyTorqueImpulse(f);
        else
            rigid->applyTorque(f);
        return;
    }
    // Bullet wants the point relative to the centre of mass, in world axes. Without a point the
    // offset is zero and the push causes no spin.
    const btVector3 offset = at ? ToBt(*at) - rigid->getWorldTransform().getOrigin() : btVector3(0, 0, 0);
    if (instant)
        rigid->applyImpulse(f, offset);
    else
        rigid->applyForce(f, offset);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    Apply(force, nullptr, mode, false);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode)
{
    // Apply works in world axes, so the local direction is converted first, by the object's
    // transform and not the body's simulated rotation.
    Apply(transform()->TransformDirection(force), nullptr, mode, false);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    Apply(torque, nullptr, mode, true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    Apply(force, &position, mode, false);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode)
{
    // A NaN radius would fail the comparison below and act like 0, pushing at full force from any
    // distance. Bad scalars are dropped without a log entry.
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) || !std::isfinite(upwardsModifier) ||
        !Finite(explosionPosition, "explosion position"))
        return;
    const Vector3 center = worldCenterOfMass();
    const float distance = Vector3::Distance(center, explosionPosition);
    float scale = 1.0f;
    // At distance 4 from an explosion of radius 10 the scale is 0.6. A negative radius behaves
    // like 0.
    if (explosionRadius > 0.0f) {
        if (distance >= explosionRadius)
            return;
        scale = 1.0f - distance / explosionRadius;
    }
    // The lowered point affects the direction only; the fading above uses the real distance. An
    // explosion 3 to the right with a modifier of 4 gives (-3, 4, 0), so the push is (-0.6, 0.8,
    // 0).
    Vector3 away = center - (explosionPosition - Vector3::up() * upwardsModifier);
    const float length = away.magnitude();
    away = length > 1e-6f ? away / length : Vector3::up();
    Apply(away * (explosionForce * scale), nullptr, mode, false);
}

void Rigidbody::Sleep()
{
    if (btRigidBody* rigid = RigidOf(world_, *this); rigid && !isKinematic) {
        // Cleared first, since Bullet would keep the old velocities and resume the motion on
        // waking.
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
        rigid->setActivationState(ISLAND_SLEEPING);
    } else {
        sleepRequested_ = true;
    }
}

void Rigidbody::WakeUp()
{
    // Cleared even without a body, so an earlier Sleep() no longer shows in IsSleeping().
    sleepRequested_ = false;
    auto physics = world_.lock();
    if (btRigidBody* rigid = physics ? physics->RigidOf(*this) : nullptr) {
        rigid->activate(true);
        physics->WakeKinematic(*this); // a kinematic one takes part in the next step
    }
}

bool Rigidbody::IsSleeping() const
{
    const btRigidBody* rigid = RigidOf(world_, *this);
    if (!rigid)
        return sleepRequested_;
    // A kinematic body in the simulation never counts as asleep, whatever was requested.
    return !isKinematic && !rigid->isActive();
}

} // namespace engine
