/*
 * Picks the icon row of a level through the ID index, with a second lookup for levels that have no
 * row.
 */
#include "game/data/ConfigRankIcon.h"

void ConfigRankIcon::OnDataLoaded()
{
    RebuildIndexField("ID");
}

const RankIconConfig* ConfigRankIcon::GetConfigByLevel(int32_t id) const
{
    if (const RankIconConfig* row = FindRecordByIndex("ID", id))
        return row;
    // With IDs 1 to 30, level 45 gets row 30, and so does level 0.
    return FindRecordByIndex("ID", count());
}

template class GConfigDataTable<RankIconConfig>;
