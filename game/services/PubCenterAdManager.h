#pragma once

#include "engine/core/Component.h"

// An ad component of a store whose network the game never had; it carries no behaviour.
class PubCenterAdManager : public engine::Component
{
public:
    PubCenterAdManager() = default;
};
