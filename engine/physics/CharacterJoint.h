#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A ragdoll joint: holds the Rigidbody of its own object to the connected body at the anchor,
// letting it twist about `axis` between the low and high twist limits and swing within a cone
// (swing1 about `swingAxis`, swing2 about the axis square to both). Axes and anchor are in the
// object's local space, angles in degrees. Without a connected body the joint holds to the
// world. Projection pulls a body that has drifted further than projectionDistance from the
// anchor back onto it after each step, so that a ragdoll never flies apart.
class CharacterJoint : public Component
{
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint& other);
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = Vector3::right();
    Vector3 swingAxis = Vector3::up();
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
    bool enableProjection = false;
    float projectionDistance = 0.1f;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    std::weak_ptr<PhysicsWorld> world_;
};

} // namespace engine
