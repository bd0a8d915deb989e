#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 checks for the message format. Texts travel as UTF-8; a sequence that is not well formed
// (a stray continuation byte, an overlong form, an encoded surrogate, a code point past U+10FFFF,
// a sequence cut short) is replaced by U+FFFD, one replacement per maximal ill-formed subpart, the
// way the server's own decoder does it.
class FBUtf8
{
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    static bool IsValid(std::string_view text);

    // Appends `text` to `out` with every ill-formed subpart replaced by EF BF BD.
    static void AppendSanitized(std::string_view text, std::string& out);
    static std::string Sanitized(std::string_view text);

    // The UTF-16 form of `text` (ill-formed parts become U+FFFD).
    static std::u16string ToUtf16(std::string_view text);

    // Reads one code point at `pos`: returns it and sets `length` to the bytes it takes; for an
    // ill-formed subpart returns REPLACEMENT with `length` covering that subpart (at least 1).
    // `valid` tells the two apart. `pos` must be inside `text`.
    static char32_t Next(std::string_view text, std::size_t pos, std::size_t& length, bool& valid);
};
