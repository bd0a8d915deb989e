/*
 * Tilts a fence briefly under each hit and hands it to physics when it breaks. The tween serves
 * only the shake, with timeEffect as its deadline, while the fall comes from a rigid body pushed
 * at the force point.
 */
#include "game/battle/fx/ObstacleFence.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

SP_REGISTER_COMPONENT(ObstacleFence, "ObstacleFence", engine::BaseFields<ObstacleBase>(),
                      engine::Field("shakeeffect", &ObstacleFence::shakeeffect),
                      engine::Field("ForcePoint", &ObstacleFence::ForcePoint),
                      engine::Field("TimeShake", &ObstacleFence::TimeShake));

void ObstacleFence::OnFirstFrame()
{
    InitLayer();
    if (shakeeffect)
        shakeeffect->enabled(false);
}

void ObstacleFence::GetAttackEffect()
{
    engine::TweenRotation* shake = shakeeffect.Get();
    if (!shake)
        return;
    timeEffect = engine::Time::time() + TimeShake;
    const engine::Vector3 current = transform()->localEulerAngles();
    shake->from = current;
    // The shake leans to one side only: a fence at 0 degrees about z moves between 0 and 3.
    shake->to = current + engine::Vector3(0.0f, 0.0f, 3.0f);
    shake->ResetToBeginning();
    shake->enabled(true);
}

void ObstacleFence::FrameUpdate()
{
    engine::TweenRotation* shake = shakeeffect.Get();
    // No State test is needed: Down does not use this tween, so a shake still running at the fall
    // may be stopped as usual.
    if (shake && shake->enabled() && engine::Time::time() > timeEffect)
        shake->enabled(false);
}

void ObstacleFence::Down()
{
    ObstacleBase::Down();
    // With its collider off, the falling fence no longer stands in the way of the zombies just
    // released.
    if (engine::Collider* collider = GetComponent<engine::Collider>())
        collider->enabled(false);
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // A fence may be set up without a body, in which case it gets one here, so that mass and force
    // have something to act on.
    if (!body)
        body = gameObject()->AddComponent<engine::Rigidbody>();
    body->mass = kFallMass;
    body->isKinematic = false;
    if (engine::Transform* point = ForcePoint.Get())
        body->AddForceAtPosition(point->forward() * kFallForce, point->position());
}
