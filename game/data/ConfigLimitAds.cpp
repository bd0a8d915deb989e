/*
 * Indexes the ad limits by id, logs each one on load and answers look-ups by row or by bare value.
 */
#include "game/data/ConfigLimitAds.h"

#include <fmt/format.h>

#include "game/core/CDebug.h"

void ConfigLimitAds::OnDataLoaded()
{
    RebuildIndexField("adsLimitID");
    for (const LimitAdsRecord& row : records)
        CDebug::Log(fmt::format("LimitAds: {} = {}", row.adsLimitID, row.adsLimitValue));
}

const LimitAdsRecord* ConfigLimitAds::GetIDAdsRecords(int32_t adsLimitID) const
{
    return FindRecordByIndex("adsLimitID", adsLimitID);
}

int32_t ConfigLimitAds::GetLimitAdsByID(int32_t adsLimitID) const
{
    const LimitAdsRecord* row = GetIDAdsRecords(adsLimitID);
    // A stored limit of 0 and a missing row look the same here; GetIDAdsRecords tells them apart.
    return row ? row->adsLimitValue : 0;
}

template class GConfigDataTable<LimitAdsRecord>;
