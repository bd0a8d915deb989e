/*
 * Registers the screen effects with their serialized fields and supplies the behaviour they share:
 * a material made on demand and a switch-off on unsupported devices. The grey effect also computes
 * its result per pixel on the CPU.
 */
#include "engine/fx/ImageEffects.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(GrayscaleEffect, "GrayscaleEffect", Field("shader", &ImageEffect::shader),
                      Field("rampOffset", &GrayscaleEffect::rampOffset), Field("amount", &GrayscaleEffect::amount));
SP_REGISTER_COMPONENT(MotionBlurEffect, "MotionBlurEffect", Field("shader", &ImageEffect::shader),
                      Field("blurAmount", &MotionBlurEffect::blurAmount),
                      Field("extraBlur", &MotionBlurEffect::extraBlur));
SP_REGISTER_COMPONENT(OutlineEffect, "OutlineEffect", Field("shader", &ImageEffect::shader),
                      Field("color", &OutlineEffect::color), Field("width", &OutlineEffect::width),
                      Field("layerMask", &OutlineEffect::layerMask));

Material* ImageEffect::material()
{
    // Built once and kept: changing `shader` after the first successful call does not replace the
    // material.
    if (!material_ && !shader.empty())
        material_ = std::make_shared<Material>(shader);
    return material_.get();
}

void ImageEffect::OnEnabled()
{
    if (!supported)
        enabled(false);
}

Color GrayscaleEffect::Apply(const Color& color) const
{
    // Pure red gives a grey of 0.299; with `amount` 0.5 the result is (0.6495, 0.1495, 0.1495),
    // alpha unchanged.
    const float grey = std::clamp(0.299f * color.r + 0.587f * color.g + 0.114f * color.b + rampOffset, 0.0f, 1.0f);
    return Color::Lerp(color, Color(grey, grey, grey, color.a), std::clamp(amount, 0.0f, 1.0f));
}

} // namespace engine
