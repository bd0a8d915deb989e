#pragma once

#include "game/core/Loading.h"

// The boot loading: 100 steps, run once per start when the map is loaded from the splash scene.
class FirstLoading : public Loading
{
public:
    explicit FirstLoading(LoadingManager* owner) : Loading(owner, 100) {}
    void FrameUpdate(int step) override;

    float paramX = 0.0f;
};
