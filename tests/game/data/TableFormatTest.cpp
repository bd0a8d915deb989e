/*
 * Loads small TAB-separated texts through GConfigDataTable and compares the records, or the error
 * message, with an expected string. The record structs have RecordLayout specialisations that give
 * their columns and reading rules, so one text can be read under different rules by choosing
 * another struct. Load<R> builds a table, feeds it the text and turns the outcome into one string
 * with DumpRecord. FileRules takes its texts from fixtures, ConversionRules builds them in place,
 * and the last test calls ConvertCell with no table around it.
 */
#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/data/GConfigDataTable.h"
#include "SourcePaths.h"

namespace {

struct TwoInts
{
    int32_t a = 0;
    int32_t b = 0;
};
struct IntText
{
    int32_t a = 0;
    std::string text;
};
struct CommentInts
{
    int32_t a = 0;
    int32_t b = 0;
};
struct TwoHeaderInts
{
    int32_t a = 0;
    int32_t b = 0;
};
enum class Target
{
    Damage = 0,
    Speed = 1,
    Ammo = 5,
};
struct EnumLast
{
    int32_t a = 0;
    Target target = Target::Damage;
};
// The starting values differ from the empty-cell values in the layout below, so a blank cell that
// leaves its field untouched shows up as 9, true or "unset" in the dump.
struct AllTypes
{
    uint8_t u8 = 9;
    int16_t i16 = 9;
    uint16_t u16 = 9;
    int32_t i32 = 9;
    uint32_t u32 = 9;
    int64_t i64 = 9;
    float f = 9;
    bool b = true;
    std::string s = "unset";
};

bool ParseTarget(std::string_view text, Target& out)
{
    static constexpr std::pair<std::string_view, Target> names[] = {
        {"Damage", Target::Damage}, {"Speed", Target::Speed}, {"Ammo", Target::Ammo}};
    return ParseEnumByName(text, names, out);
}

} // namespace

// The name appears in error messages, as in "2 cells of TwoInts". Neither column has an empty-cell
// value, so a blank cell here is an error, not a zero.
template <> struct RecordLayout<TwoInts>
{
    static constexpr std::string_view name = "TwoInts";
    static constexpr auto columns = std::make_tuple(Column("a", &TwoInts::a), Column("b", &TwoInts::b));
};
template <> struct RecordLayout<IntText>
{
    static constexpr std::string_view name = "IntText";
    static constexpr auto columns = std::make_tuple(Column("a", &IntText::a), Column("text", &IntText::text, ""));
};
template <> struct RecordLayout<CommentInts>
{
    // Without this flag a "//" line is read as a record, which is what the same fixture gives when
    // it is loaded as TwoInts.
    static constexpr bool skipComments = true;
    static constexpr auto columns = std::make_tuple(Column("a", &CommentInts::a), Column("b", &CommentInts::b));
};
template <> struct RecordLayout<TwoHeaderInts>
{
    static constexpr int headerLines = 2;
    static constexpr auto columns = std::make_tuple(Column("a", &TwoHeaderInts::a), Column("b", &TwoHeaderInts::b));
};
template <> struct RecordLayout<EnumLast>
{
    static constexpr auto columns =
        std::make_tuple(Column("a", &EnumLast::a), EnumColumn("target", &EnumLast::target, &ParseTarget));
};
template <> struct RecordLayout<AllTypes>
{
    using R = AllTypes;
    // The third argument of Column is what a blank cell stores, for example 100 for u16. A text
    // column takes its cell as it stands, so an empty s cell gives "[]" in the dump and not "E".
    static constexpr auto columns =
        std::make_tuple(Column("u8", &R::u8, 0), Column("i16", &R::i16, -1), Column("u16", &R::u16, 100),
                        Column("i32", &R::i32, 3), Column("u32", &R::u32, 1), Column("i64", &R::i64, -1),
                        Column("f", &R::f, 0.5f), Column("b", &R::b, false), Column("s", &R::s, "E"));
};

namespace {

template <class R> class TestTable : public GConfigDataTable<R>
{
public:
    TestTable() : GConfigDataTable<R>("Test") {}
};

std::string Fixture(const std::string& name)
{
    auto text = engine::Resources::Load("format/" + name, engine::Resources::kTextEndings);
    if (!text)
        ADD_FAILURE() << "missing fixture " << name;
    // A fixture that cannot be loaded is recorded as a failure above, then read as an empty text
    // so that the other cases still run.
    return text.value_or("");
}

std::string DumpRecord(const TwoInts& r)
{
    return fmt::format("{},{}", r.a, r.b);
}
std::string DumpRecord(const CommentInts& r)
{
    return fmt::format("{},{}", r.a, r.b);
}
std::string DumpRecord(const TwoHeaderInts& r)
{
    return fmt::format("{},{}", r.a, r.b);
}
std::string DumpRecord(const IntText& r)
{
    return fmt::format("{},[{}]", r.a, r.text);
}
std::string DumpRecord(const EnumLast& r)
{
    return fmt::format("{},{}", r.a, static_cast<int>(r.target));
}
std::string DumpRecord(const AllTypes& r)
{
    return fmt::format("{} {} {} {} {} {} {} {} [{}]", r.u8, r.i16, r.u16, r.i32, r.u32, r.i64, r.f, r.b, r.s);
}

// The records a text gives, as "r1;r2", or "error: <message>".
template <class R> std::string Load(const std::string& content)
{
    TestTable<R> table;
    try {
        table.LoadFromString(content);
    } catch (const ConfigDataError& error) {
        EXPECT_TRUE(table.isFailed());
        EXPECT_FALSE(table.isLoaded());
        EXPECT_EQ(table.count(), 0);
        return std::string("error: ") + error.what();
    }
    EXPECT_TRUE(table.isLoaded());
    std::string dump;
    for (const R& record : table) {
        if (!dump.empty())
            dump += ";";
        dump += DumpRecord(record);
    }
    return dump;
}

struct FormatCase
{
    const char* rule;
    const char* fixture;
    std::function<std::string(const std::string&)> load;
    const char* expected;
};

} // namespace

TEST(TableFormat, FileRules)
{
    engine::ScopedContentRoot root(SP_FIXTURES_DIR "/data");
    const FormatCase cases[] = {
        {"LF line ends", "lf", Load<TwoInts>, "1,2;3,4"},
        {"CRLF line ends", "crlf", Load<TwoInts>, "1,2;3,4"},
        {"lone CR line ends", "lone_cr", Load<TwoInts>, "1,2;3,4"},
        {"no line end after the last line", "no_final_end", Load<TwoInts>, "1,2;3,4"},
        {"two line ends make an empty last line", "two_final_ends", Load<TwoInts>,
         "error: Test: line 4: row has 1 of 2 cells of TwoInts (missing from field b on)"},
        {"blank lines are records", "blank_line", Load<TwoInts>,
         "error: Test: line 3: row has 1 of 2 cells of TwoInts (missing from field b on)"},
        {"header only", "header_only", Load<TwoInts>, ""},
        {"two header lines", "two_headers", Load<TwoHeaderInts>, "1,2"},
        {"two header lines read as one", "two_headers", Load<TwoInts>,
         "error: Test: line 2: row has 1 of 2 cells of TwoInts (missing from field b on)"},
        {"comment lines skipped for the comment classes", "comments", Load<CommentInts>, "1,2"},
        {"comment lines are records elsewhere", "comments", Load<TwoInts>,
         "error: Test: line 2: row has 1 of 2 cells of TwoInts (missing from field b on)"},
        {"numeric last column with empty extra cells", "extra_empty_cells", Load<TwoInts>, "5,7"},
        {"text last column keeps the extra cells", "extra_empty_cells", Load<IntText>, "5,[7\t\t]"},
        {"numeric last column with full extra cells", "extra_full_cells", Load<TwoInts>,
         "error: Test: line 2, column 2: cannot read \"7\\t8\" as int for field b of TwoInts"},
        {"text last column with full extra cells", "extra_full_cells", Load<IntText>, "5,[7\t8]"},
        {"missing TAB", "missing_tab", Load<TwoInts>,
         "error: Test: line 2: row has 1 of 2 cells of TwoInts (missing from field b on)"},
        {"bad cell", "bad_cell", Load<TwoInts>,
         "error: Test: line 3, column 2: cannot read \"x\" as int for field b of TwoInts"},
        {"empty cell without a value", "empty_no_value", Load<TwoInts>,
         "error: Test: line 2, column 2: empty cell for field b of TwoInts, which has no value for an empty cell"},
        {"empty text cell", "empty_no_value", Load<IntText>, "1,[]"},
        {"every type, its range ends, its empty-cell value and the lenient forms", "conversions", Load<AllTypes>,
         "255 -32768 65535 -2147483648 4294967295 -9223372036854775808 -1.5 true [ text ];"
         "0 -1 100 3 1 -1 0.5 false [];"
         "4 3 1000 -7 12 -12 1000.25 false []"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(c.load(Fixture(c.fixture)), c.expected);
    }
}

TEST(TableFormat, ConversionRules)
{
    struct Cell
    {
        const char* text;
        std::function<std::string(const std::string&)> load;
        const char* expected; // nullptr: the load fails
    };
    // Commas after a first digit are dropped and one sign may stand before or after the digits, so
    // "2,147,483,648-" is -2147483648. The range has to be judged with the sign applied, since
    // 2147483648 alone is one too large for int32_t.
    const Cell cells[] = {
        {"1,000", Load<TwoInts>, "1,1000"},
        {" 12 ", Load<TwoInts>, "1,12"},
        {"3.0", Load<TwoInts>, "1,3"},
        {"3.", Load<TwoInts>, "1,3"},
        {"3.5", Load<TwoInts>, nullptr},
        {"1e3", Load<TwoInts>, nullptr},
        {"5-", Load<TwoInts>, "1,-5"},
        {"5+", Load<TwoInts>, "1,5"},
        {"-  5", Load<TwoInts>, "1,-5"},
        {"5 -", Load<TwoInts>, nullptr},
        {"-5-", Load<TwoInts>, nullptr},
        {",5", Load<TwoInts>, nullptr},
        {"0x10", Load<TwoInts>, nullptr},
        {"2147483647", Load<TwoInts>, "1,2147483647"},
        {"2147483648", Load<TwoInts>, nullptr},
        {"2,147,483,648-", Load<TwoInts>, "1,-2147483648"},
        {"-2147483649", Load<TwoInts>, nullptr},
        {"99999999999999999999", Load<TwoInts>, nullptr},
        {"Speed", Load<EnumLast>, "1,1"},
        {" ammo\t\t", Load<EnumLast>, "1,5"},
        {"5", Load<EnumLast>, "1,5"},
        {"Speedy", Load<EnumLast>, nullptr},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.text);
        // The cell under test goes in the last column of a single row after the header, with 1 in
        // column a; "3.0" makes the text "a\tb\n1\t3.0\n" and the result "1,3".
        std::string result = c.load("a\tb\n1\t" + std::string(c.text) + "\n");
        if (c.expected)
            EXPECT_EQ(result, c.expected);
        else
            EXPECT_TRUE(result.starts_with("error: ")) << result;
    }
}

namespace {

template <class T> table_detail::CellResult Convert(const char* text, T& out)
{
    return table_detail::ConvertCell(text, out);
}

// T is given explicitly by the callers, so the expected literal is converted to the cell's type.
// Comparing floats with EXPECT_EQ works because the values used, such as 1000.5 and -2.5, are
// exact in binary.
template <class T> void ExpectCell(const char* text, T expected)
{
    T value{};
    EXPECT_EQ(Convert(text, value), table_detail::CellResult::Ok) << text;
    EXPECT_EQ(value, expected) << text;
}

template <class T> void ExpectBad(const char* text)
{
    T value{};
    EXPECT_EQ(Convert(text, value), table_detail::CellResult::Bad) << text;
}

} // namespace

TEST(TableFormat, RangesOfEveryWidth)
{
    // Limits are tried at the last good value and the first bad one, as 255 and 256 here. An
    // unsigned type does not refuse the minus sign itself but the value: "-0" is 0, while "-1" and
    // "1-" are out of range.
    ExpectCell<uint8_t>("255", 255);
    ExpectBad<uint8_t>("256");
    ExpectBad<uint8_t>("-1");
    ExpectCell<uint8_t>("-0", 0);
    ExpectCell<int16_t>("-32768", -32768);
    ExpectBad<int16_t>("32768");
    ExpectCell<uint16_t>("65,535", 65535);
    ExpectBad<uint16_t>("65536");
    ExpectCell<uint32_t>("4294967295", 4294967295u);
    ExpectBad<uint32_t>("4294967296");
    ExpectBad<uint32_t>("1-");
    ExpectCell<int64_t>("9223372036854775807", INT64_MAX);
    ExpectCell<int64_t>("-9223372036854775808", INT64_MIN);
    ExpectBad<int64_t>("9223372036854775808");

    ExpectCell<float>("1,000.5", 1000.5f);
    ExpectCell<float>("-.5", -0.5f);
    ExpectCell<float>("2.5-", -2.5f);
    ExpectCell<float>("+ 7", 7.0f);
    // Some forms that strtof would accept are refused: exponents, "inf" and "nan". A plain run of
    // digits is refused too once it passes the float range, about 3.4e38, instead of becoming
    // infinity.
    ExpectBad<float>("1e3");
    ExpectBad<float>("inf");
    ExpectBad<float>("nan");
    ExpectBad<float>("1.2.3");
    ExpectBad<float>("1e39");
    ExpectBad<float>("999999999999999999999999999999999999999999");

    ExpectCell<bool>(" TRUE ", true);
    ExpectCell<bool>("False", false);
    ExpectCell<bool>("1", true);
    ExpectCell<bool>("0", false);
    ExpectBad<bool>("yes");
    ExpectBad<bool>("2");

    int32_t unused = 0;
    // Blank is a result of its own, apart from Bad, so that the caller can store the column's
    // empty-cell value or report an empty cell.
    EXPECT_EQ(Convert(" \t ", unused), table_detail::CellResult::Blank);
}
