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

// A toolkit tween that changes nothing: it runs for its duration so that its on-finished
// handlers, set up on the template, are called at its end.
class TweenCallFunction : public engine::UITweener
{
public:
    TweenCallFunction() = default;
    TweenCallFunction(const TweenCallFunction&) = default;

    engine::Vector3 from;
    engine::Vector3 to;
    engine::Vector3 position() const;
    void position(const engine::Vector3& value);

    static TweenCallFunction* Begin(engine::GameObject* go, float duration, const engine::Vector3& pos);

protected:
    void OnUpdate(float, bool) override {}
};
