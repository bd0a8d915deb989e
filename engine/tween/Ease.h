#pragma once

#include <string_view>

namespace engine {

// The easing families of the value-tweening library. Each maps a fraction of a tween's time
// (0..1) to a fraction of its change; every ease gives exactly 0 at 0 and exactly 1 at 1, so
// a tween that reaches its end always lands on its end value.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The tween library's default ease when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The default overshoot of the Back eases (about 10 % past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshootOrAmplitude` is the overshoot of the Back eases and the amplitude of the Elastic
// ones; `period` is the Elastic period as a fraction of the tween (0 takes the usual 0.3, or
// 0.45 for InOutElastic). Fractions outside 0..1 are clamped.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// Names as templates write them: "Linear", "InSine", ... "InOutBounce".
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

} // namespace engine
