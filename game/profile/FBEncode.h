#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/profile/FBType.h"

class FBEncodeable;

namespace fb_detail {
// Leaves the bytes of a grown buffer uninitialised: every byte below the written length is
// written before it is read, so zero-filling room (a kilobyte for every nested message) is
// wasted work.
template <class T> struct UninitialisedAllocator : std::allocator<T>
{
    template <class U> struct rebind
    {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
} // namespace fb_detail

// The writer of the tagged binary key-value message. Every add appends one whole entry (tag byte,
// key as varint32, payload) to one growable buffer; `toByteArray` takes a copy when the message
// is complete. Keys are not checked for uniqueness: a key added twice makes the message unreadable.
//
// Texts are UTF-8. The writer made with the default constructor writes an ill-formed sequence as
// U+FFFD; the writer made with a capacity refuses such a text: the add then writes nothing,
// returns false and `refusedText` reports it from then on.
class FBEncode
{
public:
    // A capacity to hand the sized constructor for a whole message. The default writer starts
    // with no buffer and grows by doubling as it is written.
    static constexpr int BUFFER_SIZE = 1024;

    FBEncode();
    // A negative capacity counts as 0.
    explicit FBEncode(int buffer);

    void addBoolean(int key, bool value);
    // Non-negative values as tag 2 with the plain varint, negative ones as tag 3 with zigzag.
    void addInt(int key, int32_t value);
    void addLong(int key, int64_t value);
    // A Unix time in seconds, written relative to FBType::FBTYPE_SHIFT_TIME; 0 or a negative
    // time (no time) is written as 0.
    void addUnixTime(int key, int64_t value);
    void addFloat(int key, float value);
    void addDouble(int key, double value);
    bool addString(int key, std::string_view value);
    // A null text is written as the empty text.
    bool addString(int key, const char* value);
    // Empty bytes are written as count 0 and read back as null.
    void addBinary(int key, std::span<const uint8_t> value);
    // A nested message written in place as a byte string, exactly as addBinary would write its
    // bytes: `beginBinary` writes the tag and key and returns a mark, the adds that follow write the
    // message, and `endBinary(mark)` puts their count in front of them. Pairs nest.
    std::size_t beginBinary(int key);
    void endBinary(std::size_t mark);
    void addFBEncodeable(int key, const FBEncodeable& value);
    // The bytes written so far into `value`, as a nested message. `value` may be this writer.
    void addFBEncode(int key, const FBEncode& value);

    // Arrays: an empty one is written as count 0 and read back as null. Each takes a vector or
    // any contiguous array of the element type.
    void addArrayShort(int key, std::span<const int16_t> value);
    void addArrayInt(int key, std::span<const int32_t> value);
    void addArrayLong(int key, std::span<const int64_t> value);
    void addArrayFloat(int key, std::span<const float> value);
    void addArrayDouble(int key, std::span<const double> value);

    // Elements: anything that converts to std::string_view (std::string, views, literals).
    template <std::ranges::sized_range R>
    requires std::convertible_to<std::ranges::range_reference_t<const R&>, std::string_view>
    bool addArrayString(int key, const R& value)
    {
        if (strictText)
            for (const auto& s : value)
                if (!textAllowed(std::string_view(s)))
                    return false;
        writeHeader(FBType::FBTYPE_ARRAY_STRING_UTF8, key, std::ranges::size(value));
        for (const auto& s : value)
            writeText(std::string_view(s));
        return true;
    }

    // Elements: byte vectors or spans; an empty element is written as count 0 (read back as null).
    template <std::ranges::sized_range R>
    requires std::convertible_to<std::ranges::range_reference_t<const R&>, std::span<const uint8_t>>
    void addArrayBinary(int key, const R& value)
    {
        writeHeader(FBType::FBTYPE_ARRAY_BINARY, key, std::ranges::size(value));
        for (const auto& b : value)
            writeBytes(std::span<const uint8_t>(b));
    }

    // Elements: records (derived from FBEncodeable) or pointers to them, plain or smart. A null
    // pointer is written as an empty record, so the count stays right.
    template <std::ranges::sized_range R> void addArrayFBEncodeable(int key, const R& value)
    {
        writeHeader(FBType::FBTYPE_ARRAY_OBJECT, key, std::ranges::size(value));
        for (const auto& e : value) {
            writeRecord(AsPointer<FBEncodeable>(e));
            writeByte(FBType::FBTYPE_OBJECT_END);
        }
    }

    // Elements: writers or pointers to them; a null pointer is written as an empty message.
    template <std::ranges::sized_range R> void addArrayFBEncode(int key, const R& value)
    {
        writeHeader(FBType::FBTYPE_ARRAY_OBJECT, key, std::ranges::size(value));
        for (const auto& e : value) {
            writeWriterBytes(AsPointer<FBEncode>(e));
            writeByte(FBType::FBTYPE_OBJECT_END);
        }
    }

    // A copy of everything written so far; the writer stays usable.
    std::vector<uint8_t> toByteArray() const;
    // The writer's own bytes, valid until the next add.
    std::span<const uint8_t> getByteArrayMemoryStream() const { return {stream.data(), length}; }
    std::size_t size() const { return length; }
    // Makes room for `bytes` bytes in all, so that a message of a known size grows once.
    void reserve(std::size_t bytes)
    {
        if (stream.size() < bytes)
            grow(bytes - length);
    }
    bool refusedText() const { return refused; }

    // Primitive writes, also used by records that lay out their own payloads.
    void writeByte(int value);
    void writeVarInt(int32_t value);
    void writeVarLong(int64_t value);
    // A byte count, then each UTF-16 unit on its own in 1 to 3 bytes (0x0000 as two bytes,
    // surrogates one by one). No tag uses this form; older server payloads do.
    void writeStringUTF8(std::u16string_view text);
    void writeStringUTF8(std::string_view text);

    static uint32_t encodeZigZag32(int32_t n)
    {
        return (static_cast<uint32_t>(n) << 1) ^ static_cast<uint32_t>(n >> 31);
    }
    static uint64_t encodeZigZag64(int64_t n)
    {
        return (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63);
    }

private:
    template <class Base, class E> static const Base* AsPointer(const E& e)
    {
        if constexpr (std::is_pointer_v<E>)
            return e;
        else if constexpr (requires { e.get(); })
            return e.get();
        else
            return &e;
    }

    // Makes room for `n` more bytes and returns where they go; `commit` then sets the new end.
    uint8_t* room(std::size_t n)
    {
        if (stream.size() - length < n)
            grow(n);
        return stream.data() + length;
    }
    void commit(uint8_t* end) { length = static_cast<std::size_t>(end - stream.data()); }
    void grow(std::size_t n);

    static uint8_t* PutVarInt(uint8_t* p, uint32_t v)
    {
        while (v > 127) {
            *p++ = static_cast<uint8_t>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<uint8_t>(v);
        return p;
    }
    static uint8_t* PutVarLong(uint8_t* p, uint64_t v)
    {
        while (v > 127) {
            *p++ = static_cast<uint8_t>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<uint8_t>(v);
        return p;
    }

    // False (and `refused` set) when this writer refuses the text.
    bool textAllowed(std::string_view text);
    void writeHeader(int tag, int key, std::size_t count);
    void writeText(std::string_view text);
    void writeBytes(std::span<const uint8_t> bytes);
    void writeRecord(const FBEncodeable* record);
    void writeWriterBytes(const FBEncode* writer);

    // The bytes: `stream` is kept as large as its capacity, `length` is how much is written.
    std::vector<uint8_t, fb_detail::UninitialisedAllocator<uint8_t>> stream;
    std::size_t length = 0;
    bool strictText = false;
    bool refused = false;
};
