#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class UILabel;
} // namespace engine

// The sniper scope's zoom slider: drawn in front of the scope while zoomed.
class ZoomSlider : public engine::Component
{
public:
    ZoomSlider() = default;
    ZoomSlider(const ZoomSlider&) = default;

    // The slider's sprites: the filled track and the track behind it.
    engine::Ref<engine::Renderer> backProgress, back;
    engine::Ref<engine::UILabel> zoomSide;

    void Zoom(bool isZoom);
    // The gun's current zoom ("5X").
    void SetZoomSide(const std::string& text);
};
