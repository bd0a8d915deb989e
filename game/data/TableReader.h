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
//    fails the load ("row has 7 of 22 cells").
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
// Every failure raises ConfigDataError naming the table, line, column, field and cell; a cell
// is shown with its control characters and bytes that are no UTF-8 escaped. The records of the
// failed text are not kept.

#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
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

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text);

// The full conversion rules. The quick paths below (QuickConvert, and ConvertCell, which falls
// back to these) read the common plain forms ("12", "-3", "0.75", "true") themselves.
CellResult ConvertCellSlow(std::string_view cell, uint8_t& out);
CellResult ConvertCellSlow(std::string_view cell, int16_t& out);
CellResult ConvertCellSlow(std::string_view cell, uint16_t& out);
CellResult ConvertCellSlow(std::string_view cell, int32_t& out);
CellResult ConvertCellSlow(std::string_view cell, uint32_t& out);
CellResult ConvertCellSlow(std::string_view cell, int64_t& out);
CellResult ConvertCellSlow(std::string_view cell, float& out);
CellResult ConvertCellSlow(std::string_view cell, bool& out);

// A whole number in int64 range by the whole-number rules (enumeration numbers).
CellResult ConvertWhole(std::string_view cell, int64_t& out);

// ---- plain-number quick paths
//
// Most cells are plain digits ("12", "-3", "0.75"); these read them in one short loop and leave
// every other cell, and every value out of range, to the full rules. They are forced inline and
// hold no call, so that a column's quick path is a few instructions in the record's loop and
// only the rare other cell pays a call (StoreCellSlow). (Hand loops: the library's
// integer from_chars is an out-of-line call per cell with an overflow check per digit, and was
// the largest single cost of reading a numeric table. Eight-bytes-at-a-time digit reading was
// tried and lost on the shipped tables, whose short cells have lengths the branch predictor
// learns per column.)

// Whether `cell` is a plain number read in full into `out`; false leaves it to the full rules.
template <class T> [[gnu::always_inline]] inline bool QuickInteger(std::string_view cell, T& out)
{
    if (cell.empty())
        return false;
    const char* p = cell.data();
    const char* const end = p + cell.size();
    bool negative = false;
    if constexpr (std::is_signed_v<T>) {
        if (*p == '-') {
            negative = true;
            ++p;
        }
    }
    // Up to 18 characters hold at most 18 digits, which cannot overflow 64 bits.
    if (p != end && end - p <= 18) {
        uint64_t value = 0;
        const char* digit = p;
        for (; digit != end && IsDigit(*digit); ++digit)
            value = value * 10 + static_cast<uint64_t>(*digit - '0');
        if (digit != end && *digit == ',' && digit != p) {
            // "1,000": a "," after the first digit separates digit groups.
            for (; digit != end; ++digit) {
                if (IsDigit(*digit))
                    value = value * 10 + static_cast<uint64_t>(*digit - '0');
                else if (*digit != ',')
                    break;
            }
        }
        if (digit == end) {
            using Limits = std::numeric_limits<T>;
            if (!negative && value <= static_cast<uint64_t>(Limits::max())) {
                out = static_cast<T>(value);
                return true;
            }
            if (negative && value <= static_cast<uint64_t>(Limits::max()) + 1) {
                out = static_cast<T>(-static_cast<int64_t>(value));
                return true;
            }
        }
    }
    return false;
}

[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, uint8_t& out)
{
    return QuickInteger(cell, out);
}
[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, int16_t& out)
{
    return QuickInteger(cell, out);
}
[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, uint16_t& out)
{
    return QuickInteger(cell, out);
}
[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, int32_t& out)
{
    return QuickInteger(cell, out);
}
[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, uint32_t& out)
{
    return QuickInteger(cell, out);
}
[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, int64_t& out)
{
    return QuickInteger(cell, out);
}

// Exact powers of ten as floats (10^10 = 2^10 * 9765625 still fits the 24-bit significand).
inline constexpr float kFloatPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, float& out)
{
    if (cell.empty())
        return false;
#if !defined(__FAST_MATH__) && (!defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD == 0)
    // "-12.75" and the like: when the digits, read as one whole number, and the power of ten of
    // the fraction are both exact floats, one IEEE division gives the correctly rounded value,
    // the same float from_chars gives.
    const char* p = cell.data();
    const char* const end = p + cell.size();
    const bool negative = *p == '-';
    if (negative)
        ++p;
    uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fraction = 0;
    for (; p != end && IsDigit(*p); ++p, ++digits)
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    if (p != end && *p == ',' && digits != 0) {
        // "1,250.5": a "," after the first digit separates digit groups.
        for (; p != end; ++p) {
            if (IsDigit(*p)) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
                ++digits;
            } else if (*p != ',') {
                break;
            }
        }
    }
    if (p != end && *p == '.') {
        const char* const point = ++p;
        for (; p != end && IsDigit(*p); ++p)
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        fraction = static_cast<std::size_t>(p - point);
        digits += fraction;
    }
    // 19 digits cannot overflow 64 bits.
    if (p == end && digits != 0 && digits <= 19 && mantissa <= (uint64_t{1} << 24) && fraction <= 10) {
        float value = static_cast<float>(mantissa);
        if (fraction != 0)
            value /= kFloatPowersOfTen[fraction];
        out = negative ? -value : value;
        return true;
    }
#endif
    return false;
}

[[gnu::always_inline]] inline bool QuickConvert(std::string_view cell, bool& out)
{
    if (cell.size() == 1 && (cell[0] == '0' || cell[0] == '1')) {
        out = cell[0] == '1';
        return true;
    }
    if (cell == "true" || cell == "false") {
        out = cell.size() == 4;
        return true;
    }
    return false;
}

// A cell by the quick path where it applies, else by the full rules.
template <class T> inline CellResult ConvertCell(std::string_view cell, T& out)
{
    return QuickConvert(cell, out) ? CellResult::Ok : ConvertCellSlow(cell, out);
}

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

// Text as a message shows it: TAB as \t, backslash and quote escaped, control characters and
// bytes that are no UTF-8 as \xNN; past `maxBytes` bytes of the text it is cut (at a character
// boundary) and ends in "...".
std::string PrintableText(std::string_view text, std::size_t maxBytes = 80);

struct LineContext
{
    std::string_view table;
    std::string_view record;
    int line;
    int columnCount;
};

// The line ended after `cells` cells; `missingField` is the first column it lacks.
[[noreturn]] void ThrowShortRow(const LineContext& context, std::string_view missingField, int cells);
[[noreturn]] void ThrowBlankCell(const LineContext& context, std::string_view field, int column);
[[noreturn]] void ThrowBadCell(const LineContext& context, std::string_view field, int column, std::string_view cell,
                               std::string_view typeName);

// Bit i is set when byte i of the block is a TAB, LF or CR. Reads min(available, 64) bytes.
uint64_t DelimiterMask(const char* block, std::size_t available);
// The same, one byte at a time (the reference for the vector form, and its stand-in on targets
// without one).
uint64_t DelimiterMaskBytewise(const char* block, std::size_t available);

// Walks the TABs and line ends of a text in order, 64 bytes at a time: the whole file is looked
// at once, and each cell then costs a bit scan instead of a byte loop.
class DelimiterScanner
{
public:
    explicit DelimiterScanner(std::string_view text)
        : data_(text.data()), size_(text.size()), mask_(size_ != 0 ? DelimiterMask(data_, size_) : 0)
    {}

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

    // The offset of the next TAB, LF or CR not yet taken (and takes it), or size() when none is left.
    // (The block mask stays a call: inlined into every column, it crowds out the cell code.)
    [[gnu::always_inline]] std::size_t Next()
    {
        while (mask_ == 0) {
            if (size_ - block_ <= kBlock)
                return size_;
            block_ += kBlock;
            mask_ = DelimiterMask(data_ + block_, size_ - block_);
        }
        const std::size_t at = block_ + static_cast<std::size_t>(std::countr_zero(mask_));
        mask_ &= mask_ - 1;
        return at;
    }

    // `at` is a CR or LF just taken: the offset where the next line starts (after a CRLF pair).
    std::size_t AfterLineEnd(std::size_t at)
    {
        if (data_[at] == '\r' && at + 1 < size_ && data_[at + 1] == '\n')
            return Next() + 1; // the LF is the very next delimiter
        return at + 1;
    }

    // Takes everything up to the end of the current line; answers where the next line starts
    // (size() at the end of the text).
    std::size_t SkipLine()
    {
        for (;;) {
            const std::size_t at = Next();
            if (at == size_)
                return size_;
            if (data_[at] != '\t')
                return AfterLineEnd(at);
        }
    }

private:
    static constexpr std::size_t kBlock = 64;

    const char* data_;
    std::size_t size_;
    std::size_t block_ = 0; // offset of the block `mask_` describes
    uint64_t mask_;         // its delimiters not yet taken
};

// A guess of the number of lines from the first few kilobytes (exact for short texts), so that
// the record list is reserved once instead of growing through every doubling.
std::size_t EstimateLineCount(std::string_view text);

// Whether the line starting at `start` is a "//" comment (after blanks).
inline bool IsCommentAt(const char* data, std::size_t size, std::size_t start)
{
    std::size_t i = start;
    while (i < size && IsBlank(data[i]))
        ++i;
    return i + 1 < size && data[i] == '/' && data[i + 1] == '/';
}

// A cell the quick path left: the full rules, the empty-cell value or the error. Out of line, so
// that the quick path stays free of calls.
template <class R, class T>
[[gnu::noinline]] void StoreCellSlow(const Column<R, T>& column, R& record, std::string_view cell,
                                     const LineContext& context, int index)
{
    T& target = record.*column.member;
    switch (ConvertCellSlow(cell, target)) {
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

template <class R, class T>
[[gnu::always_inline]] inline void StoreCell(const Column<R, T>& column, R& record, std::string_view cell,
                                             const LineContext& context, int index)
{
    T& target = record.*column.member;
    if constexpr (std::is_same_v<T, std::string>) {
        target.assign(cell.data(), cell.size());
    } else {
        if (!QuickConvert(cell, target)) [[unlikely]]
            StoreCellSlow(column, record, cell, context, index);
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

// Reads column I of a record from the line position `start`; answers where the next cell (or,
// after the last column, the next line) starts. Every column but the last ends at the next TAB,
// and a line end before it is a missing TAB; the last one takes the rest of the line.
// (ReadColumn and ReadRecord are forced inline, one call site each: the whole record is then
// one function, and the compiler keeps the scanner and the record in registers across cells.)
template <std::size_t I, std::size_t Count, class R, class Col>
[[gnu::always_inline]] inline std::size_t ReadColumn(const Col& column, R& record, DelimiterScanner& scanner,
                                                     std::size_t start, const LineContext& context)
{
    const char* const data = scanner.data();
    std::size_t at = scanner.Next();
    if constexpr (I + 1 < Count) {
        if (at == scanner.size() || data[at] != '\t')
            ThrowShortRow(context, std::get<I + 1>(RecordLayout<R>::columns).name, static_cast<int>(I) + 1);
        StoreCell(column, record, std::string_view(data + start, at - start), context, static_cast<int>(I));
        return at + 1;
    } else {
        while (at != scanner.size() && data[at] == '\t')
            at = scanner.Next();
        StoreCell(column, record, std::string_view(data + start, at - start), context, static_cast<int>(I));
        return at == scanner.size() ? at : scanner.AfterLineEnd(at);
    }
}

template <class R, std::size_t... I>
[[gnu::always_inline]] inline std::size_t ReadRecord(R& record, DelimiterScanner& scanner, std::size_t start,
                                                     const LineContext& context, std::index_sequence<I...>)
{
    constexpr std::size_t count = sizeof...(I);
    ((start = ReadColumn<I, count>(std::get<I>(RecordLayout<R>::columns), record, scanner, start, context)), ...);
    return start;
}

// Where ParseLines puts the records: appended to a list (one pass), or into a stretch of a list
// already sized for them (a piece read on its own thread).
template <class R> struct RecordSink
{
    std::vector<R>* list = nullptr;
    R* next = nullptr;
    R* end = nullptr;
    // When set, the line numbers of the "//" lines skipped (so that a record's line can be told
    // later from its position).
    std::vector<int>* commentLines = nullptr;

    R& Next()
    {
        if (list)
            return list->emplace_back();
        if (next == end)
            throw std::logic_error("table piece holds more records than counted");
        return *next++;
    }
};

// Reads the lines of `text`: a whole table text, or a piece of one that starts at a line start
// and ends just after a line end (or at the text's end). `linesBefore` lines of the file come
// before the piece; lines up to the layout's header lines are skipped.
template <class R>
void ParseLines(std::string_view text, std::string_view tableName, int linesBefore, RecordSink<R>& sink)
{
    constexpr int headerLines = HeaderLines<R>();
    constexpr bool skipComments = SkipComments<R>();
    constexpr std::size_t columnCount = ColumnCount<R>();
    static_assert(columnCount >= 1, "a record layout needs at least one column");

    DelimiterScanner scanner(text);
    LineContext context{tableName, RecordName<R>(), linesBefore, static_cast<int>(columnCount)};
    // The line end after the last line starts no new line: the loop ends on reaching the end.
    std::size_t start = 0;
    while (start < text.size()) {
        ++context.line;
        if (context.line <= headerLines) {
            start = scanner.SkipLine();
            continue;
        }
        if constexpr (skipComments) {
            if (IsCommentAt(text.data(), text.size(), start)) {
                if (sink.commentLines)
                    sink.commentLines->push_back(context.line);
                start = scanner.SkipLine();
                continue;
            }
        }
        R& record = sink.Next();
        start = ReadRecord(record, scanner, start, context, std::make_index_sequence<columnCount>{});
    }
}

// ---- reading on several threads
//
// A large text is cut at line ends into pieces. A first round on worker threads counts the
// lines and records of every piece; the record list is then sized once, and a second round
// reads every piece straight into its own stretch of the list, with its true line numbers.
// Every piece but the first starts after the header lines, so the pieces read the same records
// as one pass would, and the first error in file order is the one a single pass meets.

// How many pieces a text of `size` bytes is read in (1: in one pass on the calling thread).
std::size_t ParallelPieceCount(std::size_t size);

// The piece boundaries for reading `text` in up to `pieces` pieces: ascending offsets, the first
// 0 and the last text.size(). Every inner boundary is a line start after the first
// `headerLines` lines; a text with too few lines gets fewer pieces.
std::vector<std::size_t> SplitAtLines(std::string_view text, int headerLines, std::size_t pieces);

struct LineCount
{
    int lines = 0;           // lines of the piece, header and comment lines included
    std::size_t records = 0; // lines that are records
};

// The lines of a piece as the reader sees them: the first `headerLines` are no records, nor
// (with skipComments) are "//" lines.
LineCount CountLines(std::string_view text, int headerLines, bool skipComments);

// Runs `count` pieces on worker threads and the calling thread, in two rounds: first(state, i)
// for every piece, then between(state) once, then second(state, i) for every piece; waits for
// all of them. None of the three may throw.
using PieceWork = void (*)(void* state, std::size_t piece);
void RunPieces(std::size_t count, PieceWork first, void (*between)(void* state), PieceWork second, void* state);

template <class R> struct TablePieces
{
    std::string_view tableName;
    std::vector<std::string_view> texts;
    std::vector<LineCount> counts;
    std::vector<int> linesBefore;
    std::vector<std::size_t> firstRecord;
    std::vector<std::exception_ptr> errors;
    std::exception_ptr sizeError;
    std::vector<R>* parsed = nullptr;
    std::vector<std::vector<int>> commentLines; // per piece, when asked for

    static void Count(void* state, std::size_t i)
    {
        TablePieces& pieces = *static_cast<TablePieces*>(state);
        pieces.counts[i] = CountLines(pieces.texts[i], i == 0 ? HeaderLines<R>() : 0, SkipComments<R>());
    }

    // Between the rounds: where every piece's lines and records start; sizes the record list.
    static void Size(void* state)
    {
        TablePieces& pieces = *static_cast<TablePieces*>(state);
        const std::size_t n = pieces.texts.size();
        try {
            pieces.linesBefore.assign(n, 0);
            pieces.firstRecord.assign(n + 1, 0);
            for (std::size_t i = 0; i < n; ++i) {
                if (i != 0)
                    pieces.linesBefore[i] = pieces.linesBefore[i - 1] + pieces.counts[i - 1].lines;
                pieces.firstRecord[i + 1] = pieces.firstRecord[i] + pieces.counts[i].records;
            }
            pieces.parsed->resize(pieces.firstRecord[n]);
        } catch (...) {
            pieces.sizeError = std::current_exception();
        }
    }

    static void Read(void* state, std::size_t i)
    {
        TablePieces& pieces = *static_cast<TablePieces*>(state);
        if (pieces.sizeError)
            return;
        try {
            RecordSink<R> sink;
            sink.next = pieces.parsed->data() + pieces.firstRecord[i];
            sink.end = pieces.parsed->data() + pieces.firstRecord[i + 1];
            if (!pieces.commentLines.empty())
                sink.commentLines = &pieces.commentLines[i];
            ParseLines<R>(pieces.texts[i], pieces.tableName, pieces.linesBefore[i], sink);
            if (sink.next != sink.end)
                throw std::logic_error("table piece holds fewer records than counted");
        } catch (...) {
            pieces.errors[i] = std::current_exception();
        }
    }
};

template <class R>
void ParseInPieces(std::string_view content, std::string_view tableName, std::size_t count, std::vector<R>& parsed,
                   std::vector<int>* commentLines)
{
    const std::vector<std::size_t> bounds = SplitAtLines(content, HeaderLines<R>(), count);
    const std::size_t n = bounds.size() - 1;
    TablePieces<R> pieces;
    pieces.tableName = tableName;
    pieces.parsed = &parsed;
    for (std::size_t i = 0; i < n; ++i)
        pieces.texts.push_back(content.substr(bounds[i], bounds[i + 1] - bounds[i]));
    pieces.counts.resize(n);
    pieces.errors.resize(n);
    if (commentLines)
        pieces.commentLines.resize(n);
    RunPieces(n, &TablePieces<R>::Count, &TablePieces<R>::Size, &TablePieces<R>::Read, &pieces);
    if (pieces.sizeError)
        std::rethrow_exception(pieces.sizeError);
    for (const std::exception_ptr& error : pieces.errors) {
        if (error)
            std::rethrow_exception(error);
    }
    if (commentLines) {
        for (const std::vector<int>& lines : pieces.commentLines)
            commentLines->insert(commentLines->end(), lines.begin(), lines.end());
    }
}

} // namespace table_detail

// Parses a whole table text by the layout of R and appends the records to `out` (nothing is
// appended when the text fails). `tableName` starts every error message, followed by ": "
// (GConfigDataTable puts the file's name after it). `pieces` is how many pieces the text is
// read in at once: 0 chooses by the text's size (small tables are read on the calling thread),
// 1 reads it in one pass; the records and errors are the same either way. `commentLines`, when
// given, gets the line numbers of the "//" lines a comment-skipping layout passed over, in file
// order.
template <class R>
void ParseTable(std::string_view content, std::string_view tableName, std::vector<R>& out, std::size_t pieces = 0,
                std::vector<int>* commentLines = nullptr)
{
    using namespace table_detail;
    if (pieces == 0)
        pieces = ParallelPieceCount(content.size());
    std::vector<R> parsed;
    if (pieces > 1) {
        ParseInPieces(content, tableName, pieces, parsed, commentLines);
    } else {
        parsed.reserve(EstimateLineCount(content));
        RecordSink<R> sink;
        sink.list = &parsed;
        sink.commentLines = commentLines;
        ParseLines<R>(content, tableName, 0, sink);
    }
    if (out.empty())
        out = std::move(parsed);
    else
        out.insert(out.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
}
