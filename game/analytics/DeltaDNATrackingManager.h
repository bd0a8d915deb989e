#pragma once

#include "engine/core/Component.h"

// The event-analytics manager: started by KSystem's creation step.
class DeltaDNATrackingManager : public engine::Component
{
public:
    void Init() { isStarted = true; }
    bool isStarted = false;
};
