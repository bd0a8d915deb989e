#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/UITweener.h"
#include "game/battle/fx/ObstacleBase.h"

// A sliding prison door: it jolts along its move direction under each hit and slides open once
// broken.
class ObstaclePrisonDoor : public ObstacleBase
{
public:
    engine::Ref<engine::TweenPosition> shakeeffect;
    engine::Vector3 moveDir;
    engine::Vector3 moveTarget;
    float TimeShake = 0.3f;
    float TimeOpen = 1.0f;
    float timeEffect = 0.0f;

    void GetAttackEffect() override;
    void Down() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
};
