#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

// A skin colour as text: four whole numbers 0 to 255 (red, green, blue, alpha) joined by ":".
// Anything else is no colour, and the caller keeps its fallback.
inline std::optional<engine::Color> ParseColorText(std::string_view text)
{
    float channels[4] = {};
    int count = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(':', start), text.size());
        if (count == 4)
            return std::nullopt;
        const std::string_view part = text.substr(start, end - start);
        int value = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() || value < 0 || value > 255)
            return std::nullopt;
        channels[count++] = static_cast<float>(value) / 255.0f;
        start = end + 1;
    }
    if (count != 4)
        return std::nullopt;
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}
