#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

// A chain of child links, each with a rigid body and (all but the last) a joint, hanging as a
// rope; the child named "Head" is its top.
class Rope : public engine::Component
{
public:
    float d = 1.0f;
    bool refreshing = false;

    engine::Rigidbody* Head() const { return head_.Get(); }
    // Lays the links out `d` apart and chains each joint to the next link's body.
    void CreateJoint();

    void OnFirstFrame() override;

private:
    engine::Ref<engine::Rigidbody> head_;
};
