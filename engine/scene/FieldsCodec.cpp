/*
 * Turns JSON values into engine field values and says what is wrong with those it refuses. The
 * readers report through FieldReader::Fail, which puts the place being read in front of the
 * message. Object references take two passes: reading notes the path text, and
 * FieldApply::ResolveAll later looks the objects up and hands them to the deferred resolvers.
 */
#include "engine/scene/Fields.h"

#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

// Keeps the first error and ignores later ones. The result is always false, so a reader can end
// with `return reader.Fail(...)`.
bool FieldReader::Fail(std::string_view what)
{
    if (error_.empty()) {
        const std::string where = Where();
        error_ = where.empty() ? std::string(what) : where + ": " + std::string(what);
    }
    return false;
}

std::string FieldReader::Index(std::size_t i)
{
    return fmt::format("[{}]", i);
}

std::string FieldReader::Where() const
{
    // Pieces "Body", "Gun", ".size" and "[1]" give "Body Gun.size[1]".
    std::string where;
    for (const std::string& piece : path_) {
        // Indices and member names attach to what they index; other pieces are separated.
        if (!where.empty() && piece.front() != '[' && piece.front() != '.')
            where += ' ';
        where += piece;
    }
    return where;
}

void FieldReader::NoteObjectPath(const std::string& objectPath)
{
    // The place is stored as text now, because the path will have changed by the time the
    // reference is checked.
    objectPaths_.push_back({objectPath, Where()});
}

void FieldApply::ResolveAll()
{
    // Resolvers may not add references, but take the list first so that they could.
    std::vector<Deferred> deferred = std::move(deferred_);
    deferred_.clear();
    for (Deferred& entry : deferred) {
        // A resolver may write into a field of its owner, so it is dropped when the owner is gone.
        // Generation 0 means no owner was given, and such entries run regardless.
        if (entry.owner.generation != 0 && !detail::ResolveObject(entry.owner))
            continue;
        // An object that isn't found still reaches the resolver, as nullptr, so that it can clear
        // its field and report the path.
        entry.resolve(find_ ? find_(entry.objectPath) : nullptr);
    }
}

namespace detail {

// Widening 0.1f directly gives 0.10000000149..., which would be written out in full. Going through
// the text "0.1" gives the double 0.1 instead.
double ShortestDouble(float value)
{
    // fmt writes the shortest text that reads back as the same float.
    const std::string text = fmt::format("{}", value);
    double result = value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size())
        return value; // inf and nan
    return result;
}

bool ReadNumbers(const nlohmann::json& json, float* out, int minCount, int count, FieldReader& reader)
{
    const auto size = static_cast<int>(json.is_array() ? json.size() : 0);
    if (!json.is_array() || size < minCount || size > count) {
        if (minCount == count)
            return reader.Fail("expected a list of " + std::to_string(count) + " numbers");
        return reader.Fail("expected a list of " + std::to_string(minCount) + " to " + std::to_string(count) +
                           " numbers");
    }
    // Elements beyond the list's size are left alone, so a caller that allows a shorter list must
    // preset them. After a failure the earlier elements have already been overwritten.
    for (int i = 0; i < size; ++i) {
        const nlohmann::json& value = json[static_cast<size_t>(i)];
        if (!value.is_number()) {
            FieldReader::Scope scope(reader, FieldReader::Index(i));
            return reader.Fail("expected a number");
        }
        out[i] = value.get<float>();
    }
    return true;
}

bool ReadHexColour(std::string_view text, float* out)
{
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text.front() != '#')
        return false;
    const size_t channels = (text.size() - 1) / 2;
    for (size_t i = 0; i < channels; ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is no hex digit, so "1G" parses as 1; only
        // the end check rejects it.
        if (error != std::errc() || end != first + 2)
            return false;
        // "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha 1 from below.
        out[i] = static_cast<float>(value) / 255.0f;
    }
    if (channels == 3)
        out[3] = 1.0f;
    return true;
}

bool ReadColour(const nlohmann::json& json, float* out, FieldReader& reader)
{
    // Preset for a list of three numbers, where ReadNumbers does not touch the fourth.
    out[3] = 1.0f;
    if (json.is_string()) {
        if (!ReadHexColour(json.get_ref<const std::string&>(), out))
            return reader.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return true;
    }
    return ReadNumbers(json, out, 3, 4, reader);
}

bool ReadResourcePath(const nlohmann::json& json, std::string& out, FieldReader& reader)
{
    if (json.is_null()) {
        out.clear();
        return true;
    }
    if (!json.is_string())
        return reader.Fail("expected a resource path text or null");
    const auto& path = json.get_ref<const std::string&>();
    if (!path.empty() && !Resources::IsValidPath(path))
        return reader.Fail("invalid resource path \"" + path + "\"");
    out = path;
    return true;
}

} // namespace detail

bool FieldCodec<Color32>::Read(const nlohmann::json& json, Color32& out, FieldReader& reader)
{
    if (json.is_string()) {
        float v[4] = {};
        if (!detail::ReadColour(json, v, reader))
            return false;
        out = Color32(Color(v[0], v[1], v[2], v[3]));
        return true;
    }
    if (!json.is_array() || json.size() < 3 || json.size() > 4)
        return reader.Fail("expected a list of 3 to 4 integers 0..255 or a \"#RRGGBB\" text");
    // List channels are whole numbers up to 255, unlike the floats ReadColour takes. They are
    // collected here so that a bad channel leaves `out` unchanged; alpha stays 255 when only three
    // are given.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < json.size(); ++i) {
        FieldReader::Scope scope(reader, FieldReader::Index(i));
        if (!FieldCodec<uint8_t>::Read(json[i], channels[i], reader))
            return false;
    }
    out = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

} // namespace engine
