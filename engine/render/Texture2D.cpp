/*
 * Decodes PNG bytes or takes raw pixels into textures that can be looked up by path. Create enters
 * each texture in a process-wide registry, the destructor removes it, and Find reads its current
 * image from there. One mutex guards both the registry and the replacing of images by the load
 * methods.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include <atomic>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

namespace engine {

namespace {

struct Registry
{
    std::mutex mutex;
    // Plain pointers, so being registered does not keep a texture alive.
    std::unordered_map<std::string, const Texture2D*> live;
};

Registry& Textures()
{
    static Registry registry;
    return registry;
}

} // namespace

bool DecodePngImage(std::span<const uint8_t> bytes, Image& out, int maxSide)
{
    if (bytes.empty())
        return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return false;
    // Only the header has been read here, so the size is checked before the pixel buffer is
    // allocated.
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(maxSide) ||
        png.height > static_cast<png_uint_32>(maxSide)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    // Written only after a full decode, which leaves the caller's image untouched on failure.
    out = std::move(image);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::Create(std::string name)
{
    static std::atomic<uint64_t> counter{0};
    std::shared_ptr<Texture2D> texture(new Texture2D());
    texture->name_ = std::move(name);
    // Numbers are not reused within a run: the first texture gets "Runtime/Texture2D/1".
    texture->path_ = fmt::format("{}{}", kPathPrefix, ++counter);
    Registry& registry = Textures();
    std::lock_guard lock(registry.mutex);
    registry.live[texture->path_] = texture.get();
    return texture;
}

Texture2D::~Texture2D()
{
    // Erased before the members are destroyed, so a Find holding the lock never meets a dead image
    // pointer.
    Registry& registry = Textures();
    std::lock_guard lock(registry.mutex);
    registry.live.erase(path_);
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes)
{
    Image decoded;
    if (!DecodePngImage(bytes, decoded))
        return false;
    auto image = std::make_shared<const Image>(std::move(decoded));
    Registry& registry = Textures();
    std::lock_guard lock(registry.mutex);
    // The pointer is swapped and the old pixels are not altered, so whoever still holds the
    // earlier image can go on reading it. Decoding was done before taking the lock.
    image_ = std::move(image);
    return true;
}

bool Texture2D::LoadPixels(int width, int height, std::span<const uint8_t> rgba)
{
    // Widened before multiplying; the largest accepted size is 4096 * 4096 * 4 = 67108864 bytes.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->pixels.assign(rgba.begin(), rgba.end());
    Registry& registry = Textures();
    std::lock_guard lock(registry.mutex);
    image_ = std::move(image);
    return true;
}

bool Texture2D::LoadImage(std::string_view bytes)
{
    return LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::shared_ptr<const Image> Texture2D::Find(std::string_view path)
{
    if (!IsRuntimePath(path))
        return nullptr;
    Registry& registry = Textures();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.live.find(std::string(path));
    return it == registry.live.end() ? nullptr : it->second->image_;
}

} // namespace engine
