#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/ui/SmoothType.h"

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
    // The turn smoothing chosen on the developer moving-setting screen. The normal kind turns by
    // the finger's offset from its touch-down point; the other kinds turn by each frame's drag
    // through the player's response curves (PlayerController::UpdateCamera).
    static inline SmoothType smoothType = SmoothType::SMOOTH_TYPE_NORMAL;
};
