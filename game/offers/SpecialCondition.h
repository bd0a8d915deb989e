#pragma once

#include <cstdint>

// The one permanent offer kept for free players a day after their first start.
class SpecialCondition
{
public:
    static constexpr int32_t idGunPackPermanentForUnpaidUser = 12;
    static constexpr int64_t tick_1day = 86400; // seconds

    // Any offer but 12: true. Offer 12: only for a free player whose first start (the stored
    // "FirstStartTime") lies more than a day minus a second back.
    static bool IsShowPackForUnpaidUser(int32_t idPack);
};

// The sale-off label of pack item tiles, which the store never turns on.
class StoreSaleoffController
{
public:
    static bool IsShowLabelSaleoff() { return false; }
};
