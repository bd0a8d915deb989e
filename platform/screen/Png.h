#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// An 8-bit RGB (3 bytes a pixel) or RGBA (4 bytes) picture, rows from the top.
struct Image
{
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<uint8_t> pixels; // width * height * channels bytes

    Image() = default;
    Image(int w, int h, int c = 3);
    bool valid() const
    {
        return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
               pixels.size() ==
                   static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels);
    }
    uint8_t* at(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * channels; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * channels; }
};

// PNG files through libpng.

// The PNG file of an image (compressed); empty for an invalid image.
std::vector<uint8_t> EncodePng(const Image& image);

// Writes the PNG of the image to the path, replacing a file there. False when the image is
// invalid or the file cannot be written (nothing half-written is left under the path).
bool WritePng(const std::string& path, const Image& image);

// Reads a PNG file of any kind (grey, palette, 16-bit, interlaced...) as 8-bit RGB, or RGBA when
// it has transparency. False, with `out` untouched, for a damaged or cut file or one that is no
// PNG, and for pictures wider or taller than 16384 pixels.
bool DecodePng(std::span<const uint8_t> file, Image& out);
bool ReadPng(const std::string& path, Image& out);

} // namespace platform
