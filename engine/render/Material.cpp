/*
 * Builds materials from JSON manifests and looks up their named properties. FromJson checks the
 * manifest field by field and stops at the first fault, leaving the reason in error and returning
 * nullopt, so a half-read material never reaches the caller. ReadTable walks the colour, float and
 * texture tables in turn and hands each entry to a reader that stores it through the material's
 * own setters.
 */
#include "engine/render/Material.h"

#include "engine/resources/Resources.h"

#include <algorithm>

namespace engine {

namespace {

// GetTexture returns a reference, so a miss needs a string that outlives the call.
const std::string kNoTexture;

// An object member of string keys, each checked by `read`; absent is fine.
template <typename Read> bool ReadTable(const nlohmann::json& manifest, const char* key, std::string& error, Read read)
{
    auto it = manifest.find(key);
    if (it == manifest.end())
        return true;
    if (!it->is_object()) {
        error = std::string("\"") + key + "\" must be an object of property names";
        return false;
    }
    for (const auto& [property, value] : it->items()) {
        if (property.empty()) {
            error = std::string("\"") + key + "\": a property name is empty";
            return false;
        }
        if (!read(property, value)) {
            // The reader must have put its bare reason in error before returning false; the place
            // is added in front, as in "colors"._Color: a colour is 3 or 4 numbers.
            error = std::string("\"") + key + "\"." + property + ": " + error;
            return false;
        }
    }
    return true;
}

} // namespace

std::shared_ptr<const Material> Material::Load(std::string_view path)
{
    return Manifests::Load<Material>(path);
}

std::optional<Material> Material::FromJson(const nlohmann::json& manifest, std::string_view path, std::string& error)
{
    Material material;
    // The file name goes in first and stands unless the manifest has a name of its own.
    material.name = std::string(Resources::FileName(path));
    if (auto it = manifest.find("name"); it != manifest.end()) {
        if (!it->is_string()) {
            error = "\"name\" must be a text";
            return std::nullopt;
        }
        material.name = it->get<std::string>();
    }
    auto shader = manifest.find("shader");
    // The type is tested before get_ref, which throws when the value is not a string.
    if (shader == manifest.end() || !shader->is_string() || shader->get_ref<const std::string&>().empty()) {
        error = "\"shader\" must be a non-empty text";
        return std::nullopt;
    }
    material.shader = shader->get<std::string>();
    if (auto it = manifest.find("renderQueue"); it != manifest.end()) {
        // Only JSON integers pass, so 3000.0 is refused. The range is tested in 64 bits:
        // 4294967296 is rejected here, while a cast to int first would have cut it to 0.
        if (!it->is_number_integer() || it->get<int64_t>() < -1 || it->get<int64_t>() > kMaxQueue) {
            error = "\"renderQueue\" must be an integer from -1 to 5000";
            return std::nullopt;
        }
        material.renderQueue_ = static_cast<int>(it->get<int64_t>());
    }
    const auto readColor = [&](const std::string& property, const nlohmann::json& value) {
        // Every element is checked before one is read, since get<float>() throws on a text or an
        // object.
        const bool shaped =
            value.is_array() && (value.size() == 3 || value.size() == 4) &&
            std::all_of(value.begin(), value.end(), [](const nlohmann::json& c) { return c.is_number(); });
        if (!shaped) {
            error = "a colour is 3 or 4 numbers";
            return false;
        }
        material.SetColor(property, Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                          value.size() == 4 ? value[3].get<float>() : 1.0f));
        return true;
    };
    const auto readFloat = [&](const std::string& property, const nlohmann::json& value) {
        if (!value.is_number()) {
            error = "must be a number";
            return false;
        }
        material.SetFloat(property, value.get<float>());
        return true;
    };
    const auto readTexture = [&](const std::string& property, const nlohmann::json& value) {
        // Texture paths are data: the same rule as every other resource path.
        if (!value.is_string() || !Resources::IsValidPath(value.get_ref<const std::string&>())) {
            error = "must be a resource path";
            return false;
        }
        material.SetTexture(property, value.get<std::string>());
        return true;
    };
    // Evaluation stops at the first table that fails, so error holds that table's message and is
    // not overwritten by a later one.
    if (!ReadTable(manifest, "colors", error, readColor) || !ReadTable(manifest, "floats", error, readFloat) ||
        !ReadTable(manifest, "textures", error, readTexture))
        return std::nullopt;
    return material;
}

void Material::renderQueue(int queue)
{
    // Out-of-range values are pulled in here, where the manifest refuses them: 6000 becomes 5000,
    // and -7 becomes -1, which reads back as kDefaultQueue.
    renderQueue_ = std::clamp(queue, -1, kMaxQueue);
}

Color Material::GetColor(std::string_view property) const
{
    // The maps compare with std::less<>, so a string_view is looked up without building a
    // std::string. Using find also keeps a miss from adding an entry.
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::GetFloat(std::string_view property) const
{
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

const std::string& Material::GetTexture(std::string_view property) const
{
    auto it = textures_.find(property);
    // On a hit the reference points into the map, so it follows a later SetTexture of the same
    // property and ends with the material.
    return it == textures_.end() ? kNoTexture : it->second;
}

void Material::SetTexture(std::string_view property, std::string path)
{
    // Replaces an earlier path. The path is not checked here, unlike in readTexture.
    textures_.insert_or_assign(std::string(property), std::move(path));
}

} // namespace engine
