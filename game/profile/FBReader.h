#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

// The byte source of a decode: a cursor over the message's bytes. Nested messages are read from
// the same source as their parent, so one cursor walks the whole message. Every read checks the
// bytes left first; a failed read records why (the first reason wins) and reports false, and the
// decode then stops.
class FBReader
{
public:
    // Nested messages (tags 17 and 19) may go this many levels deep below the top-level message;
    // real messages use one or two levels, and the limit keeps hostile replies off the stack.
    static constexpr int MAX_DEPTH = 32;

    FBReader() = default;
    explicit FBReader(std::span<const uint8_t> data) : pos(data.data()), end(data.data() + data.size()) {}

    bool atEnd() const { return pos >= end; }
    std::size_t remaining() const { return pos < end ? static_cast<std::size_t>(end - pos) : 0; }

    // Records the failure and returns false, so that a read can `return fail("...")`.
    bool fail(const char* why)
    {
        if (error.empty())
            error = why;
        return false;
    }

    bool readByte(uint8_t& out)
    {
        if (pos >= end)
            return fail("Unexpected end of data");
        out = *pos++;
        return true;
    }

    // A varint of at most 5 bytes; the bits a fifth byte carries past bit 31 are dropped.
    bool readVarInt(int32_t& out)
    {
        if (pos < end && !(*pos & 0x80)) { // one byte: keys, tags' counts, small values
            out = *pos++;
            return true;
        }
        uint32_t result;
        if (!readVarBits<uint32_t, 5>(result, "Malformed VarInt"))
            return false;
        out = static_cast<int32_t>(result);
        return true;
    }

    // A varint of at most 10 bytes; the bits a tenth byte carries past bit 63 are dropped.
    bool readVarLong(int64_t& out)
    {
        uint64_t result;
        if (!readVarBits<uint64_t, 10>(result, "Malformed VarLong"))
            return false;
        out = static_cast<int64_t>(result);
        return true;
    }

    // 4 bytes, IEEE 754 single, least significant byte first.
    bool readFloat(float& out)
    {
        if (remaining() < 4)
            return fail("Unexpected end of data");
        out = std::bit_cast<float>(LoadLE32(pos));
        pos += 4;
        return true;
    }

    // 8 bytes, IEEE 754 double, least significant byte first.
    bool readDouble(double& out)
    {
        if (remaining() < 8)
            return fail("Unexpected end of data");
        out = std::bit_cast<double>(LoadLE64(pos));
        pos += 8;
        return true;
    }

    // An 8-byte big-endian signed integer. No tag uses this layout; it is kept for the server's
    // older payloads.
    bool readLong(int64_t& out)
    {
        if (remaining() < 8)
            return fail("Unexpected end of data");
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | pos[i];
        pos += 8;
        out = static_cast<int64_t>(v);
        return true;
    }

    // The byte count of a text or array: a varint32 taken as signed.
    bool readCount(int32_t& out) { return readVarInt(out); }

    // A text as in tag 8: a byte count, then that many UTF-8 bytes. A negative count, or one larger
    // than the bytes left, fails. Ill-formed UTF-8 is read with U+FFFD in its place.
    bool readStringUTF8(std::string& out);

    // Takes `count` bytes as a view (the caller has checked that they are there).
    std::string_view take(std::size_t count)
    {
        std::string_view view(reinterpret_cast<const char*>(pos), count);
        pos += count;
        return view;
    }

    static uint32_t LoadLE32(const uint8_t* p)
    {
        uint32_t v;
        std::memcpy(&v, p, 4);
        if constexpr (std::endian::native == std::endian::big)
            v = __builtin_bswap32(v);
        return v;
    }
    static uint64_t LoadLE64(const uint8_t* p)
    {
        uint64_t v;
        std::memcpy(&v, p, 8);
        if constexpr (std::endian::native == std::endian::big)
            v = __builtin_bswap64(v);
        return v;
    }

    // Seven bits a byte, least significant group first, at most `MaxBytes` bytes; the bits past
    // the width of `U` are dropped. When a whole varint fits, no byte needs its own bounds check.
    template <class U, int MaxBytes> bool readVarBits(U& out, const char* malformed)
    {
        const bool fits = end - pos >= MaxBytes;
        U result = 0;
        for (int shift = 0; shift < 7 * MaxBytes; shift += 7) {
            if (!fits && pos >= end)
                return fail("Unexpected end of data");
            const uint8_t b = *pos++;
            result |= static_cast<U>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                out = result;
                return true;
            }
        }
        return fail(malformed);
    }

    const uint8_t* pos = nullptr;
    const uint8_t* end = nullptr;
    // Level of the message being read: 0 at the top, +1 inside each nested message.
    int depth = 0;
    // Why the decode failed; empty while it has not.
    std::string_view error;
};
