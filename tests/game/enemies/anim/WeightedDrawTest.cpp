#include <vector>

#include <gtest/gtest.h>

#include "game/enemies/anim/WeightedDraw.h"

TEST(WeightedDraw, WalkTakesTheOptionWhoseDrawFallsBelowItsRate)
{
    const std::vector<int32_t> rates{30, 50, 20};
    std::vector<int32_t> ranges;
    // Draws 40 of 100 (not below 30), then 10 of 70 (below 50): the second option.
    std::vector<int32_t> draws{40, 10};
    size_t k = 0;
    auto next = [&](int32_t n) {
        ranges.push_back(n);
        return draws[k++];
    };
    EXPECT_EQ(WeightedWalk(rates, next), std::optional<size_t>(1));
    EXPECT_EQ(ranges, (std::vector<int32_t>{100, 70}));
}

TEST(WeightedDraw, RatesAboveOneHundredNeverDrawFromAnEmptyRange)
{
    // Every sequence of top-of-range draws: each range asked for is positive, and some option
    // takes the draw once the rates have used the weight up.
    const std::vector<int32_t> rates{60, 40, 30, 10};
    for (int32_t first = 0; first < 100; ++first) {
        bool firstDraw = true;
        auto next = [&](int32_t n) {
            EXPECT_GT(n, 0);
            int32_t v = firstDraw ? first : n - 1;
            firstDraw = false;
            return v;
        };
        std::optional<size_t> taken = WeightedWalk(rates, next);
        ASSERT_TRUE(taken.has_value()) << first;
        EXPECT_EQ(*taken, first < 60 ? 0u : 1u) << first;
    }
    // A total below the first rate's reach: the remaining weight runs out and nothing is taken.
    const std::vector<int32_t> none{0, 0};
    EXPECT_EQ(WeightedWalk(
                  none, [](int32_t n) { return n - 1; }, 0),
              std::nullopt);
}
