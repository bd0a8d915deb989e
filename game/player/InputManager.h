#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

// The battle's touch reader: a finger dragged on the left half of the screen turns the view.
// Angles are taken from where the finger touched down, so the view follows the finger's offset
// from that point rather than adding up frame deltas; one touch at most is read a frame.
class InputManager : public engine::Component
{
public:
    void OnFirstFrame() override;
    void LateFrameUpdate() override;

    // The player object ("Player", or "PlayerAR" in AR missions).
    engine::Ref<engine::GameObject> player;
    engine::Vector3 FirstPoint;
    engine::Vector3 SecondPoint;
    int32_t fingerId = 0;
    float xAngle = 0.0f;
    float yAngle = 0.0f;
};
