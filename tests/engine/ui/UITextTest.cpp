#include "engine/ui/UIText.h"

#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {

TEST(UIText, StripSymbolsKeepsWhatIsNotACode)
{
    struct Case
    {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"[FF0000]Red[-] text", "Red text"},
        {"[ffbf3a]gun[ffffff]", "gun"},
        {"[b]Bold[/b] [i]it[/i] [u]u[/u] [s]s[/s]", "Bold it u s"},
        {"H[sub]2[/sub]O x[sup]2[/sup]", "H2O x2"},
        {"[80]half[FF0000CC]a[-]", "halfa"},
        {"[url=shop]Buy[/url]", "Buy"},
        {"[c][FF0000]plain[-][/c]", "plain"},
        {"[FF00G0]not a code", "[FF00G0]not a code"},
        {"[1] [ ] [] [FFFFF] [-", "[1] [ ] [] [FFFFF] [-"},
        {"x 10 [ok]", "x 10 [ok]"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIText::StripSymbols(c.text), c.shown) << c.text;
}

TEST(UIText, ParsePushesAndPopsColoursOnTheLabelColour)
{
    const auto runs = UIText::Parse("[ffffff]The  [ffbf3a]Gun[-] end[-] base", Color::white());
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "The  ");
    EXPECT_EQ(runs[0].color, Color::white());
    EXPECT_EQ(runs[1].text, "Gun");
    EXPECT_EQ(UIText::EncodeColor24(runs[1].color), "FFBF3A");
    EXPECT_EQ(runs[2].text, " end");
    EXPECT_EQ(runs[2].color, Color::white());
    EXPECT_EQ(runs[3].text, " base");

    // The label's colour tints the codes; a stray pop is harmless; alpha codes multiply.
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    const auto tinted = UIText::Parse("[-][FF0000]r[-][80]a", grey);
    ASSERT_EQ(tinted.size(), 2u);
    EXPECT_EQ(tinted[0].color, Color(0.5f, 0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(tinted[1].color.a, 128.0f / 255.0f, 1e-6f);

    const auto styled = UIText::Parse("[b]B[/b][url=x]L[/url][c][00FF00]C[/c]", Color::white());
    ASSERT_EQ(styled.size(), 3u);
    EXPECT_TRUE(styled[0].bold);
    EXPECT_EQ(styled[1].url, "x");
    EXPECT_FALSE(styled[1].bold);
    EXPECT_EQ(styled[2].color, Color::white());

    const auto raw = UIText::Parse("[FF0000]x", Color::white(), false);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].text, "[FF0000]x");
}

TEST(UIText, ColourCodesRoundTrip)
{
    EXPECT_EQ(UIText::EncodeColor24(Color(1.0f, 0.0f, 0.5f)), "FF0080");
    EXPECT_EQ(UIText::EncodeColor32(Color(0.0f, 0.0f, 0.0f, 1.0f)), "000000FF");
    EXPECT_EQ(UIText::Colorize("hi", Color::red()), "[FF0000]hi[-]");
    const auto parsed = UIText::ParseColor("DFAE2E");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(UIText::EncodeColor24(*parsed), "DFAE2E");
    EXPECT_FALSE(UIText::ParseColor("DFAE2").has_value());
    EXPECT_FALSE(UIText::ParseColor("GGGGGG").has_value());
}

TEST(UIText, FixedWidthMeasureAndWrap)
{
    EXPECT_FLOAT_EQ(UIText::LineWidth("abcd", 20, 0.0f), 40.0f);
    EXPECT_FLOAT_EQ(UIText::LineWidth("abcd", 20, 2.0f), 46.0f);
    // Wide characters take the whole font size; UTF-8 counts code points.
    EXPECT_FLOAT_EQ(UIText::LineWidth("\xE4\xB8\xAD\xE6\x96\x87", 20, 0.0f), 40.0f);
    EXPECT_EQ(UIText::Length("\xE4\xB8\xAD"
                             "a\xC3\xA9"),
              3);
    EXPECT_EQ(UIText::Length("\xE4\xB8"), 1); // cut short: one replacement character

    EXPECT_EQ(UIText::PrintedSize("ab\nabcd", 10, 0.0f, 4.0f), Vector2(20.0f, 24.0f));
    EXPECT_EQ(UIText::PrintedSize("", 10, 0.0f, 4.0f), Vector2(0.0f, 0.0f));

    bool fits = false;
    auto lines = UIText::Wrap("one two three", 10, 0.0f, 30.0f, 0, &fits);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(fits);
    lines = UIText::Wrap("one two three", 10, 0.0f, 30.0f, 2, &fits);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_FALSE(fits);
    lines = UIText::Wrap("abcdefghij", 10, 0.0f, 20.0f, 0, &fits);
    EXPECT_EQ(lines, (std::vector<std::string>{"abcd", "efgh", "ij"}));
    lines = UIText::Wrap("a b\n\nc", 10, 0.0f, 0.0f, 0, &fits);
    EXPECT_EQ(lines, (std::vector<std::string>{"a b", "", "c"}));
}

TEST(UIText, WrapBreaksCodePointsAndKeepsWhatTheLinesShow)
{
    // Font size 10: a narrow character is 5 pixels wide, a wide one 10.
    struct Case
    {
        const char* text;
        float spacingX;
        float maxWidth;
        int maxLines;
        std::vector<std::string> lines;
        bool fits;
    };
    const Case cases[] = {
        // Wide characters: two fit in 20 pixels; a space and "ab" do not fit after them.
        {"\xE4\xB8\xAD\xE6\x96\x87 ab", 0.0f, 20.0f, 0, {"\xE4\xB8\xAD\xE6\x96\x87", "ab"}, true},
        // A wide word longer than the line is broken between code points.
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 0.0f, 25.0f, 0, {"\xE4\xB8\xAD\xE6\x96\x87", "\xE5\xAD\x97"}, true},
        // Two-byte narrow letters count as one character each.
        {"\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9", 0.0f, 15.0f, 0,
         {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"}, true},
        // The spacing comes between characters: "ab" is 12 pixels, "abc" 19.
        {"abc", 2.0f, 18.0f, 0, {"ab", "c"}, true},
        // Spaces between words stay, a space before the first word goes, a final new line
        // ends with an empty line, and a paragraph of spaces alone shows no line.
        {"a  b", 0.0f, 100.0f, 0, {"a  b"}, true},
        {" a", 0.0f, 100.0f, 0, {"a"}, true},
        {"a\n", 0.0f, 100.0f, 0, {"a", ""}, true},
        {"a\n  \nb", 0.0f, 100.0f, 0, {"a", "b"}, true},
        // A byte that starts no character reads as the replacement character.
        {"a\xFF" "b", 0.0f, 0.0f, 0, {"a\xEF\xBF\xBD" "b"}, true},
        // A line narrower than one character still takes one per line.
        {"ab", 0.0f, 3.0f, 0, {"a", "b"}, true},
        // The line limit cuts a broken word too.
        {"abcdefgh", 0.0f, 20.0f, 1, {"abcd"}, false},
    };
    for (const Case& c : cases) {
        bool fits = !c.fits;
        EXPECT_EQ(UIText::Wrap(c.text, 10, c.spacingX, c.maxWidth, c.maxLines, &fits), c.lines) << c.text;
        EXPECT_EQ(fits, c.fits) << c.text;
    }
}

TEST(UIText, WrappingAgainReusesTheLinesRoom)
{
    const std::string text = "the first line of a long text\nand its second line, longer still";
    std::vector<std::string> lines, spare;
    WrapInto(text, 10, 0.0f, 0.0f, 0, lines, spare);
    ASSERT_EQ(lines.size(), 2u);
    const char* first = lines[0].data();
    const char* second = lines[1].data();

    // Fewer lines, then as many again: the lines are written where they were.
    WrapInto("short", 10, 0.0f, 0.0f, 0, lines, spare);
    EXPECT_EQ(lines, (std::vector<std::string>{"short"}));
    EXPECT_EQ(spare.size(), 1u);
    WrapInto(text, 10, 0.0f, 0.0f, 0, lines, spare);
    EXPECT_EQ(lines, (std::vector<std::string>{"the first line of a long text", "and its second line, longer still"}));
    EXPECT_TRUE(spare.empty());
    EXPECT_EQ(lines[0].data(), first);
    EXPECT_EQ(lines[1].data(), second);

    std::string plain;
    StripSymbolsInto("[FF0000]the first line of a long text[-]", plain);
    const char* stripped = plain.data();
    StripSymbolsInto("[b]the first line of a long text[/b]", plain);
    EXPECT_EQ(plain, "the first line of a long text");
    EXPECT_EQ(plain.data(), stripped);
}

} // namespace engine
