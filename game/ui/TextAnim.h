#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class UILabel;
class UISprite;
class TweenAlpha;
} // namespace engine

// Appends one to four dots to a label's text in a cycle of 40 physics steps.
class TextAnim : public engine::Component
{
public:
    TextAnim() = default;
    TextAnim(const TextAnim&) = default;

    engine::Ref<engine::UILabel> label;
    std::string originalText;
    int32_t counter = 0;

    void OnFirstFrame() override;
    void PhysicsUpdate() override;
};
