/*
 * Indexes the amount weights by index once the table is loaded, then logs each row.
 */
#include "game/data/ConfigLazyEventRewardValuePct.h"

#include <fmt/format.h>

#include "game/core/CDebug.h"

void ConfigLazyEventRewardValuePct::OnDataLoaded()
{
    RebuildIndexField("index");
    // Arguments fill the placeholders by position, so keep both lists in the same order when a
    // field is added.
    for (const LazyEventDataPercentRewardValueRecord& row : records)
        CDebug::Log(fmt::format(
            "ConfigLazyEventRewardValuePct: index:{} rewardId:{} pctDropNormal4FreeUser:{} pctDropNormal4PaidUser:{} "
            "valueDropNormal:{} pctDropBigWin4FreeUser:{} pctDropBigWin4PaidUser:{} valueDropBigWin:{}",
            row.index, row.rewardId, row.pctDropNormal4FreeUser, row.pctDropNormal4PaidUser, row.valueDropNormal,
            row.pctDropBigWin4FreeUser, row.pctDropBigWin4PaidUser, row.valueDropBigWin));
}

template class GConfigDataTable<LazyEventDataPercentRewardValueRecord>;
