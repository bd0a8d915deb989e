/*
 * Holds the state of one typing run, which StartTyper fills and FrameUpdate advances until
 * isTyping drops.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// Types a text into a label character by character.
class TextTyper : public engine::Component
{
public:
    TextTyper() = default;
    TextTyper(const TextTyper&) = default;

    int32_t charPerSec = 10;
    bool isTyping = false;
    float deltaUpdateTime = 0.1f;
    // The moment after which the next character may appear: the time of the last one plus
    // deltaUpdateTime.
    float lastTimeUpdate = 0.0f;
    std::string orgString;
    int32_t curIndex = 0;
    engine::Ref<engine::UILabel> text;

    void StartTyper(const std::string& value, int32_t charactersPerSecond);
    void FrameUpdate() override;
};
