/*
 * Builds a message by appending entries to one growable byte buffer. A write asks `room` for its
 * worst-case size, stores bytes through the returned pointer and passes the end to `commit`, so
 * unused room costs nothing in the message. `room` may replace the buffer, so a pointer it gave
 * must not be used after a later `room` or any call that writes. Nested messages either close with
 * an end byte or, between `beginBinary` and `endBinary`, get their byte count patched in
 * afterwards. A strict writer checks texts before their tag goes out, so a refusal leaves no
 * partial entry.
 */
#include "game/profile/FBEncode.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "game/profile/FBEncodeable.h"
#include "game/profile/FBUtf8.h"

namespace {

// A tag byte, a key and the longest payload of a number: 1 + 5 + 10.
constexpr std::size_t MAX_SCALAR_ENTRY = 16;
// The least a writer's buffer grows to.
constexpr std::size_t FIRST_ROOM = 256;

// Shifting rather than copying memory fixes the byte order on every host: 0x01020304 goes out as
// 04 03 02 01.
uint8_t* PutLE32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<uint8_t>(v >> (8 * i));
    return p;
}

uint8_t* PutLE64(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        *p++ = static_cast<uint8_t>(v >> (8 * i));
    return p;
}

} // namespace

// The default writer allocates on its first add: most writers hold one small nested message
// (a collection's element, ten bytes or so), and the few large ones grow by doubling.
FBEncode::FBEncode() = default;

// The capacity becomes the size of `stream` while `length` stays 0, since `room` measures free
// space against the size.
FBEncode::FBEncode(int buffer) : stream(static_cast<std::size_t>(std::max(buffer, 0))), strictText(true) {}

// Takes the largest of double the size, the exact need and the minimum: a full 256-byte buffer
// asked for 16 more becomes 512, but asked for 1000 becomes 1256. The old storage is freed on
// return, which invalidates pointers and views into it.
void FBEncode::grow(std::size_t n)
{
    // Only the written bytes move to the new buffer, in one copy.
    decltype(stream) bigger(std::max({stream.size() * 2, length + n, FIRST_ROOM}));
    if (length > 0)
        std::memcpy(bigger.data(), stream.data(), length);
    stream.swap(bigger);
}

std::vector<uint8_t> FBEncode::toByteArray() const
{
    // Stops at `length`; the bytes beyond it are uninitialised room.
    return {stream.begin(), stream.begin() + length};
}

void FBEncode::writeByte(int value)
{
    uint8_t* p = room(1);
    *p++ = static_cast<uint8_t>(value);
    commit(p);
}

void FBEncode::writeVarInt(int32_t value)
{
    commit(PutVarInt(room(5), static_cast<uint32_t>(value)));
}

void FBEncode::writeVarLong(int64_t value)
{
    commit(PutVarLong(room(10), static_cast<uint64_t>(value)));
}

// A key is cast to unsigned, so a negative one takes the full five varint bytes. With the tag and
// a five-byte count that makes 11, within the room asked for.
void FBEncode::writeHeader(int tag, int key, std::size_t count)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = static_cast<uint8_t>(tag);
    p = PutVarInt(p, static_cast<uint32_t>(key));
    commit(PutVarInt(p, static_cast<uint32_t>(count)));
}

// The tag itself carries the value, so there is no payload after the key.
void FBEncode::addBoolean(int key, bool value)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = static_cast<uint8_t>(value ? FBType::FBTYPE_BOOLEAN_TRUE : FBType::FBTYPE_BOOLEAN_FALSE);
    commit(PutVarInt(p, static_cast<uint32_t>(key)));
}

// The sign picks the tag because a negative number as a plain varint would take five bytes. Zigzag
// keeps small ones short: -3 becomes 5, a single byte, while 300 is written plainly as AC 02.
void FBEncode::addInt(int key, int32_t value)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    if (value >= 0) {
        *p++ = FBType::FBTYPE_UINT32;
        p = PutVarInt(p, static_cast<uint32_t>(key));
        p = PutVarInt(p, static_cast<uint32_t>(value));
    } else {
        *p++ = FBType::FBTYPE_SINT32;
        p = PutVarInt(p, static_cast<uint32_t>(key));
        p = PutVarInt(p, encodeZigZag32(value));
    }
    commit(p);
}

void FBEncode::addLong(int key, int64_t value)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    if (value >= 0) {
        *p++ = FBType::FBTYPE_UINT64;
        p = PutVarInt(p, static_cast<uint32_t>(key));
        p = PutVarLong(p, static_cast<uint64_t>(value));
    } else {
        *p++ = FBType::FBTYPE_SINT64;
        // The longest case: INT64_MIN in zigzag has all 64 bits set and takes ten bytes, which
        // with a five-byte key fills the 16 bytes of room exactly.
        p = PutVarInt(p, static_cast<uint32_t>(key));
        p = PutVarLong(p, encodeZigZag64(value));
    }
    commit(p);
}

void FBEncode::addUnixTime(int key, int64_t value)
{
    // A time five seconds after the shift is stored as 5; one before the shift turns negative and
    // takes the zigzag branch of `addLong`.
    addLong(key, value > 0 ? value - FBType::FBTYPE_SHIFT_TIME : 0);
}

void FBEncode::addFloat(int key, float value)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = FBType::FBTYPE_FLOAT;
    p = PutVarInt(p, static_cast<uint32_t>(key));
    commit(PutLE32(p, std::bit_cast<uint32_t>(value)));
}

void FBEncode::addDouble(int key, double value)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = FBType::FBTYPE_DOUBLE;
    p = PutVarInt(p, static_cast<uint32_t>(key));
    commit(PutLE64(p, std::bit_cast<uint64_t>(value)));
}

bool FBEncode::textAllowed(std::string_view text)
{
    if (!strictText || FBUtf8::IsValid(text))
        return true;
    // Stays set for the rest of the writer's life, so one check after all the adds is enough to
    // learn of a refusal.
    refused = true;
    return false;
}

void FBEncode::writeText(std::string_view text)
{
    // A strict writer's callers have already passed the text through `textAllowed`, so it is not
    // checked again here. The second call writes the count of the replaced text, which can differ
    // from the original's, and it ends only because `Sanitized` returns text that `IsValid`
    // accepts.
    if (!strictText && !FBUtf8::IsValid(text)) {
        const std::string clean = FBUtf8::Sanitized(text);
        writeText(clean);
        return;
    }
    uint8_t* p = PutVarInt(room(5 + text.size()), static_cast<uint32_t>(text.size()));
    if (!text.empty())
        std::memcpy(p, text.data(), text.size());
    commit(p + text.size());
}

bool FBEncode::addString(int key, std::string_view value)
{
    if (!textAllowed(value))
        return false;
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = FBType::FBTYPE_STRING_UTF8;
    commit(PutVarInt(p, static_cast<uint32_t>(key)));
    writeText(value);
    return true;
}

bool FBEncode::addString(int key, const char* value)
{
    return addString(key, value ? std::string_view(value) : std::string_view());
}

void FBEncode::writeBytes(std::span<const uint8_t> bytes)
{
    uint8_t* p = PutVarInt(room(5 + bytes.size()), static_cast<uint32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(p, bytes.data(), bytes.size());
    commit(p + bytes.size());
}

void FBEncode::addBinary(int key, std::span<const uint8_t> value)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = FBType::FBTYPE_BINARY;
    commit(PutVarInt(p, static_cast<uint32_t>(key)));
    writeBytes(value);
}

// A null record adds nothing; the array writer still puts the end byte after it, which makes it an
// empty element.
void FBEncode::writeRecord(const FBEncodeable* record)
{
    if (record)
        record->encodeTo(*this);
}

void FBEncode::writeWriterBytes(const FBEncode* writer)
{
    if (!writer || writer->length == 0)
        return;
    const std::size_t n = writer->length;
    // Room first: when `writer` is this writer, growing moves the very bytes being copied.
    uint8_t* p = room(n);
    std::memcpy(p, writer->stream.data(), n);
    commit(p + n);
}

std::size_t FBEncode::beginBinary(int key)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = FBType::FBTYPE_BINARY;
    p = PutVarInt(p, static_cast<uint32_t>(key));
    // One byte for the count, which fits most nested messages; endBinary widens it if need be.
    commit(p + 1);
    // The mark is an offset, not a pointer, so it survives any growth during the adds that follow.
    // The reserved count byte sits just before it and is uninitialised until `endBinary` fills it.
    return length;
}

// Pairs must close innermost first: widening an inner count shifts the bytes behind it, and the
// outer count has to include that extra width. An empty body gets count 0, as in `addBinary`.
void FBEncode::endBinary(std::size_t mark)
{
    const std::size_t n = length - mark;
    if (n < 0x80) {
        stream[mark - 1] = static_cast<uint8_t>(n);
        return;
    }
    uint8_t count[5];
    const std::size_t width = static_cast<std::size_t>(PutVarInt(count, static_cast<uint32_t>(n)) - count);
    // For a body of 200 bytes the count is C8 01, so `width` is 2 and the body moves up by one.
    // Room comes before `body` is taken because it may move the buffer, and the body moves before
    // the count is written because the count's second byte lands on the body's first.
    room(width - 1);
    uint8_t* body = stream.data() + mark;
    std::memmove(body + width - 1, body, n);
    std::memcpy(body - 1, count, width);
    length += width - 1;
}

void FBEncode::addFBEncodeable(int key, const FBEncodeable& value)
{
    uint8_t* p = room(MAX_SCALAR_ENTRY);
    *p++ = FBType::FBTYPE_OBJECT_START;
    commit(PutVarInt(p, static_cast<uint32_t>(key)));
    // The record writes through this same writer and may grow the buffer, so the header is
    // committed beforehand and the end byte asks for its own room.
    value.encodeTo(*this);
    writeByte(FBType::FBTYPE_OBJECT_END);
}

void FBEncode::addFBEncode(int key, const FBEncode& value)
{
    // Taken before the header, so that a writer nested into itself holds what it had.
    const std::size_t n = value.length;
    uint8_t* p = room(MAX_SCALAR_ENTRY + n + 1);
    *p++ = FBType::FBTYPE_OBJECT_START;
    p = PutVarInt(p, static_cast<uint32_t>(key));
    // `value.stream.data()` is read only after `room`, so if `value` is this writer the copy comes
    // from the new buffer.
    if (n > 0)
        std::memmove(p, value.stream.data(), n);
    p += n;
    *p++ = FBType::FBTYPE_OBJECT_END;
    commit(p);
}

void FBEncode::addArrayShort(int key, std::span<const int16_t> value)
{
    writeHeader(FBType::FBTYPE_ARRAY_SHORT, key, value.size());
    // Worst-case room is taken once for the whole array, sparing a check per element; `commit`
    // then keeps just the bytes used.
    uint8_t* p = room(5 * value.size());
    for (int16_t v : value)
        p = PutVarInt(p, encodeZigZag32(v)); // sign-extended to 32 bits first
    commit(p);
}

void FBEncode::addArrayInt(int key, std::span<const int32_t> value)
{
    writeHeader(FBType::FBTYPE_ARRAY_INT, key, value.size());
    uint8_t* p = room(5 * value.size());
    for (int32_t v : value)
        p = PutVarInt(p, encodeZigZag32(v));
    commit(p);
}

void FBEncode::addArrayLong(int key, std::span<const int64_t> value)
{
    writeHeader(FBType::FBTYPE_ARRAY_LONG, key, value.size());
    uint8_t* p = room(10 * value.size());
    for (int64_t v : value)
        p = PutVarLong(p, encodeZigZag64(v));
    commit(p);
}

void FBEncode::addArrayFloat(int key, std::span<const float> value)
{
    writeHeader(FBType::FBTYPE_ARRAY_FLOAT, key, value.size());
    uint8_t* p = room(4 * value.size());
    for (float v : value)
        p = PutLE32(p, std::bit_cast<uint32_t>(v));
    commit(p);
}

void FBEncode::addArrayDouble(int key, std::span<const double> value)
{
    writeHeader(FBType::FBTYPE_ARRAY_DOUBLE, key, value.size());
    uint8_t* p = room(8 * value.size());
    for (double v : value)
        p = PutLE64(p, std::bit_cast<uint64_t>(v));
    commit(p);
}

void FBEncode::writeStringUTF8(std::u16string_view text)
{
    std::size_t bytes = 0;
    // The count precedes the text, so the size is worked out first, and these ranges must match
    // the branches of the loop below. Zero falls in the two-byte range and becomes C0 80; 0x00E9
    // becomes C3 A9.
    for (char16_t u : text)
        bytes += (u >= 0x0001 && u <= 0x007F) ? 1 : (u <= 0x07FF ? 2 : 3);
    uint8_t* p = PutVarInt(room(5 + bytes), static_cast<uint32_t>(bytes));
    for (char16_t u : text) {
        if (u >= 0x0001 && u <= 0x007F) {
            *p++ = static_cast<uint8_t>(u);
        } else if (u <= 0x07FF) {
            *p++ = static_cast<uint8_t>(0xC0 | (u >> 6));
            *p++ = static_cast<uint8_t>(0x80 | (u & 0x3F));
        } else {
            *p++ = static_cast<uint8_t>(0xE0 | (u >> 12));
            *p++ = static_cast<uint8_t>(0x80 | ((u >> 6) & 0x3F));
            *p++ = static_cast<uint8_t>(0x80 | (u & 0x3F));
        }
    }
    commit(p);
}

void FBEncode::writeStringUTF8(std::string_view text)
{
    writeStringUTF8(FBUtf8::ToUtf16(text));
}
