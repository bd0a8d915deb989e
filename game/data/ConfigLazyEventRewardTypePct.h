/*
 * Holds the chances that decide whether a crate drops a reward kind. Each row has eight of them:
 * normal or big-win opening, free or paid user, and a plain and a "_plus" value for each pair.
 * Rows are found by index, not by rewardId.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// Whether a crate drops a reward kind: a draw must pass the plain chance and a second one the "_plus" chance.
struct LazyEventDataPercentRewardTypeRecord
{
    int32_t index = 0;
    int32_t rewardId = 0;
    // Both draws must pass, so the two chances multiply: as percentages, 50 here with a "_plus" of
    // 20 lets about 10 openings in 100 through.
    int32_t percentDrop_freeUser = 0;
    int32_t percentDrop_freeUser_plus = 0;
    int32_t percentDrop_paidUser = 0;
    int32_t percentDrop_paidUser_plus = 0;
    // A separate set for big-win openings, not a bonus added to the normal chances.
    int32_t percentDropBigWin_freeUser = 0;
    int32_t percentDropBigWin_freeUser_plus = 0;
    int32_t percentDropBigWin_paidUser = 0;
    int32_t percentDropBigWin_paidUser_plus = 0;
};

template <> struct RecordLayout<LazyEventDataPercentRewardTypeRecord>
{
    using R = LazyEventDataPercentRewardTypeRecord;
    static constexpr auto columns =
        std::make_tuple(Column("index", &R::index), Column("rewardId", &R::rewardId),
                        Column("percentDrop_freeUser", &R::percentDrop_freeUser),
                        Column("percentDrop_freeUser_plus", &R::percentDrop_freeUser_plus),
                        Column("percentDrop_paidUser", &R::percentDrop_paidUser),
                        Column("percentDrop_paidUser_plus", &R::percentDrop_paidUser_plus),
                        Column("percentDropBigWin_freeUser", &R::percentDropBigWin_freeUser),
                        Column("percentDropBigWin_freeUser_plus", &R::percentDropBigWin_freeUser_plus),
                        Column("percentDropBigWin_paidUser", &R::percentDropBigWin_paidUser),
                        Column("percentDropBigWin_paidUser_plus", &R::percentDropBigWin_paidUser_plus));
};
extern template class GConfigDataTable<LazyEventDataPercentRewardTypeRecord>;

class ConfigLazyEventRewardTypePct : public GConfigDataTable<LazyEventDataPercentRewardTypeRecord>
{
public:
    ConfigLazyEventRewardTypePct()
        : GConfigDataTable<LazyEventDataPercentRewardTypeRecord>("ConfigLazyEventRewardTypePct")
    {}
    // The key is the row's index. Passing a rewardId would find an unrelated row or null.
    const LazyEventDataPercentRewardTypeRecord* GetRecordByIndex(int32_t key) const
    {
        return FindRecordByIndex("index", key);
    }

protected:
    void OnDataLoaded() override;
};
