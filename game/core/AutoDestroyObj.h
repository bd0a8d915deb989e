#pragma once

#include "engine/core/Component.h"

// Removes its object after `time` seconds of game time (back to the effect pool when the pool
// handed it out): slow motion slows it down and a paused game holds it.
class AutoDestroyObj : public engine::Component
{
public:
    float time = 1.0f; // seconds, set on the template
    float elapsedTime = 0.0f;

    void OnEnabled() override;
    void FrameUpdate() override;
};
