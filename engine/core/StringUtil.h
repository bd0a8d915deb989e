#pragma once

#include <cctype>
#include <string_view>

namespace engine {

// The text without the white space (in the C locale's sense) at either end.
constexpr std::string_view Trim(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace engine
