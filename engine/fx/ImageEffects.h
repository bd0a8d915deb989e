#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/PixelFilter.h"

namespace engine {

// A full-screen effect on a camera's object: a shader run over what the camera drew. Headless
// nothing is drawn; whether it is on, its shader and its settings are state. As on a phone, the
// effect makes its material from its shader on first use and switches itself off where the
// device cannot run it (`supported`, true headless).
class ImageEffect : public Component
{
public:
    std::string shader;
    static inline bool supported = true;

    // The effect's own material, made from `shader` on first call; nullptr without a shader.
    Material* material();
    void OnEnabled() override;

private:
    std::shared_ptr<Material> material_;
};

// The grey view of the rage mode: colours mixed toward their luminance; the window's renderer
// draws it over what its camera drew.
class GrayscaleEffect : public ImageEffect, public PixelFilter
{
public:
    GrayscaleEffect() { shader = "Hidden/Grayscale Effect"; }
    float rampOffset = 0.0f; // -1..1, shifts the grey ramp
    float amount = 1.0f;     // 0 colour, 1 all grey

    // What a pixel of that colour becomes.
    Color Apply(const Color& color) const;

    bool FilterOn() const override { return isActiveAndEnabled(); }
    Color Filter(const Color& color) const override { return Apply(color); }
};

// Frames left to linger over the next ones.
class MotionBlurEffect : public ImageEffect
{
public:
    MotionBlurEffect() { shader = "Hidden/MotionBlur"; }
    float blurAmount = 0.8f; // 0..0.92: how much of the last frame stays
    bool extraBlur = false;
};

// Edges of the objects on `layerMask` drawn in a colour.
class OutlineEffect : public ImageEffect
{
public:
    OutlineEffect() { shader = "Hidden/Outline"; }
    Color color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    float width = 2.0f; // pixels
    uint32_t layerMask = 0xFFFFFFFFu;
};

} // namespace engine
