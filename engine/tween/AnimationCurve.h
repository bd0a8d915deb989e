#pragma once

#include <vector>

namespace engine {

// One key of an animation curve: at `time` the curve passes through `value`; the tangents are
// slopes (value per unit of time) arriving at and leaving the key. An infinite tangent makes
// the segment a step: the curve holds the earlier key's value until the later key.
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through key frames with cubic Hermite segments, as screens' tweens use to shape
// their motion. Before the first key and after the last the curve holds the end values.
// An empty curve reads 0 everywhere.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // A flat line at v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;

    // Inserts a key in time order (a key at the same time is replaced); returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
