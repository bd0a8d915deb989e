// Every 1- and 2-byte input through the base-62 and base-36 forms of the user id, not only
// chosen ones: a carry or a padding bit lost for one value in thousands shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/BaseX.h"

using BaseX::EncodingExtensions;

TEST(BaseXRoundTrip, EveryOneAndTwoByteInputComesBackFromBase62)
{
    int failures = 0;
    for (int length = 1; length <= 2; ++length) {
        const uint32_t count = 1u << (8 * length);
        for (uint32_t n = 0; n < count && failures < 5; ++n) {
            std::vector<uint8_t> bytes;
            for (int i = length - 1; i >= 0; --i)
                bytes.push_back(static_cast<uint8_t>(n >> (8 * i)));
            const std::string text = EncodingExtensions::ToBase62(bytes);
            for (char c : text)
                EXPECT_NE(EncodingExtensions::Base62CodingSpace.find(c), std::string_view::npos) << text;
            if (EncodingExtensions::FromBase62(text) != bytes) {
                ++failures;
                ADD_FAILURE() << length << " byte(s) " << n << " -> \"" << text << "\"";
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(BaseXRoundTrip, EveryOneAndTwoByteInputReadsBackAsItsNumberFromBase36)
{
    int failures = 0;
    for (int length = 1; length <= 2; ++length) {
        const uint32_t count = 1u << (8 * length);
        for (uint32_t n = 0; n < count && failures < 5; ++n) {
            std::vector<uint8_t> bytes;
            for (int i = length - 1; i >= 0; --i)
                bytes.push_back(static_cast<uint8_t>(n >> (8 * i)));
            const std::string text = EncodingExtensions::ToBase36(bytes, false);
            // Zero has no digits; every other number reads back, and so does the reversed form.
            const int64_t read = text.empty() ? 0 : EncodingExtensions::Base36ToLong(text);
            const std::vector<uint8_t> reversed(bytes.rbegin(), bytes.rend());
            if (read != n || (n == 0) != text.empty() || EncodingExtensions::ToBase36(reversed, true) != text ||
                EncodingExtensions::LongToBase36(n) != text) {
                ++failures;
                ADD_FAILURE() << length << " byte(s) " << n << " -> \"" << text << "\"";
            }
        }
    }
    EXPECT_EQ(failures, 0);
}
