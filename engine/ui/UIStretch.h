#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Stretches its object over the UI camera's view (or over a container widget), every frame
// while enabled: a widget gets the size, any other object the scale. Screens switch it off to
// keep a size they set themselves.
class UIStretch : public Component
{
public:
    enum class Style
    {
        None,
        Horizontal,
        Vertical,
        Both,
        // The height follows; the width is the height times relativeSize.x.
        BasedOnHeight,
        // initialSize scaled to cover the whole area, or to fit inside it, keeping its shape.
        FillKeepingRatio,
        FitInternalKeepingRatio,
    };

    UIStretch() = default;
    UIStretch(const UIStretch&) = default;

    Style style = Style::None;
    Vector2 relativeSize = Vector2(1.0f, 1.0f);
    Vector2 initialSize = Vector2(1.0f, 1.0f);
    Vector2 borderPadding;
    Ref<GameObject> container;

    void Apply();
    void OnFirstFrame() override { Apply(); }
    void FrameUpdate() override { Apply(); }
};

} // namespace engine
