#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Per-renderer overrides of material properties: the renderer keeps drawing with its shared
// material (no instance is made) while these values replace the material's own.
class MaterialPropertyBlock
{
public:
    bool isEmpty() const { return colors_.empty() && floats_.empty() && textures_.empty(); }
    void Clear();

    void SetColor(std::string_view property, const Color& value)
    {
        colors_.insert_or_assign(std::string(property), value);
    }
    void SetFloat(std::string_view property, float value) { floats_.insert_or_assign(std::string(property), value); }
    void SetTexture(std::string_view property, std::string path)
    {
        textures_.insert_or_assign(std::string(property), std::move(path));
    }
    bool HasColor(std::string_view property) const { return colors_.contains(property); }
    bool HasFloat(std::string_view property) const { return floats_.contains(property); }
    bool HasTexture(std::string_view property) const { return textures_.contains(property); }
    // Values never set read as the neutral ones (white, 0, no texture).
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    const std::string& GetTexture(std::string_view property) const;

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
};

} // namespace engine
