#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// The sniper scope's zoom slider: drawn in front while zoomed.
class ZoomSlider : public engine::Component
{
public:
    ZoomSlider() = default;
    ZoomSlider(const ZoomSlider&) = default;

    engine::Ref<engine::GameObject> backProgress, back;
    engine::Ref<engine::UILabel> zoomSide;
    // The sprites' sorting orders (headless: kept for the front-end).
    int32_t backProgressOrder = 0, backOrder = 0;

    void Zoom(bool isZoom);
    void SetZoomSide(const std::string& text);
};
