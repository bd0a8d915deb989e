#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/AnimationCurve.h"

// Snow that falls calmly and, after each calm, blows sideways in a gust along a curve.
class Enviroment_Snow : public engine::Component
{
public:
    engine::Ref<engine::ParticleSystem> SnowParticles;
    engine::Vector2 sleepTime{5.0f, 10.0f};
    bool IsRandom = false;
    engine::AnimationCurve CurverParAnim;
    float Duration = 3.0f;
    float StrengtWind = 5.0f;
    bool StartNow = false;
    float timeCount = 0.0f;
    float timeCountFrequence = 0.0f;
    bool TurnFrequence = true;
    int32_t durationFrequence = 5;
    int32_t directionPar = 1;

    void PhysicsUpdate() override;
};
