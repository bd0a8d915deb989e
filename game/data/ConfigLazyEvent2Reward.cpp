/*
 * Indexes rewards by their own Id, and gathers the rewards of a rank by scanning the rows, since
 * one rank can have several.
 */
#include "game/data/ConfigLazyEvent2Reward.h"

void ConfigLazyEvent2Reward::OnDataLoaded()
{
    RebuildIndexField("Id");
}

std::vector<const ConfigLazyEvent2RewardsRecord*> ConfigLazyEvent2Reward::GetRecordByRank(int32_t rankId) const
{
    std::vector<const ConfigLazyEvent2RewardsRecord*> rows;
    for (const ConfigLazyEvent2RewardsRecord& row : records) {
        // The pointers lead into the table's own rows, so they hold only while those stay loaded.
        // An unknown rank gives an empty list.
        if (row.RankId == rankId)
            rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<ConfigLazyEvent2RewardsRecord>;
