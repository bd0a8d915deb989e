#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"

// A screen texture that flickers to a new random colour ten times a second.
class RandomizeColor : public engine::Component
{
public:
    engine::Ref<engine::UITexture> me;
    float count = 0.0f;

    void OnFirstFrame() override;
    void FrameUpdate() override;
};
