#pragma once

#include <cstdint>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One ad limit, by AdsManager.LIMITADS id (1 INTERS_ADS_TIME_PER_SESSION ... 22 REWARD_ADS_SESSION_FAILED_BATTLE).
struct LimitAdsRecord
{
    int32_t adsLimitID = 0;
    int32_t adsLimitValue = 0;
};

template <> struct RecordLayout<LimitAdsRecord>
{
    static constexpr auto columns = std::make_tuple(Column("adsLimitID", &LimitAdsRecord::adsLimitID),
                                                    Column("adsLimitValue", &LimitAdsRecord::adsLimitValue));
};
extern template class GConfigDataTable<LimitAdsRecord>;

class ConfigLimitAds : public GConfigDataTable<LimitAdsRecord>
{
public:
    ConfigLimitAds() : GConfigDataTable<LimitAdsRecord>("ConfigLimitAds") {}
    const LimitAdsRecord* GetIDAdsRecords(int32_t adsLimitID) const;
    // The limit of that id; 0 when it has no row.
    int32_t GetLimitAdsByID(int32_t adsLimitID) const;

protected:
    void OnDataLoaded() override;
};
