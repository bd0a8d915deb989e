#pragma once

// Sprite atlases: the names and sizes of the pictures packed into one texture, which the UI
// toolkit looks sprites up in.
//
// Manifest format ("Atlas/Common" -> content/Atlas/Common.json):
//   {
//     "kind": "Atlas",                    optional
//     "name": "Common",                   optional, defaults to the file name
//     "texture": "Atlas/CommonTexture",   optional resource path of the texture
//     "width": 1024, "height": 1024,      optional texture size in pixels
//     "sprites": [
//       { "name": "btn_ok",               required, unique within the atlas
//         "x": 0, "y": 0,                 optional, position in the texture (default 0)
//         "width": 64, "height": 32,      required, size in pixels (0 or more)
//         "border":  {"left": 4, "right": 4, "top": 4, "bottom": 4},   optional, sliced edges
//         "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0} }  optional, trimmed space
//     ]
//   }
// Every number is a non-negative integer.

#include "engine/resources/Manifest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasSprite
{
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;

    bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
};

class Atlas
{
public:
    static constexpr std::string_view kKind = "Atlas";

    // Loads (and caches) the atlas at a resource path; nullptr (logged) when it is missing or bad.
    static std::shared_ptr<const Atlas> Load(std::string_view path);
    static std::optional<Atlas> FromJson(const nlohmann::json& manifest, std::string_view path, std::string& error);

    const std::string& name() const { return name_; }
    const std::string& texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The sprite of that name, or nullptr.
    const AtlasSprite* GetSprite(std::string_view spriteName) const;
    bool HasSprite(std::string_view spriteName) const { return GetSprite(spriteName) != nullptr; }
    // Sprites in manifest order.
    const std::vector<AtlasSprite>& sprites() const { return sprites_; }
    std::vector<std::string> GetListOfSprites() const;

private:
    std::string name_;
    std::string texture_;
    int width_ = 0;
    int height_ = 0;
    std::vector<AtlasSprite> sprites_;
    std::unordered_map<std::string, size_t> index_;
};

} // namespace engine
