/*
 * Finds one item by its key through the index built in OnDataLoaded, and gathers a pack's items by
 * scanning the rows.
 */
#include "game/data/ConfigPromoPackItem.h"

void ConfigPromoPackItem::OnDataLoaded()
{
    RebuildIndexField("index");
}

const PromoPackItemRecord_* ConfigPromoPackItem::GetConfigByIndex(int32_t index) const
{
    return FindRecordByIndex("index", index);
}

// Keeps row order; a pack without items gives an empty list.
std::vector<const PromoPackItemRecord_*> ConfigPromoPackItem::GetListItemByPackID(int32_t packID) const
{
    std::vector<const PromoPackItemRecord_*> rows;
    for (const PromoPackItemRecord_& row : records) {
        if (row.packID == packID)
            rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<PromoPackItemRecord_>;
