/*
 * Turns a JSON manifest into a clip of transform tracks and time-ordered events, and turns a clip
 * back into JSON. Reading settles the length first, because key and event times are checked
 * against it. Each curve then goes through ReadKeys, which checks a row and hands it to a lambda
 * that stores it, and each event goes through AddEvent, which keeps the list sorted. The first bad
 * value ends the read with a message in `error` and no clip. Both directions share one table of
 * wrap mode names.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/resources/Manifest.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Used both for writing and for parsing, so these texts are part of the stored format: changing
// one makes manifests that hold the old text fail to load.
constexpr std::array<std::pair<WrapMode, std::string_view>, 5> kWrapNames{{
    {WrapMode::Default, "Default"},
    {WrapMode::Once, "Once"},
    {WrapMode::Loop, "Loop"},
    {WrapMode::PingPong, "PingPong"},
    {WrapMode::ClampForever, "ClampForever"},
}};

bool Finite(float v)
{
    return std::isfinite(v);
}

// Reads [time, a, b, c(, d)] rows; `width` numbers after the time (one of `widths`).
template <typename Store>
bool ReadKeys(const nlohmann::json& track, const char* key, std::initializer_list<size_t> widths, float length,
              std::string& error, Store store)
{
    // An absent key is no error: that property of the track stays empty, and ToJson leaves it out
    // again.
    auto it = track.find(key);
    if (it == track.end())
        return true;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" must be a list of keys";
        return false;
    }
    // Below any allowed time, so a first key at 0 passes the order check.
    float last = -1.0f;
    for (const nlohmann::json& row : *it) {
        // `widths` counts the whole row, time included: 4 is a time and three values, 5 a time and
        // four. The `v` array below has room for 5, so no caller may allow a wider row.
        const bool shaped = row.is_array() && std::find(widths.begin(), widths.end(), row.size()) != widths.end() &&
                            std::all_of(row.begin(), row.end(), [](const nlohmann::json& v) { return v.is_number(); });
        if (!shaped) {
            error = std::string("\"") + key + "\": a key is [time, values...] with the right count of numbers";
            return false;
        }
        std::array<float, 5> v{};
        for (size_t i = 0; i < row.size(); ++i) {
            v[i] = row[i].get<float>();
            // Tested after the conversion to float, since a JSON number is held as a double and
            // may be finite there yet too large for a float.
            if (!Finite(v[i])) {
                error = std::string("\"") + key + "\": a key holds a number out of range";
                return false;
            }
        }
        // Equal times are accepted, so keys at 0.5 and 0.5 pass while 0.5 followed by 0.4 is
        // refused. Time and length are both floats by now, so a key written with the same number
        // as the length is not lost to rounding.
        if (v[0] < 0.0f || v[0] > length || v[0] < last) {
            error = std::string("\"") + key + "\": key times must rise within 0..length";
            return false;
        }
        last = v[0];
        // Rows ahead of a bad one have already been stored when the read fails; that does no harm
        // because FromJson then drops the whole clip.
        store(row.size(), v);
    }
    return true;
}

} // namespace

// A value that is not in the table is reported as "Default". The view points at a string literal,
// so it stays valid for the life of the program.
std::string_view WrapModeName(WrapMode mode)
{
    for (const auto& [value, name] : kWrapNames)
        if (value == mode)
            return name;
    return "Default";
}

// The match is exact, letter case included. On failure `out` keeps its value.
bool ParseWrapMode(std::string_view text, WrapMode& out)
{
    for (const auto& [value, name] : kWrapNames) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    return false;
}

// The clip is const through this pointer, so holders can share it but cannot call AddEvent on it.
std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path)
{
    return Manifests::Load<AnimationClip>(path);
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    // upper_bound finds the first event later than the new one, so events with equal times keep
    // the order they were added in: with events at 0.2, 0.5 and 0.9, another at 0.5 lands just
    // before 0.9. The search relies on the list being sorted already, and the time's range is not
    // checked here.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& manifest, std::string_view path,
                                                     std::string& error)
{
    AnimationClip clip;
    // The file name serves only until a "name" text replaces it.
    clip.name = std::string(Resources::FileName(path));
    if (auto it = manifest.find("name"); it != manifest.end()) {
        if (!it->is_string()) {
            error = "\"name\" must be a text";
            return std::nullopt;
        }
        clip.name = it->get<std::string>();
    }
    // The only required entry. A length of 0 is accepted, and then keys and events can lie only at
    // time 0. A manifest that is not an object also fails here, because find() gives end() for it.
    auto length = manifest.find("length");
    if (length == manifest.end() || !length->is_number() || !Finite(length->get<float>()) ||
        length->get<float>() < 0.0f) {
        error = "\"length\" must be a number of seconds, 0 or more";
        return std::nullopt;
    }
    clip.length = length->get<float>();
    if (auto it = manifest.find("frameRate"); it != manifest.end()) {
        if (!it->is_number() || !Finite(it->get<float>()) || it->get<float>() <= 0.0f) {
            error = "\"frameRate\" must be a number above 0";
            return std::nullopt;
        }
        clip.frameRate = it->get<float>();
    }
    if (auto it = manifest.find("wrapMode"); it != manifest.end()) {
        // The parsed mode goes straight into the clip; with no "wrapMode" entry the clip keeps its
        // initial one.
        if (!it->is_string() || !ParseWrapMode(it->get_ref<const std::string&>(), clip.wrapMode)) {
            error = "\"wrapMode\" must be one of Default, Once, Loop, PingPong, ClampForever";
            return std::nullopt;
        }
    }
    if (auto it = manifest.find("curves"); it != manifest.end()) {
        if (!it->is_array()) {
            error = "\"curves\" must be a list";
            return std::nullopt;
        }
        // Paths are not compared with each other: two entries with the same path become two
        // tracks.
        for (const nlohmann::json& entry : *it) {
            if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
                error = "\"curves\": each entry is an object with a \"path\" text";
                return std::nullopt;
            }
            TransformTrack track;
            track.path = entry["path"].get<std::string>();
            // The && chain stops at the first property that fails, so `error` describes that one
            // and is not overwritten by a later read.
            const bool ok =
                ReadKeys(entry, "position", {4}, clip.length, error,
                         [&](size_t, const std::array<float, 5>& v) {
                             track.position.push_back({v[0], Vector3(v[1], v[2], v[3])});
                         }) &&
                ReadKeys(entry, "rotation", {4, 5}, clip.length, error,
                         [&](size_t n, const std::array<float, 5>& v) {
                             // The row's size chooses the form: 4 numbers are a time and three
                             // Euler angles, 5 are a time and a quaternion. The quaternion is
                             // normalised so that hand-written or rounded components still give a
                             // unit rotation.
                             const Quaternion q = n == 4 ? Quaternion::Euler(v[1], v[2], v[3])
                                                         : Quaternion::Normalize(Quaternion(v[1], v[2], v[3], v[4]));
                             track.rotation.push_back({v[0], q});
                         }) &&
                ReadKeys(entry, "scale", {4}, clip.length, error, [&](size_t, const std::array<float, 5>& v) {
                    track.scale.push_back({v[0], Vector3(v[1], v[2], v[3])});
                });
            if (!ok) {
                // ReadKeys knows only the property, so the track's path is put in front of its
                // message.
                error = "curve \"" + track.path + "\": " + error;
                return std::nullopt;
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    if (auto it = manifest.find("events"); it != manifest.end()) {
        if (!it->is_array()) {
            error = "\"events\" must be a list";
            return std::nullopt;
        }
        for (const nlohmann::json& entry : *it) {
            AnimationEvent event;
            // For an entry that is not an object both iterators are set to end(), and the test
            // below checks is_object() before it looks at either, so nothing is dereferenced too
            // early.
            const auto time = entry.is_object() ? entry.find("time") : entry.end();
            const auto function = entry.is_object() ? entry.find("function") : entry.end();
            if (!entry.is_object() || time == entry.end() || !time->is_number() || function == entry.end() ||
                !function->is_string() || function->get_ref<const std::string&>().empty()) {
                error = "\"events\": each event has a \"time\" and a non-empty \"function\"";
                return std::nullopt;
            }
            event.time = time->get<float>();
            if (!Finite(event.time) || event.time < 0.0f || event.time > clip.length) {
                error = "\"events\": an event time lies outside 0..length";
                return std::nullopt;
            }
            event.functionName = function->get<std::string>();
            // The three parameters are optional; one that is absent keeps the initial value of
            // AnimationEvent. A number written as 2.0 is refused here, because JSON holds it as a
            // float.
            if (auto p = entry.find("int"); p != entry.end()) {
                if (!p->is_number_integer() || p->get<int64_t>() < INT32_MIN || p->get<int64_t>() > INT32_MAX) {
                    error = "\"events\": \"int\" must be a 32-bit integer";
                    return std::nullopt;
                }
                event.intParameter = static_cast<int32_t>(p->get<int64_t>());
            }
            if (auto p = entry.find("float"); p != entry.end()) {
                if (!p->is_number() || !Finite(p->get<float>())) {
                    error = "\"events\": \"float\" must be a number";
                    return std::nullopt;
                }
                event.floatParameter = p->get<float>();
            }
            if (auto p = entry.find("string"); p != entry.end()) {
                if (!p->is_string()) {
                    error = "\"events\": \"string\" must be a text";
                    return std::nullopt;
                }
                event.stringParameter = p->get<std::string>();
            }
            // Events may stand in the manifest in any order, since AddEvent sorts each one in.
            clip.AddEvent(std::move(event));
        }
    }
    return clip;
}

// Writes the entries FromJson reads, with "curves" and "events" present even when their lists are
// empty.
nlohmann::json AnimationClip::ToJson() const
{
    nlohmann::json out = {{"kind", kKind},
                          {"name", name},
                          {"length", length},
                          {"frameRate", frameRate},
                          {"wrapMode", WrapModeName(wrapMode)}};
    nlohmann::json curves = nlohmann::json::array();
    for (const TransformTrack& track : tracks) {
        nlohmann::json entry = {{"path", track.path}};
        const auto vectors = [](const std::vector<Vector3Key>& keys) {
            nlohmann::json rows = nlohmann::json::array();
            for (const Vector3Key& k : keys)
                rows.push_back({k.time, k.value.x, k.value.y, k.value.z});
            return rows;
        };
        // Empty properties are left out rather than written as empty lists; both read back as a
        // property without keys.
        if (!track.position.empty())
            entry["position"] = vectors(track.position);
        if (!track.rotation.empty()) {
            // Rotations are written as time, x, y, z, w. Those five numbers make FromJson read a
            // quaternion, whatever form the manifest first used, so Euler angles do not come back
            // as angles.
            nlohmann::json rows = nlohmann::json::array();
            for (const RotationKey& k : track.rotation)
                rows.push_back({k.time, k.value.x, k.value.y, k.value.z, k.value.w});
            entry["rotation"] = rows;
        }
        if (!track.scale.empty())
            entry["scale"] = vectors(track.scale);
        curves.push_back(entry);
    }
    out["curves"] = curves;
    // All five fields are written for each event, parameters at their initial values included. The
    // list is already in time order, so reading it back keeps the order, ties included.
    nlohmann::json events = nlohmann::json::array();
    for (const AnimationEvent& e : events_)
        events.push_back({{"time", e.time},
                          {"function", e.functionName},
                          {"int", e.intParameter},
                          {"float", e.floatParameter},
                          {"string", e.stringParameter}});
    out["events"] = events;
    return out;
}

} // namespace engine
