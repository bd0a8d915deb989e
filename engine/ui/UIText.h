#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A run of label text that shares one look, after the inline codes are taken out.
struct TextRun
{
    std::string text;
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool subscript = false;
    bool superscript = false;
    std::string url;

    bool operator==(const TextRun&) const = default;
};

// Label text maths: inline codes and the headless text measure.
//
// Inline codes, as designers write them in texts and tables:
//   [RRGGBB]  [RRGGBBAA]   push a colour (hex digits, either case; alpha multiplies)
//   [-]                    pop back to the colour before the last push
//   [AA]                   alpha of what follows (two hex digits)
//   [b] [/b]  [i] [/i]  [u] [/u]  [s] [/s]  [sub] [/sub]  [sup] [/sup]
//   [c] [/c]               ignore colour codes in between (the label's colour only)
//   [url=target] [/url]    a link
// Anything else between brackets ("[FF00G0]", "[1]", "[ ]") is ordinary text.
//
// The measure comes from the current TextMetrics: by default fixed-width (a narrow character
// - Latin, digits, Thai... - advances half the font size, a wide one - CJK, kana, hangul,
// full-width forms - the whole font size), or a real font's advances when a front-end that
// draws installs them. The character spacing comes after every character but the last of a
// line; a line is the font size high, with the line spacing between lines. Characters are
// Unicode code points of UTF-8.
class UIText
{
public:
    // Reads the code starting at `index` (which must be '['); the number of bytes it spans, or
    // 0 when the text there is not a code.
    static std::size_t SymbolLength(std::string_view text, std::size_t index);

    // The text without codes: what a player reads.
    static std::string StripSymbols(std::string_view text);

    // Splits marked-up text into runs, starting from `baseColor`. With `encoding` false the
    // codes are ordinary text (one run).
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor = Color::white(), bool encoding = true);

    // "[RRGGBB]"-style hex of a colour (upper case), and the reverse.
    static std::string EncodeColor24(const Color& color);
    static std::string EncodeColor32(const Color& color);
    // Six or eight hex digits; nothing for anything else.
    static std::optional<Color> ParseColor(std::string_view hex);
    // The text wrapped in a colour code: "[FF0000]text[-]".
    static std::string Colorize(std::string_view text, const Color& color);

    // Measure of plain text (codes already stripped).
    static float CharacterWidth(char32_t c, int fontSize);
    static float LineWidth(std::string_view line, int fontSize, float spacingX);
    static Vector2 PrintedSize(std::string_view text, int fontSize, float spacingX, float spacingY);

    // Breaks plain text into lines no wider than `maxWidth` (0 = no limit) at spaces, breaking
    // inside a word only when the word alone is too wide; explicit new lines are kept. At most
    // `maxLines` lines (0 = no limit); `fits` tells whether everything fitted.
    static std::vector<std::string> Wrap(std::string_view text, int fontSize, float spacingX, float maxWidth,
                                         int maxLines, bool* fits = nullptr);

    // UTF-8 helpers: code points of a text, and the number of them.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static int Length(std::string_view text);
};

} // namespace engine
