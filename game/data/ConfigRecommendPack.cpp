/*
 * Answers questions about the packs of an offer from the rows in records. Only the lookup by index
 * uses the index built on loading; the others scan the rows in table order.
 */
#include "game/data/ConfigRecommendPack.h"

#include <algorithm>

void ConfigRecommendPack::OnDataLoaded()
{
    RebuildIndexField("index");
}

const RecommendPackRecord* ConfigRecommendPack::GetConfigByIndex(int32_t index) const
{
    return FindRecordByIndex("index", index);
}

int32_t ConfigRecommendPack::GetPackIndexByPurchaseID(int32_t purchaseId) const
{
    // Nothing indexes purchaseId, so the scan decides: the first row in the table wins when
    // several share a product.
    for (const RecommendPackRecord& row : records) {
        if (row.purchaseId == purchaseId)
            return row.index;
    }
    return -1;
}

int32_t ConfigRecommendPack::GetNumOfPack(int32_t type) const
{
    std::vector<uint8_t> seen;
    for (const RecommendPackRecord& row : records) {
        // A repeated index counts once: rows of the offer with indexes 3, 3 and 4 give 2.
        if (row.promoType == type && std::find(seen.begin(), seen.end(), row.index) == seen.end())
            seen.push_back(row.index);
    }
    return static_cast<int32_t>(seen.size());
}

std::vector<const RecommendPackRecord*> ConfigRecommendPack::GetListConfigByType(int32_t type) const
{
    std::vector<const RecommendPackRecord*> rows;
    for (const RecommendPackRecord& row : records) {
        // The pointers lead into records, so they hold only while that vector is not refilled.
        if (row.promoType == type)
            rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<RecommendPackRecord>;
