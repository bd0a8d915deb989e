#pragma once

// The weighted walk of the reward and drop tables: the remaining weight starts at 100; each
// option in turn takes the draw when an integer in [0, remaining) falls below its rate, else its
// rate is taken off the remaining weight. Rates that add up to more than 100 would leave an empty
// or negative range for the later options, so the walk stops as soon as the remaining weight is
// at most 0 and the caller's fallback (the first option) applies.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// The index taken, or nothing when no option took the draw. `next(n)` draws in [0, n), n > 0.
inline std::optional<size_t> WeightedWalk(std::span<const int32_t> rates, const std::function<int32_t(int32_t)>& next,
                                          int32_t total = 100)
{
    int32_t remaining = total;
    for (size_t i = 0; i < rates.size(); ++i) {
        if (remaining <= 0)
            return std::nullopt;
        if (next(remaining) < rates[i])
            return i;
        remaining -= rates[i];
    }
    return std::nullopt;
}
