#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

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
