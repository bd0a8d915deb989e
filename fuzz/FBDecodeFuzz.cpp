// Fuzz target: any bytes given to FBDecode::decode must give true or false, never a crash, a read
// past the data, a leak or an allocation out of proportion to the input. A message that decodes
// is written back through FBEncode kind by kind and must decode to the same values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Three forms count as nothing: null, an empty view and an empty byte vector. An empty std::string
// does not, so text must come back as text.
bool IsNullish(const FBDecode::Value& v)
{
    // A byte string cut to nothing at the end of the data reads as an empty string; written back
    // it becomes count 0, which reads as null. Both are "nothing" to every getter.
    if (std::holds_alternative<std::monostate>(v))
        return true;
    if (const auto* view = std::get_if<FBDecode::ByteView>(&v))
        return view->empty();
    const Bytes* b = std::get_if<Bytes>(&v);
    return b && b->empty();
}

// Declared ahead because the two overloads call each other: a message writes its values, and a
// value may hold further messages.
FBEncode Reencode(const FBDecode& de);

// Picks the add method from the type the value holds. A type without a branch would still compile
// but write nothing; the entry would then be missing after the round trip, and the size check in
// Same would report it.
void Reencode(FBEncode& en, int key, const FBDecode::Value& value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // A null goes out as an empty byte string, so the entry and its key survive and the
            // entry counts still match.
            if constexpr (std::is_same_v<T, std::monostate>)
                en.addBinary(key, Bytes{});
            else if constexpr (std::is_same_v<T, bool>)
                en.addBoolean(key, v);
            else if constexpr (std::is_same_v<T, int32_t>)
                en.addInt(key, v);
            else if constexpr (std::is_same_v<T, int64_t>)
                en.addLong(key, v);
            else if constexpr (std::is_same_v<T, float>)
                en.addFloat(key, v);
            else if constexpr (std::is_same_v<T, double>)
                en.addDouble(key, v);
            else if constexpr (std::is_same_v<T, std::string>)
                en.addString(key, v);
            else if constexpr (std::is_same_v<T, Bytes> || std::is_same_v<T, FBDecode::ByteView>)
                en.addBinary(key, v);
            else if constexpr (std::is_same_v<T, std::vector<int16_t>>)
                en.addArrayShort(key, v);
            else if constexpr (std::is_same_v<T, std::vector<int32_t>>)
                en.addArrayInt(key, v);
            else if constexpr (std::is_same_v<T, std::vector<int64_t>>)
                en.addArrayLong(key, v);
            else if constexpr (std::is_same_v<T, std::vector<float>>)
                en.addArrayFloat(key, v);
            else if constexpr (std::is_same_v<T, std::vector<double>>)
                en.addArrayDouble(key, v);
            else if constexpr (std::is_same_v<T, std::vector<std::string>>)
                en.addArrayString(key, v);
            else if constexpr (std::is_same_v<T, std::vector<Bytes>>)
                en.addArrayBinary(key, v);
            else if constexpr (std::is_same_v<T, std::unique_ptr<FBDecode>>)
                en.addFBEncode(key, Reencode(*v));
            else if constexpr (std::is_same_v<T, std::vector<FBDecode>>) {
                // Each item becomes an FBEncode of its own before the array is added. The
                // recursion goes as deep as the input's messages are nested.
                std::vector<FBEncode> items;
                items.reserve(v.size());
                for (const FBDecode& item : v)
                    items.push_back(Reencode(item));
                en.addArrayFBEncode(key, items);
            }
        },
        value);
}

// Entries are written in the order they were read. Same compares by position, so this order has to
// be kept.
FBEncode Reencode(const FBDecode& de)
{
    FBEncode en;
    for (const FBDecode::Entry& e : de.entries())
        Reencode(en, e.key, e.value);
    return en;
}

// Declared ahead for the same reason as Reencode: values and messages compare each other in turn.
bool Same(const FBDecode& a, const FBDecode& b);

// The order of the tests matters: empty forms and byte strings may match across different types,
// so they are settled before the types are compared.
bool Same(const FBDecode::Value& a, const FBDecode::Value& b)
{
    // Null against an empty byte vector is equal here although the variant indexes differ; null
    // against the number 0 is not.
    if (IsNullish(a) || IsNullish(b))
        return IsNullish(a) && IsNullish(b);
    // A byte string read in place against one copied.
    const FBDecode::ByteView x = FBDecode::BinaryView(&a);
    const FBDecode::ByteView y = FBDecode::BinaryView(&b);
    // If only one side has bytes, the lengths differ and the result is false. When both views are
    // empty the values are not byte strings with content, and the tests below decide.
    if (!x.empty() || !y.empty())
        return std::ranges::equal(x, y);
    // From here on both sides hold the same type, so each get on b matches the type found in a.
    if (a.index() != b.index())
        return false;
    // Floats are compared by their bits, since a NaN read from the input is never equal to itself
    // under == and would look like a failed round trip. It also tells -0.0 from 0.0, which == does
    // not.
    if (const auto* x = std::get_if<float>(&a))
        return std::memcmp(x, std::get_if<float>(&b), sizeof(float)) == 0;
    if (const auto* x = std::get_if<double>(&a))
        return std::memcmp(x, std::get_if<double>(&b), sizeof(double)) == 0;
    if (const auto* x = std::get_if<std::vector<float>>(&a)) {
        const auto& y = std::get<std::vector<float>>(b);
        // The sizes are compared first, so memcmp stays inside both arrays.
        return x->size() == y.size() && std::memcmp(x->data(), y.data(), x->size() * sizeof(float)) == 0;
    }
    if (const auto* x = std::get_if<std::vector<double>>(&a)) {
        const auto& y = std::get<std::vector<double>>(b);
        return x->size() == y.size() && std::memcmp(x->data(), y.data(), x->size() * sizeof(double)) == 0;
    }
    // Comparing the pointers would always differ between two separately decoded messages, so their
    // contents are compared.
    if (const auto* x = std::get_if<std::unique_ptr<FBDecode>>(&a))
        return Same(**x, *std::get<std::unique_ptr<FBDecode>>(b));
    if (const auto* x = std::get_if<std::vector<FBDecode>>(&a)) {
        const auto& y = std::get<std::vector<FBDecode>>(b);
        if (x->size() != y.size())
            return false;
        for (std::size_t i = 0; i < x->size(); ++i)
            if (!Same((*x)[i], y[i]))
                return false;
        return true;
    }
    // The remaining kinds have a plain ==. visit compiles the lambda for every type in the
    // variant, so the kinds dealt with earlier still need a branch.
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::unique_ptr<FBDecode>> || std::is_same_v<T, std::vector<FBDecode>> ||
                          std::is_same_v<T, FBDecode::ByteView>)
                return false; // handled above
            else
                return v == std::get<T>(b);
        },
        a);
}

// Position counts: keys 1, 2 against 2, 1 are different even with the same values.
bool Same(const FBDecode& a, const FBDecode& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& x = a.entries()[i];
        const auto& y = b.entries()[i];
        if (x.key != y.key || !Same(x.value, y.value))
            return false;
    }
    return true;
}

// Asks for every key through every getter listed, whatever kind is stored, so the conversions and
// mismatches run too. The results are dropped; the check is that no call crashes or reads out of
// bounds.
void Touch(const FBDecode& de)
{
    for (const FBDecode::Entry& e : de.entries()) {
        const int k = e.key;
        (void)de.getBoolean(k, false);
        (void)de.getInt(k, 0);
        (void)de.getLong(k);
        (void)de.getUnixTime(k);
        (void)de.getFloat(k);
        (void)de.getDouble(k);
        (void)de.getString(k, "");
        (void)de.getBinary(k);
        (void)de.getBinaryView(k);
        (void)de.getArrayLong(k);
        // A null result means the key holds no nested message; otherwise the walk goes on inside
        // it.
        if (const FBDecode* nested = de.getFBDecode(k))
            Touch(*nested);
        if (const auto* items = de.getArrayFBDecode(k))
            for (const FBDecode& item : *items)
                Touch(item);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // inPlace can hold views into data rather than copies, so it is only good while the fuzzer's
    // buffer lives, which covers this whole call.
    FBDecode de;
    FBDecode inPlace;
    // The result is kept because the in-place read below runs even when this one refuses: false
    // here and true there also aborts. The values are compared only when both accept.
    const bool decoded = de.decode(std::span<const uint8_t>(data, size));
    // Read in place, the same bytes must be accepted or refused alike, to the same values.
    if (inPlace.decodeInPlace(std::span<const uint8_t>(data, size)) != decoded || (decoded && !Same(de, inPlace)))
        std::abort();
    if (!decoded)
        return 0;
    Touch(inPlace);
    Touch(de);
    // The new bytes need not equal the input, as an empty byte string may come back as null. The
    // check therefore decodes them again and compares values, not bytes.
    const Bytes again = Reencode(de).toByteArray();
    FBDecode back;
    if (!back.decode(again) || !Same(de, back))
        std::abort();
    return 0;
}
