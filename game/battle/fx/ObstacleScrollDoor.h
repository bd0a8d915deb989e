#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UITweener.h"
#include "game/battle/fx/ObstacleBase.h"

// A roll-up shutter: it rattles under each hit and rolls up along its path once broken.
class ObstacleScrollDoor : public ObstacleBase
{
public:
    engine::Ref<engine::TweenRotation> shakeeffect;
    engine::Ref<engine::TweenPosition> scrollup;
    float TimeShake = 0.3f;
    float timeEffect = 0.0f;

    void GetAttackEffect() override;
    void Down() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
};
