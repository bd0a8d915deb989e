/*
 * Turns a JSON manifest into an Atlas: the sprites in manifest order plus an index from sprite
 * name to position in that list. Load goes through Manifests, which answers from its cache or
 * reads the JSON and calls FromJson. FromJson fills a local Atlas with the Read helpers, which
 * report a problem by setting `error` and answering false; the first problem ends the parse with
 * no Atlas. GetSprite and GetListOfSprites then just read the two containers.
 */
#include "engine/resources/Atlas.h"

#include "engine/resources/Resources.h"

#include <limits>

#include <fmt/format.h>

namespace engine {

namespace {

// A non-negative int member; absent gives `fallback` unless `required`.
bool ReadCount(const nlohmann::json& object, const char* key, int& out, bool required, std::string& error,
               const std::string& where)
{
    // An absent optional key leaves `out` untouched, so whatever the caller put there beforehand
    // is the default.
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) {
            error = where + ": \"" + key + "\" is missing";
            return false;
        }
        return true;
    }
    // The type test goes first: get throws on a text and would cut 2.5 to 2. An unsigned value
    // beyond the int64 range, such as 2^63, turns negative in the conversion and is refused as
    // well.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > std::numeric_limits<int>::max()) {
        error = where + ": \"" + key + "\" must be a non-negative integer";
        return false;
    }
    out = static_cast<int>(it->get<int64_t>());
    return true;
}

// Reads an optional group of four edges. Sides left out keep their values, so {"left": 4} on a new
// sprite gives 4, 0, 0, 0; errors inside name the group, as in "sprites[2].border".
bool ReadEdges(const nlohmann::json& sprite, const char* key, int* left, int* right, int* top, int* bottom,
               std::string& error, const std::string& where)
{
    auto it = sprite.find(key);
    if (it == sprite.end())
        return true;
    if (!it->is_object()) {
        error = where + ": \"" + key + "\" must be an object of left, right, top and bottom";
        return false;
    }
    const std::string inner = where + "." + key;
    return ReadCount(*it, "left", *left, false, error, inner) && ReadCount(*it, "right", *right, false, error, inner) &&
           ReadCount(*it, "top", *top, false, error, inner) && ReadCount(*it, "bottom", *bottom, false, error, inner);
}

bool ReadText(const nlohmann::json& object, const char* key, std::string& out, std::string& error)
{
    auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_string()) {
        error = fmt::format("\"{}\" must be a text", key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path)
{
    return Manifests::Load<Atlas>(path);
}

std::optional<Atlas> Atlas::FromJson(const nlohmann::json& manifest, std::string_view path, std::string& error)
{
    Atlas atlas;
    // Set before ReadText so that it stands when "name" is absent: "Atlas/Common" gives "Common".
    atlas.name_ = std::string(Resources::FileName(path));
    if (!ReadText(manifest, "name", atlas.name_, error) || !ReadText(manifest, "texture", atlas.texture_, error) ||
        !ReadCount(manifest, "width", atlas.width_, false, error, "atlas") ||
        !ReadCount(manifest, "height", atlas.height_, false, error, "atlas"))
        return std::nullopt;
    auto list = manifest.find("sprites");
    if (list == manifest.end() || !list->is_array()) {
        error = "\"sprites\" must be a list";
        return std::nullopt;
    }
    atlas.sprites_.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = "sprites[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            error = where + ": a sprite is an object";
            return std::nullopt;
        }
        AtlasSprite sprite;
        auto name = entry.find("name");
        // get_ref throws on a value of another type, so is_string has to be tested before it.
        if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            error = where + ": \"name\" must be a non-empty text";
            return std::nullopt;
        }
        sprite.name = name->get<std::string>();
        if (!ReadCount(entry, "x", sprite.x, false, error, where) ||
            !ReadCount(entry, "y", sprite.y, false, error, where) ||
            !ReadCount(entry, "width", sprite.width, true, error, where) ||
            !ReadCount(entry, "height", sprite.height, true, error, where) ||
            !ReadEdges(entry, "border", &sprite.borderLeft, &sprite.borderRight, &sprite.borderTop,
                       &sprite.borderBottom, error, where) ||
            !ReadEdges(entry, "padding", &sprite.paddingLeft, &sprite.paddingRight, &sprite.paddingTop,
                       &sprite.paddingBottom, error, where))
            return std::nullopt;
        // Before the push_back, size() is the position this sprite is about to take. Positions,
        // unlike pointers, stay right when the vector grows or the Atlas is copied.
        if (!atlas.index_.emplace(sprite.name, atlas.sprites_.size()).second) {
            error = where + ": sprite \"" + sprite.name + "\" appears twice";
            return std::nullopt;
        }
        atlas.sprites_.push_back(std::move(sprite));
    }
    return atlas;
}

// The pointer leads into sprites_, so it must not outlive the Atlas; keep the shared_ptr from Load
// while using it.
const AtlasSprite* Atlas::GetSprite(std::string_view spriteName) const
{
    auto it = index_.find(std::string(spriteName));
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> Atlas::GetListOfSprites() const
{
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const AtlasSprite& sprite : sprites_)
        names.push_back(sprite.name);
    return names;
}

} // namespace engine
