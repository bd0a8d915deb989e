/*
 * Finds what an owned reward is worth by picture name and skin. Several rows can share a
 * `picName`, so the index narrows the search to those and `skinIndex` picks among them.
 */
#include "game/data/ConfigConvertToConsumableItem.h"

void ConfigConvertToConsumableItem::OnDataLoaded()
{
    RebuildIndexField("picName");
}

const ConvertConsumableRecord* ConfigConvertToConsumableItem::GetRecordByPicName(std::string_view picname,
                                                                                 int32_t skinindex) const
{
    for (const ConvertConsumableRecord* row : FindRecordsByIndex("picName", picname)) {
        if (row->skinIndex == skinindex)
            return row;
    }
    return nullptr;
}

std::vector<const ConvertConsumableRecord*>
ConfigConvertToConsumableItem::GetRecordsByPicName(std::string_view picname) const
{
    auto rows = FindRecordsByIndex("picName", picname);
    // Copies the row pointers only; the rows stay in the table.
    return {rows.begin(), rows.end()};
}

template class GConfigDataTable<ConvertConsumableRecord>;
