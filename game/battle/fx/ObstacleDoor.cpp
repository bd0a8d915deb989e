/*
 * Shakes a door leaf under hits and opens or topples it when it breaks, using one rotation tween
 * for both the shake and the opening turn. A hit that leaves points starts the tween and sets a
 * deadline, which FrameUpdate enforces; the final hit goes to Down. Down then releases the held
 * zombies through the base class and passes the fall on to the other leaf.
 */
#include "game/battle/fx/ObstacleDoor.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/SoundManager.h"

SP_REGISTER_COMPONENT(
    ObstacleDoor, "ObstacleDoor", engine::BaseFields<ObstacleBase>(),
    engine::Field("shakeeffect", &ObstacleDoor::shakeeffect), engine::Field("ForcePoint", &ObstacleDoor::ForcePoint),
    engine::Field("Force", &ObstacleDoor::Force), engine::Field("TimeShake", &ObstacleDoor::TimeShake),
    engine::Field("TimeOpen", &ObstacleDoor::TimeOpen), engine::Field("ShakeDir", &ObstacleDoor::ShakeDir),
    engine::Field("OpenRot", &ObstacleDoor::OpenRot), engine::Field("downEffect", &ObstacleDoor::downEffect),
    engine::Field("otherDoor", &ObstacleDoor::otherDoor));

void ObstacleDoor::OnFirstFrame()
{
    InitLayer();
    if (shakeeffect)
        shakeeffect->enabled(false);
}

void ObstacleDoor::GetAttackEffect()
{
    engine::TweenRotation* shake = shakeeffect.Get();
    if (!shake)
        return;
    // Each new hit moves the deadline on, so steady attacks keep the leaf shaking without a gap.
    timeEffect = engine::Time::time() + TimeShake;
    const engine::Vector3 current = transform()->localEulerAngles();
    // A leaf at 90 degrees with a ShakeDir of 2 on that axis swings between 88 and 92.
    shake->from = current - ShakeDir;
    shake->to = current + ShakeDir;
    shake->ResetToBeginning();
    shake->enabled(true);
}

void ObstacleDoor::FrameUpdate()
{
    engine::TweenRotation* shake = shakeeffect.Get();
    const engine::BoxCollider* box = GetComponent<engine::BoxCollider>();
    // Once the door went down the same tween opens it, and that turn runs to its end.
    if (box && box->enabled() && State == ObstacleState::Normal && shake && shake->enabled() &&
        engine::Time::time() > timeEffect)
        shake->enabled(false);
}

void ObstacleDoor::Down()
{
    switch (downEffect) {
    case DownEffect::Open:
        if (engine::TweenRotation* shake = shakeeffect.Get()) {
            shake->from = transform()->localEulerAngles();
            shake->to = OpenRot;
            shake->duration = TimeOpen;
            // Once makes the turn end at OpenRot, whatever style the shake was set up with.
            shake->style = engine::UITweener::Style::Once;
            shake->ResetToBeginning();
            shake->enabled(true);
        }
        break;
    case DownEffect::Down:
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) {
            // A kinematic body ignores forces, so this must be cleared before the push below.
            body->isKinematic = false;
            if (engine::Transform* point = ForcePoint.Get())
                body->AddForceAtPosition(point->forward() * Force, point->position());
        }
        if (engine::NavMeshObstacle* obstacle = GetComponent<engine::NavMeshObstacle>())
            obstacle->enabled(false);
        break;
    }
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(EffectID::DoorKick);
    // This must come before the other leaf is called, because it sets State to Down. When two
    // leaves name each other, the first marks itself and calls the second, which marks itself,
    // finds the first already down and stops; in the reverse order they would call each other
    // without end.
    ObstacleBase::Down();
    if (ObstacleDoor* other = otherDoor.Get(); other && other->State == ObstacleState::Normal)
        other->Down();
}
