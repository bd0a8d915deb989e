/*
 * Holds the possible amounts of a reward and how likely each is. A row pairs one normal and one
 * big-win amount with their weights for free and paid users; the amounts themselves do not depend
 * on the user.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// How much of a dropped kind: weights in percent of each amount, for normal and big-win openings.
struct LazyEventDataPercentRewardValueRecord
{
    int32_t index = 0;
    int32_t rewardId = 0;
    // Weighs valueDropNormal against the other rows of the same reward. Two rows with weights 70
    // and 30 and amounts 1 and 5 give 1 in about 70 of 100 drops.
    int32_t pctDropNormal4FreeUser = 0;
    int32_t pctDropNormal4PaidUser = 0;
    int32_t valueDropNormal = 0;
    int32_t pctDropBigWin4FreeUser = 0;
    int32_t pctDropBigWin4PaidUser = 0;
    int32_t valueDropBigWin = 0;
};

template <> struct RecordLayout<LazyEventDataPercentRewardValueRecord>
{
    using R = LazyEventDataPercentRewardValueRecord;
    static constexpr auto columns = std::make_tuple(
        Column("index", &R::index), Column("rewardId", &R::rewardId),
        Column("pctDropNormal4FreeUser", &R::pctDropNormal4FreeUser),
        Column("pctDropNormal4PaidUser", &R::pctDropNormal4PaidUser), Column("valueDropNormal", &R::valueDropNormal),
        Column("pctDropBigWin4FreeUser", &R::pctDropBigWin4FreeUser),
        Column("pctDropBigWin4PaidUser", &R::pctDropBigWin4PaidUser), Column("valueDropBigWin", &R::valueDropBigWin));
};
extern template class GConfigDataTable<LazyEventDataPercentRewardValueRecord>;

class ConfigLazyEventRewardValuePct : public GConfigDataTable<LazyEventDataPercentRewardValueRecord>
{
public:
    ConfigLazyEventRewardValuePct()
        : GConfigDataTable<LazyEventDataPercentRewardValueRecord>("ConfigLazyEventRewardValuePct")
    {}
    // Returns a single amount row, or null; it does not choose among the rows of a reward.
    const LazyEventDataPercentRewardValueRecord* GetRecordByIndex(int32_t key) const
    {
        return FindRecordByIndex("index", key);
    }

protected:
    void OnDataLoaded() override;
};
