/*
 * Registers the joint's settings by name and tells the physics when a joint comes into force or
 * leaves it. OnEnabled stores a weak pointer to the world's physics; OnDisabled and the destructor
 * report through that pointer, so they reach the physics the joint was announced to, or nothing
 * once it is gone.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(CharacterJoint, "CharacterJoint", Field("connectedBody", &CharacterJoint::connectedBody),
                      Field("anchor", &CharacterJoint::anchor), Field("axis", &CharacterJoint::axis),
                      Field("swingAxis", &CharacterJoint::swingAxis),
                      Field("lowTwistLimit", &CharacterJoint::lowTwistLimit),
                      Field("highTwistLimit", &CharacterJoint::highTwistLimit),
                      Field("swing1Limit", &CharacterJoint::swing1Limit),
                      Field("swing2Limit", &CharacterJoint::swing2Limit),
                      Field("enableProjection", &CharacterJoint::enableProjection),
                      Field("projectionDistance", &CharacterJoint::projectionDistance));

// world_ is not copied: the copy has been announced to no physics, so destroying it before its own
// OnEnabled reports nothing.
CharacterJoint::CharacterJoint(const CharacterJoint& other)
    : Component(other), connectedBody(other.connectedBody), anchor(other.anchor), axis(other.axis),
      swingAxis(other.swingAxis), lowTwistLimit(other.lowTwistLimit), highTwistLimit(other.highTwistLimit),
      swing1Limit(other.swing1Limit), swing2Limit(other.swing2Limit), enableProjection(other.enableProjection),
      projectionDistance(other.projectionDistance)
{}

CharacterJoint::~CharacterJoint()
{
    // OnDisabled leaves world_ set, so a joint disabled and then destroyed reports its removal
    // twice; JointChanged must accept false for a joint already taken out.
    if (auto physics = world_.lock())
        physics->JointChanged(*this, false);
}

void CharacterJoint::OnEnabled()
{
    if (World* w = world()) {
        auto physics = PhysicsWorld::For(*w);
        world_ = physics;
        physics->JointChanged(*this, true);
    }
}

void CharacterJoint::OnDisabled()
{
    if (auto physics = world_.lock())
        physics->JointChanged(*this, false);
}

} // namespace engine
