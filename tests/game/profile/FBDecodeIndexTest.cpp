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
