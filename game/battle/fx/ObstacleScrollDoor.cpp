/*
 * Rattles a shutter under hits and rolls it up when it breaks, with a separate tween for each. The
 * shared deadline in timeEffect therefore concerns the rotation alone, and the roll runs untouched
 * by FrameUpdate.
 */
#include "game/battle/fx/ObstacleScrollDoor.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

SP_REGISTER_COMPONENT(ObstacleScrollDoor, "ObstacleScrollDoor", engine::BaseFields<ObstacleBase>(),
                      engine::Field("shakeeffect", &ObstacleScrollDoor::shakeeffect),
                      engine::Field("scrollup", &ObstacleScrollDoor::scrollup),
                      engine::Field("TimeShake", &ObstacleScrollDoor::TimeShake));

void ObstacleScrollDoor::OnFirstFrame()
{
    InitLayer();
    if (shakeeffect)
        shakeeffect->enabled(false);
    // The roll must be off from the start, since enabling it is all that Down does to open the
    // shutter.
    if (scrollup)
        scrollup->enabled(false);
}

void ObstacleScrollDoor::GetAttackEffect()
{
    engine::TweenRotation* shake = shakeeffect.Get();
    if (!shake)
        return;
    timeEffect = engine::Time::time() + TimeShake;
    const engine::Vector3 current = transform()->localEulerAngles();
    // The x angle is replaced, not offset, so each rattle spans 6 to -6 degrees whatever x was; y
    // and z keep their values.
    shake->from = engine::Vector3(6.0f, current.y, current.z);
    shake->to = engine::Vector3(-6.0f, current.y, current.z);
    shake->ResetToBeginning();
    shake->enabled(true);
}

void ObstacleScrollDoor::FrameUpdate()
{
    engine::TweenRotation* shake = shakeeffect.Get();
    if (shake && shake->enabled() && engine::Time::time() > timeEffect)
        shake->enabled(false);
}

void ObstacleScrollDoor::Down()
{
    ObstacleBase::Down();
    // The path and duration are those already set on the tween; nothing here changes them.
    if (engine::TweenPosition* roll = scrollup.Get())
        roll->enabled(true);
}
