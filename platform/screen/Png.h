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

// Checksums of the PNG format: CRC-32 of the chunks (ISO 3309) and Adler-32 of the zlib stream.
uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc = 0);
uint32_t Adler32(std::span<const uint8_t> data, uint32_t adler = 1);

// The PNG file of an image. The picture data is a zlib stream of stored (uncompressed) deflate
// blocks: larger files than a compressor would make, but any PNG reader opens them and there is
// nothing to go wrong. Empty for an invalid image.
std::vector<uint8_t> EncodePng(const Image& image);

// Writes the PNG of the image to the path, replacing a file there. False when the image is
// invalid or the file cannot be written (nothing half-written is left under the path).
bool WritePng(const std::string& path, const Image& image);

// Reads back a PNG written by EncodePng (stored blocks only, no filters but 0); nothing else is
// understood. Used to check screenshots.
bool DecodeStoredPng(std::span<const uint8_t> file, Image& out);

} // namespace platform
