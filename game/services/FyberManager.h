#pragma once

#include "engine/core/Component.h"

// The offer wall's client.
class FyberManager : public engine::Component
{
public:
    // Asks the offer wall's currency service for rewards earned outside the game.
    void MakeManualRequestToVCSToAskPendingRewards() { ++pendingRewardRequests; }
    int pendingRewardRequests = 0;
};
