#pragma once

#include "engine/core/Component.h"

// The world map. Only what the game core calls: hiding it behind the splash menu, the promotion
// check every frame while it is hidden, and its set-up at the end of the boot loading.
class ControlMap2D : public engine::Component
{
public:
    void Hide() { isHidden = true; }
    void CheckNewPromoDelay(bool delayed) { (void)delayed; }
    void Init() { isInitialised = true; }

    bool isHidden = false;
    bool isInitialised = false;
};
