#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The trial battles of one gun: ids battleMin to battleMax of the gun-trial battle table.
struct GunTrainMissionDetailConfig
{
    int32_t gunId = 0;
    std::string gunName;
    int32_t battleMin = 0;
    int32_t battleMax = 0;
};

template <> struct RecordLayout<GunTrainMissionDetailConfig>
{
    using R = GunTrainMissionDetailConfig;
    static constexpr auto columns =
        std::make_tuple(Column("gunId", &R::gunId, 0), Column("gunName", &R::gunName),
                        Column("battleMin", &R::battleMin, 0), Column("battleMax", &R::battleMax, 0));
};
extern template class GConfigDataTable<GunTrainMissionDetailConfig>;

class ConfigGunTrainMissionDetail : public GConfigDataTable<GunTrainMissionDetailConfig>
{
public:
    ConfigGunTrainMissionDetail() : GConfigDataTable<GunTrainMissionDetailConfig>("ConfigGunTrainMissionDetail") {}
    // A trial battle of the gun drawn from its range (both ends included); 0 without a row.
    int32_t GetTrainMissionByGun(int32_t gunId) const;

protected:
    void OnDataLoaded() override;
};
