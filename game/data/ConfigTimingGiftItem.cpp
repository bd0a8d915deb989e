/*
 * Indexes prizes by idItem and collects the prizes of one wheel by scanning the rows.
 */
#include "game/data/ConfigTimingGiftItem.h"

void ConfigTimingGiftItem::OnDataLoaded()
{
    RebuildIndexField("idItem");
}

const ConfigTGItemData* ConfigTimingGiftItem::GetConfigByID(int32_t idItem) const
{
    return FindRecordByIndex("idItem", idItem);
}

// The pointers aim into records, in table order; a wheel without prizes gives an empty vector.
std::vector<const ConfigTGItemData*> ConfigTimingGiftItem::GetAllItemOfSpin(int32_t spinPanelID) const
{
    std::vector<const ConfigTGItemData*> rows;
    for (const ConfigTGItemData& row : records) {
        if (row.spinPanelID == spinPanelID)
            rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<ConfigTGItemData>;
