#pragma once

// Animation clips: a length, a frame rate, how the clip repeats, key frames for the position,
// rotation and scale of named child paths, and events at times.
//
// Manifest format ("Clips/Zombie_Walk" -> content/Clips/Zombie_Walk.json):
//   {
//     "kind": "AnimationClip",                  optional
//     "name": "Walk",                           optional, defaults to the file name
//     "length": 1.2,                            required, seconds, 0 or more
//     "frameRate": 30,                          optional, above 0 (30)
//     "wrapMode": "Loop",                       optional: Default, Once, Loop, PingPong, ClampForever
//     "curves": [                               optional
//       {"path": "Bip001/Bip001 Spine",         "" is the animated object itself
//        "position": [[0, 0, 1, 0], [1.2, 0, 1.1, 0]],   [time, x, y, z]
//        "rotation": [[0, 0, 0, 0], [0.6, 0, 30, 0]],    [time, x, y, z] Euler degrees or
//                                                        [time, x, y, z, w] a quaternion
//        "scale":    [[0, 1, 1, 1]]}
//     ],
//     "events": [                               optional
//       {"time": 1.0, "function": "AttackDone", "int": 0, "float": 0.0, "string": ""}
//     ]
//   }
// Key times rise within a track and lie in 0..length; event times lie in 0..length.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// How a clip goes on past its end. The numbers are the phone engine's, which tables and
// templates store.
enum class WrapMode : int32_t
{
    Default = 0,      // the player's mode; Once when that is Default too
    Once = 1,         // plays to the end, then stops and rewinds
    Loop = 2,         // starts again from the beginning
    PingPong = 4,     // plays forward, then backward, and so on
    ClampForever = 8, // holds the last frame and keeps playing
};

std::string_view WrapModeName(WrapMode mode);
bool ParseWrapMode(std::string_view text, WrapMode& out);

// A call made by name on the animated object when a clip's time passes `time`. The handler
// receives the event itself as the message argument (MessageValue<AnimationEvent>), so it reads
// whichever parameter it was given.
struct AnimationEvent
{
    float time = 0.0f;
    std::string functionName;
    int32_t intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct Vector3Key
{
    float time = 0.0f;
    Vector3 value;
};

struct RotationKey
{
    float time = 0.0f;
    Quaternion value;
};

// The key frames of one child path. Between keys values are interpolated linearly (rotations
// by a normalised linear blend); before the first key and after the last they hold. An empty list leaves that
// property alone.
struct TransformTrack
{
    std::string path;
    std::vector<Vector3Key> position;
    std::vector<RotationKey> rotation;
    std::vector<Vector3Key> scale;

    static Vector3 Sample(const std::vector<Vector3Key>& keys, float time);
    static Quaternion Sample(const std::vector<RotationKey>& keys, float time);
};

namespace detail {

// The last key at or before `time`, for a time strictly inside the keys' span. Branch-free
// halving: sampling runs for every bone of every playing clip each frame, and a searched branch
// mispredicts about every other step.
template <typename Key> const Key* LastKeyAtOrBefore(const std::vector<Key>& keys, float time)
{
    const Key* base = keys.data();
    size_t n = keys.size();
    while (n > 1) {
        const size_t half = n / 2;
        base = base[half].time <= time ? base + half : base;
        n -= half;
    }
    return base;
}

} // namespace detail

inline Vector3 TransformTrack::Sample(const std::vector<Vector3Key>& keys, float time)
{
    if (keys.empty())
        return Vector3::zero();
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    const Vector3Key* prev = detail::LastKeyAtOrBefore(keys, time);
    const Vector3Key* next = prev + 1;
    const float span = next->time - prev->time;
    const float t = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return Vector3::LerpUnclamped(prev->value, next->value, t);
}

namespace detail {

// The linear blend of the two keys around `time`, not yet normalised (a player normalises once,
// after adding up the weighted rotations of all its states). Keys a frame or a few apart: the
// normalised blend matches the spherical one to well under a tenth of a degree and costs no
// trigonometry.
inline glm::quat BlendRotationKeys(const std::vector<RotationKey>& keys, float time)
{
    if (keys.empty())
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    const RotationKey* prev = LastKeyAtOrBefore(keys, time);
    const RotationKey* next = prev + 1;
    const float span = next->time - prev->time;
    const float t = span > 0.0f ? (time - prev->time) / span : 1.0f;
    const glm::quat& a = prev->value;
    glm::quat b = next->value;
    if (glm::dot(a, b) < 0.0f)
        b = -b;
    return a * (1.0f - t) + b * t;
}

} // namespace detail

inline Quaternion TransformTrack::Sample(const std::vector<RotationKey>& keys, float time)
{
    return Quaternion(glm::normalize(detail::BlendRotationKeys(keys, time)));
}

class AnimationClip
{
public:
    static constexpr std::string_view kKind = "AnimationClip";

    // Loads (and caches) the clip at a resource path; nullptr (logged) when missing or bad. The
    // cached clip is shared: copy it before adding events that belong to one user.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
    static std::optional<AnimationClip> FromJson(const nlohmann::json& manifest, std::string_view path,
                                                 std::string& error);
    // The manifest form of the clip (what FromJson reads back).
    nlohmann::json ToJson() const;

    std::string name;
    float length = 0.0f;
    float frameRate = 30.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<TransformTrack> tracks;

    // The events, in time order (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void ClearEvents() { events_.clear(); }

private:
    std::vector<AnimationEvent> events_;
};

} // namespace engine
