#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// An effect or a health bar that goes away by itself: back to the effect pool when there is
// one ("EffectPoolManager"), else destroyed.
//
// On its own (outControl false) it goes `destroyTime` seconds of game time after each enable.
// Under its owner's control (outControl true) it goes on the first frame whose wall-clock time
// has passed `timeDestroy` (epoch milliseconds): zombie health bars push that moment ahead on
// every health change, so pauses and slow motion do not keep a bar on screen.
class DestroyThisTimed : public engine::Component
{
public:
    static constexpr const char* kEffectPoolName = "EffectPoolManager";

    float destroyTime = 1.0f;
    bool outControl = false;
    int64_t timeDestroy = 0;

    void OnEnabled() override;
    void FrameUpdate() override;
    // Back to the effect pool at once (re-parented under the pool's object).
    void DeSpawn();
};
