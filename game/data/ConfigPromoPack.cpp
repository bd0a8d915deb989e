/*
 * Finds a pack by its key through the index that OnDataLoaded builds, and by store product or
 * offer through scans in row order. The lists hold pointers into records, so they last only while
 * that vector stays unchanged.
 */
#include "game/data/ConfigPromoPack.h"

#include <algorithm>

#include "game/core/GFrameworkUtils.h"

void ConfigPromoPack::OnDataLoaded()
{
    RebuildIndexField("index");
}

const PromoPackRecord_* ConfigPromoPack::GetConfigByIndex(int32_t index) const
{
    return FindRecordByIndex("index", index);
}

int32_t ConfigPromoPack::GetPackIndexByPurchaseID(int32_t purchaseId) const
{
    for (const PromoPackRecord_& row : records) {
        if (row.purchaseId == purchaseId)
            return row.index;
    }
    return -1;
}

int32_t ConfigPromoPack::GetNumOfPack(int32_t type) const
{
    // Rows that repeat an index count once: an offer with rows 0, 1 and 1 gives 2.
    std::vector<uint8_t> seen;
    for (const PromoPackRecord_& row : records) {
        if (row.promoType == type && std::find(seen.begin(), seen.end(), row.index) == seen.end())
            seen.push_back(row.index);
    }
    return static_cast<int32_t>(seen.size());
}

std::vector<const PromoPackRecord_*> ConfigPromoPack::GetListConfigByType(int32_t type) const
{
    const bool regional = type == 0;
    const bool japanKorea = regional && GFramework::Utils::is_JP_KR();
    std::vector<const PromoPackRecord_*> rows;
    for (const PromoPackRecord_& row : records) {
        if (row.promoType != type)
            continue;
        // In offer 0, pack 0 passes only when japanKorea is false and pack 3 only when it is true;
        // other offers skip this test.
        if (regional && (row.index != 0) != japanKorea)
            continue;
        rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<PromoPackRecord_>;
