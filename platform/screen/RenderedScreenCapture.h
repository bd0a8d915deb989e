#pragma once

#include "engine/render/Image.h"
#include "platform/screen/ScreenCapture.h"

namespace engine {
class SceneRenderer;
}

namespace platform {

// The screen as the renderer draws it: reading it draws the current world (3D cameras, then
// the UI) at the device's screen size, so a screenshot taken at the end of a frame holds that
// frame's pixels, with or without a window.
class RenderedScreenCapture final : public IScreenCapture
{
public:
    explicit RenderedScreenCapture(engine::SceneRenderer& renderer) : renderer_(renderer) {}

    Image ReadScreen(int x, int y, int width, int height) override;
    // The last frame drawn for a read, RGBA.
    const engine::Image& lastFrame() const { return frame_; }

private:
    engine::SceneRenderer& renderer_;
    engine::Image frame_;
};

// The RGB (or RGBA) copy of a rectangle of a rendered picture, rows from the top; parts
// outside the picture read black.
Image CopyRegion(const engine::Image& source, int x, int y, int width, int height, int channels = 3);

} // namespace platform
