// The reader's key index on messages whose keys are out of order, and the writer's buffer from
// its first add: the paths the blob's speed depends on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"

namespace {

// Keys that a multiplicative hash over `slots` slots sends to one slot, as a hostile reply
// could pick them: the reader must neither slow to a crawl nor misread them.
std::vector<int32_t> KeysSharingOneSlot(std::size_t count, std::size_t slots)
{
    std::vector<int32_t> keys;
    for (int32_t key = 1; keys.size() < count; ++key) {
        const uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
        if ((static_cast<std::size_t>(h >> 32) & (slots - 1)) == 0)
            keys.push_back(key);
    }
    return keys;
}

TEST(FBDecodeIndex, CollidingKeysStillReadAndStillFailOnADuplicate)
{
    // 200 entries get a table of 512 slots; every key below lands in the first one.
    std::vector<int32_t> keys = KeysSharingOneSlot(200, 512);
    FBEncode en;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) // descending: the index is used
        en.addInt(*it, *it % 1000);
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray())) << de.lastError();
    for (int32_t key : keys)
        EXPECT_EQ(de.getInt(key, -1), key % 1000) << key;
    EXPECT_FALSE(de.containsKey(keys.back() + 1));
    EXPECT_FALSE(de.containsKey(0));

    en.addBoolean(keys[100], true);
    FBDecode dup;
    EXPECT_FALSE(dup.decode(en.toByteArray()));
    EXPECT_EQ(dup.lastError(), "Duplicate key");
}

TEST(FBDecodeIndex, UnorderedKeysAcrossTheWholeRange)
{
    // Negative, zero and the extremes, out of order: every one found, absent ones not.
    const int32_t keys[] = {5, -1, INT32_MAX, 0, INT32_MIN, 1000001, 37012, -37012, 999, 2, 1, 19000, 3};
    FBEncode en;
    for (int32_t key : keys)
        en.addLong(key, static_cast<int64_t>(key) * 3);
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray())) << de.lastError();
    for (int32_t key : keys)
        EXPECT_EQ(de.getLong(key), static_cast<int64_t>(key) * 3) << key;
    for (int32_t absent : {4, -2, INT32_MAX - 1, INT32_MIN + 1, 1000000})
        EXPECT_FALSE(de.containsKey(absent)) << absent;

    // Cleared, the reader indexes its next message afresh.
    de.Clear();
    ASSERT_TRUE(de.decode(en.toByteArray()));
    EXPECT_EQ(de.getLong(INT32_MIN), static_cast<int64_t>(INT32_MIN) * 3);
}

TEST(FBDecodeIndex, SmallDenseKeysOutOfOrder)
{
    // Twenty keys below 30 in a scattered order, every third one left out, and one more: up to
    // 83 (four times the 21 entries, less one) they are indexed by key, from 84 on hashed; both
    // must answer alike.
    for (const int32_t top : {40, 83, 84, 500}) {
        std::vector<int32_t> keys;
        for (int32_t k = 0; k < 30; ++k)
            if (k % 3 != 1)
                keys.push_back(k * 7 % 30);
        keys.push_back(top);
        FBEncode en;
        for (int32_t key : keys) {
            if (key % 2)
                en.addString(key, "text " + std::to_string(key));
            else
                en.addInt(key, key + 100);
        }
        FBDecode de;
        ASSERT_TRUE(de.decode(en.toByteArray())) << de.lastError();
        ASSERT_EQ(de.size(), keys.size());
        for (int32_t key : keys) {
            if (key % 2)
                EXPECT_EQ(de.getString(key, "-"), "text " + std::to_string(key)) << top;
            else
                EXPECT_EQ(de.getInt(key, -1), key + 100) << top;
        }
        for (int32_t absent : {-1, 7, 31, top - 1, top + 1, INT32_MAX, INT32_MIN})
            EXPECT_FALSE(de.containsKey(absent)) << absent << " with " << top;

        en.addBoolean(keys[5], true); // a key given twice, far from its first place
        FBDecode dup;
        EXPECT_FALSE(dup.decode(en.toByteArray())) << top;
        EXPECT_EQ(dup.lastError(), "Duplicate key");
    }
}

TEST(FBDecodeText, PlainAndIllFormedTextsOfEveryShortLength)
{
    // A text of tag 8 written by hand: a high byte at any place of a short text, inside an
    // 8-byte word or in the tail, still gets its replacement; a plain one reads as it is.
    for (std::size_t length = 1; length <= 70; ++length) {
        for (std::size_t bad : {std::size_t{0}, length / 2, length - 1}) {
            std::string text(length, 'q');
            text[bad] = '\xFF';
            for (const bool plain : {true, false}) {
                const std::string sent = plain ? std::string(length, 'q') : text;
                std::vector<uint8_t> bytes = {8, 1, static_cast<uint8_t>(length)};
                bytes.insert(bytes.end(), sent.begin(), sent.end());
                FBDecode de;
                ASSERT_TRUE(de.decode(bytes)) << length;
                std::string expected = sent;
                if (!plain)
                    expected.replace(bad, 1, "\xEF\xBF\xBD");
                EXPECT_EQ(de.getString(1, "-"), expected) << length << " at " << bad;
            }
        }
    }
}

TEST(FBEncodeBuffer, AFreshWriterIsEmptyAndGrowsAsItIsWritten)
{
    FBEncode fresh;
    EXPECT_EQ(fresh.size(), 0u);
    EXPECT_TRUE(fresh.toByteArray().empty());
    EXPECT_TRUE(fresh.getByteArrayMemoryStream().empty());

    FBEncode outer;
    outer.addFBEncode(4, fresh); // an empty nested message
    fresh.addFBEncode(7, fresh); // a fresh writer nested into itself
    EXPECT_EQ(outer.toByteArray(), (std::vector<uint8_t>{17, 4, 18}));
    EXPECT_EQ(fresh.toByteArray(), (std::vector<uint8_t>{17, 7, 18}));

    // Far past any first buffer: every byte where it belongs.
    FBEncode big;
    const std::string text(5000, 'x');
    big.addString(1, text);
    big.addInt(2, 300);
    FBDecode de;
    ASSERT_TRUE(de.decode(big.toByteArray()));
    EXPECT_EQ(de.getString(1, ""), text);
    EXPECT_EQ(de.getInt(2, 0), 300);
}

} // namespace
