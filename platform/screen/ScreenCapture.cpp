/*
 * Serves screen reads from a picture in memory: the rectangle starts out black and the pixels that
 * overlap the frame are copied over it.
 */
#include "platform/screen/ScreenCapture.h"

#include <algorithm>

namespace platform {

namespace {
// A screen larger than this is no phone: refuse to allocate it.
constexpr int kMaxSide = 16384;
} // namespace

Image HeadlessScreenCapture::ReadScreen(int x, int y, int width, int height)
{
    // Refused reads are counted too.
    ++readCount_;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return {};
    Image out(width, height, 3);
    if (!frame_.valid())
        return out;
    for (int row = 0; row < height; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= frame_.height)
            continue;
        for (int col = 0; col < width; ++col) {
            const int sx = x + col;
            if (sx < 0 || sx >= frame_.width)
                continue;
            const uint8_t* source = frame_.at(sx, sy);
            // Three bytes are copied whether the frame is RGB or RGBA, so alpha is dropped.
            std::copy(source, source + 3, out.at(col, row));
        }
    }
    return out;
}

} // namespace platform
