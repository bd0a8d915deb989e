/*
 * Indexes the drop chances by index once the table is loaded, then logs each row in full.
 */
#include "game/data/ConfigLazyEventRewardTypePct.h"

#include <fmt/format.h>

#include "game/core/CDebug.h"

void ConfigLazyEventRewardTypePct::OnDataLoaded()
{
    RebuildIndexField("index");
    // The placeholders are filled by position, and the names in the text are plain labels. A new
    // field needs a placeholder and an argument at the same place, or values appear under the
    // wrong label.
    for (const LazyEventDataPercentRewardTypeRecord& row : records)
        CDebug::Log(fmt::format(
            "ConfigLazyEventRewardTypePct: index:{} rewardId:{} percentDrop_freeUser:{} percentDrop_freeUser_plus:{} "
            "percentDrop_paidUser:{} percentDrop_paidUser_plus:{} percentDropBigWin_freeUser:{} "
            "percentDropBigWin_freeUser_plus:{} percentDropBigWin_paidUser:{} percentDropBigWin_paidUser_plus:{}",
            row.index, row.rewardId, row.percentDrop_freeUser, row.percentDrop_freeUser_plus, row.percentDrop_paidUser,
            row.percentDrop_paidUser_plus, row.percentDropBigWin_freeUser, row.percentDropBigWin_freeUser_plus,
            row.percentDropBigWin_paidUser, row.percentDropBigWin_paidUser_plus));
}

template class GConfigDataTable<LazyEventDataPercentRewardTypeRecord>;
