#pragma once

// The reader of the tab-separated data tables: one reader for every record layout
// (RecordLayout.h). It works over views of the file's text and converts a cell only when its
// column asks for it.
//
// File format:
//  - Lines end at LF, CRLF or a lone CR; a line end after the last line starts no new line
//    (so a second one makes an empty last line, which fails like any short line).
//  - The first headerLines lines are skipped whatever they hold.
//  - With skipComments, a line whose first characters after blanks are "//" is skipped; for
//    other layouts such a line is an ordinary record.
//  - Every other line is one record; cells are separated by one TAB, without quoting. The last
//    column takes the rest of the line, TABs included. A line with fewer cells than columns
//    fails the load.
//
// Cell conversions (blanks are space, TAB, VT and FF):
//  - text: the cell as it stands, untrimmed.
//  - any other type: an empty or blank cell takes the column's value for an empty cell, and
//    fails the load when the column declares none.
//  - whole numbers: blanks around the number; a sign before or after the digits (blanks between
//    a leading sign and the digits are dropped); "," between digit groups; a "." whose following
//    digits are all 0. Anything else, or a value outside the type's range, fails.
//  - float: the same with "." as the decimal point; no exponent.
//  - bool: trimmed, any letter case: "true"/"1" and "false"/"0".
//  - enumerations: a member name (the column's parse function) or a whole number.
// Every failure raises ConfigDataError naming the table, line, column, field and cell; the
// records of the failed text are not kept.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/data/RecordLayout.h"

// An error of the table framework. Raised inside the framework and caught by ConfigLoader; it
// never leaves the data subsystem through a table accessor.
class ConfigDataError : public std::runtime_error
{
public:
    explicit ConfigDataError(const std::string& message) : std::runtime_error(message) {}
    ConfigDataError(const std::string& message, int lineNumber, int columnNumber)
        : std::runtime_error(message), line(lineNumber), column(columnNumber)
    {}
    int line = 0;   // 1-based line in the file (header lines counted), 0 when not about a line
    int column = 0; // 1-based column, 0 when not about a cell
};

namespace table_detail {

enum class CellResult
{
    Ok,
    Blank, // empty or only blanks: the column's empty-cell value applies
    Bad,
};

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text);

CellResult ConvertCell(std::string_view cell, uint8_t& out);
CellResult ConvertCell(std::string_view cell, int16_t& out);
CellResult ConvertCell(std::string_view cell, uint16_t& out);
CellResult ConvertCell(std::string_view cell, int32_t& out);
CellResult ConvertCell(std::string_view cell, uint32_t& out);
CellResult ConvertCell(std::string_view cell, int64_t& out);
CellResult ConvertCell(std::string_view cell, float& out);
CellResult ConvertCell(std::string_view cell, bool& out);
// A whole number in int64 range by the whole-number rules (enumeration numbers).
CellResult ConvertWhole(std::string_view cell, int64_t& out);

// The name of a column type in messages ("int", "float", ...).
template <class T> constexpr std::string_view ValueTypeName()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return "byte";
    else if constexpr (std::is_same_v<T, int16_t>)
        return "short";
    else if constexpr (std::is_same_v<T, uint16_t>)
        return "ushort";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "uint";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return "enum";
}

struct LineContext
{
    std::string_view table;
    std::string_view record;
    int line;
    int columnCount;
};

[[noreturn]] void ThrowMissingTab(const LineContext& context, std::string_view field, int column);
[[noreturn]] void ThrowBlankCell(const LineContext& context, std::string_view field, int column);
[[noreturn]] void ThrowBadCell(const LineContext& context, std::string_view field, int column, std::string_view cell,
                               std::string_view typeName);

// Splits text into lines (LF, CRLF, lone CR) and calls sink(line, lineNumber) for each.
template <class Sink> void ForEachLine(std::string_view text, Sink&& sink)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    int number = 0;
    if (!std::memchr(p, '\r', text.size())) {
        // The common case, LF only: one scan per line.
        while (p < end) {
            const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            const char* lineEnd = lf ? static_cast<const char*>(lf) : end;
            sink(std::string_view(p, static_cast<std::size_t>(lineEnd - p)), ++number);
            p = lf ? lineEnd + 1 : end;
        }
        return;
    }
    while (p < end) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* lineEnd = lf ? static_cast<const char*>(lf) : end;
        const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(lineEnd - p));
        const char* next;
        if (cr) {
            // A CR ends the line; it is part of a CRLF only when the LF follows at once.
            lineEnd = static_cast<const char*>(cr);
            next = (lineEnd + 1 < end && lineEnd[1] == '\n') ? lineEnd + 2 : lineEnd + 1;
        } else {
            next = lf ? lineEnd + 1 : end;
        }
        sink(std::string_view(p, static_cast<std::size_t>(lineEnd - p)), ++number);
        p = next;
    }
}

// The number of LF characters (to size the record list before reading).
inline std::size_t CountLineFeeds(std::string_view text)
{
    std::size_t count = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
        ++count;
        p = static_cast<const char*>(lf) + 1;
    }
    return count;
}

template <class R, class T>
void StoreCell(const Column<R, T>& column, R& record, std::string_view cell, const LineContext& context, int index)
{
    T& target = record.*column.member;
    if constexpr (std::is_same_v<T, std::string>) {
        target.assign(cell.data(), cell.size());
    } else {
        switch (ConvertCell(cell, target)) {
        case CellResult::Ok:
            return;
        case CellResult::Blank:
            if (!column.hasEmptyValue)
                ThrowBlankCell(context, column.name, index + 1);
            target = column.emptyValue;
            return;
        case CellResult::Bad:
            ThrowBadCell(context, column.name, index + 1, cell, ValueTypeName<T>());
        }
    }
}

template <class R, class E>
void StoreCell(const EnumColumn<R, E>& column, R& record, std::string_view cell, const LineContext& context, int index)
{
    E& target = record.*column.member;
    std::string_view trimmed = TrimBlanks(cell);
    if (trimmed.empty()) {
        if (!column.hasEmptyValue)
            ThrowBlankCell(context, column.name, index + 1);
        target = column.emptyValue;
        return;
    }
    if (column.parse && column.parse(trimmed, target))
        return;
    int64_t number = 0;
    if (ConvertWhole(trimmed, number) == CellResult::Ok) {
        using U = std::underlying_type_t<E>;
        if (static_cast<int64_t>(static_cast<U>(number)) == number) {
            target = static_cast<E>(static_cast<U>(number));
            return;
        }
    }
    ThrowBadCell(context, column.name, index + 1, cell, "enum");
}

// Reads one line into a record. `rest` is what remains of the line; every column but the last
// takes the text up to the next TAB, the last one takes everything left.
template <class R, class Col>
void ReadColumn(const Col& column, R& record, std::string_view& rest, const LineContext& context, int index)
{
    if (index + 1 < context.columnCount) {
        // Cells are short: a plain loop beats a library call per cell.
        const char* const begin = rest.data();
        const char* const stop = begin + rest.size();
        const char* tab = begin;
        while (tab != stop && *tab != '\t')
            ++tab;
        if (tab == stop)
            ThrowMissingTab(context, column.name, index + 1);
        std::size_t length = static_cast<std::size_t>(tab - begin);
        StoreCell(column, record, rest.substr(0, length), context, index);
        rest.remove_prefix(length + 1);
    } else {
        StoreCell(column, record, rest, context, index);
    }
}

bool IsCommentLine(std::string_view line);

} // namespace table_detail

// Parses a whole table text by the layout of R and appends the records to `out` (nothing is
// appended when the text fails). `tableName` is used in error messages.
template <class R> void ParseTable(std::string_view content, std::string_view tableName, std::vector<R>& out)
{
    using namespace table_detail;
    constexpr int headerLines = HeaderLines<R>();
    constexpr bool skipComments = SkipComments<R>();
    constexpr int columnCount = static_cast<int>(ColumnCount<R>());
    static_assert(columnCount >= 1, "a record layout needs at least one column");

    std::vector<R> parsed;
    parsed.reserve(CountLineFeeds(content) + 1);
    ForEachLine(content, [&](std::string_view line, int number) {
        if (number <= headerLines)
            return;
        if constexpr (skipComments) {
            if (IsCommentLine(line))
                return;
        }
        const LineContext context{tableName, RecordName<R>(), number, columnCount};
        R& record = parsed.emplace_back();
        std::string_view rest = line;
        int index = 0;
        std::apply([&](const auto&... column) { (ReadColumn(column, record, rest, context, index++), ...); },
                   RecordLayout<R>::columns);
    });
    if (out.empty())
        out = std::move(parsed);
    else
        out.insert(out.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
}
