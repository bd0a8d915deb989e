#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/UITweener.h"
#include "game/battle/fx/ObstacleBase.h"

// A door leaf: it shakes under each hit and, once broken, swings open or is knocked over; the two
// leaves of a double door fall together.
class ObstacleDoor : public ObstacleBase
{
public:
    enum class DownEffect : int32_t
    {
        Open = 1,
        Down = 2,
    };

    engine::Ref<engine::TweenRotation> shakeeffect;
    engine::Ref<engine::Transform> ForcePoint;
    float Force = 1000.0f;
    float TimeShake = 0.3f;
    float TimeOpen = 1.0f;
    engine::Vector3 ShakeDir;
    engine::Vector3 OpenRot;
    DownEffect downEffect = DownEffect::Open;
    engine::Ref<ObstacleDoor> otherDoor;
    float timeEffect = 0.0f;

    void GetAttackEffect() override;
    void Down() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
};
