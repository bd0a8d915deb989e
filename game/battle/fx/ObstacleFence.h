#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITweener.h"
#include "game/battle/fx/ObstacleBase.h"

// A fence: it shakes under each hit and falls over, pushed from its force point, once broken.
class ObstacleFence : public ObstacleBase
{
public:
    static constexpr float kFallForce = 1000.0f;
    static constexpr float kFallMass = 10.0f;

    engine::Ref<engine::TweenRotation> shakeeffect;
    engine::Ref<engine::Transform> ForcePoint;
    float TimeShake = 0.3f;
    float timeEffect = 0.0f;

    void GetAttackEffect() override;
    void Down() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
};
