#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A texture made at run time from the bytes of a picture file (a PNG fetched from the network,
// say), as opposed to the pictures content/ ships. Each texture has a resource path of its own
// under "Runtime/Texture2D/" for as long as it lives: widgets name that path like any other
// picture, and the scene renderer draws the texture's current pixels from it.
class Texture2D
{
public:
    // The biggest side a decoded picture may have: bytes from outside that claim more are
    // refused before anything is allocated for them.
    static constexpr int kMaxSide = 4096;
    static constexpr std::string_view kPathPrefix = "Runtime/Texture2D/";

    // An empty texture (0 x 0) with a path of its own; `name` is for logs and may be empty.
    static std::shared_ptr<Texture2D> Create(std::string name = {});
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Takes the pixels of a PNG file (any PNG kind, read as 8-bit RGBA). False, with the texture
    // as it was, for bytes that are no PNG, a damaged or cut file, or a side over kMaxSide.
    bool LoadImage(std::span<const uint8_t> bytes);
    bool LoadImage(std::string_view bytes);
    // Takes pixels already decoded: `width` x `height`, 4 bytes (R G B A) each, top row first.
    // False, with the texture as it was, for a side under 1 or over kMaxSide, or bytes that are
    // not exactly that many.
    bool LoadPixels(int width, int height, std::span<const uint8_t> rgba);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int width() const { return image_ ? image_->width : 0; }
    int height() const { return image_ ? image_->height : 0; }
    // The pixels, or nullptr while nothing was loaded.
    std::shared_ptr<const Image> image() const { return image_; }

    // The pixels of a live runtime texture by its path, or nullptr (no such texture, or one
    // that holds nothing yet).
    static std::shared_ptr<const Image> Find(std::string_view path);
    static bool IsRuntimePath(std::string_view path) { return path.starts_with(kPathPrefix); }

private:
    Texture2D() = default;

    std::string name_;
    std::string path_;
    std::shared_ptr<const Image> image_;
};

// Decodes a PNG file into 8-bit RGBA; false, with `out` untouched, as for Texture2D::LoadImage.
bool DecodePngImage(std::span<const uint8_t> bytes, Image& out, int maxSide = Texture2D::kMaxSide);

} // namespace engine
