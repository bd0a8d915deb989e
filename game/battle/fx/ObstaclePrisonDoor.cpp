/*
 * Jolts a sliding door under hits and slides it open when it breaks, both with the same position
 * tween. GetAttackEffect sets the tween up for a short jolt that FrameUpdate cuts off; Down sets
 * it up again for the full slide, then lets the base class release the zombies.
 */
#include "game/battle/fx/ObstaclePrisonDoor.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

SP_REGISTER_COMPONENT(ObstaclePrisonDoor, "ObstaclePrisonDoor", engine::BaseFields<ObstacleBase>(),
                      engine::Field("shakeeffect", &ObstaclePrisonDoor::shakeeffect),
                      engine::Field("moveDir", &ObstaclePrisonDoor::moveDir),
                      engine::Field("moveTarget", &ObstaclePrisonDoor::moveTarget),
                      engine::Field("TimeShake", &ObstaclePrisonDoor::TimeShake),
                      engine::Field("TimeOpen", &ObstaclePrisonDoor::TimeOpen));

void ObstaclePrisonDoor::OnFirstFrame()
{
    InitLayer();
    if (shakeeffect)
        shakeeffect->enabled(false);
}

void ObstaclePrisonDoor::GetAttackEffect()
{
    engine::TweenPosition* shake = shakeeffect.Get();
    if (!shake)
        return;
    timeEffect = engine::Time::time() + TimeShake;
    shake->from = transform()->localPosition();
    shake->to = transform()->localPosition() + moveDir;
    shake->ResetToBeginning();
    shake->enabled(true);
}

void ObstaclePrisonDoor::FrameUpdate()
{
    engine::TweenPosition* shake = shakeeffect.Get();
    // The State test protects the opening slide. With the default times, the deadline of an
    // earlier hit lies at most 0.3 s ahead and would otherwise stop a slide that takes 1 s.
    if (State == ObstacleState::Normal && shake && shake->enabled() && engine::Time::time() > timeEffect)
        shake->enabled(false);
}

void ObstaclePrisonDoor::Down()
{
    if (engine::TweenPosition* shake = shakeeffect.Get()) {
        shake->from = transform()->localPosition();
        // moveTarget is a local position to end at, whereas moveDir is an offset added to the
        // current one.
        shake->to = moveTarget;
        shake->duration = TimeOpen;
        shake->style = engine::UITweener::Style::Once;
        shake->ResetToBeginning();
        shake->enabled(true);
    }
    ObstacleBase::Down();
}
