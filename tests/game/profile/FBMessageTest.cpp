/*
 * Checks the tagged binary message format from both ends: FBEncode must produce exact bytes, and
 * FBDecode must read them back or refuse them with a reason. An entry is a tag byte, a varint key
 * and a payload, which the tests spell out as hex text turned into bytes by Hex and compared
 * through ToHex. Fixture files supply further messages, and seeded random data covers values not
 * listed by hand. A reader keeps its entries between calls, so tests that reuse one call Clear
 * before decoding the same keys again. The later tests cover records that encode themselves and
 * the lifetime of nested readers when their owner is moved.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/FBEncodeable.h"
#include "game/profile/FBType.h"
#include "SourcePaths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Bytes from a hex text such as "02 01 AC 02" (anything but hex digits is skipped).
Bytes Hex(std::string_view text)
{
    Bytes out;
    // Holds the first digit of a pair, or -1 when none is waiting. For "AC" it becomes 10, then C
    // completes the byte as 10 * 16 + 12 = 172.
    int high = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            continue;
        // Skipped characters leave a waiting digit in place, so "A C" also gives 0xAC. A digit
        // still waiting at the end of the text yields no byte.
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

// Comparing hex text instead of vectors makes a failed expectation print the differing bytes in
// the same notation as the test data.
std::string ToHex(const Bytes& bytes)
{
    std::string out;
    // Two digits, the space and the terminating NUL fill the four bytes exactly.
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    // The trailing space has to go for the result to equal texts written by hand. The check is
    // needed because pop_back on an empty string is undefined.
    if (!out.empty())
        out.pop_back();
    return out;
}

Bytes ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(SP_FIXTURES_DIR) + "/fb/" + name, std::ios::binary);
    // This is EXPECT and not ASSERT because ASSERT can only be used in functions returning void. A
    // missing file is therefore recorded as a failure, and the caller goes on with an empty
    // vector.
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the message whose bytes are in kWorkedExample. The order of the adds matters, since
// entries appear on the wire in the order they were added and not sorted by key: 200 comes before
// 7 and 9.
FBEncode WorkedExampleWriter()
{
    // This writer is gone when the function returns, while the outer one is encoded later, so
    // addFBEncode must have taken the nested content by then.
    FBEncode inner;
    inner.addFloat(1, 1.5f);
    FBEncode en;
    en.addInt(1, 300);
    en.addInt(2, -2);
    en.addBoolean(3, true);
    en.addString(4, "h\xC3\xA9");
    en.addLong(200, -1);
    en.addArrayInt(7, std::vector<int32_t>{1, -1});
    en.addFBEncode(9, inner);
    return en;
}

// Reading the first entries: 02 01 AC 02 is a non-negative int, key 1, with 300 as a varint (0x2C
// plus the continuation bit, then 2). 03 02 03 is a negative int, key 2, with -2 in zigzag form as
// 3. A true boolean is the tag 00 and its key alone. The nested message runs from 11 09 to the
// closing 12, and its 1.5f is stored low byte first as 00 00 C0 3F.
constexpr std::string_view kWorkedExample =
    "02 01 AC 02 03 02 03 00 03 08 04 03 68 C3 A9 05 C8 01 01 0B 07 02 02 01 11 09 06 01 00 00 C0 3F 12";

TEST(FBMessage, WorkedExampleEncodesToItsBytes)
{
    const Bytes bytes = WorkedExampleWriter().toByteArray();
    EXPECT_EQ(bytes.size(), 33u);
    EXPECT_EQ(ToHex(bytes), ToHex(Hex(kWorkedExample)));
    // The fixture pins the same bytes outside this source, so a change to the format has to change
    // both.
    EXPECT_EQ(bytes, ReadFixture("worked_example.bin"));
}

TEST(FBMessage, WorkedExampleDecodesToItsValues)
{
    FBDecode de;
    ASSERT_TRUE(de.decode(Hex(kWorkedExample))) << de.lastError();
    EXPECT_EQ(de.size(), 7u);
    EXPECT_EQ(de.getInt(1, 0), 300);
    EXPECT_EQ(de.getInt(2, 0), -2);
    EXPECT_TRUE(de.getBoolean(3, false));
    EXPECT_EQ(de.getString(4, ""), "h\xC3\xA9");
    EXPECT_EQ(de.getLong(200), -1);
    EXPECT_EQ(de.getInt(200, 7), 7) << "a long is not narrowed";
    // The pointer getters return null for an absent or different kind, so the ASSERT has to stop
    // the test before the dereference below.
    ASSERT_NE(de.getArrayInt(7), nullptr);
    EXPECT_EQ(*de.getArrayInt(7), (std::vector<int32_t>{1, -1}));
    const FBDecode* nested = de.getFBDecode(9);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->size(), 1u);
    EXPECT_EQ(nested->getFloat(1), 1.5f);
}

TEST(FBMessage, WriterStaysUsableAndSharesItsBuffer)
{
    FBEncode en = WorkedExampleWriter();
    const Bytes first = en.toByteArray();
    // The memory stream view must show the same bytes that toByteArray returned, with nothing
    // added by having asked for them.
    EXPECT_EQ(Bytes(en.getByteArrayMemoryStream().begin(), en.getByteArrayMemoryStream().end()), first);
    en.addBoolean(10, false);
    // Taking the bytes does not finish the message: a later add simply appends, here tag 01 for
    // false and key 0A for 10. There is no closing byte at top level.
    EXPECT_EQ(ToHex(en.toByteArray()), ToHex(first) + " 01 0A");
}

// Entry bytes of one add, after the tag and key, checked both ways.
struct IntCase
{
    const char* name;
    // Chooses addLong or addInt, and with it the tags 04 and 05 instead of 02 and 03.
    bool isLong;
    int key;
    int64_t value;
    // The complete entry as hex text, tag and key included.
    const char* bytes;
};

TEST(FBMessage, IntegerEncodings)
{
    // The sign picks the tag: non-negative values are plain varints, negative ones are zigzag
    // coded, so int min becomes 0xFFFFFFFF and takes five bytes. Keys are never zigzag coded; -1
    // is written as the unsigned 0xFFFFFFFF, also five bytes. The value 2^32 is 16 * 2^28, hence
    // four empty groups of seven bits and then 10.
    const IntCase cases[] = {
        {"int 0", false, 5, 0, "02 05 00"},
        {"int 300", false, 5, 300, "02 05 AC 02"},
        {"int -1", false, 5, -1, "03 05 01"},
        {"int -2", false, 5, -2, "03 05 03"},
        {"int max", false, 5, INT32_MAX, "02 05 FF FF FF FF 07"},
        {"int min", false, 5, INT32_MIN, "03 05 FF FF FF FF 0F"},
        {"negative key", false, -1, 1, "02 FF FF FF FF 0F 01"},
        {"key 200", false, 200, 1, "02 C8 01 01"},
        {"long 0", true, 5, 0, "04 05 00"},
        {"long -1", true, 5, -1, "05 05 01"},
        {"long 2^32", true, 5, 4294967296LL, "04 05 80 80 80 80 10"},
        {"long max", true, 5, INT64_MAX, "04 05 FF FF FF FF FF FF FF FF 7F"},
        {"long min", true, 5, INT64_MIN, "05 05 FF FF FF FF FF FF FF FF FF 01"},
        {"long int min", true, 5, INT32_MIN, "05 05 FF FF FF FF 0F"},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        FBEncode en;
        if (c.isLong)
            en.addLong(c.key, c.value);
        else
            en.addInt(c.key, static_cast<int32_t>(c.value));
        EXPECT_EQ(ToHex(en.toByteArray()), ToHex(Hex(c.bytes)));

        FBDecode de;
        ASSERT_TRUE(de.decode(Hex(c.bytes)));
        // getLong widens an int entry, so it answers for both kinds.
        EXPECT_EQ(de.getLong(c.key), c.value);
        // The opposite direction is refused whatever the value: even a long 0 makes getInt return
        // the default of 42.
        if (c.isLong)
            EXPECT_EQ(de.getInt(c.key, 42), 42);
        else
            EXPECT_EQ(de.getInt(c.key, 42), c.value);
    }
}

// Zigzag maps n >= 0 to 2n and n < 0 to -2n - 1, which keeps numbers near zero short whatever
// their sign: -2 becomes 3 and 2 becomes 4.
TEST(FBMessage, ZigZagAndShifts)
{
    const int32_t ints[] = {0, -1, 1, -2, 2, INT32_MAX, INT32_MIN};
    const uint32_t zz[] = {0, 1, 2, 3, 4, 0xFFFFFFFEu, 0xFFFFFFFFu};
    // The bound has to match the length of both arrays, which are paired by index.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(FBEncode::encodeZigZag32(ints[i]), zz[i]);
        EXPECT_EQ(FBDecode::decodeZigZag32(zz[i]), ints[i]);
        EXPECT_EQ(FBDecode::decodeZigZag64(FBEncode::encodeZigZag64(ints[i])), ints[i]);
    }
    EXPECT_EQ(FBEncode::encodeZigZag64(INT64_MIN), UINT64_MAX);
    EXPECT_EQ(FBDecode::decodeZigZag64(UINT64_MAX), INT64_MIN);
    // The shift is logical: zeros enter from the left, so the top four bits of -1 arrive as 0xF.
    // An arithmetic shift would leave -1.
    EXPECT_EQ(FBDecode::Lsr(-1, 28), 0xF);
    EXPECT_EQ(FBDecode::Lsr(-1, 32), -1) << "the shift counts modulo 32";
    EXPECT_EQ(FBDecode::Lsrl(-1, 60), 0xF);
    EXPECT_EQ(FBDecode::Lsrl(-1, 64), -1);
}

// One message and whether decode should accept it; the tables of refused and of accepted input
// both use it.
struct DecodeCase
{
    const char* name;
    const char* bytes;
    bool ok;
};

TEST(FBMessage, DecodeFailures)
{
    // Points that are easy to miss: a key counts as duplicate even if the two entries have
    // different kinds, and a nested message occupies its own key in the parent, so 11 01 ... 12
    // followed by 00 01 clashes. A varint32 may have five bytes and a varint64 ten. Counts are
    // held against the bytes left: two floats need eight bytes, so 0D 01 02 with only four is
    // refused. Text must be complete, unlike a byte string at the end of the data.
    const DecodeCase cases[] = {
        {"tag 20", "14 01", false},
        {"tag 255 after a good entry", "00 01 FF 02", false},
        {"tag 20 with its key cut", "14", false},
        {"duplicate key", "00 01 02 01 05", false},
        {"duplicate key, nested", "11 01 00 02 01 02 12", false},
        {"duplicate key, in an object array element", "13 01 01 00 02 00 02 12", false},
        {"duplicate of the nested key at top level", "11 01 00 01 12 00 01", false},
        {"varint32 with a sixth byte", "02 01 FF FF FF FF 8F 00", false},
        {"varint64 with an eleventh byte", "04 01 FF FF FF FF FF FF FF FF FF 81 00", false},
        {"key varint with a sixth byte", "00 FF FF FF FF FF 01", false},
        {"negative text length", "08 01 FF FF FF FF 0F", false},
        {"text length past the end", "08 01 05 41 42", false},
        {"text in an array, length past the end", "0F 01 01 05 41", false},
        {"key cut", "02 80", false},
        {"int payload missing", "02 01", false},
        {"int varint cut", "02 01 AC", false},
        {"float cut", "06 01 00 00 C0", false},
        {"double cut", "07 01 00 00 00 00 00 00 F8", false},
        {"int array cut", "0B 01 03 02 04", false},
        {"binary count cut", "09 01 80", false},
        {"binary array: a cut inside an element that is not the last", "10 01 03 02 41 42 03 43", false},
        {"int array count past the end", "0B 01 FF FF FF FF 07", false},
        {"int array count 3 with 2 bytes", "0B 01 03 02 04", false},
        {"float array count past the end", "0D 01 02 00 00 80 3F", false},
        {"double array count past the end", "0E 01 01 00 00 00 00", false},
        {"text array count past the end", "0F 01 FF FF FF 7F 00", false},
        {"binary array count past the end", "10 01 FF FF FF FF 07", false},
        {"object array count past the end", "13 01 05", false},
        {"object array: more elements than bytes", "13 01 03 00 01", false},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        FBDecode de;
        EXPECT_EQ(de.decode(Hex(c.bytes)), c.ok);
        // A failure must also leave a reason behind, whatever its wording.
        EXPECT_FALSE(de.lastError().empty());
    }
}

TEST(FBMessage, DecodeFailureReasons)
{
    // Malformed wins over a missing end when the fifth byte still has its continuation bit: FF FF
    // FF FF 8F at the very end is a malformed varint, though no sixth byte exists. A lone AC there
    // could still have been completed, so it counts as an end of data.
    const std::pair<const char*, std::string_view> cases[] = {
        {"02 01 FF FF FF FF 8F 00", "Malformed VarInt"},
        {"04 01 FF FF FF FF FF FF FF FF FF 81 00", "Malformed VarLong"},
        {"14 01", "Unknown type tag"},
        {"00 01 00 01", "Duplicate key"},
        // Array elements: far from the end of the data, and in its last bytes.
        {"0B 01 03 02 FF FF FF FF 8F 00 00 00 00 00", "Malformed VarInt"},
        {"0C 01 02 FF FF FF FF FF FF FF FF FF 81 00 00 00 00 00 00 00 00 00 00", "Malformed VarLong"},
        {"0B 01 02 04 FF FF FF FF 8F", "Malformed VarInt"},
        {"0B 01 03 02 04 AC", "Unexpected end of data"},
        {"0C 01 02 02 AC 80", "Unexpected end of data"},
    };
    for (const auto& [bytes, why] : cases) {
        FBDecode de;
        EXPECT_FALSE(de.decode(Hex(bytes)));
        EXPECT_EQ(de.lastError(), why) << bytes;
    }
}

TEST(FBMessage, DecodeAcceptedEdges)
{
    // Tolerance applies to what the end of the data cuts off. In 10 01 02 01 41 03 42 the last
    // element announces three bytes and gets one, which is accepted; the same cut in an earlier
    // element is refused, because further elements are still due. Nested messages may lack their
    // end byte too. Keys are unique per message, so two nested messages can each use key 5.
    const DecodeCase cases[] = {
        {"empty message", "", true},
        {"a lone end byte", "12", true},
        {"bytes after a top-level end byte are ignored", "00 01 12 FF FF FF", true},
        {"byte string cut short at the end", "09 01 05 41 42", true},
        {"byte string count with no bytes left", "09 01 05", true},
        {"last byte-string element cut short", "10 01 02 01 41 03 42", true},
        {"nested message left open", "11 01 02 01 05", true},
        {"nested message left open right after its key", "11 01", true},
        {"last element of an object array left open", "13 01 02 00 01 12 00 01", true},
        {"same key in two nested messages", "11 01 00 05 12 11 02 00 05 12", true},
        {"fifth varint byte 0x1F keeps only its low bits", "02 01 FF FF FF FF 1F", true},
        {"tenth varint64 byte 0x7F keeps only its low bit", "04 01 FF FF FF FF FF FF FF FF FF 7F", true},
        {"byte string with count 0 and negative count", "09 01 00 09 02 FF FF FF FF 0F", true},
        {"arrays with count 0 and negative count", "0B 01 00 0F 02 FF FF FF FF 0F 13 03 00", true},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        FBDecode de;
        EXPECT_EQ(de.decode(Hex(c.bytes)), c.ok) << de.lastError();
        EXPECT_TRUE(de.lastError().empty());
    }
}

TEST(FBMessage, AcceptedEdgesKeepWhatIsThere)
{
    FBDecode de;
    // The end byte 12 stops the reading, so the entry 00 02 behind it must not show up as key 2.
    ASSERT_TRUE(de.decode(Hex("00 01 12 00 02")));
    EXPECT_TRUE(de.containsKey(1));
    EXPECT_FALSE(de.containsKey(2));

    // Without Clear the next decode would meet key 1 again and fail as a duplicate. The same holds
    // for the later calls here.
    de.Clear();
    ASSERT_TRUE(de.decode(ReadFixture("truncated_binary.bin")));
    EXPECT_EQ(de.getInt(1, 0), 7);
    ASSERT_NE(de.getBinary(2), nullptr);
    EXPECT_EQ(*de.getBinary(2), Hex("41 42 43"));

    de.Clear();
    // The second element announces three bytes but only 42 is left, so it is kept as a one-byte
    // string.
    ASSERT_TRUE(de.decode(Hex("10 01 02 01 41 03 42")));
    ASSERT_NE(de.getArrayBinary(1), nullptr);
    EXPECT_EQ(*de.getArrayBinary(1), (std::vector<Bytes>{{0x41}, {0x42}}));

    de.Clear();
    ASSERT_TRUE(de.decode(ReadFixture("unclosed_nested.bin")));
    ASSERT_NE(de.getFBDecode(2), nullptr);
    EXPECT_TRUE(de.getFBDecode(2)->getBoolean(1, false));
    EXPECT_EQ(de.getFBDecode(2)->getString(2, "-"), "hi");

    de.Clear();
    // The fifth byte lands at bit 28, where only four bits of an int remain. 0x1F contributes 0xF
    // there, which gives 0xFFFFFFFF, or -1.
    ASSERT_TRUE(de.decode(Hex("02 01 FF FF FF FF 1F")));
    EXPECT_EQ(de.getInt(1, 0), -1);
    de.Clear();
    // Nine bytes supply 63 bits, so the tenth contributes one bit, and the 64 set bits read as -1.
    ASSERT_TRUE(de.decode(Hex("04 01 FF FF FF FF FF FF FF FF FF 7F")));
    EXPECT_EQ(de.getLong(1), -1);

    de.Clear();
    ASSERT_TRUE(de.decode(Hex("09 01 00 0B 02 00")));
    EXPECT_TRUE(de.containsKey(1)) << "a null value is still a key";
    EXPECT_EQ(de.getBinary(1), nullptr);
    EXPECT_EQ(de.getArrayInt(2), nullptr);
}

TEST(FBMessage, NullDataFails)
{
    FBDecode de;
    // The cast selects the pointer overload. Null is an error there, while a pointer to an empty
    // vector is a valid message without entries.
    EXPECT_FALSE(de.decode(static_cast<const std::vector<uint8_t>*>(nullptr)));
    const Bytes empty;
    EXPECT_TRUE(de.decode(&empty));
}

// Builds a chain of messages, one inside the other, each under key 1. Two levels with tag 0x11
// give 11 01 11 01 00 01 12 12.
Bytes Nested(int levels, int tag)
{
    Bytes out;
    for (int i = 0; i < levels; ++i) {
        out.push_back(static_cast<uint8_t>(tag));
        out.push_back(0x01);
        if (tag == FBType::FBTYPE_ARRAY_OBJECT)
            out.push_back(0x01); // one element
    }
    out.push_back(0x00); // innermost entry: key 1 true
    out.push_back(0x01);
    // One end byte per level is right for both kinds: an object array has no end byte of its own,
    // only its elements do, and here each array has one.
    out.insert(out.end(), static_cast<std::size_t>(levels), uint8_t{0x12});
    return out;
}

TEST(FBMessage, NestingIsLimitedTo32Levels)
{
    // Plain nested messages and object arrays must count toward the same limit. The level at which
    // it is reached is checked from both sides, 32 passing and 33 failing.
    for (int tag : {FBType::FBTYPE_OBJECT_START, FBType::FBTYPE_ARRAY_OBJECT}) {
        SCOPED_TRACE(tag);
        FBDecode de;
        EXPECT_TRUE(de.decode(Nested(32, tag))) << de.lastError();
        FBDecode deeper;
        EXPECT_FALSE(deeper.decode(Nested(33, tag)));
        EXPECT_EQ(deeper.lastError(), "Messages nested too deeply");
    }
    // Mixed, and left open at the end of the data.
    Bytes mixed;
    // Even steps open a plain message and odd steps an array element, 33 levels in all. Counting
    // the two kinds separately would give 17 and 16 and miss the limit.
    for (int i = 0; i < 33; ++i) {
        const Bytes level = i % 2 ? Hex("13 01 01") : Hex("11 01");
        mixed.insert(mixed.end(), level.begin(), level.end());
    }
    // Closes only the innermost message. Leaving the others open is allowed at the end of the
    // data, so the depth is what must make this fail.
    mixed.push_back(0x12);
    FBDecode de;
    EXPECT_FALSE(de.decode(mixed));
    // A hostile reply of nothing but open messages stops at the limit, not at the stack's end.
    FBDecode flood;
    // Each pair 11 11 opens a message under key 17, so the data asks for 100000 levels.
    EXPECT_FALSE(flood.decode(Bytes(200000, 0x11)));
}

TEST(FBMessage, NestedReadersShareTheSource)
{
    FBDecode de;
    ASSERT_TRUE(de.decode(ReadFixture("all_tags.bin"))) << de.lastError();
    // One key for each tag that can start an entry: 0x00 to 0x11 and 0x13. The end byte 0x12 is no
    // entry.
    EXPECT_EQ(de.size(), 19u);
    EXPECT_TRUE(de.getBoolean(1, false));
    // The default is the opposite of the expected value, so a missing entry could not pass as a
    // stored false.
    EXPECT_FALSE(de.getBoolean(2, true));
    EXPECT_EQ(de.getInt(3, 0), 150);
    EXPECT_EQ(de.getInt(4, 0), -2);
    EXPECT_EQ(de.getLong(5), 4294967296LL);
    EXPECT_EQ(de.getLong(6), -1);
    EXPECT_EQ(de.getFloat(7), 1.0f);
    EXPECT_EQ(de.getDouble(8), 1.5);
    EXPECT_EQ(de.getString(9, ""), "hi");
    EXPECT_EQ(*de.getBinary(10), Hex("01 02 03"));
    EXPECT_EQ(*de.getArrayShort(11), (std::vector<int16_t>{1, -2}));
    EXPECT_EQ(*de.getArrayInt(12), (std::vector<int32_t>{2}));
    EXPECT_EQ(*de.getArrayLong(13), (std::vector<int64_t>{4}));
    EXPECT_EQ(*de.getArrayFloat(14), (std::vector<float>{2.0f}));
    EXPECT_EQ(*de.getArrayDouble(15), (std::vector<double>{4.0}));
    EXPECT_EQ(*de.getArrayString(16), (std::vector<std::string>{"a", ""}));
    // An empty byte string inside an array stays an empty element, whereas a byte string entry of
    // length 0 reads as null.
    EXPECT_EQ(*de.getArrayBinary(17), (std::vector<Bytes>{{0xAA, 0xBB}, {}}));
    ASSERT_NE(de.getFBDecode(18), nullptr);
    EXPECT_TRUE(de.getFBDecode(18)->getBoolean(1, false));
    const auto* objects = de.getArrayFBDecode(19);
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->size(), 2u);
    EXPECT_EQ((*objects)[0].getInt(1, 0), 2);
    EXPECT_EQ((*objects)[1].getInt(1, 0), 4);
}

// Read in place, byte strings are views into the data; everything else reads as a copying
// decode reads it, and the same bytes are refused.
TEST(FBMessage, ReadInPlaceKeepsByteStringsInTheData)
{
    // The data needs a name that lives as long as the reader, because the views of an in-place
    // decode point into this vector.
    const Bytes all = ReadFixture("all_tags.bin");
    FBDecode copied, inPlace;
    ASSERT_TRUE(copied.decode(all));
    ASSERT_TRUE(inPlace.decodeInPlace(all)) << inPlace.lastError();
    ASSERT_EQ(inPlace.size(), copied.size());
    const FBDecode::ByteView view = inPlace.getBinaryView(10);
    EXPECT_EQ(Bytes(view.begin(), view.end()), Hex("01 02 03"));
    // Both ends of the view must lie within the source vector; equal content alone would not tell
    // a view from a copy.
    EXPECT_GE(view.data(), all.data());
    EXPECT_LE(view.data() + view.size(), all.data() + all.size());
    EXPECT_EQ(inPlace.getBinary(10), nullptr) << "a view is not a copy";
    // A copying reader answers getBinaryView as well, so callers can use it without knowing how
    // the message was decoded.
    EXPECT_EQ(Bytes(copied.getBinaryView(10).begin(), copied.getBinaryView(10).end()), Hex("01 02 03"));
    EXPECT_EQ(inPlace.getString(9, ""), "hi");
    EXPECT_EQ(*inPlace.getArrayInt(12), (std::vector<int32_t>{2}));
    // Byte strings inside an array are still delivered as vectors, even when reading in place.
    EXPECT_EQ(*inPlace.getArrayBinary(17), (std::vector<Bytes>{{0xAA, 0xBB}, {}}));
    ASSERT_NE(inPlace.getArrayFBDecode(19), nullptr);
    EXPECT_EQ((*inPlace.getArrayFBDecode(19))[1].getInt(1, 0), 4);

    const Bytes cut = ReadFixture("truncated_binary.bin");
    // Clear comes first because the new data uses keys that the reader already holds.
    inPlace.Clear();
    ASSERT_TRUE(inPlace.decodeInPlace(cut));
    const FBDecode::ByteView shorter = inPlace.getBinaryView(2);
    EXPECT_EQ(Bytes(shorter.begin(), shorter.end()), Hex("41 42 43"));
    // Key 1 is a byte string of length 0. Key 2 is a nested message holding the bytes 05 06 under
    // key 1, and those start at offset 8.
    const Bytes null = Hex("09 01 00 11 02 09 01 02 05 06 12");
    inPlace.Clear();
    ASSERT_TRUE(inPlace.decodeInPlace(null));
    EXPECT_TRUE(inPlace.containsKey(1));
    EXPECT_TRUE(inPlace.getBinaryView(1).empty());
    ASSERT_NE(inPlace.getFBDecode(2), nullptr);
    const FBDecode::ByteView nested = inPlace.getFBDecode(2)->getBinaryView(1);
    EXPECT_EQ(nested.data(), null.data() + 8) << "a nested message's bytes are in place too";

    // In order: a length varint that is cut off, a byte string repeating the key of a boolean, a
    // repeated key inside a nested message, and an object array with no elements behind its count.
    for (const char* bad : {"09 01 80", "00 01 09 01 01 05", "11 01 09 01 01 05 09 01 01 06 12", "13 01 05"}) {
        SCOPED_TRACE(bad);
        const Bytes bytes = Hex(bad);
        copied.Clear();
        inPlace.Clear();
        EXPECT_FALSE(copied.decode(bytes));
        EXPECT_FALSE(inPlace.decodeInPlace(bytes));
    }
}

TEST(FBMessage, GettersGiveTheirDefaultsForOtherKinds)
{
    FBDecode de;
    ASSERT_TRUE(de.decode(ReadFixture("all_tags.bin")));
    // The fixture uses keys 1 to 19, so 20 stands for an absent key. Each condition below leaves
    // out the keys whose kind the getter accepts.
    for (int key = 1; key <= 20; ++key) {
        SCOPED_TRACE(key);
        if (key != 1 && key != 2) {
            EXPECT_TRUE(de.getBoolean(key, true));
        }
        if (key != 3 && key != 4) {
            EXPECT_EQ(de.getInt(key, 77), 77);
        }
        // getLong accepts ints (3 and 4), longs (5 and 6) and doubles (8), but not the float under
        // 7. Its fallback is fixed at -1, with no default parameter.
        if (key < 3 || key > 8 || key == 7) {
            EXPECT_EQ(de.getLong(key), -1);
        }
        if (key != 7) {
            EXPECT_EQ(de.getFloat(key), -1.0f);
        }
        if (key != 8) {
            EXPECT_EQ(de.getDouble(key), -1.0);
        }
        if (key != 9) {
            EXPECT_EQ(de.getString(key, "dflt"), "dflt");
        }
        if (key != 10) {
            EXPECT_EQ(de.getBinary(key), nullptr);
        }
        // Long arrays and double arrays both qualify. The result is an optional where the other
        // array getters return a pointer.
        if (key != 13 && key != 15) {
            EXPECT_FALSE(de.getArrayLong(key).has_value());
        }
        if (key != 18) {
            EXPECT_EQ(de.getFBDecode(key), nullptr);
        }
        if (key != 19) {
            EXPECT_EQ(de.getArrayFBDecode(key), nullptr);
        }
        if (key != 12) {
            EXPECT_EQ(de.getArrayInt(key), nullptr);
        }
    }
    // A double array reads as longs, truncated toward zero.
    EXPECT_EQ(*de.getArrayLong(15), (std::vector<int64_t>{4}));
    EXPECT_EQ(de.getLong(8), 1) << "1.5 truncated";
}

// Converting a double outside the int64 range is undefined in C++, so the reader has to handle
// such values before it casts. They go to the nearest limit.
TEST(FBMessage, DoublesOutsideTheLongRangeSaturate)
{
    FBEncode en;
    en.addDouble(1, -2.9);
    en.addDouble(2, 1e300);
    en.addDouble(3, -1e300);
    en.addDouble(4, std::nan(""));
    en.addArrayDouble(5, std::vector<double>{-2.9, 1e300, -1e300, std::nan(""), 9.5});
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray()));
    EXPECT_EQ(de.getLong(1), -2);
    EXPECT_EQ(de.getLong(2), INT64_MAX);
    EXPECT_EQ(de.getLong(3), INT64_MIN);
    EXPECT_EQ(de.getLong(4), -1) << "NaN is no number";
    // NaN differs between the two forms: within an array it becomes 0, while as a single value it
    // gives the fallback -1.
    EXPECT_EQ(*de.getArrayLong(5), (std::vector<int64_t>{-2, INT64_MAX, INT64_MIN, 0, 9}));
    // The time base is added to the value read, so the sum has to stop at the limit as well and
    // must not wrap around.
    EXPECT_EQ(de.getUnixTime(2), INT64_MAX);
    EXPECT_EQ(de.getUnixTime(4), -1);
}

TEST(FBMessage, UnixTimes)
{
    // Times are stored as a distance from this base, which makes recent ones short varints. The
    // results below use 0 for no time and -1 for an entry that is absent or of the wrong kind.
    const int64_t shift = FBType::FBTYPE_SHIFT_TIME;
    FBEncode en;
    en.addUnixTime(1, shift + 100);
    en.addUnixTime(2, shift);
    en.addUnixTime(3, 0);
    en.addUnixTime(4, -50);
    en.addUnixTime(5, 1000);  // before the base: a negative distance
    en.addDouble(6, 99.75);   // the server may send a time as a double
    en.addInt(7, 5);          // a 32-bit value is no time
    en.addLong(8, INT64_MAX); // would pass the range once the base is added
    const Bytes bytes = en.toByteArray();
    // The first two entries: base + 100 is stored as 0x64 under key 1, and the base itself as 0
    // under key 2.
    EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 6)), "04 01 64 04 02 00");
    FBDecode de;
    ASSERT_TRUE(de.decode(bytes));
    EXPECT_EQ(de.getUnixTime(1), shift + 100);
    EXPECT_EQ(de.getUnixTime(2), 0) << "the base itself is written as 0 and read as no time";
    EXPECT_EQ(de.getUnixTime(3), 0);
    EXPECT_EQ(de.getUnixTime(4), 0);
    // A stored negative distance is a real time as long as the sum is positive: (1000 - base) +
    // base gives 1000 again.
    EXPECT_EQ(de.getUnixTime(5), 1000);
    // The fraction is cut off before the base is added, so 99.75 counts as 99.
    EXPECT_EQ(de.getUnixTime(6), shift + 99);
    EXPECT_EQ(de.getUnixTime(7), -1);
    EXPECT_EQ(de.getUnixTime(8), INT64_MAX);
    EXPECT_EQ(de.getUnixTime(9), -1);
}

TEST(FBMessage, EmptyAndNullValues)
{
    FBEncode en;
    // The cast selects the overload for C strings. A null text is written like an empty one, with
    // length 0.
    en.addString(1, static_cast<const char*>(nullptr));
    en.addBinary(2, Bytes{});
    en.addArrayInt(3, std::vector<int32_t>{});
    en.addArrayString(4, std::vector<std::string>{});
    en.addArrayFBEncode(5, std::vector<FBEncode>{});
    en.addArrayBinary(6, std::vector<Bytes>{});
    en.addString(7, "");
    // Each entry is three bytes: tag, key and a count of 0. Nothing is left out, so the reader can
    // still tell that the key was sent.
    EXPECT_EQ(ToHex(en.toByteArray()), "08 01 00 09 02 00 0B 03 00 0F 04 00 13 05 00 10 06 00 08 07 00");
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray()));
    // Text of length 0 reads as an empty string and not as the default, while byte strings and
    // arrays of count 0 read as null. containsKey separates those from absent keys.
    EXPECT_EQ(de.getString(1, "x"), "");
    EXPECT_EQ(de.getBinary(2), nullptr);
    EXPECT_EQ(de.getArrayInt(3), nullptr);
    EXPECT_EQ(de.getArrayString(4), nullptr);
    EXPECT_EQ(de.getArrayFBDecode(5), nullptr);
    EXPECT_EQ(de.getArrayBinary(6), nullptr);
    EXPECT_EQ(de.getString(7, "x"), "");
    for (int key = 1; key <= 7; ++key)
        EXPECT_TRUE(de.containsKey(key));
}

TEST(FBMessage, ShortsNarrowToTheirLow16Bits)
{
    FBEncode en;
    en.addArrayShort(1, std::vector<int16_t>{-1, 32767, -32768});
    // Shorts are zigzag varints too and not fixed pairs of bytes: 32767 becomes 65534, or FE FF
    // 03, so a short can take three bytes.
    EXPECT_EQ(ToHex(en.toByteArray()), "0A 01 03 01 FE FF 03 FF FF 03");
    FBDecode de;
    // 70000 and -70000 as zigzag varints in a tag-10 array.
    ASSERT_TRUE(de.decode(Hex("0A 01 02 E0 C5 08 DF C5 08")));
    // Only the low 16 bits remain: 70000 - 65536 = 4464, and -70000 + 65536 = -4464.
    EXPECT_EQ(*de.getArrayShort(1), (std::vector<int16_t>{4464, -4464}));
}

TEST(FBMessage, TextsAreWellFormedUtf8OnTheWire)
{
    FBEncode lenient;
    // The literal is split because \xFFB would be read as one hex escape that swallows the B.
    EXPECT_TRUE(lenient.addString(1, std::string_view("A\xFF"
                                                      "B")));
    EXPECT_TRUE(lenient.addArrayString(2, std::vector<std::string_view>{"\xED\xA0\x80", "ok"}));
    // The lone FF becomes one U+FFFD, which raises the length from 3 to 5. ED A0 80 encodes a
    // surrogate, and each of its three bytes is replaced separately, giving nine bytes.
    EXPECT_EQ(ToHex(lenient.toByteArray()), "08 01 05 41 EF BF BD 42 0F 02 02 09 EF BF BD EF BF BD EF BF BD 02 6F 6B");
    EXPECT_FALSE(lenient.refusedText());

    // A writer constructed this way refuses ill-formed text instead of replacing it: the add
    // returns false and refusedText reports it afterwards.
    FBEncode strict(64);
    EXPECT_TRUE(strict.addString(1, "fine \xE2\x82\xAC"));
    EXPECT_FALSE(strict.addString(2, std::string_view("\xC0\xAF")));
    // One bad element refuses the whole array, including the valid "a".
    EXPECT_FALSE(strict.addArrayString(3, std::vector<std::string>{"a", "\xF5"}));
    EXPECT_TRUE(strict.refusedText());
    FBDecode de;
    ASSERT_TRUE(de.decode(strict.toByteArray()));
    EXPECT_EQ(de.size(), 1u) << "a refused text writes nothing";

    // Ill-formed bytes from the server read as U+FFFD.
    ASSERT_TRUE(de.decode(Hex("08 09 04 41 FF C3 42 0F 0A 01 02 E2 82")));
    // FF and the cut-off C3 become one U+FFFD each, and the B that follows is kept. The reader was
    // not cleared before this message; that works because its keys 9 and 10 do not clash with key
    // 1.
    EXPECT_EQ(de.getString(9, ""), "A\xEF\xBF\xBD\xEF\xBF\xBD"
                                   "B");
    // E2 82 is the start of a three-byte character, and such a cut sequence yields a single
    // U+FFFD.
    EXPECT_EQ(*de.getArrayString(10), (std::vector<std::string>{"\xEF\xBF\xBD"}));
}

TEST(FBMessage, NestedWriters)
{
    FBEncode en;
    en.addInt(1, 1);
    en.addFBEncode(2, en); // a writer nested into itself holds what it had before
    EXPECT_EQ(ToHex(en.toByteArray()), "02 01 01 11 02 02 01 01 12");

    FBEncode a, b;
    a.addInt(1, 10);
    b.addString(1, "x");
    FBEncode arr;
    // A null pointer in the list still takes its place, so the elements after it keep their index.
    arr.addArrayFBEncode(3, std::vector<const FBEncode*>{&a, nullptr, &b});
    // After tag, key and count 3 come the elements: 02 01 0A 12, then a bare 12 for the null, then
    // 08 01 01 78 12.
    EXPECT_EQ(ToHex(arr.toByteArray()), "13 03 03 02 01 0A 12 12 08 01 01 78 12");
    FBDecode de;
    ASSERT_TRUE(de.decode(arr.toByteArray()));
    const auto* items = de.getArrayFBDecode(3);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].getInt(1, 0), 10);
    EXPECT_EQ((*items)[1].size(), 0u);
    EXPECT_EQ((*items)[2].getString(1, ""), "x");
}

// A record with one field of each of four kinds. encodeTo and decodeFrom have to agree on key and
// kind; a mismatch raises no error but shows up as a default value.
struct GunRecord : FBEncodeable
{
    int id = 0;
    int64_t boughtAt = 0;
    std::string name;
    std::vector<int32_t> levels;

    void encodeTo(FBEncode& en) const override
    {
        en.addInt(1, id);
        en.addUnixTime(2, boughtAt);
        en.addString(3, name);
        en.addArrayInt(4, levels);
    }
    // Assigns every field, so a record that is reused keeps nothing from its earlier content. This
    // override hides the base's two-argument decodeFrom, which is why the tests name FBEncodeable
    // in those calls.
    void decodeFrom(const FBDecode& de) override
    {
        id = de.getInt(1, 0);
        boughtAt = de.getUnixTime(2);
        name = de.getString(3, "");
        // An empty array decodes as null, so null has to turn into an empty vector for records
        // without levels to compare equal.
        levels = de.getArrayInt(4) ? *de.getArrayInt(4) : std::vector<int32_t>{};
    }
    bool operator==(const GunRecord& o) const
    {
        return id == o.id && boughtAt == o.boughtAt && name == o.name && levels == o.levels;
    }
};

TEST(FBMessage, RecordsWriteAndReadThemselves)
{
    GunRecord gun;
    gun.id = 12;
    gun.boughtAt = FBType::FBTYPE_SHIFT_TIME + 3600;
    gun.name = "AK-47";
    gun.levels = {1, 2, 3};
    const Bytes bin = gun.toByteArray();

    GunRecord back;
    // On success the result is the address of the record passed in; for data that is null or does
    // not decode it is null.
    EXPECT_EQ(FBEncodeable::decodeFrom(bin, back), &back);
    EXPECT_EQ(back, gun);
    GunRecord none;
    EXPECT_EQ(FBEncodeable::decodeFrom(Hex("14 01"), none), nullptr);
    EXPECT_EQ(FBEncodeable::decodeFrom(static_cast<const Bytes*>(nullptr), none), nullptr);

    GunRecord other = gun;
    other.id = 13;
    FBEncode en;
    en.addFBEncodeable(1, gun);
    en.addArrayFBEncodeable(2, std::vector<GunRecord>{gun, other});
    auto owned = std::make_unique<GunRecord>(other);
    std::vector<std::unique_ptr<GunRecord>> pointers;
    pointers.push_back(std::move(owned));
    // The array writer takes pointers to records as well as records by value, and both forms read
    // back in the same way.
    en.addArrayFBEncodeable(3, pointers);
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray()));
    GunRecord got;
    EXPECT_EQ(de.getFBEncodeable(1, got), &got);
    EXPECT_EQ(got, gun);
    EXPECT_EQ(de.getFBEncodeable(2, got), nullptr) << "an array is no single record";
    ASSERT_EQ(de.getArrayFBDecode(2)->size(), 2u);
    GunRecord second;
    second.decodeFrom((*de.getArrayFBDecode(2))[1]);
    EXPECT_EQ(second, other);
    // Element 0 here is the copy of other, the only record in the pointer list.
    second.decodeFrom((*de.getArrayFBDecode(3))[0]);
    EXPECT_EQ(second, other);
}

TEST(FBMessage, ObsoleteTextAndLongForms)
{
    FBEncode en;
    // A, NUL, e-acute, euro sign, then U+1F600 as its two surrogates.
    en.writeStringUTF8(std::u16string_view(u"A\0\u00E9\u20AC\U0001F600", 6));
    // The output has no tag or key, just the length 0x0E and 14 bytes. NUL is written as C0 80,
    // and each surrogate takes three bytes of its own where plain UTF-8 would use four for the
    // pair.
    EXPECT_EQ(ToHex(en.toByteArray()), "0E 41 C0 80 C3 A9 E2 82 AC ED A0 BD ED B8 80");

    // readLong takes eight fixed bytes, highest first: FF ... FE is -2 and 00 ... 01 00 is 256.
    const Bytes bytes = Hex("FF FF FF FF FF FF FF FE 00 00 00 00 00 00 01 00");
    FBReader reader(bytes);
    int64_t v = 0;
    ASSERT_TRUE(reader.readLong(v));
    EXPECT_EQ(v, -2);
    ASSERT_TRUE(reader.readLong(v));
    EXPECT_EQ(v, 256);
    // All 16 bytes are used up, so the next read must report failure.
    EXPECT_FALSE(reader.readLong(v));
}

TEST(FBMessage, LargeMessagesFindEveryKeyInAnyOrder)
{
    // Keys written out of order go through the sorted index; duplicates are caught there too.
    FBEncode en;
    // Writes the 100 multiples of 3 from 300 down to 3. The gaps let the loop below check absent
    // keys between present ones.
    for (int key = 300; key >= 1; key -= 3)
        en.addInt(key, key * 2);
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray()));
    for (int key = 1; key <= 300; ++key)
        EXPECT_EQ(de.getInt(key, -7), (key % 3 == 0) ? key * 2 : -7) << key;

    // 150 is already in the message. The writer accepts the second entry, and only decoding finds
    // the clash.
    en.addInt(150, 0);
    FBDecode dup;
    EXPECT_FALSE(dup.decode(en.toByteArray()));
    EXPECT_EQ(dup.lastError(), "Duplicate key");

    // Decoding into a reader that was not cleared meets its own old keys.
    FBDecode twice;
    ASSERT_TRUE(twice.decode(Hex("00 01")));
    EXPECT_FALSE(twice.decode(Hex("00 01")));
    twice.Clear();
    EXPECT_TRUE(twice.decode(Hex("00 01")));
}

// A random message built from every add kind, written and read back.
TEST(FBMessage, RandomMessagesRoundTrip)
{
    // The fixed seed gives the same number sequence on each run, so a failure can be repeated.
    std::mt19937 rng(20140101);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto any32 = [&] { return static_cast<int32_t>(rng()); };
    auto any64 = [&] { return static_cast<int64_t>((static_cast<uint64_t>(rng()) << 32) | rng()); };
    for (int round = 0; round < 200; ++round) {
        FBEncode en;
        std::vector<std::pair<int, int>> written; // key, kind
        const int entries = pick(40);
        for (int i = 0; i < entries; ++i) {
            // The step of 7 keeps the keys of a message distinct. Keys start at -20 and reach
            // 4253, which covers negative keys and varints of one, two and five bytes.
            const int key = i * 7 - 20 + (round % 5) * 1000;
            const int kind = pick(9);
            written.emplace_back(key, kind);
            switch (kind) {
            case 0:
                en.addBoolean(key, pick(2) == 1);
                break;
            case 1:
                // Shifting by a random amount spreads the values over short and long varints;
                // without it, nearly all would take the full length. The shift keeps the sign.
                en.addInt(key, any32() >> pick(32));
                break;
            case 2:
                en.addLong(key, any64() >> pick(64));
                break;
            case 3:
                en.addFloat(key, static_cast<float>(any32()) / 7.0f);
                break;
            case 4:
                en.addDouble(key, static_cast<double>(any64()) / 3.0);
                break;
            case 5:
                // Lengths go up to 299, so the length itself sometimes needs two varint bytes.
                en.addString(key, std::string(static_cast<std::size_t>(pick(300)), static_cast<char>('a' + pick(26))));
                break;
            case 6: {
                std::vector<int32_t> v(static_cast<std::size_t>(pick(20)));
                for (auto& x : v)
                    x = any32() >> pick(32);
                en.addArrayInt(key, v);
                break;
            }
            case 7: {
                std::vector<int64_t> v(static_cast<std::size_t>(pick(20)));
                for (auto& x : v)
                    x = any64() >> pick(64);
                en.addArrayLong(key, v);
                break;
            }
            default: {
                Bytes v(static_cast<std::size_t>(pick(50)));
                for (auto& x : v)
                    x = static_cast<uint8_t>(rng());
                en.addBinary(key, v);
                break;
            }
            }
        }
        const Bytes bytes = en.toByteArray();
        FBDecode de;
        ASSERT_TRUE(de.decode(bytes)) << de.lastError();
        // Empty strings and empty arrays count as entries too, so the sizes must match exactly.
        ASSERT_EQ(de.size(), written.size());
        for (auto [key, kind] : written)
            EXPECT_TRUE(de.containsKey(key));
        // Every cut of the message either decodes or fails cleanly; none reads past the end.
        for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 64) {
            FBDecode part;
            (void)part.decode(std::span<const uint8_t>(bytes.data(), cut));
        }
    }
}

TEST(FBMessage, RandomValuesSurviveExactly)
{
    std::mt19937 rng(7);
    std::vector<int32_t> ints(500);
    std::vector<int64_t> longs(500);
    std::vector<float> floats(100);
    std::vector<double> doubles(100);
    std::vector<int16_t> shorts(100);
    for (auto& x : ints)
        x = static_cast<int32_t>(rng()) >> (rng() % 32);
    for (auto& x : longs)
        x = static_cast<int64_t>((static_cast<uint64_t>(rng()) << 32) | rng()) >> (rng() % 64);
    // No NaN can arise here, so comparing whole vectors with == is a valid test that the
    // floating-point values survive unchanged.
    for (auto& x : floats)
        x = static_cast<float>(static_cast<int32_t>(rng())) * 1e-3f;
    for (auto& x : doubles)
        x = static_cast<double>(rng()) * 1e-7;
    for (auto& x : shorts)
        x = static_cast<int16_t>(rng());
    FBEncode en(16);
    en.addArrayInt(1, ints);
    en.addArrayLong(2, longs);
    en.addArrayFloat(3, floats);
    en.addArrayDouble(4, doubles);
    en.addArrayShort(5, shorts);
    // These keys run from 100 to 599 and the longs from 1000 to 1499, clear of each other and of
    // the arrays under 1 to 5.
    for (std::size_t i = 0; i < ints.size(); ++i)
        en.addInt(100 + static_cast<int>(i), ints[i]);
    for (std::size_t i = 0; i < longs.size(); ++i)
        en.addLong(1000 + static_cast<int>(i), longs[i]);
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray()));
    EXPECT_EQ(*de.getArrayInt(1), ints);
    EXPECT_EQ(*de.getArrayLong(2), longs);
    EXPECT_EQ(*de.getArrayFloat(3), floats);
    EXPECT_EQ(*de.getArrayDouble(4), doubles);
    EXPECT_EQ(*de.getArrayShort(5), shorts);
    // ASSERT stops at the first mismatch, which avoids hundreds of failure lines from one cause.
    for (std::size_t i = 0; i < ints.size(); ++i)
        ASSERT_EQ(de.getInt(100 + static_cast<int>(i), 0), ints[i]);
    for (std::size_t i = 0; i < longs.size(); ++i)
        ASSERT_EQ(de.getLong(1000 + static_cast<int>(i)), longs[i]);
}

} // namespace

// Nested readers keep their entries in storage their top-level reader owns: a reader moved,
// moved onto, cleared and filled again still answers for its nested messages, and the one it
// replaced leaves nothing behind (the sanitizers see any read of storage that has gone).
TEST(FBMessage, NestedMessagesOutliveMovesClearsAndNewDecodes)
{
    // Builds a message of 40 elements in which every number depends on base, each element holding
    // a further message. The result shows which data a reader is really answering from.
    const auto message = [](int32_t base) {
        std::vector<FBEncode> items(40);
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].addInt(1, base + static_cast<int32_t>(i));
            items[i].addString(2, "a text long enough to live on the heap " + std::to_string(i));
            FBEncode deeper;
            deeper.addInt(1, -base);
            items[i].addFBEncode(3, deeper);
        }
        FBEncode en;
        en.addArrayFBEncode(1, items);
        // Element 3 is written a second time as a single nested message, which is why check
        // expects base + 3 under key 2.
        en.addFBEncode(2, items[3]);
        return en.toByteArray();
    };
    // The ASSERT macros return from this lambda only, so the test itself continues after a failed
    // check.
    const auto check = [](const FBDecode& de, int32_t base) {
        const std::vector<FBDecode>* items = de.getArrayFBDecode(1);
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->size(), 40u);
        for (size_t i = 0; i < items->size(); ++i) {
            const FBDecode& item = (*items)[i];
            EXPECT_EQ(item.getInt(1, 0), base + static_cast<int32_t>(i));
            EXPECT_EQ(item.getString(2, ""), "a text long enough to live on the heap " + std::to_string(i));
            ASSERT_NE(item.getFBDecode(3), nullptr);
            EXPECT_EQ(item.getFBDecode(3)->getInt(1, 0), -base);
        }
        ASSERT_NE(de.getFBDecode(2), nullptr);
        EXPECT_EQ(de.getFBDecode(2)->getInt(1, 0), base + 3);
    };
    // The bases are far enough apart that the ranges 100 to 139 and 500 to 539 do not overlap, so
    // values left from the wrong message cannot pass.
    const Bytes first = message(100), second = message(500);

    FBDecode a, b;
    ASSERT_TRUE(a.decode(first));
    ASSERT_TRUE(b.decode(second));
    a = std::move(b); // a's own nested readers go first
    check(a, 500);
    // The move constructor is tried on a reader that itself received its content by move
    // assignment.
    FBDecode c(std::move(a));
    check(c, 500);
    c.Clear();
    EXPECT_EQ(c.size(), 0u);
    // Refilling after Clear shows that a reader filled by moving can take new storage for nested
    // messages.
    ASSERT_TRUE(c.decode(first));
    check(c, 100);
    std::vector<FBDecode> many;
    for (int i = 0; i < 5; ++i) { // grown with its readers moved each time
        many.emplace_back();
        ASSERT_TRUE(many.back().decode(i % 2 ? second : first));
    }
    // The checks wait until the vector has stopped growing, so the earlier readers have been moved
    // since their decode. The parity repeats the choice made while filling.
    for (size_t i = 0; i < many.size(); ++i)
        check(many[i], i % 2 ? 500 : 100);
}
