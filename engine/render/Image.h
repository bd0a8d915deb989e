#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// An 8-bit RGBA picture, rows from the top: what the renderer draws into and what screenshots
// and the window show.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4 bytes, R G B A

    Image() = default;
    Image(int w, int h)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<std::size_t>(width) * height * 4)
    {}

    bool valid() const
    {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height * 4;
    }
    uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

} // namespace engine
