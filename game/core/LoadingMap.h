#pragma once

#include "game/core/Loading.h"

// The map loading: 100 steps, run each time the map is loaded from a battle scene (the profile
// was saved when it was made).
class MapLoading : public Loading
{
public:
    explicit MapLoading(LoadingManager* owner) : Loading(owner, 100) {}
    void FrameUpdate(int step) override;
};
