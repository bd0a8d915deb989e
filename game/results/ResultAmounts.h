#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "game/data/ConfigLuckyMissionGift.h"

namespace results {

// Sums and products of amounts that come from tables, wave bonuses and the server: they stop at
// the type's limits instead of wrapping.
inline int32_t SaturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

inline int32_t SaturatingMul(int32_t a, int32_t b)
{
    const int64_t product = static_cast<int64_t>(a) * b;
    if (product > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (product < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(product);
}

// The part of a gain that still fits above a balance: a counter the profile adds to without a
// bound stops at the type's limit.
inline int32_t Headroom(int32_t balance, int32_t gain)
{
    return SaturatingAdd(balance, gain) - balance;
}

// amount × percent / 100 in single precision, truncated toward zero.
inline int32_t TruncatedShare(int32_t amount, float percent)
{
    const float share = static_cast<float>(amount) * percent / 100.0f;
    if (!(share < 2147483520.0f))
        return share > 0.0f ? std::numeric_limits<int32_t>::max() : 0;
    if (share < -2147483520.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(share);
}

// The lucky bonus: rows of the lucky mission gift table drawn by their chance, at most one per kind
// and four in all, each raising the battle row of the same kind and sub-kind (dropped when the
// battle has none).
void AddLuckyBonus(std::vector<ConfigLuckyMissionGiftRecord>& rows);

} // namespace results
