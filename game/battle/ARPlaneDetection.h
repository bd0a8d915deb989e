#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The AR scene's plane detection. This build has no camera tracking, so the scene's authored
// floor planes stand for the surfaces a phone finds: once the battle runs, one plane is reported
// to the battle every `detectSeconds`, in list order, each once.
class ARPlaneDetection : public engine::Component
{
public:
    void FrameUpdate() override;

    std::vector<engine::Ref<engine::GameObject>> planes;
    float detectSeconds = 2.0f;
    // Planes reported so far, and the battle time spent looking for the next one.
    int reported = 0;
    float searching = 0.0f;
};
