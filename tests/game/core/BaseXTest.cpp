/*
 * Checks the text forms of bytes and numbers against fixed answers and by turning them back, then
 * the calls a bit stream refuses. The fixed answers pin alphabet and bit order, which a round trip
 * alone would not notice changing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/BaseX.h"

using BaseX::EncodingExtensions;

TEST(BaseXTest, Base62KnownFormsAndRoundTrips)
{
    // Six bits pick a character, digits before capitals before small letters: 0x616263 splits into
    // 24, 22, 9 and 35, giving OM9Z. In 0xFFFF each z covers five set bits and the final 1 holds
    // the sixteenth.
    const std::pair<std::vector<uint8_t>, const char*> known[] = {
        {{0x61, 0x62, 0x63}, "OM9Z0"}, {{0xFF, 0xFF}, "zzz1"}, {{0xF0}, "y0"}, {{0x00}, "00"}};
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(EncodingExtensions::ToBase62(bytes), text);
        EXPECT_EQ(EncodingExtensions::FromBase62(text), bytes) << text;
    }
    const std::vector<std::vector<uint8_t>> samples = {
        {}, {1}, {0xF8, 0x00, 0xFC}, {0xDE, 0xAD, 0xBE, 0xEF, 0x01}, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}};
    for (const auto& bytes : samples)
        EXPECT_EQ(EncodingExtensions::FromBase62(EncodingExtensions::ToBase62(bytes)), bytes);
}

TEST(BaseXTest, Base36FormsAndRoundTrips)
{
    // 256 is 7 * 36 + 4, hence 74.
    EXPECT_EQ(EncodingExtensions::ToBase36({0x01, 0x00}, false), "74");
    EXPECT_EQ(EncodingExtensions::ToBase36({0x00, 0x01}, true), "74"); // reversed first
    EXPECT_EQ(EncodingExtensions::ToBase36({0x00, 0x00}, false), "");
    engine::ScopedLogCapture log;
    for (int64_t n : {int64_t{1}, int64_t{35}, int64_t{36}, int64_t{123456789}, int64_t{1} << 40}) {
        const std::string text = EncodingExtensions::LongToBase36(n);
        EXPECT_EQ(EncodingExtensions::Base36ToLong(text), n) << text;
    }
    EXPECT_EQ(EncodingExtensions::LongToBase36(0), "");
    // A negative number gives the same empty text as zero; the logged message tells them apart.
    EXPECT_EQ(EncodingExtensions::LongToBase36(-5), "");
    EXPECT_TRUE(log.Contains("input cannot be negative"));
    EXPECT_EQ(EncodingExtensions::Base36ToLong("ZZ"), 35 * 36 + 35); // upper case reads as lower
}

TEST(BaseXTest, HexTexts)
{
    // With an odd count of digits the last one becomes a byte of its own, 0x01.
    EXPECT_EQ(EncodingExtensions::HexaStringToByteArray("0aFf1"), (std::vector<uint8_t>{0x0A, 0xFF, 0x01}));
    EXPECT_TRUE(EncodingExtensions::HexaStringToByteArray("zz").empty());
    EXPECT_EQ(EncodingExtensions::ByteArrayToHexaString({0x0A, 0xFF}), "0AFF");
}

TEST(BaseXTest, BitStreamRefusesFlushAndSetLength)
{
    BaseX::BitStream stream(std::vector<uint8_t>{0xA5, 0x0F});
    // Length and position count bits. Starting from 3 rather than 0 lets a refused call that still
    // moved the position show up.
    stream.Seek(3, BaseX::BitStream::SeekOrigin::Begin);
    EXPECT_FALSE(stream.Flush());
    EXPECT_FALSE(stream.SetLength(64));
    EXPECT_FALSE(stream.SetLength(0));
    EXPECT_EQ(stream.Length(), 16);
    EXPECT_EQ(stream.Position, 3);
    EXPECT_EQ(stream.Source, (std::vector<uint8_t>{0xA5, 0x0F}));
}
