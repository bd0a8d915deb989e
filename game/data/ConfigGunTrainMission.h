#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A gun offered for trial while the player's mission count lies in [missionMin, missionMax].
struct GunTrainMissionConfig
{
    int32_t id = 0;
    int32_t missionMin = 0;
    int32_t missionMax = 0;
    int32_t gunId = 0;
};

template <> struct RecordLayout<GunTrainMissionConfig>
{
    using R = GunTrainMissionConfig;
    static constexpr auto columns =
        std::make_tuple(Column("id", &R::id, 0), Column("missionMin", &R::missionMin, 0),
                        Column("missionMax", &R::missionMax, 0), Column("gunId", &R::gunId, 0));
};
extern template class GConfigDataTable<GunTrainMissionConfig>;

// The gun-trial manager walks the rows itself.
class ConfigGunTrainMission : public GConfigDataTable<GunTrainMissionConfig>
{
public:
    ConfigGunTrainMission() : GConfigDataTable<GunTrainMissionConfig>("ConfigGunTrainMission") {}

protected:
    void OnDataLoaded() override { RebuildIndexField("id"); }
};
