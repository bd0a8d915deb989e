/*
 * Checks how FBUtf8 repairs ill-formed UTF-8 and how it turns text into UTF-16. One table pairs
 * input bytes with the expected text, and its rows serve both Sanitized and IsValid.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/profile/FBUtf8.h"

namespace {

TEST(FBUtf8, ReplacesEachMaximalIllFormedSubpart)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain", "plain"},
        {"h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\x80", "\xEF\xBF\xBD"},                 // stray continuation
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // overlong lead: each byte on its own
        {"\xE0\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                 // an encoded surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // past U+10FFFF
        {"\xE2\x82"
         "A",
         "\xEF\xBF\xBD"
         "A"},                            // cut short: one replacement
        {"\xF0\x9F\x98", "\xEF\xBF\xBD"}, // cut by the end
        {"\xF8\x88\x80\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(FBUtf8::Sanitized(in), out);
        // Text counts as valid exactly when the repair leaves it unchanged, so one row settles
        // both answers.
        EXPECT_EQ(FBUtf8::IsValid(in), in == out);
    }
}

TEST(FBUtf8, Utf16Form)
{
    // U+1F600 lies above U+FFFF and becomes a surrogate pair, so these three characters give four
    // UTF-16 units.
    EXPECT_EQ(FBUtf8::ToUtf16("A\xC3\xA9\xF0\x9F\x98\x80"), std::u16string(u"A\u00E9\U0001F600"));
    EXPECT_EQ(FBUtf8::ToUtf16("\xFF"), std::u16string(u"\uFFFD"));
}

} // namespace
