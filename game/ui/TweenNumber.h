#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweener.h"

namespace engine {
class UILabel;
}

// Counts the number a label holds up from 0, after a delay and with a ticking sound, when its
// flag in the play code is not "0". A label whose text is not a plain decimal integer (one with
// thousands separators, for instance) does not count.
class TweenNumber : public engine::Component
{
public:
    TweenNumber() = default;
    TweenNumber(const TweenNumber&) = default;

    float delay = 0.0f;
    float dur = 1.0f;
    int32_t indexCode = 0;
    engine::Ref<engine::UILabel> label;
    std::shared_ptr<engine::Tween> tweenNum;
    float desNum = 0.0f;
    int32_t curNum = 0;

    void Play(const std::string& code);
    static constexpr int32_t kTickSound = 84; // EffectID TitTitTit

private:
    engine::Routine Count();
};
