/*
 * Finds the items of the packs: one by its own index through the index built on loading, or those
 * of a pack by a scan.
 */
#include "game/data/ConfigRecommendPackItem.h"

void ConfigRecommendPackItem::OnDataLoaded()
{
    RebuildIndexField("index");
}

const RecommendPackItemRecord* ConfigRecommendPackItem::GetConfigByIndex(int32_t index) const
{
    return FindRecordByIndex("index", index);
}

std::vector<const RecommendPackItemRecord*> ConfigRecommendPackItem::GetListItemByPackID(int32_t packID) const
{
    std::vector<const RecommendPackItemRecord*> rows;
    for (const RecommendPackItemRecord& row : records) {
        // Several rows may share a packID; they come out in table order, and a pack without items
        // gives an empty list.
        if (row.packID == packID)
            rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<RecommendPackItemRecord>;
