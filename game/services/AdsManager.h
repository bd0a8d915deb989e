#pragma once

#include "engine/core/Component.h"

// The ad mediation: started from the enter-game work.
class AdsManager : public engine::Component
{
public:
    void Init() { ++inits; }
    int inits = 0;
};
