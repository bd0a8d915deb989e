#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StringUtil.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsHex(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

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

struct Symbol
{
    Code code = Code::None;
    std::size_t length = 0;
    std::string_view body; // inside the brackets
};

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
    if (body.size() > 4 && body.substr(0, 4) == "url=")
        return {Code::Url, length, body.substr(4)};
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

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

std::size_t UIText::SymbolLength(std::string_view text, std::size_t index)
{
    return ReadSymbol(text, index).length;
}

std::string UIText::StripSymbols(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            const std::size_t length = SymbolLength(text, i);
            if (length > 0) {
                i += length;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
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
    std::vector<Color> colors{Color::white()};
    TextRun style;
    float alpha = 1.0f;
    int ignoreColor = 0;
    auto look = [&] {
        Color c = ignoreColor > 0 ? baseColor : baseColor * colors.back();
        c.a *= alpha;
        return c;
    };
    style.color = look();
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
        flush();
        i += symbol.length;
        switch (symbol.code) {
        case Code::Pop:
            if (colors.size() > 1)
                colors.pop_back();
            break;
        case Code::Alpha:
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
            ++ignoreColor;
            break;
        case Code::EndIgnoreColor:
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
    if (!IsHex(hex) || (hex.size() != 6 && hex.size() != 8))
        return std::nullopt;
    const uint8_t a = hex.size() == 8 ? HexByte(hex, 6) : 255;
    return Color::FromBytes(HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), a);
}

std::string UIText::Colorize(std::string_view text, const Color& color)
{
    std::string out = "[" + EncodeColor24(color) + "]";
    out.append(text);
    out.append("[-]");
    return out;
}

float FixedWidthTextMetrics::Advance(char32_t c, int fontSize) const
{
    if (c == U'\n' || c == U'\r')
        return 0.0f;
    const float size = static_cast<float>(std::max(fontSize, 0));
    return IsWide(c) ? size : size * 0.5f;
}

float UIText::CharacterWidth(char32_t c, int fontSize)
{
    return TextMetrics::Current().Advance(c, fontSize);
}

float UIText::LineWidth(std::string_view line, int fontSize, float spacingX)
{
    const std::u32string chars = Decode(line);
    float width = 0.0f;
    int count = 0;
    for (char32_t c : chars) {
        if (c == U'\n' || c == U'\r')
            continue;
        width += CharacterWidth(c, fontSize);
        ++count;
    }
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
    std::vector<std::string> lines;
    bool allFit = true;
    auto width = [&](std::u32string_view s) {
        float w = 0.0f;
        for (char32_t c : s)
            w += CharacterWidth(c, fontSize);
        if (s.size() > 1)
            w += spacingX * static_cast<float>(s.size() - 1);
        return w;
    };
    auto push = [&](std::u32string_view line) {
        if (maxLines > 0 && static_cast<int>(lines.size()) >= maxLines) {
            allFit = false;
            return false;
        }
        lines.push_back(Encode(line));
        return true;
    };
    const std::u32string all = Decode(text);
    std::size_t start = 0;
    bool stop = false;
    while (!stop) {
        std::size_t end = all.find(U'\n', start);
        const std::u32string paragraph = all.substr(start, end == std::u32string::npos ? end : end - start);
        if (maxWidth <= 0.0f) {
            stop = !push(paragraph);
        } else {
            std::u32string line;
            std::size_t i = 0;
            while (i < paragraph.size() && !stop) {
                std::size_t wordEnd = paragraph.find(U' ', i);
                if (wordEnd == std::u32string::npos)
                    wordEnd = paragraph.size();
                std::u32string word = paragraph.substr(i, wordEnd - i);
                const std::u32string candidate = line.empty() ? word : line + U' ' + word;
                if (width(candidate) <= maxWidth) {
                    line = candidate;
                } else {
                    if (!line.empty()) {
                        if (!push(line)) {
                            stop = true;
                            break;
                        }
                        line.clear();
                    }
                    // A word wider than the line is broken where it must be.
                    while (!word.empty() && width(word) > maxWidth) {
                        std::size_t take = 1;
                        while (take < word.size() && width(std::u32string_view(word).substr(0, take + 1)) <= maxWidth)
                            ++take;
                        if (!push(std::u32string_view(word).substr(0, take))) {
                            stop = true;
                            break;
                        }
                        word.erase(0, take);
                    }
                    line = word;
                }
                i = wordEnd + 1;
            }
            if (!stop && (!line.empty() || paragraph.empty()))
                stop = !push(line);
        }
        if (end == std::u32string::npos)
            break;
        start = end + 1;
    }
    if (fits)
        *fits = allFit;
    return lines;
}

std::u32string UIText::Decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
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
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            // Cut short at the end of the text.
            out.push_back(U'\uFFFD');
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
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

int UIText::Length(std::string_view text)
{
    return static_cast<int>(Decode(text).size());
}

} // namespace engine
