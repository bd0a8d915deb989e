/*
 * Decodes and repairs UTF-8 text one code point at a time. Next does the judging; IsValid,
 * AppendSanitized and ToUtf16 are loops that call it and move on by the length it reports, so they
 * agree on where a bad part ends. That length is at least 1, which is what makes the loops finish.
 * IsValid stops at the first bad part, while the other two write U+FFFD for it and carry on.
 */
#include "game/profile/FBUtf8.h"

#include <cstdint>
#include <cstring>

#include "engine/ui/Utf8.h"

namespace {

constexpr bool IsContinuation(uint8_t b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the run of ASCII bytes at the start of [p, end), eight at a time.
std::size_t AsciiPrefix(const uint8_t* p, const uint8_t* end)
{
    const uint8_t* start = p;
    while (end - p >= 8) {
        uint64_t word;
        // memcpy rather than a cast, because p may sit at an address not aligned for a 64-bit
        // read.
        std::memcpy(&word, p, 8);
        // Tests the top bit of all eight bytes at once. A hit only ends the fast loop; the byte
        // loop below finds the exact spot.
        if (word & 0x8080808080808080ull)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return static_cast<std::size_t>(p - start);
}

} // namespace

char32_t FBUtf8::Next(std::string_view text, std::size_t pos, std::size_t& length, bool& valid)
{
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const std::size_t size = text.size();
    const uint8_t b0 = s[pos];
    valid = false;
    length = 1;
    if (b0 < 0x80) {
        valid = true;
        return b0;
    }
    int need;
    char32_t cp;
    // The allowed range of the second byte narrows for E0, ED, F0 and F4: that is what rules out
    // overlong forms, surrogates and code points past U+10FFFF.
    uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so like stray
    // continuation bytes they end in the one-byte replacement.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            lo = 0xA0;
        else if (b0 == 0xED)
            hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90;
        else if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        return REPLACEMENT;
    }
    for (int i = 1; i <= need; ++i) {
        if (pos + i >= size)
            return REPLACEMENT;
        const uint8_t b = s[pos + i];
        if (i == 1 ? (b < lo || b > hi) : !IsContinuation(b))
            return REPLACEMENT;
        cp = (cp << 6) | (b & 0x3F);
        // Grows only after a byte was accepted, so a failure covers just the good prefix: E2 82 41
        // gives length 2, and 41 is then read afresh as "A".
        length = static_cast<std::size_t>(i) + 1;
    }
    valid = true;
    return cp;
}

bool FBUtf8::IsValid(std::string_view text)
{
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (pos < size) {
        pos += AsciiPrefix(s + pos, s + size);
        if (pos >= size)
            break;
        std::size_t length;
        bool valid;
        Next(text, pos, length, valid);
        if (!valid)
            return false;
        pos += length;
    }
    return true;
}

void FBUtf8::AppendSanitized(std::string_view text, std::string& out)
{
    out.reserve(out.size() + text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t length;
        bool valid;
        const char32_t c = Next(text, pos, length, valid);
        if (valid)
            out.append(text.data() + pos, length);
        else
            engine::AppendUtf8(out, c);
        pos += length;
    }
}

std::string FBUtf8::Sanitized(std::string_view text)
{
    std::string out;
    AppendSanitized(text, out);
    return out;
}

std::u16string FBUtf8::ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t length;
        bool valid;
        const char32_t c = Next(text, pos, length, valid);
        // Beyond the 16-bit range a surrogate pair is needed: U+1F600 gives v = F600, hence D83D
        // and DE00.
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        pos += length;
    }
    return out;
}
