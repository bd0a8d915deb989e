#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

// A light on the same object whose intensity follows a curve of the time since its first frame,
// sampled about every 0.05 s after an initial delay.
class SC_EF_LightAnim_01 : public engine::Component
{
public:
    static constexpr float kSampleSeconds = 0.05f;

    engine::AnimationCurve LightAnimCurve;
    float DelayLight = 0.0f;
    float currTime = 0.0f;
    bool batDau = false;
    float demAnim = 0.0f;

    engine::Routine delayAnimation(float time);
    engine::Routine chayAnim(float time);
    float getCurrTime() const { return currTime; }

    void OnFirstFrame() override;
    void FrameUpdate() override;
};

// Puts every particle system below it on the "Par" sorting layer when it starts.
class SC_EF_DisWakeUp_01 : public engine::Component
{
public:
    void OnFirstFrame() override;
};

// A shell effect's holder; it does nothing by itself.
class SC_EF_ShellEF_01 : public engine::Component
{
public:
    engine::Ref<engine::ParticleSystem> ShellEfect;
};
