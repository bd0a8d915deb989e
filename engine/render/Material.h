#pragma once

// Materials: the shader a renderer draws with, its place in the draw order and its named
// properties (colours, floats, textures by resource path).
//
// A material is a value: copying one makes a separate instance that starts with the same shader
// and properties, which is what a renderer does when code asks for its own material (see
// Renderer). Materials loaded from content are shared by every renderer that names them and are
// read-only; change a copy.
//
// Manifest format ("Materials/UIParticleAdd" -> content/Materials/UIParticleAdd.json):
//   {
//     "kind": "Material",                        optional
//     "name": "UIParticleAdd",                   optional, defaults to the file name
//     "shader": "Particles/Additive",            required, non-empty
//     "renderQueue": 3000,                       optional, 0 to 5000 (-1 or absent: the shader's)
//     "colors":   {"_TintColor": [1, 1, 1, 0.5]},   optional, 3 or 4 numbers (alpha 1)
//     "floats":   {"_InvFade": 1.0},                optional
//     "textures": {"_MainTex": "Textures/Glow"}     optional, resource paths
//   }

#include "engine/math/Color.h"
#include "engine/resources/Manifest.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Material
{
public:
    static constexpr std::string_view kKind = "Material";
    // The queue a material draws in when neither it nor its shader says otherwise (opaque
    // geometry); transparent effects use 3000 and above.
    static constexpr int kDefaultQueue = 2000;
    static constexpr int kMaxQueue = 5000;

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    // Loads (and caches) the material at a resource path; nullptr (logged) when missing or bad.
    static std::shared_ptr<const Material> Load(std::string_view path);
    static std::optional<Material> FromJson(const nlohmann::json& manifest, std::string_view path, std::string& error);

    std::string name;
    std::string shader;

    // The draw order: -1 means the shader's own queue (kDefaultQueue headless); a set value is
    // clamped to -1..kMaxQueue.
    int renderQueue() const { return renderQueue_ < 0 ? kDefaultQueue : renderQueue_; }
    void renderQueue(int queue);

    // Named properties. Reading one that was never set gives the neutral value (white, 0, no
    // texture), as a shader without that property would.
    bool HasColor(std::string_view property) const { return colors_.contains(property); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value)
    {
        colors_.insert_or_assign(std::string(property), value);
    }

    bool HasFloat(std::string_view property) const { return floats_.contains(property); }
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_.insert_or_assign(std::string(property), value); }

    bool HasTexture(std::string_view property) const { return textures_.contains(property); }
    // The texture's resource path ("" when none).
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string path);

    // The usual colour and texture properties.
    Color color() const { return GetColor("_Color"); }
    void color(const Color& value) { SetColor("_Color", value); }
    const std::string& mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(std::string path) { SetTexture("_MainTex", std::move(path)); }

    friend bool operator==(const Material&, const Material&) = default;

private:
    int renderQueue_ = -1;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
};

} // namespace engine
