#pragma once

#include <cstdint>

// The kinds of price: gold (bought), cash (earned), not for sale, diamonds.
enum class PriceType : int32_t
{
    Unknown = -1,
    PriceTypePay = 1,
    PriceTypeGame = 2,
    PriceCanNotBuy = 3,
    PriceTypeDiamond = 4,
};
