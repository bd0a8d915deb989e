#pragma once

// Declarative record layouts of the data tables.
//
// A record class is a plain struct with one public field per column (plus fields the table
// computes itself). Its file layout is declared once, next to it, by specialising RecordLayout:
//
//     struct ItemConfig { int id = 0; std::string name; float damage = 0; Vector3 pos; /* ignored */ };
//
//     template <> struct RecordLayout<ItemConfig> {
//         static constexpr int headerLines = 1;       // optional, default 1 (2 for StepDistance, SkillSpAbEffConfig)
//         static constexpr bool skipComments = false; // optional, default false ("//" lines skipped when true)
//         static constexpr auto columns = std::make_tuple(
//             Column("id", &ItemConfig::id, 0),        // third argument: the value of an empty cell
//             Column("name", &ItemConfig::name),       // no value for an empty cell
//             Column("damage", &ItemConfig::damage, 0.0f));
//         // optional: fields that are not columns but may be indexed by name (RebuildIndexField)
//         static constexpr auto ignored = std::make_tuple(Field("pos", &ItemConfig::pos));
//         // optional: the record class's name in error messages (default: the C++ type name)
//         static constexpr std::string_view name = "ItemConfig";
//         // optional: the column that identifies a record; rows that repeat a key are reported
//         // when the table builds that column's index (the first of them is the one found)
//         static constexpr std::string_view key = "id";
//     };
//
// Columns are listed in file order; a field that is not listed is ignored by the reader and
// keeps its default value (OnDataLoaded of the table may compute it). Column types: uint8_t,
// int16_t, uint16_t, int32_t, uint32_t, int64_t, float, bool, std::string, and enumerations
// through EnumColumn with a parse function:
//
//     bool ParseTypeTarget(std::string_view name, TypeTarget& out);   // name already trimmed
//     EnumColumn("typeTarget", &UpgradeWeaponRecord::typeTarget, &ParseTypeTarget)
//
// The parse function gets the trimmed cell and answers whether it names a member (in any letter
// case; ParseEnumByName helps); a cell that is a whole number is taken as the member's number.
// The conversion rules of every type are in TableReader.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

template <class R> struct RecordLayout; // specialised once per record class

namespace table_detail {

template <class T>
inline constexpr bool kIsColumnType =
    std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

// The value of an empty cell is held as the field's type; for a text field (where it is never
// used) as a view of the literal, so that the layout stays a compile-time constant.
template <class T> using EmptyStorage = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

constexpr char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace table_detail

// One column of a record layout: its field name, the field, and optionally the value an empty
// (or blank) cell takes.
template <class R, class T> struct Column
{
    static_assert(table_detail::kIsColumnType<T>, "unsupported column type; enumerations use EnumColumn");
    using Record = R;
    using Value = T;

    std::string_view name;
    T R::*member;
    bool hasEmptyValue = false;
    table_detail::EmptyStorage<T> emptyValue{};

    constexpr Column(std::string_view columnName, T R::*field) : name(columnName), member(field) {}

    template <class V>
    constexpr Column(std::string_view columnName, T R::*field, V empty)
        : name(columnName), member(field), hasEmptyValue(true),
          emptyValue(static_cast<table_detail::EmptyStorage<T>>(empty))
    {}
};

// An enumeration column: `parse` recognises member names (the cell is trimmed first); a whole
// number is taken as the member's value.
template <class R, class E> struct EnumColumn
{
    static_assert(std::is_enum_v<E>, "EnumColumn needs an enumeration field");
    using Record = R;
    using Value = E;
    using ParseFn = bool (*)(std::string_view text, E& out);

    std::string_view name;
    E R::*member;
    ParseFn parse;
    bool hasEmptyValue = false;
    E emptyValue{};

    constexpr EnumColumn(std::string_view columnName, E R::*field, ParseFn parser)
        : name(columnName), member(field), parse(parser)
    {}
    constexpr EnumColumn(std::string_view columnName, E R::*field, ParseFn parser, E empty)
        : name(columnName), member(field), parse(parser), hasEmptyValue(true), emptyValue(empty)
    {}
};

// A field that is not read from the file but can be indexed by name.
template <class R, class T> struct Field
{
    using Record = R;
    using Value = T;
    std::string_view name;
    T R::*member;
    constexpr Field(std::string_view fieldName, T R::*field) : name(fieldName), member(field) {}
};

// Case-insensitive (ASCII) equality, for enumeration names.
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (table_detail::ToLowerAscii(a[i]) != table_detail::ToLowerAscii(b[i]))
            return false;
    }
    return true;
}

// Finds `text` among the member names (any letter case).
template <class E, std::size_t N>
constexpr bool ParseEnumByName(std::string_view text, const std::pair<std::string_view, E> (&names)[N], E& out)
{
    for (const auto& [memberName, value] : names) {
        if (EqualsIgnoreCase(text, memberName)) {
            out = value;
            return true;
        }
    }
    return false;
}

namespace table_detail {

template <class T> constexpr std::string_view TypeNameOf()
{
    // "constexpr std::string_view table_detail::TypeNameOf() [with T = ItemConfig; ...]"
    std::string_view pretty = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    std::size_t start = pretty.find(marker);
    if (start == std::string_view::npos)
        return "record";
    start += marker.size();
    std::size_t stop = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, stop - start);
    // Messages name the class, not its namespace ("{anonymous}::Row" -> "Row").
    std::size_t scope = full.rfind("::");
    return (scope == std::string_view::npos || full.find('<') != std::string_view::npos) ? full
                                                                                         : full.substr(scope + 2);
}

template <class R> constexpr int HeaderLines()
{
    if constexpr (requires { RecordLayout<R>::headerLines; })
        return RecordLayout<R>::headerLines;
    else
        return 1;
}

template <class R> constexpr bool SkipComments()
{
    if constexpr (requires { RecordLayout<R>::skipComments; })
        return RecordLayout<R>::skipComments;
    else
        return false;
}

template <class R> constexpr std::string_view RecordName()
{
    if constexpr (requires { RecordLayout<R>::name; })
        return RecordLayout<R>::name;
    else
        return TypeNameOf<R>();
}

// The key column of a layout, or empty when the layout names none.
template <class R> constexpr std::string_view KeyName()
{
    if constexpr (requires { RecordLayout<R>::key; })
        return RecordLayout<R>::key;
    else
        return {};
}

template <class R> constexpr std::size_t ColumnCount()
{
    return std::tuple_size_v<std::remove_cvref_t<decltype(RecordLayout<R>::columns)>>;
}

} // namespace table_detail
