/*
 * Raises the slider's two renderers while zoomed, returns them to order 0 afterwards, and writes
 * the zoom text. Unset references are skipped.
 */
#include "game/ui/ZoomSlider.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RefFields.h"
#include "engine/ui/UILabel.h"

void ZoomSlider::Zoom(bool isZoom)
{
    // While zoomed, 2 against 1 keeps backProgress drawn over back.
    if (engine::Renderer* r = backProgress.Get())
        r->sortingOrder = isZoom ? 2 : 0;
    if (engine::Renderer* r = back.Get())
        r->sortingOrder = isZoom ? 1 : 0;
}

void ZoomSlider::SetZoomSide(const std::string& text)
{
    if (engine::UILabel* l = zoomSide.Get())
        l->text(text);
}

SP_REGISTER_COMPONENT(ZoomSlider, "ZoomSlider", engine::Field("backProgress", &ZoomSlider::backProgress),
                      engine::Field("back", &ZoomSlider::back), engine::Field("zoomSide", &ZoomSlider::zoomSide));
