/*
 * Converts between 8-bit pixel buffers and PNG data with libpng's simplified API. Writing encodes
 * the whole picture in memory before a file is touched, and reading loads the whole file before
 * decoding it. Failures are reported by an empty result or false, and a caller's picture is
 * replaced only once decoding has succeeded.
 */
#include "platform/screen/Png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {
// Larger pictures are no screenshot: refuse to allocate them.
constexpr png_uint_32 kMaxSide = 16384;
} // namespace

Image::Image(int w, int h, int c) : width(w), height(h), channels(c)
{
    // Sizes that are not positive leave the buffer empty, so valid() is false. The product is
    // taken in size_t because 30000 x 30000 x 3 would overflow a 32-bit int.
    if (w > 0 && h > 0 && c > 0)
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(c), 0);
}

std::vector<uint8_t> EncodePng(const Image& image)
{
    if (!image.valid())
        return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const png_int_32 stride = static_cast<png_int_32>(image.width * image.channels);
    // The first call has no buffer and only computes the size; the second one writes the data and
    // sets size to the bytes used.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), stride, nullptr) || size == 0) {
        png_image_free(&png);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), stride, nullptr)) {
        png_image_free(&png);
        return {};
    }
    out.resize(size);
    return out;
}

bool WritePng(const std::string& path, const Image& image)
{
    const std::vector<uint8_t> bytes = EncodePng(image);
    if (bytes.empty() || path.empty())
        return false;
    // Written beside the target and renamed over it, so a failed write never leaves a broken file.
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out a late write error, such as a full disk, before the rename can
        // replace a good file.
        if (!file.flush()) {
            file.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool DecodePng(std::span<const uint8_t> file, Image& out)
{
    if (file.empty())
        return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return false;
    // Only the header has been read here, so an oversized picture is refused before its pixel
    // buffer is allocated.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return false;
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Asking for one of these two formats makes libpng convert palette, grey and 16-bit input
    // while it reads.
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height), alpha ? 4 : 3);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    out = std::move(image);
    return true;
}

bool ReadPng(const std::string& path, Image& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, out);
}

} // namespace platform
