#pragma once

#include <optional>

#include "engine/core/Component.h"

// The ad mediation: started when the player enters the game; told the player's data-policy answer,
// which the first mediation service receives when it starts.
class AdsManager : public engine::Component
{
public:
    void Init() { ++inits; }
    void SetGDPRConsent(bool consent) { gdprConsent = consent; }

    int inits = 0;
    // The last data-policy answer handed over; nothing before the first.
    std::optional<bool> gdprConsent;
};
