// The reader's quick paths (the block-wise TAB and line-end scan, the plain-number conversions)
// against the plain rules: a line-by-line reader that splits with find() and converts every cell
// by the full rules. Random texts and cells from the characters the rules care about must give
// the same records, bit for bit, or the same error message.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/data/RecordLayout.h"
#include "game/data/TableReader.h"

namespace {

enum class Mode
{
    Walk = 0,
    Run = 1,
    Fly = 4,
};

bool ParseMode(std::string_view text, Mode& out)
{
    static constexpr std::pair<std::string_view, Mode> names[] = {
        {"Walk", Mode::Walk}, {"Run", Mode::Run}, {"Fly", Mode::Fly}};
    return ParseEnumByName(text, names, out);
}

// Covers the types the reader converts in eleven columns; the tests below pass the same 11 to
// RandomTable. The text column is not the last one, so here a text cell ends at its TAB.
struct MixedRow
{
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    float f = 0;
    bool b = false;
    Mode mode = Mode::Walk;
    std::string text;
    float last = 0; // a numeric last column: extra cells must be empty
};

struct TextLastRow
{
    int32_t id = 0;
    std::string name;
    std::string rest;
};

struct CommentRow
{
    int32_t id = 0;
    float value = 0;
};

} // namespace

template <> struct RecordLayout<MixedRow>
{
    using R = MixedRow;
    static constexpr std::string_view name = "MixedRow";
    // i16 and u32 have no empty-cell value while their neighbours do, so random blank cells reach
    // both outcomes: a stored default and the empty-cell error.
    static constexpr auto columns = std::make_tuple(
        Column("u8", &R::u8, 0), Column("i16", &R::i16), Column("u16", &R::u16, 100), Column("i32", &R::i32, -1),
        Column("u32", &R::u32), Column("i64", &R::i64, 3), Column("f", &R::f, 0.5f), Column("b", &R::b, false),
        EnumColumn("mode", &R::mode, &ParseMode, Mode::Run), Column("text", &R::text), Column("last", &R::last, 0.0f));
};

template <> struct RecordLayout<TextLastRow>
{
    using R = TextLastRow;
    static constexpr std::string_view name = "TextLastRow";
    static constexpr auto columns =
        std::make_tuple(Column("id", &R::id, 0), Column("name", &R::name), Column("rest", &R::rest));
};

template <> struct RecordLayout<CommentRow>
{
    using R = CommentRow;
    static constexpr std::string_view name = "CommentRow";
    static constexpr int headerLines = 2;
    static constexpr bool skipComments = true;
    static constexpr auto columns = std::make_tuple(Column("id", &R::id), Column("value", &R::value, 0.0f));
};

namespace {

using namespace table_detail;

// ---- the plain rules, written for clarity, not speed

template <class T> CellResult PlainConvert(std::string_view cell, T& out)
{
    return ConvertCellSlow(cell, out);
}

template <class R, class T>
void PlainStore(const Column<R, T>& column, R& record, std::string_view cell, const LineContext& context, int index)
{
    T& target = record.*column.member;
    // Text is copied as it stands, blanks included, and an empty cell is an empty text. The
    // column's empty-cell value plays no part here.
    if constexpr (std::is_same_v<T, std::string>) {
        target = std::string(cell);
    } else {
        const CellResult result = PlainConvert(cell, target);
        if (result == CellResult::Blank) {
            // ThrowBlankCell does not return, so emptyValue is stored just for columns that have
            // one: a blank u16 of MixedRow becomes 100, a blank i16 ends the parse.
            if (!column.hasEmptyValue)
                ThrowBlankCell(context, column.name, index + 1);
            target = column.emptyValue;
        } else if (result == CellResult::Bad) {
            ThrowBadCell(context, column.name, index + 1, cell, ValueTypeName<T>());
        }
    }
}

template <class R, class E>
void PlainStore(const EnumColumn<R, E>& column, R& record, std::string_view cell, const LineContext& context, int index)
{
    StoreCell(column, record, cell, context, index); // enumerations have no quick path
}

// Splits at LF, CR or CRLF. A line end closes a line and does not open another, so "a\n" gives one
// line, "a\n\n" gives "a" and an empty line, and an empty text gives none. The views point into
// text, which must outlive them.
std::vector<std::string_view> PlainLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // A CR and the LF right after it are one line end. Without this step "a\r\nb" would give
        // an empty line between a and b, and later line numbers would be off.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

template <class R> std::vector<R> PlainParse(std::string_view text, std::string_view tableName)
{
    std::vector<R> records;
    const std::vector<std::string_view> lines = PlainLines(text);
    constexpr int count = static_cast<int>(ColumnCount<R>());
    // Column names are gathered up front because a short row is reported by the name of the next
    // column, which the visitor of the current column cannot see.
    const std::array<std::string_view, count> names =
        std::apply([](const auto&... column) { return std::array<std::string_view, count>{column.name...}; },
                   RecordLayout<R>::columns);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        // The header test comes before the comment test. A "//" line inside the header therefore
        // uses up a header line instead of pushing the header further down.
        if (static_cast<int>(n) < HeaderLines<R>())
            continue;
        if (SkipComments<R>()) {
            const std::size_t first = line.find_first_not_of(" \t\v\f");
            if (first != std::string_view::npos && line.substr(first).starts_with("//"))
                continue;
        }
        const LineContext context{tableName, RecordName<R>(), static_cast<int>(n) + 1, count};
        R& record = records.emplace_back();
        std::size_t pos = 0;
        int index = 0;
        auto one = [&](const auto& column) {
            // Every column but the last ends at a TAB; the last takes what is left, TABs included.
            // With two columns, "5\t7\t\t" gives "5" and "7\t\t", and it is up to the conversion
            // whether the trailing TABs are accepted.
            if (index + 1 < count) {
                const std::size_t tab = line.find('\t', pos);
                // The TAB is looked for before the cell is converted, so a row cut short is
                // reported as such even when its cell is bad too. A CommentRow line "x" fails with
                // 1 of 2 cells, missing from value on, not with a bad id.
                if (tab == std::string_view::npos)
                    ThrowShortRow(context, names[static_cast<std::size_t>(index) + 1], index + 1);
                PlainStore(column, record, line.substr(pos, tab - pos), context, index);
                pos = tab + 1;
            } else {
                PlainStore(column, record, line.substr(pos), context, index);
            }
            ++index;
        };
        // The comma fold runs the columns from left to right, which pos and index rely on: each
        // call starts where the one before it stopped.
        std::apply([&](const auto&... column) { (one(column), ...); }, RecordLayout<R>::columns);
    }
    return records;
}

// ---- comparison

std::string Dump(const MixedRow& r)
{
    // Floats are dumped as the hex of their bits, so a difference in the last bit or between 0 and
    // -0 is seen; 1.0f gives 3f800000.
    return fmt::format("{} {} {} {} {} {} {:08x} {} {} [{}] {:08x}", r.u8, r.i16, r.u16, r.i32, r.u32, r.i64,
                       std::bit_cast<uint32_t>(r.f), r.b, static_cast<int>(r.mode), r.text,
                       std::bit_cast<uint32_t>(r.last));
}
std::string Dump(const TextLastRow& r)
{
    return fmt::format("{} [{}] [{}]", r.id, r.name, r.rest);
}
std::string Dump(const CommentRow& r)
{
    return fmt::format("{} {:08x}", r.id, std::bit_cast<uint32_t>(r.value));
}

// Both readers get the same table name and the same dump, so equal strings mean equal records or
// equal messages. The count comes first; the test on whole texts uses it to tell empty results
// apart. Exceptions other than ConfigDataError pass through.
template <class R> std::string Outcome(std::string_view text, bool quick)
{
    try {
        std::vector<R> records;
        if (quick)
            ParseTable(text, "T", records);
        else
            records = PlainParse<R>(text, "T");
        std::string dump = fmt::format("{} records", records.size());
        for (const R& record : records)
            dump += "\n" + Dump(record);
        return dump;
    } catch (const ConfigDataError& error) {
        return std::string("error: ") + error.what();
    }
}

// Cells made of the characters the conversion rules react to, with plain numbers most often
// (those take the quick paths).
std::string RandomCell(std::mt19937& random)
{
    // The pieces are joined without regard to sense: "12" and "-" give a trailing sign, "1" and
    // "e" a bad number, "255" and "0" a value too large for uint8_t. A "\t" piece adds a cell to
    // the row when used in a table.
    static constexpr std::string_view kPieces[] = {"0",          "1",          "7",
                                                   "9",          "12",         "255",
                                                   "256",        "-",          "+",
                                                   ".",          ",",          " ",
                                                   "\t",         "e",          "x",
                                                   "true",       "FALSE",      "Run",
                                                   "fly",        "65535",      "32768",
                                                   "2147483648", "4294967295", "9223372036854775807",
                                                   "16777216",   "16777217",   "0.1",
                                                   "3.0",        "1e3",        "//",
                                                   "\v",         "000",        "123456789012345678901"};
    std::string cell;
    // About one cell in five gets zero pieces and is empty.
    const int length = std::uniform_int_distribution<int>(0, 4)(random);
    for (int i = 0; i < length; ++i)
        cell += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
    return cell;
}

// An optional minus, up to nine digits, and in half the cases a point with up to twelve more. Both
// digit runs may be empty, so "", "-", "." and "-." come up too; the longest fractions reach past
// the ten-digit edge named in the conversion test.
std::string RandomNumber(std::mt19937& random)
{
    std::string cell;
    if (random() % 4 == 0)
        cell += '-';
    const int whole = std::uniform_int_distribution<int>(0, 9)(random);
    for (int i = 0; i < whole; ++i)
        cell += static_cast<char>('0' + random() % 10);
    if (random() % 2 == 0) {
        cell += '.';
        const int fraction = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < fraction; ++i)
            cell += static_cast<char>('0' + random() % 10);
    }
    return cell;
}

std::string RandomTable(std::mt19937& random, int columns)
{
    static constexpr std::string_view kLineEnds[] = {"\n", "\n", "\n", "\r\n", "\r"};
    std::string text;
    const int lines = std::uniform_int_distribution<int>(0, 12)(random);
    for (int line = 0; line < lines; ++line) {
        // From one cell too few to two too many. Short rows must give the same error in both
        // readers, and extra cells fail in a numeric last column unless blank but are kept by a
        // text one.
        const int cells = std::uniform_int_distribution<int>(columns - 1, columns + 2)(random);
        if (random() % 10 == 0)
            text += random() % 2 ? " //" : "//";
        for (int c = 0; c < cells; ++c) {
            if (c != 0)
                text += '\t';
            text += random() % 3 == 0 ? RandomCell(random) : RandomNumber(random);
        }
        if (line + 1 < lines || random() % 2 == 0)
            text += kLineEnds[random() % std::size(kLineEnds)];
    }
    return text;
}

template <class T> std::string CellOutcome(std::string_view cell, bool quick)
{
    T value{};
    const CellResult result = quick ? ConvertCell(cell, value) : ConvertCellSlow(cell, value);
    if (result != CellResult::Ok)
        return result == CellResult::Blank ? "blank" : "bad";
    if constexpr (std::is_same_v<T, float>)
        return fmt::format("{:08x}", std::bit_cast<uint32_t>(value));
    else
        return fmt::format("{}", value);
}

} // namespace

TEST(TableReaderEquivalence, QuickConversionsAgreeWithTheFullRules)
{
    std::mt19937 random(20240611);
    for (int i = 0; i < 40000; ++i) {
        const std::string cell = i % 2 ? RandomCell(random) : RandomNumber(random);
        SCOPED_TRACE(cell);
        ASSERT_EQ(CellOutcome<uint8_t>(cell, true), CellOutcome<uint8_t>(cell, false));
        ASSERT_EQ(CellOutcome<int16_t>(cell, true), CellOutcome<int16_t>(cell, false));
        ASSERT_EQ(CellOutcome<uint16_t>(cell, true), CellOutcome<uint16_t>(cell, false));
        ASSERT_EQ(CellOutcome<int32_t>(cell, true), CellOutcome<int32_t>(cell, false));
        ASSERT_EQ(CellOutcome<uint32_t>(cell, true), CellOutcome<uint32_t>(cell, false));
        ASSERT_EQ(CellOutcome<int64_t>(cell, true), CellOutcome<int64_t>(cell, false));
        ASSERT_EQ(CellOutcome<float>(cell, true), CellOutcome<float>(cell, false));
        ASSERT_EQ(CellOutcome<bool>(cell, true), CellOutcome<bool>(cell, false));
    }
    // The edges of the exact float division: 2^24 and its neighbour, ten fraction digits and
    // eleven, the sign of zero.
    for (const char* cell : {"16777216", "16777217", "1.6777216", "16777.217", "0.0000000001", "0.00000000001", "-0",
                             "-0.0", "-.5", "5.", ".", "-", "0.3", "0.1", "8388609.5", "1234567.8"}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(CellOutcome<float>(cell, true), CellOutcome<float>(cell, false));
    }
}

TEST(TableReaderEquivalence, BlockScanMatchesTheBytewiseScan)
{
    std::mt19937 random(7);
    // Besides the three delimiters the block holds near misses: 0x89, 0x8a and 0x8d are TAB, LF
    // and CR with the top bit set, and 0x0b and 0x0c lie between LF and CR. A scan that ignores
    // the top bit or tests a range would mark them.
    static constexpr char kBytes[] = {'\t', '\n', '\r', 'a', ' ', '\0', '\x89', '\x8a', '\x8d', '\x0b', '\x0c'};
    char block[64];
    for (int round = 0; round < 2000; ++round) {
        for (char& c : block)
            c = kBytes[random() % std::size(kBytes)];
        // Runs from 0 to 69. The buffer has 64 bytes, so for 64 and above neither function may
        // read past its end.
        const std::size_t available = round % 70; // 64 and more read a whole block
        EXPECT_EQ(DelimiterMask(block, available), DelimiterMaskBytewise(block, available)) << available;
    }
}

TEST(TableReaderEquivalence, WholeTextsAgreeWithTheLineByLineReader)
{
    std::mt19937 random(42);
    int filled = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string mixed = "header\n" + RandomTable(random, 11);
        ASSERT_EQ(Outcome<MixedRow>(mixed, true), Outcome<MixedRow>(mixed, false)) << mixed;
        const std::string textLast = "header\n" + RandomTable(random, 3);
        ASSERT_EQ(Outcome<TextLastRow>(textLast, true), Outcome<TextLastRow>(textLast, false)) << textLast;
        // No header is put in front here: the first two random lines serve as the two header lines
        // of CommentRow, and a text with no more than two lines gives 0 records.
        const std::string comments = RandomTable(random, 2);
        ASSERT_EQ(Outcome<CommentRow>(comments, true), Outcome<CommentRow>(comments, false)) << comments;
        for (const std::string& outcome : {Outcome<MixedRow>(mixed, true), Outcome<TextLastRow>(textLast, true),
                                           Outcome<CommentRow>(comments, true)})
            filled += !outcome.starts_with("error") && !outcome.starts_with("0 records");
    }
    // The texts must reach the records as well as the errors.
    EXPECT_GT(filled, 100);
}

TEST(TableReaderEquivalence, LongTextsCrossManyBlocks)
{
    // Lines that straddle the 64-byte blocks in every position, with the three line ends, and a
    // record list far beyond the size guessed from the first lines.
    std::mt19937 random(3);
    std::string text = "id\tname\trest\n";
    for (int i = 0; i < 4000; ++i) {
        // Names run from 0 to 96 characters, which shifts the line starts against the 64-byte
        // blocks. Every fifth row ends in "a\tb", which the text last column keeps as one value.
        text += std::to_string(i) + '\t' + std::string(static_cast<std::size_t>(i % 97), 'n') + '\t' +
                (i % 5 ? "" : "a\tb");
        text += i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "\n" : "\r");
        // This extra row makes 4001 records and moves the later ones up by one: row i is
        // records[i] up to 2000 and records[i + 1] after that, so records[3999] comes from i =
        // 3998 and has 3998 % 97 = 21 letters.
        if (i == 2000)
            text += "7\t" + std::string(9000, 'x') + "\t\n"; // a line far longer than the rest
    }
    EXPECT_EQ(Outcome<TextLastRow>(text, true), Outcome<TextLastRow>(text, false));
    std::vector<TextLastRow> records;
    ParseTable(text, "T", records);
    ASSERT_EQ(records.size(), 4001u);
    EXPECT_EQ(records[3999].name, std::string(3998 % 97, 'n'));
    EXPECT_EQ(records[4000].id, 3999);
}

namespace {

// ---- reading in pieces on several threads against one pass

template <class R> std::string PiecesOutcome(std::string_view text, std::size_t pieces)
{
    try {
        std::vector<R> records;
        ParseTable(text, "T", records, pieces);
        std::string dump = fmt::format("{} records", records.size());
        for (const R& record : records)
            dump += "\n" + Dump(record);
        return dump;
    } catch (const ConfigDataError& error) {
        // Line and column are taken from the exception as well as the text, so a piece that counts
        // lines from its own start is caught in either place.
        return fmt::format("error at {}:{}: {}", error.line, error.column, error.what());
    }
}

// A long CommentRow table (two header lines, "//" lines, the three line ends) whose lines are
// numbered so that a cell can be spoilt by its line number.
std::string NumberedCommentTable(int lines, const std::vector<int>& badLines)
{
    static constexpr std::string_view kLineEnds[] = {"\n", "\r\n", "\r"};
    std::string text = "id\tvalue\r\n// header line two, never a record\n";
    // Starting at 3 makes the id of a row equal to its line number in the file. Bad lines are
    // tested first, so a line that is a multiple of 17 can still be spoilt.
    for (int line = 3; line <= lines; ++line) {
        if (std::find(badLines.begin(), badLines.end(), line) != badLines.end())
            text += std::to_string(line) + "\t1.5x";
        else if (line % 17 == 0)
            text += "  // comment " + std::to_string(line);
        else
            text += std::to_string(line) + '\t' + std::to_string(line % 101) + ".25";
        text += kLineEnds[static_cast<std::size_t>(line) % std::size(kLineEnds)];
    }
    return text;
}

} // namespace

TEST(TableReaderPieces, PiecesGiveTheRecordsAndErrorsOfOnePass)
{
    // Random texts as above (headers, comments, short lines, the three line ends, extra cells),
    // cut into 2 to 9 pieces.
    std::mt19937 random(99);
    int multiPiece = 0;
    for (int i = 0; i < 600; ++i) {
        std::string mixed = "header\n";
        std::string comments;
        for (int part = 0; part < 6; ++part) {
            mixed += RandomTable(random, 11);
            comments += RandomTable(random, 2);
            if (!mixed.ends_with('\n') && !mixed.ends_with('\r'))
                mixed += '\n';
            if (!comments.ends_with('\n') && !comments.ends_with('\r'))
                comments += "\r\n";
        }
        const std::size_t pieces = 2 + static_cast<std::size_t>(random() % 8);
        ASSERT_EQ(PiecesOutcome<MixedRow>(mixed, pieces), PiecesOutcome<MixedRow>(mixed, 1)) << pieces << "\n" << mixed;
        ASSERT_EQ(PiecesOutcome<CommentRow>(comments, pieces), PiecesOutcome<CommentRow>(comments, 1)) << pieces << "\n"
                                                                                                       << comments;
        // More than 3 bounds means at least three pieces, as SplitAtLines gives one bound more
        // than pieces. The check on this count after the loop makes sure that enough texts were
        // really cut.
        multiPiece += SplitAtLines(mixed, 1, pieces).size() > 3;
    }
    EXPECT_GT(multiPiece, 200);

    // A long table of every kind of line, in many piece counts, auto included.
    const std::string numbered = NumberedCommentTable(6000, {});
    const std::string single = PiecesOutcome<CommentRow>(numbered, 1);
    // 6000 lines less 2 header lines less the 352 multiples of 17, which are comments, leave 5646
    // records.
    ASSERT_TRUE(single.starts_with("5646 records")) << single.substr(0, 40);
    for (std::size_t pieces : {0u, 2u, 3u, 8u, 31u})
        EXPECT_EQ(PiecesOutcome<CommentRow>(numbered, pieces), single) << pieces;
}

TEST(TableReaderPieces, TheFirstErrorInFileOrderWins)
{
    struct Case
    {
        const char* what;
        std::vector<int> badLines;
        int expectedLine;
    };
    const Case cases[] = {
        {"one error in a late piece", {5900}, 5900},
        {"errors in two pieces", {2950, 5200}, 2950},
        {"errors in the first and the last piece", {4, 5999}, 4},
        {"two errors in one piece", {4100, 4101}, 4100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = NumberedCommentTable(6000, c.badLines);
        const std::string single = PiecesOutcome<CommentRow>(text, 1);
        ASSERT_TRUE(
            single.starts_with(fmt::format("error at {}:2: T: line {}, column 2", c.expectedLine, c.expectedLine)))
            << single;
        for (std::size_t pieces : {2u, 4u, 7u})
            EXPECT_EQ(PiecesOutcome<CommentRow>(text, pieces), single) << pieces;
    }
    // A missing TAB on the last line of a piece and a text cut short: every cut point in turn.
    std::string shortLine = NumberedCommentTable(400, {});
    shortLine.insert(shortLine.find("\n202\t") + 1, "short line\n");
    const std::string single = PiecesOutcome<CommentRow>(shortLine, 1);
    ASSERT_TRUE(single.starts_with(
        "error at 202:1: T: line 202: row has 1 of 2 cells of CommentRow (missing from field value on)"))
        << single;
    for (std::size_t pieces = 2; pieces < 40; ++pieces)
        ASSERT_EQ(PiecesOutcome<CommentRow>(shortLine, pieces), single) << pieces;
}

TEST(TableReaderPieces, PiecesStartAtLineStartsAfterTheHeader)
{
    // Header lines longer than the rest, CRLF pairs everywhere: no piece starts inside the
    // header or between a CR and its LF, and a text of few lines gets few pieces.
    std::string text = std::string(300, 'h') + "\r\n" + std::string(300, 'h') + "\r\n";
    for (int i = 0; i < 50; ++i)
        text += std::to_string(i) + "\t1\r\n";
    for (std::size_t pieces = 2; pieces < 60; ++pieces) {
        const std::vector<std::size_t> bounds = SplitAtLines(text, 2, pieces);
        ASSERT_EQ(bounds.front(), 0u);
        ASSERT_EQ(bounds.back(), text.size());
        ASSERT_LE(bounds.size(), std::min<std::size_t>(pieces, 51) + 1) << pieces;
        for (std::size_t i = 1; i + 1 < bounds.size(); ++i) {
            ASSERT_GT(bounds[i], bounds[i - 1]);
            // Two header lines of 300 letters and a CRLF take 2 * 302 = 604 bytes; a bound at
            // exactly 604 leaves the header alone in the first piece.
            ASSERT_GE(bounds[i], 604u) << "inside the header";
            ASSERT_EQ(text[bounds[i] - 1], '\n') << "not at a line start";
        }
    }
    EXPECT_EQ(SplitAtLines("id\n1\t2", 1, 4), (std::vector<std::size_t>{0, 3, 6})); // the header alone, then the rest
    EXPECT_EQ(SplitAtLines("only a header", 1, 4), (std::vector<std::size_t>{0, 13}));
    // Small tables are read on the calling thread.
    EXPECT_EQ(ParallelPieceCount(200 * 1024), 1u);
}
