// Fuzz target: any table text given to the data-table reader must parse or fail with
// ConfigDataError, never crash, read out of bounds or leak. Two layouts cover every column type,
// header lines and comment lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/data/RecordLayout.h"
#include "game/data/TableReader.h"

namespace {

// Gamma is 7, so a value's number is not its position in the list.
enum class FuzzKind
{
    Alpha = 0,
    Beta = 1,
    Gamma = 7,
};

// The match is exact and case-sensitive: "Beta" sets out to 1, while "beta" or an empty name
// returns false and leaves out as it was.
bool ParseFuzzKind(std::string_view name, FuzzKind& out)
{
    if (name == "Alpha")
        out = FuzzKind::Alpha;
    else if (name == "Beta")
        out = FuzzKind::Beta;
    else if (name == "Gamma")
        out = FuzzKind::Gamma;
    else
        return false;
    return true;
}

struct FuzzRecord
{
    uint8_t b = 0;
    int16_t s = 0;
    uint16_t us = 0;
    int32_t i = 0;
    uint32_t ui = 0;
    int64_t l = 0;
    float f = 0;
    bool flag = false;
    FuzzKind kind = FuzzKind::Alpha;
    std::string text;
};

struct FuzzCommentRecord
{
    int32_t id = 0;
    std::string name;
};

} // namespace

// The specialisations stand outside the unnamed namespace because a template can only be
// specialised in a scope that encloses it.
template <> struct RecordLayout<FuzzRecord>
{
    // b, us, i, l and f pass a third argument to Column and the rest do not, so both forms are
    // compiled and run. For us and l it is 1 and -1, which differ from the 0 the struct starts
    // with.
    static constexpr auto columns = std::make_tuple(
        Column("b", &FuzzRecord::b, uint8_t{0}), Column("s", &FuzzRecord::s),
        Column("us", &FuzzRecord::us, uint16_t{1}), Column("i", &FuzzRecord::i, 0), Column("ui", &FuzzRecord::ui),
        Column("l", &FuzzRecord::l, int64_t{-1}), Column("f", &FuzzRecord::f, 0.0f), Column("flag", &FuzzRecord::flag),
        EnumColumn("kind", &FuzzRecord::kind, &ParseFuzzKind), Column("text", &FuzzRecord::text));
    static constexpr std::string_view name = "FuzzRecord";
};

template <> struct RecordLayout<FuzzCommentRecord>
{
    static constexpr int headerLines = 2;
    static constexpr bool skipComments = true;
    static constexpr auto columns =
        std::make_tuple(Column("id", &FuzzCommentRecord::id), Column("name", &FuzzCommentRecord::name));
    static constexpr std::string_view name = "FuzzCommentRecord";
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // The view has no terminating zero and borrows the fuzzer's buffer, so the parser must go by
    // its length.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Only ConfigDataError counts as a proper refusal; another exception type leaves the function
    // and ends the run. Each layout has its own try, so text refused by the first still reaches
    // the second.
    try {
        std::vector<FuzzRecord> records;
        ParseTable(text, "FuzzTable", records);
    } catch (const ConfigDataError&) {
    }
    try {
        std::vector<FuzzCommentRecord> records;
        ParseTable(text, "FuzzCommentTable", records);
    } catch (const ConfigDataError&) {
    }
    return 0;
}
