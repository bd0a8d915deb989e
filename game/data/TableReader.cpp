#include "game/data/TableReader.h"

#include <algorithm>
#include <barrier>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fmt/format.h>

namespace table_detail {

namespace {

// Room for the digits of a cell: on the stack for any cell a table really holds, on the heap
// only for absurdly long ones.
class DigitBuffer
{
public:
    explicit DigitBuffer(std::size_t size)
    {
        if (size > sizeof(small_)) {
            large_.resize(size);
            data_ = large_.data();
        }
    }
    char* data() { return data_; }

private:
    char small_[128];
    std::string large_;
    char* data_ = small_;
};

// The parts of a number cell after the grammar check: sign, the digits before and after the
// decimal point (group commas removed), as views into a DigitBuffer.
struct NumberParts
{
    bool negative = false;
    std::string_view integral;
    std::string_view fraction;
};

// Checks the number grammar shared by whole numbers and floats on a trimmed, non-empty cell.
// `digits` has room for text.size() characters.
bool SplitNumber(std::string_view text, NumberParts& parts, char* digits)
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
    std::size_t integralLength = 0;
    std::size_t length = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits[length++] = c;
            if (!inFraction)
                integralLength = length;
            sawDigit = true;
        } else if (c == ',' && !inFraction && sawDigit) {
            // group separator: lenient about where the groups fall
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    parts.integral = std::string_view(digits, integralLength);
    parts.fraction = std::string_view(digits + integralLength, length - integralLength);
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
    DigitBuffer digits(text.size());
    if (!SplitNumber(text, parts, digits.data()))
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

CellResult ConvertCellSlow(std::string_view cell, uint8_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCellSlow(std::string_view cell, int16_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCellSlow(std::string_view cell, uint16_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCellSlow(std::string_view cell, int32_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCellSlow(std::string_view cell, uint32_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertCellSlow(std::string_view cell, int64_t& out)
{
    return ConvertInteger(cell, out);
}
CellResult ConvertWhole(std::string_view cell, int64_t& out)
{
    return ConvertInteger(cell, out);
}

CellResult ConvertCellSlow(std::string_view cell, float& out)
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
    DigitBuffer digits(text.size());
    if (!SplitNumber(text, parts, digits.data()))
        return CellResult::Bad;
    // "-" "0"-or-digits "." digits: at most three characters more than the cell.
    DigitBuffer normal(text.size() + 3);
    char* end = normal.data();
    if (parts.negative)
        *end++ = '-';
    if (parts.integral.empty())
        *end++ = '0';
    end = std::copy(parts.integral.begin(), parts.integral.end(), end);
    if (!parts.fraction.empty()) {
        *end++ = '.';
        end = std::copy(parts.fraction.begin(), parts.fraction.end(), end);
    }
    if (!ParseFixedFloat(normal.data(), end, out))
        return CellResult::Bad;
    return CellResult::Ok;
}

CellResult ConvertCellSlow(std::string_view cell, bool& out)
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

uint64_t DelimiterMaskBytewise(const char* block, std::size_t available)
{
    const std::size_t n = available < 64 ? available : 64;
    uint64_t mask = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = block[i];
        if (c == '\t' || c == '\n' || c == '\r')
            mask |= uint64_t{1} << i;
    }
    return mask;
}

namespace {

// The mask of a whole 64-byte block.
uint64_t DelimiterMask64(const char* block)
{
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, lf)),
                                          _mm_cmpeq_epi8(bytes, cr));
        mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hits))) << (16 * part);
    }
    return mask;
#else
    return DelimiterMaskBytewise(block, 64);
#endif
}

} // namespace

uint64_t DelimiterMask(const char* block, std::size_t available)
{
    if (available >= 64)
        return DelimiterMask64(block);
    // The tail: padded with NULs, which are no delimiters.
    alignas(16) char padded[64] = {};
    std::memcpy(padded, block, available);
    return DelimiterMask64(padded);
}

std::size_t EstimateLineCount(std::string_view text)
{
    constexpr std::size_t kSample = 4096;
    const std::size_t sampleSize = text.size() < kSample ? text.size() : kSample;
    const char* const begin = text.data();
    auto count = [&](char end) {
        std::size_t lines = 0;
        for (const char* p = begin; p != begin + sampleSize; ++p)
            lines += *p == end;
        return lines;
    };
    std::size_t lines = count('\n');
    if (lines == 0)
        lines = count('\r'); // a file with lone CR line ends
    if (sampleSize == text.size())
        return lines + 1;
    if (lines == 0)
        return 16; // no line end in the sample: very long lines, let the list grow
    // Lines of one table are much alike; an eighth more covers the usual spread.
    const std::size_t estimate = text.size() / sampleSize * lines + lines;
    return estimate + estimate / 8 + 16;
}

// Below about a megabyte the threads cost more than they save (starting one is tens of
// microseconds, a megabyte is read in one to three milliseconds); each piece stays large enough
// to be worth its thread.
constexpr std::size_t kParallelFrom = 1024 * 1024;
constexpr std::size_t kPieceBytes = 256 * 1024;
constexpr std::size_t kMaxPieces = 8;

std::size_t ParallelPieceCount(std::size_t size)
{
    if (size < kParallelFrom)
        return 1;
    const std::size_t threads = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    return std::min({threads, kMaxPieces, size / kPieceBytes});
}

namespace {

// The offset after the line end at or after `from` (a CRLF pair counted whole), or text.size().
std::size_t NextLineStart(std::string_view text, std::size_t from)
{
    const std::size_t at = text.find_first_of("\r\n", from);
    if (at == std::string_view::npos)
        return text.size();
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        return at + 2;
    return at + 1;
}

} // namespace

std::vector<std::size_t> SplitAtLines(std::string_view text, int headerLines, std::size_t pieces)
{
    std::size_t body = 0;
    for (int line = 0; line < headerLines; ++line)
        body = NextLineStart(text, body);
    std::vector<std::size_t> bounds{0};
    const std::size_t size = text.size();
    for (std::size_t i = 1; i < pieces; ++i) {
        const std::size_t target = body + (size - body) / pieces * i;
        if (target <= bounds.back())
            continue;
        // From the byte before, so that a target right at a line start stays there; a target
        // between the CR and LF of a pair moves past the LF.
        const std::size_t cut = NextLineStart(text, target - 1);
        if (cut >= size)
            break;
        if (cut > bounds.back())
            bounds.push_back(cut);
    }
    bounds.push_back(size);
    return bounds;
}

namespace {

// Bit i is set when byte i of the block is a LF or CR (min(available, 64) bytes).
uint64_t LineEndMask(const char* block, std::size_t available)
{
#if defined(__SSE2__)
    alignas(16) char padded[64];
    if (available < 64) {
        std::memset(padded, 0, sizeof(padded));
        std::memcpy(padded, block, available);
        block = padded;
    }
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr));
        mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hits))) << (16 * part);
    }
    return mask;
#else
    const std::size_t n = available < 64 ? available : 64;
    uint64_t mask = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (block[i] == '\n' || block[i] == '\r')
            mask |= uint64_t{1} << i;
    }
    return mask;
#endif
}

} // namespace

LineCount CountLines(std::string_view text, int headerLines, bool skipComments)
{
    const char* const data = text.data();
    const std::size_t size = text.size();
    LineCount count;
    auto line = [&](std::size_t start) {
        ++count.lines;
        if (count.lines > headerLines && !(skipComments && IsCommentAt(data, size, start)))
            ++count.records;
    };
    std::size_t start = 0; // where the current line starts
    for (std::size_t block = 0; block < size; block += 64) {
        for (uint64_t mask = LineEndMask(data + block, size - block); mask != 0; mask &= mask - 1) {
            const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(mask));
            if (at < start)
                continue; // the LF of a CRLF pair
            line(start);
            start = at + 1;
            if (data[at] == '\r' && start < size && data[start] == '\n')
                ++start;
        }
    }
    if (start < size)
        line(start); // a last line without a line end
    return count;
}

void RunPieces(std::size_t count, PieceWork first, void (*between)(void* state), PieceWork second, void* state)
{
    if (count == 0)
        return;
    struct Between
    {
        void (*run)(void*);
        void* state;
        void operator()() noexcept { run(state); }
    };
    std::barrier<Between> rounds(static_cast<std::ptrdiff_t>(count), Between{between, state});
    std::vector<std::jthread> workers;
    workers.reserve(count - 1);
    std::size_t started = 1;
    try {
        for (; started < count; ++started) {
            workers.emplace_back([&rounds, first, second, state, piece = started] {
                first(state, piece);
                rounds.arrive_and_wait();
                second(state, piece);
            });
        }
    } catch (const std::system_error&) {
        // No more threads to be had: the calling thread takes the pieces left over.
    }
    for (std::size_t piece = 0; piece < count; piece = piece == 0 ? started : piece + 1)
        first(state, piece);
    if (started < count)
        (void)rounds.arrive(static_cast<std::ptrdiff_t>(count - started));
    rounds.arrive_and_wait();
    for (std::size_t piece = 0; piece < count; piece = piece == 0 ? started : piece + 1)
        second(state, piece);
}

namespace {

// The length of the UTF-8 sequence that starts `text` (overlong forms, surrogates and values
// past U+10FFFF are no UTF-8), or 0 when it is none.
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::string PrintableText(std::string_view text, std::size_t maxBytes)
{
    std::string shown;
    std::size_t i = 0;
    while (i < text.size() && i < maxBytes) {
        const char c = text[i];
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (c == '\t') {
            shown += "\\t";
        } else if (c == '\\' || c == '"') {
            shown += '\\';
            shown += c;
        } else if (length == 0 || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
            if (i + length > maxBytes)
                break; // a character cut by the limit is left out whole
            shown.append(text, i, length);
            i += length;
            continue;
        }
        ++i;
    }
    if (i < text.size())
        shown += "...";
    return shown;
}

void ThrowShortRow(const LineContext& context, std::string_view missingField, int cells)
{
    throw ConfigDataError(fmt::format("{}: line {}: row has {} of {} cells of {} (missing from field {} on)",
                                      context.table, context.line, cells, context.columnCount, context.record,
                                      missingField),
                          context.line, cells);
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
                                      context.table, context.line, column, PrintableText(cell), typeName, field,
                                      context.record),
                          context.line, column);
}

} // namespace table_detail
