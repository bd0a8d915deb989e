/*
 * Takes a screenshot by drawing the scene into a frame kept between reads and copying the wanted
 * rectangle out of it. A later read draws again, so the frame is reused for its memory and not as
 * a cache.
 */
#include "platform/screen/RenderedScreenCapture.h"

#include "engine/device/DeviceSettings.h"
#include "engine/render/SceneRenderer.h"

#include <algorithm>

namespace platform {

namespace {
// A screen larger than this is no phone: refuse to allocate it.
constexpr int kMaxSide = 16384;
} // namespace

Image CopyRegion(const engine::Image& source, int x, int y, int width, int height, int channels)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || (channels != 3 && channels != 4))
        return {};
    Image out(width, height, channels);
    if (!source.valid())
        return out;
    for (int row = 0; row < height; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= source.height)
            continue;
        for (int col = 0; col < width; ++col) {
            // Reading from x = -10 with a width of 20 leaves columns 0 to 9 black and fills 10 to
            // 19 from source columns 0 to 9.
            const int sx = x + col;
            if (sx < 0 || sx >= source.width)
                continue;
            const uint8_t* from = source.at(sx, sy);
            std::copy(from, from + channels, out.at(col, row));
        }
    }
    return out;
}

Image RenderedScreenCapture::ReadScreen(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return {};
    const engine::DeviceSettings& device = engine::Device::Current();
    if (frame_.width != device.screenWidth || frame_.height != device.screenHeight)
        frame_ = engine::Image(device.screenWidth, device.screenHeight);
    // Without a valid frame nothing is drawn and CopyRegion returns a black picture of the size
    // asked for.
    if (frame_.valid())
        renderer_.RenderFrame(frame_);
    return CopyRegion(frame_, x, y, width, height);
}

} // namespace platform
