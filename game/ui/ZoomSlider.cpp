#include "game/ui/ZoomSlider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"

void ZoomSlider::Zoom(bool isZoom)
{
    backProgressOrder = isZoom ? 2 : 0;
    backOrder = isZoom ? 1 : 0;
}

void ZoomSlider::SetZoomSide(const std::string& text)
{
    if (engine::UILabel* l = zoomSide.Get())
        l->text(text);
}

SP_REGISTER_COMPONENT(ZoomSlider, "ZoomSlider", engine::Field("backProgress", &ZoomSlider::backProgress),
                      engine::Field("back", &ZoomSlider::back), engine::Field("zoomSide", &ZoomSlider::zoomSide));
