#pragma once

#include "engine/core/Component.h"
#include "game/battle/fx/EffectID.h"

// Beside a slider: one click sound a short while after a burst of changes, not one per change.
class SoundProcssBar : public engine::Component
{
public:
    float soundLenghtTime = 0.3f;
    EffectID soundName = EffectID::ClickNormal;
    bool checkSliding = false;
    float countTime = 0.0f;

    // Bound to the slider's change notification (the message "OnSliderChange").
    void OnSliderChange();

    void OnCreated() override;
    void FrameUpdate() override;
};
