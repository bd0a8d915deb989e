/*
 * Reads UI text: it splits bracket codes into styled runs, converts colours to and from hex, and
 * measures and wraps UTF-8 text. ReadSymbol is the one place that recognises a code, so Parse,
 * SymbolLength and StripSymbols agree on what is markup. DecodeAt is the shared step for walking
 * code points, and every width comes from the current TextMetrics through CharacterWidth.
 * Measuring and wrapping know nothing of bracket codes and count them as characters, so text with
 * markup has to be stripped first to get its visible width.
 */
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/StringUtil.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsHex(std::string_view s)
{
    // all_of holds for an empty range, so emptiness is tested apart.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

// Needs two digits at `at`, already checked by IsHex, as neither the range nor the digits are
// tested here. "7F" gives 7 * 16 + 15 = 127.
uint8_t HexByte(std::string_view s, std::size_t at)
{
    return static_cast<uint8_t>(HexDigitValue(s[at]) * 16 + HexDigitValue(s[at + 1]));
}

enum class Code
{
    None,
    Pop,
    Alpha,
    Color24,
    Color32,
    Bold,
    EndBold,
    Italic,
    EndItalic,
    Underline,
    EndUnderline,
    Strike,
    EndStrike,
    Sub,
    EndSub,
    Sup,
    EndSup,
    IgnoreColor,
    EndIgnoreColor,
    Url,
    EndUrl,
};

// The body is a view into the text given to ReadSymbol and must not outlive it. A default Symbol,
// with code None and length 0, means that no code starts there.
struct Symbol
{
    Code code = Code::None;
    std::size_t length = 0;
    std::string_view body; // inside the brackets
};

// Matches the brackets up to the first ']' against the known codes, with case counting for the
// words. In "[[b]" the first bracket encloses "[b", which is unknown and stays text; the caller
// then moves on one byte and finds "[b]".
Symbol ReadSymbol(std::string_view text, std::size_t index)
{
    if (index >= text.size() || text[index] != '[')
        return {};
    const std::size_t close = text.find(']', index + 1);
    if (close == std::string_view::npos)
        return {};
    const std::string_view body = text.substr(index + 1, close - index - 1);
    const std::size_t length = close - index + 1;
    struct Word
    {
        std::string_view name;
        Code code;
    };
    static constexpr Word words[] = {
        {"-", Code::Pop},        {"b", Code::Bold},        {"/b", Code::EndBold},        {"i", Code::Italic},
        {"/i", Code::EndItalic}, {"u", Code::Underline},   {"/u", Code::EndUnderline},   {"s", Code::Strike},
        {"/s", Code::EndStrike}, {"sub", Code::Sub},       {"/sub", Code::EndSub},       {"sup", Code::Sup},
        {"/sup", Code::EndSup},  {"c", Code::IgnoreColor}, {"/c", Code::EndIgnoreColor}, {"/url", Code::EndUrl},
    };
    for (const Word& word : words) {
        if (body == word.name)
            return {word.code, length, body};
    }
    // The link must have at least one character: "[url=]" falls through and stays plain text.
    if (body.size() > 4 && body.substr(0, 4) == "url=")
        return {Code::Url, length, body.substr(4)};
    // The number of digits decides the meaning, so "[12]" in encoded text is an alpha code and is
    // not shown, while "[123]" is plain text.
    if (IsHex(body)) {
        if (body.size() == 2)
            return {Code::Alpha, length, body};
        if (body.size() == 6)
            return {Code::Color24, length, body};
        if (body.size() == 8)
            return {Code::Color32, length, body};
    }
    return {};
}

// FixedWidthTextMetrics gives code points in these ranges the full font size and all others half
// of it.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// DecodeAt sets `next` beyond the place it read on every path, invalid bytes included, so loops
// that step by it come to an end.
struct CodePoint
{
    char32_t value = 0;
    std::size_t next = 0; // where the next code point starts
};

// The code point of UTF-8 text that starts at `i` (below the text's size). A byte that starts
// no valid sequence reads as U+FFFD and moves one byte on; a sequence cut short by the text's
// end reads as U+FFFD and ends the text.
CodePoint DecodeAt(std::string_view text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
        return {b, i + 1};
    } else if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1F;
        extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0F;
        extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07;
        extra = 3;
    } else {
        return {U'\uFFFD', i + 1};
    }
    // The last byte of the sequence has to lie inside the text before the loop below may read it.
    if (i + static_cast<std::size_t>(extra) >= text.size())
        return {U'\uFFFD', text.size()};
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // Just the lead byte is given up here, so a valid character that follows a broken sequence
        // is still read.
        if ((next & 0xC0) != 0x80)
            return {U'\uFFFD', i + 1};
        // Each further byte adds six bits: for C3 A9 the lead leaves 3, and 3 * 64 + 0x29 gives
        // U+00E9.
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, i + static_cast<std::size_t>(extra) + 1};
}

} // namespace

std::size_t UIText::SymbolLength(std::string_view text, std::size_t index)
{
    return ReadSymbol(text, index).length;
}

std::string UIText::StripSymbols(std::string_view text)
{
    std::string out;
    StripSymbolsInto(text, out);
    return out;
}

void StripSymbolsInto(std::string_view text, std::string& out)
{
    // `out` is cleared before the text is read, so `text` must not be a view of it. The string
    // keeps its storage between calls, and the result is never longer than the text.
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            const std::size_t length = UIText::SymbolLength(text, i);
            if (length > 0) {
                i += length;
                continue;
            }
        }
        // Copying single bytes is enough, because no byte of a multi-byte UTF-8 sequence can equal
        // '['.
        out.push_back(text[i]);
        ++i;
    }
}

std::vector<TextRun> UIText::Parse(std::string_view text, Color baseColor, bool encoding)
{
    std::vector<TextRun> runs;
    if (!encoding) {
        if (!text.empty()) {
            TextRun run;
            run.text = std::string(text);
            run.color = baseColor;
            runs.push_back(std::move(run));
        }
        return runs;
    }
    // The white entry at the bottom stands for "no colour code", so text outside of codes takes
    // the base colour. It is never popped, which keeps back() valid.
    std::vector<Color> colors{Color::white()};
    TextRun style;
    float alpha = 1.0f;
    int ignoreColor = 0;
    // Colour codes multiply the base colour, while inside [c] the base colour is used as it is.
    // The alpha code applies in both cases and is not on the stack, so [-] does not undo it but
    // [FF] does.
    auto look = [&] {
        Color c = ignoreColor > 0 ? baseColor : baseColor * colors.back();
        c.a *= alpha;
        return c;
    };
    style.color = look();
    // Clearing just the text lets flags, link and colour carry over to the next run. Neighbouring
    // codes such as "[b][i]" produce no empty run.
    auto flush = [&] {
        if (style.text.empty())
            return;
        runs.push_back(style);
        style.text.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const Symbol symbol = text[i] == '[' ? ReadSymbol(text, i) : Symbol{};
        if (symbol.code == Code::None) {
            style.text.push_back(text[i]);
            ++i;
            continue;
        }
        // The text gathered so far belongs to the old style, so it must be stored before the code
        // changes anything.
        flush();
        i += symbol.length;
        switch (symbol.code) {
        case Code::Pop:
            if (colors.size() > 1)
                colors.pop_back();
            break;
        case Code::Alpha:
            // The value replaces the earlier alpha and is not multiplied with it: "[80]" sets 128
            // / 255, about 0.5, whatever came before.
            alpha = HexByte(symbol.body, 0) / 255.0f;
            break;
        case Code::Color24: {
            // A colour code keeps the alpha of the colour it covers.
            const Color top = colors.back();
            colors.push_back(Color(HexByte(symbol.body, 0) / 255.0f, HexByte(symbol.body, 2) / 255.0f,
                                   HexByte(symbol.body, 4) / 255.0f, top.a));
            break;
        }
        case Code::Color32:
            // Eight digits bring their own alpha, unlike six.
            colors.push_back(Color::FromBytes(HexByte(symbol.body, 0), HexByte(symbol.body, 2), HexByte(symbol.body, 4),
                                              HexByte(symbol.body, 6)));
            break;
        case Code::Bold:
            style.bold = true;
            break;
        case Code::EndBold:
            style.bold = false;
            break;
        case Code::Italic:
            style.italic = true;
            break;
        case Code::EndItalic:
            style.italic = false;
            break;
        case Code::Underline:
            style.underline = true;
            break;
        case Code::EndUnderline:
            style.underline = false;
            break;
        case Code::Strike:
            style.strikethrough = true;
            break;
        case Code::EndStrike:
            style.strikethrough = false;
            break;
        case Code::Sub:
            style.subscript = true;
            break;
        case Code::EndSub:
            style.subscript = false;
            break;
        case Code::Sup:
            style.superscript = true;
            break;
        case Code::EndSup:
            style.superscript = false;
            break;
        case Code::IgnoreColor:
            // Counted, so nested [c] pairs work: the colours return at the outermost [/c]. Colour
            // codes inside still push and pop the stack.
            ++ignoreColor;
            break;
        case Code::EndIgnoreColor:
            // A surplus [/c] is ignored; a negative count would swallow the next [c].
            ignoreColor = std::max(ignoreColor - 1, 0);
            break;
        case Code::Url:
            style.url = std::string(symbol.body);
            break;
        case Code::EndUrl:
            style.url.clear();
            break;
        case Code::None:
            break;
        }
        style.color = look();
    }
    flush();
    return runs;
}

std::string UIText::EncodeColor24(const Color& color)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const Color32 c(color);
    std::string out;
    for (uint8_t v : {c.r, c.g, c.b}) {
        // The high four bits come first: 200 is 12 * 16 + 8 and is written "C8".
        out.push_back(digits[v >> 4]);
        out.push_back(digits[v & 15]);
    }
    return out;
}

std::string UIText::EncodeColor32(const Color& color)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const Color32 c(color);
    std::string out = EncodeColor24(color);
    out.push_back(digits[c.a >> 4]);
    out.push_back(digits[c.a & 15]);
    return out;
}

std::optional<Color> UIText::ParseColor(std::string_view hex)
{
    // Takes bare digits, without brackets or a leading sign; other lengths give no colour. Six
    // digits mean full alpha.
    if (!IsHex(hex) || (hex.size() != 6 && hex.size() != 8))
        return std::nullopt;
    const uint8_t a = hex.size() == 8 ? HexByte(hex, 6) : 255;
    return Color::FromBytes(HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), a);
}

std::string UIText::Colorize(std::string_view text, const Color& color)
{
    // The closing [-] pops the colour pushed in front. Codes inside `text` are not escaped and
    // still take effect when parsed.
    std::string out = fmt::format("[{}]", EncodeColor24(color));
    out.append(text);
    out.append("[-]");
    return out;
}

float FixedWidthTextMetrics::Advance(char32_t c, int fontSize) const
{
    if (c == U'\n' || c == U'\r')
        return 0.0f;
    // A negative font size counts as 0. At size 20 a wide character advances 20 and any other 10.
    const float size = static_cast<float>(std::max(fontSize, 0));
    return IsWide(c) ? size : size * 0.5f;
}

float UIText::CharacterWidth(char32_t c, int fontSize)
{
    return TextMetrics::Current().Advance(c, fontSize);
}

float UIText::LineWidth(std::string_view line, int fontSize, float spacingX)
{
    float width = 0.0f;
    int count = 0;
    for (std::size_t i = 0; i < line.size();) {
        const CodePoint c = DecodeAt(line, i);
        i = c.next;
        if (c.value == U'\n' || c.value == U'\r')
            continue;
        width += CharacterWidth(c.value, fontSize);
        ++count;
    }
    // Spacing lies between characters, not after the last: three characters of 10 with a spacing
    // of 2 make 34. Line breaks add neither width nor spacing.
    if (count > 1)
        width += spacingX * static_cast<float>(count - 1);
    return width;
}

Vector2 UIText::PrintedSize(std::string_view text, int fontSize, float spacingX, float spacingY)
{
    if (text.empty())
        return Vector2::zero();
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        widest = std::max(widest, LineWidth(line, fontSize, spacingX));
        // A new line at the end of the text opens one more, empty line. Two lines of size 20 with
        // a spacing of 4 are 44 high.
        ++lines;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const float height = static_cast<float>(std::max(fontSize, 0)) * static_cast<float>(lines) +
                         spacingY * static_cast<float>(lines - 1);
    return Vector2(widest, height);
}

std::vector<std::string> UIText::Wrap(std::string_view text, int fontSize, float spacingX, float maxWidth, int maxLines,
                                      bool* fits)
{
    std::vector<std::string> lines, spare;
    WrapInto(text, fontSize, spacingX, maxWidth, maxLines, lines, spare, fits);
    return lines;
}

// Lines, words and pieces of words are byte ranges of the text, walked a code point at a time.
// A width is the advances summed from the range's first code point on, in order, then the
// spacing between its code points: a line grown by a word keeps its sum and adds the space's
// and the word's advances to it.
void WrapInto(std::string_view text, int fontSize, float spacingX, float maxWidth, int maxLines,
              std::vector<std::string>& lines, std::vector<std::string>& spare, bool* fits)
{
    const auto width = [fontSize](char32_t c) { return UIText::CharacterWidth(c, fontSize); };
    std::size_t written = 0; // lines written so far
    bool allFit = true;
    const auto spaced = [&](float advances, std::size_t count) {
        return count > 1 ? advances + spacingX * static_cast<float>(count - 1) : advances;
    };
    const auto advancesOf = [&](std::size_t from, std::size_t to) {
        float sum = 0.0f;
        for (std::size_t i = from; i < to;) {
            const CodePoint c = DecodeAt(text, i);
            sum += width(c.value);
            i = c.next;
        }
        return sum;
    };
    // Writes one line, or returns false when a positive maxLines is used up, which also makes the
    // result "does not fit". Strings already in `lines` are overwritten, then those in `spare` are
    // used, so repeated calls can reuse their storage. Invalid bytes come out as U+FFFD, since the
    // range is decoded and encoded again.
    const auto push = [&](std::size_t from, std::size_t to) {
        if (maxLines > 0 && static_cast<int>(written) >= maxLines) {
            allFit = false;
            return false;
        }
        if (written == lines.size()) {
            if (spare.empty()) {
                lines.emplace_back();
            } else {
                lines.push_back(std::move(spare.back()));
                spare.pop_back();
            }
        }
        std::string& line = lines[written++];
        line.clear();
        for (std::size_t i = from; i < to;) {
            const CodePoint c = DecodeAt(text, i);
            AppendUtf8(line, c.value);
            i = c.next;
        }
        return true;
    };
    std::size_t start = 0;
    bool stop = false;
    while (!stop) {
        // The paragraph runs to the next new line or the text's end.
        std::size_t end = start;
        std::size_t after = text.size();
        bool newLine = false;
        while (end < text.size()) {
            const CodePoint c = DecodeAt(text, end);
            if (c.value == U'\n') {
                newLine = true;
                after = c.next;
                break;
            }
            end = c.next;
        }
        // Without a positive width the text is broken at its new lines alone.
        if (maxWidth <= 0.0f) {
            stop = !push(start, end);
        } else {
            std::size_t lineFrom = start, lineTo = start, lineCount = 0;
            float lineAdvances = 0.0f;
            std::size_t i = start;
            while (i < end && !stop) {
                // The next word and the line it would make: the line, a space and the word.
                float advances = lineCount > 0 ? lineAdvances + width(U' ') : 0.0f;
                // The extra one is the joining space. With no line open the word starts fresh, so
                // spaces at the start of a line are dropped, while repeated spaces inside it are
                // kept as empty words.
                std::size_t count = lineCount > 0 ? lineCount + 1 : 0;
                std::size_t wordEnd = i, wordCount = 0;
                while (wordEnd < end) {
                    const CodePoint c = DecodeAt(text, wordEnd);
                    if (c.value == U' ')
                        break;
                    advances += width(c.value);
                    ++count;
                    ++wordCount;
                    wordEnd = c.next;
                }
                // With characters of 10, no spacing and a width of 60, "aaa bbb" would need 70, so
                // "aaa" is written and "bbb" opens the next line.
                if (spaced(advances, count) <= maxWidth) {
                    if (lineCount == 0)
                        lineFrom = i;
                    lineTo = wordEnd;
                    lineCount = count;
                    lineAdvances = advances;
                } else {
                    if (lineCount > 0) {
                        if (!push(lineFrom, lineTo)) {
                            stop = true;
                            break;
                        }
                        lineCount = 0;
                    }
                    // A word wider than the line is broken where it must be.
                    std::size_t wordFrom = i;
                    // Cuts pieces off the front until the rest fits. With a width of 25 and
                    // characters of 10, "aaaaa" gives "aa", "aa" and a rest of "a", which later
                    // words may join.
                    while (wordCount > 0 && spaced(advancesOf(wordFrom, wordEnd), wordCount) > maxWidth) {
                        const CodePoint first = DecodeAt(text, wordFrom);
                        float taken = width(first.value);
                        // One character is taken even when it alone is too wide; otherwise the
                        // loop would make no progress.
                        std::size_t take = 1, takeEnd = first.next;
                        while (take < wordCount) {
                            const CodePoint c = DecodeAt(text, takeEnd);
                            const float more = taken + width(c.value);
                            if (spaced(more, take + 1) > maxWidth)
                                break;
                            taken = more;
                            ++take;
                            takeEnd = c.next;
                        }
                        if (!push(wordFrom, takeEnd)) {
                            stop = true;
                            break;
                        }
                        wordFrom = takeEnd;
                        wordCount -= take;
                    }
                    lineFrom = wordFrom;
                    lineTo = wordEnd;
                    lineCount = wordCount;
                    lineAdvances = advancesOf(wordFrom, wordEnd);
                }
                // Steps over the space that ended the word. At the paragraph's end this goes one
                // past `end`, which the loop's test allows for.
                i = wordEnd + 1;
            }
            // An empty paragraph still makes a line, so blank lines in the text survive. Nothing
            // is written when breaking a word used up all its characters.
            if (!stop && (lineCount > 0 || start == end))
                stop = !push(lineFrom, lineTo);
        }
        // A new line at the very end leads to one more round with an empty paragraph, which gives
        // the extra line that PrintedSize counts too.
        if (!newLine)
            break;
        start = after;
    }
    // Strings left over from an earlier, longer result go to `spare`, so `lines` holds exactly the
    // lines written and their storage is kept.
    while (lines.size() > written) {
        spare.push_back(std::move(lines.back()));
        lines.pop_back();
    }
    if (fits)
        *fits = allFit;
}

std::u32string UIText::Decode(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = DecodeAt(text, i);
        out.push_back(c.value);
        i = c.next;
    }
    return out;
}

std::string UIText::Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

// Counts code points, not bytes; an invalid byte counts as the one U+FFFD it reads as, and bracket
// codes are counted in full.
int UIText::Length(std::string_view text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        i = DecodeAt(text, i).next;
    return count;
}

} // namespace engine
