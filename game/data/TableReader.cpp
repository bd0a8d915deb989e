#include "game/data/TableReader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace table_detail {

namespace {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parts of a number cell after the grammar check: sign, the digits before and after the
// decimal point (group commas removed).
struct NumberParts
{
    bool negative = false;
    std::string integral;
    std::string fraction;
};

// Checks the number grammar shared by whole numbers and floats on a trimmed, non-empty cell.
bool SplitNumber(std::string_view text, NumberParts& parts)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool leadingSign = false;
    if (text[i] == '+' || text[i] == '-') {
        parts.negative = text[i] == '-';
        leadingSign = true;
        ++i;
        while (i < n && IsBlank(text[i]))
            ++i;
    }
    bool inFraction = false;
    bool sawDigit = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            (inFraction ? parts.fraction : parts.integral).push_back(c);
            sawDigit = true;
        } else if (c == ',' && !inFraction && sawDigit) {
            // group separator: lenient about where the groups fall
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (!sawDigit)
        return false;
    if (i < n && !leadingSign && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    return i == n;
}

template <class T> CellResult ConvertInteger(std::string_view cell, T& out)
{
    std::string_view text = TrimBlanks(cell);
    if (text.empty())
        return CellResult::Blank;
    // Fast path: plain digits with an optional leading minus.
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && ptr == text.data() + text.size()) {
        out = value;
        return CellResult::Ok;
    }
    NumberParts parts;
    if (!SplitNumber(text, parts))
        return CellResult::Bad;
    for (char c : parts.fraction) {
        if (c != '0')
            return CellResult::Bad;
    }
    uint64_t magnitude = 0;
    if (!parts.integral.empty()) {
        auto result = std::from_chars(parts.integral.data(), parts.integral.data() + parts.integral.size(), magnitude);
        if (result.ec != std::errc())
            return CellResult::Bad; // out of range even for 64 bits
    }
    using Limits = std::numeric_limits<T>;
    if (parts.negative) {
        const uint64_t limit = Limits::is_signed ? static_cast<uint64_t>(Limits::max()) + 1 : 0;
        if (magnitude > limit)
            return CellResult::Bad;
        if constexpr (Limits::is_signed)
            out = magnitude == limit ? Limits::min() : static_cast<T>(-static_cast<int64_t>(magnitude));
        else
            out = 0;
    } else {
        if (magnitude > static_cast<uint64_t>(Limits::max()))
            return CellResult::Bad;
        out = static_cast<T>(magnitude);
    }
    return CellResult::Ok;
}

bool ParseFixedFloat(const char* begin, const char* end, float& out)
{
    auto [ptr, ec] = std::from_chars(begin, end, out, std::chars_format::fixed);
    if (ptr != end)
        return false;
    if (ec == std::errc())
        return true;
    if (ec != std::errc::result_out_of_range)
        return false;
    // Too large for a float is an error; too small to be told from 0 reads as 0 (or a denormal).
    double wide = 0;
    auto second = std::from_chars(begin, end, wide, std::chars_format::fixed);
    if (second.ec != std::errc() || second.ptr != end || std::fabs(wide) > static_cast<double>(FLT_MAX))
        return false;
    out = static_cast<float>(wide);
    return true;
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

CellResult ConvertCell(std::string_view cell, uint8_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCell(std::string_view cell, int16_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCell(std::string_view cell, uint16_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCell(std::string_view cell, int32_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCell(std::string_view cell, uint32_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCell(std::string_view cell, int64_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertWhole(std::string_view cell, int64_t& out)
{
    return ConvertInteger(cell, out);
}

CellResult ConvertCell(std::string_view cell, float& out)
{
    std::string_view text = TrimBlanks(cell);
    if (text.empty())
        return CellResult::Blank;
    // Fast path: digits and one "." with an optional leading minus (checked first so that
    // from_chars never sees "inf", "nan" or an exponent).
    bool plain = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!(IsDigit(c) || c == '.' || (c == '-' && i == 0))) {
            plain = false;
            break;
        }
    }
    if (plain && ParseFixedFloat(text.data(), text.data() + text.size(), out))
        return CellResult::Ok;
    NumberParts parts;
    if (!SplitNumber(text, parts))
        return CellResult::Bad;
    std::string normal;
    normal.reserve(parts.integral.size() + parts.fraction.size() + 3);
    if (parts.negative)
        normal.push_back('-');
    normal.append(parts.integral.empty() ? "0" : parts.integral);
    if (!parts.fraction.empty())
        normal.append(".").append(parts.fraction);
    if (!ParseFixedFloat(normal.data(), normal.data() + normal.size(), out))
        return CellResult::Bad;
    return CellResult::Ok;
}

CellResult ConvertCell(std::string_view cell, bool& out)
{
    std::string_view text = TrimBlanks(cell);
    if (text.empty())
        return CellResult::Blank;
    if (text == "1" || EqualsIgnoreCase(text, "true")) {
        out = true;
        return CellResult::Ok;
    }
    if (text == "0" || EqualsIgnoreCase(text, "false")) {
        out = false;
        return CellResult::Ok;
    }
    return CellResult::Bad;
}

bool IsCommentLine(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    return line.substr(i).starts_with("//");
}

namespace {

// A cell as shown in a message: control characters made visible, long cells shortened.
std::string Printable(std::string_view cell)
{
    constexpr std::size_t kMax = 80;
    std::string shown;
    for (std::size_t i = 0; i < cell.size() && i < kMax; ++i) {
        const char c = cell[i];
        if (c == '\t')
            shown += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            shown += '?';
        else
            shown += c;
    }
    if (cell.size() > kMax)
        shown += "...";
    return shown;
}

} // namespace

void ThrowMissingTab(const LineContext& context, std::string_view field, int column)
{
    throw ConfigDataError(fmt::format("{}: line {}: TAB missing after field {} (column {} of {}) of {}", context.table,
                                      context.line, field, column, context.columnCount, context.record),
                          context.line, column);
}

void ThrowBlankCell(const LineContext& context, std::string_view field, int column)
{
    throw ConfigDataError(fmt::format("{}: line {}, column {}: empty cell for field {} of {}, which has no value "
                                      "for an empty cell",
                                      context.table, context.line, column, field, context.record),
                          context.line, column);
}

void ThrowBadCell(const LineContext& context, std::string_view field, int column, std::string_view cell,
                  std::string_view typeName)
{
    throw ConfigDataError(fmt::format("{}: line {}, column {}: cannot read \"{}\" as {} for field {} of {}",
                                      context.table, context.line, column, Printable(cell), typeName, field,
                                      context.record),
                          context.line, column);
}

} // namespace table_detail
