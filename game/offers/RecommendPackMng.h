#pragma once

#include "engine/core/Component.h"

// The offer manager: set up by KSystem's deferred initialisation.
class RecommendPackMng : public engine::Component
{
public:
    void Init() { isInitialised = true; }
    bool isInitialised = false;
};
