#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Removes its object at a wall-clock moment, so pauses and slow motion of the game do not keep
// it on screen (the tutorial's pointing finger). Without SetupTime the object goes ten seconds
// after it was created.
class DestroyIgnoreTimeScale : public engine::Component
{
public:
    static constexpr int64_t kDefaultLifeMs = 10000;

    float destroyTime = 0.0f; // set on the template; the moment comes from SetupTime instead
    int64_t curTime = 0;      // epoch millisecond of the removal

    // The object goes `seconds` from now (whole milliseconds).
    void SetupTime(float seconds);

    void OnCreated() override;
    void FrameUpdate() override;
};
