#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Keeps its object at a side or corner of the UI camera's view, `pixelOffset` away from it (in its
// parent's space), every frame while enabled: what a screen puts in a corner stays in that corner,
// and in reach, whatever the shape of the screen.
class UIAnchor : public Component
{
public:
    enum class Side
    {
        BottomLeft,
        Left,
        TopLeft,
        Top,
        TopRight,
        Right,
        BottomRight,
        Bottom,
        Center,
    };

    UIAnchor() = default;
    UIAnchor(const UIAnchor&) = default;

    Side side = Side::Center;
    Vector2 pixelOffset;

    void Apply();
    void OnFirstFrame() override { Apply(); }
    void FrameUpdate() override { Apply(); }
};

} // namespace engine
