#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UITweener.h"

// The train door: it swings back and forth along its forward direction until the scene opens it.
class ObjTrainDoor : public engine::Component
{
public:
    engine::Ref<engine::TweenPosition> TweenDoor1;
    engine::Ref<engine::TweenPosition> TweenDoor2;
    float speed = 0.0f;
    float distance = 0.0f;
    float movedistance = 0.0f;

    // Bound by the scene (the message "Open").
    void Open();

    void OnCreated() override;
    void FrameUpdate() override;
};
