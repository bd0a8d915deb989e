#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "game/profile/FBReader.h"

// The reader of the tagged binary key-value message. `decode` parses a whole message in one pass
// into a map from key to value; the typed getters then answer from the map and never fail: a
// missing key, a null value or a value of another kind gives the getter's default.
//
// Arrays, byte strings and nested readers are handed out as pointers into the reader (null for
// "nothing"); they live as long as the reader and its next `Clear` or `decode`.
//
// `decodeInPlace` accepts and rejects exactly what `decode` does, but keeps each byte string as a
// view into the data instead of a copy: a profile blob is mostly byte strings (one per collection
// element), and the reader of the blob walks them once. The data must then outlive the reader.
class FBDecode
{
public:
    // A value of the map. std::monostate is the null of a byte string or an array written with a
    // count below 1. In an array of byte strings an element written with a count below 1 is null,
    // which here is the empty byte string (a real element is never empty).
    using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::vector<uint8_t>,
                               std::vector<int16_t>, std::vector<int32_t>, std::vector<int64_t>, std::vector<float>,
                               std::vector<double>, std::vector<std::string>, std::vector<std::vector<uint8_t>>,
                               std::unique_ptr<FBDecode>, std::vector<FBDecode>, std::span<const uint8_t>>;
    using ByteView = std::span<const uint8_t>;
    static_assert(std::is_trivially_destructible_v<std::variant_alternative_t<5, Value>> &&
                  std::is_same_v<std::variant_alternative_t<5, Value>, double> &&
                  std::is_same_v<std::variant_alternative_t<17, Value>, ByteView>);

    struct Entry
    {
        Entry() : value() {}
        template <class T, class... Args>
        Entry(int32_t k, std::in_place_type_t<T> kind, Args&&... args)
            : key(k), value(kind, std::forward<Args>(args)...)
        {}
        Entry(Entry&& other) noexcept : key(other.key), value(std::move(other.value)) {}
        Entry& operator=(Entry&& other) noexcept
        {
            key = other.key;
            value = std::move(other.value);
            return *this;
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        // Most entries hold a number or a view, which own nothing: they are passed over without
        // the variant's call through its table of destructors, a message's main cost to free.
        ~Entry()
        {
            if (!OwnsNothing(value.index()))
                value.~Value();
        }

        int32_t key = 0;
        union
        {
            Value value;
        };

    private:
        static constexpr bool OwnsNothing(std::size_t kind)
        {
            return kind <= 5 || kind == 17; // monostate, bool, int32, int64, float, double; a view
        }
    };

    FBDecode();
    // The reader of a nested message: its entries are kept in `arena`, which belongs to the
    // top-level reader and lives as long as it does.
    explicit FBDecode(std::pmr::memory_resource* arena);
    ~FBDecode();
    FBDecode(FBDecode&&) noexcept;
    FBDecode& operator=(FBDecode&&) noexcept;
    FBDecode(const FBDecode&) = delete;
    FBDecode& operator=(const FBDecode&) = delete;

    // Parses the whole message; true on success, false on malformed data (the failure is logged
    // and `lastError` tells it). Entries parsed before a failure stay in the map, but a reader
    // whose decode failed is not to be read.
    bool decode(std::span<const uint8_t> data);
    // An absent message (null) is a failure.
    bool decode(const std::vector<uint8_t>* data);
    // Parses entries from `reader` at its position until an end byte 18 (consumed) or the end of
    // the data: the form nested messages are read with.
    bool decode(FBReader& reader);
    // As `decode`, with every byte string (tag 9) a view into `data`, nested messages' included;
    // `getBinary` does not answer those, `getBinaryView` does.
    bool decodeInPlace(std::span<const uint8_t> data);

    void Clear();

    bool containsKey(int key) const { return find(key) != nullptr; }
    std::size_t size() const { return map.size(); }

    bool getBoolean(int key, bool defaultValue) const;
    // Only a 32-bit value; a 64-bit one is not narrowed.
    int32_t getInt(int key, int32_t defaultValue) const;
    // A 64-bit value; a 32-bit one widened; a double truncated toward zero; else -1.
    int64_t getLong(int key) const;
    // A time written by FBEncode::addUnixTime (0 stays 0); -1 when there is none.
    int64_t getUnixTime(int key) const;
    float getFloat(int key) const;
    double getDouble(int key) const;
    std::string getString(int key, std::string_view defaultValue) const;

    const std::vector<uint8_t>* getBinary(int key) const;
    // A byte string, copied or in place; empty for none (a null or empty one included).
    ByteView getBinaryView(int key) const;
    // The same for a value `find` gave (null: none).
    static ByteView BinaryView(const Value* value);
    const FBDecode* getFBDecode(int key) const;
    const std::vector<FBDecode>* getArrayFBDecode(int key) const;
    const std::vector<int16_t>* getArrayShort(int key) const;
    const std::vector<int32_t>* getArrayInt(int key) const;
    // A long array as it is, or a double array converted element by element (truncated toward
    // zero), hence a copy.
    std::optional<std::vector<int64_t>> getArrayLong(int key) const;
    const std::vector<float>* getArrayFloat(int key) const;
    const std::vector<double>* getArrayDouble(int key) const;
    const std::vector<std::string>* getArrayString(int key) const;
    const std::vector<std::vector<uint8_t>>* getArrayBinary(int key) const;

    // When the key holds a nested message: fills `returnObj` from it and returns it; else null.
    template <class T> T* getFBEncodeable(int key, T& returnObj) const
    {
        const FBDecode* nested = getFBDecode(key);
        if (!nested)
            return nullptr;
        returnObj.decodeFrom(*nested);
        return &returnObj;
    }

    // The raw value of a key, or null when the key is missing.
    const Value* find(int key) const;
    // The entry of a key, or null; it stands in `entries()`, so that the entries written after it
    // can be walked from there.
    const Entry* findEntry(int key) const;
    // Every entry, in the order of the message.
    const std::pmr::vector<Entry>& entries() const { return map; }
    // Why the last decode failed; empty after a success.
    std::string_view lastError() const { return error; }

    static int32_t decodeZigZag32(uint32_t n) { return static_cast<int32_t>((n >> 1) ^ (0u - (n & 1u))); }
    static int64_t decodeZigZag64(uint64_t n) { return static_cast<int64_t>((n >> 1) ^ (0ull - (n & 1ull))); }
    // Logical right shifts of a signed value, by `by` modulo the width.
    static int32_t Lsr(int32_t v, int by) { return static_cast<int32_t>(static_cast<uint32_t>(v) >> (by & 31)); }
    static int64_t Lsrl(int64_t v, int by) { return static_cast<int64_t>(static_cast<uint64_t>(v) >> (by & 63)); }

private:
    template <class T> const T* get(int key) const
    {
        const Value* v = find(key);
        return v ? std::get_if<T>(v) : nullptr;
    }

    template <class T, class Read> bool addArray(FBReader& reader, int32_t key, std::size_t minBytes, Read read);
    bool decodeEntries(FBReader& reader);
    // Reads the payload of `tag` and appends the entry.
    bool readEntry(FBReader& reader, int tag, int32_t key);
    template <class T, class... Args> void add(int32_t key, Args&&... args)
    {
        map.emplace_back(key, std::in_place_type<T>, std::forward<Args>(args)...);
    }
    // Checks the keys for duplicates and prepares the look-ups.
    bool finish(FBReader& reader);
    bool decodeTop(FBReader& reader);
    // Where nested readers keep their entries (made on the first need).
    std::pmr::memory_resource* NestedArena(const FBReader& reader);

    // The entries of nested messages (a profile has hundreds, most of a few keys) are taken from
    // one arena of the top-level reader, made at its first decode and emptied by `Clear`: one
    // allocation for them all instead of one each. Declared before `map`, so that a move hands
    // the arena over before the entries that live in it.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;
    std::pmr::memory_resource* nestedArena_ = nullptr;
    std::pmr::vector<Entry> map;
    // When `map` is not in ascending key order: (key, position in `map`) by the key itself when
    // the keys are small and dense (`direct`: slot k holds key k), as a hash table with linear
    // probing (`hashed`), or else sorted by key.
    std::vector<std::pair<int32_t, uint32_t>> index;
    bool direct = false;
    bool hashed = false;
    bool ascending = true;
    // Byte strings are kept as views into the decoded data (`decodeInPlace`).
    bool inPlace = false;
    std::string_view error; // always a literal
};
