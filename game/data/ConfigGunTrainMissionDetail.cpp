#include "game/data/ConfigGunTrainMissionDetail.h"

#include <limits>

#include "engine/random/Random.h"

void ConfigGunTrainMissionDetail::OnDataLoaded()
{
    RebuildIndexField("gunId");
}

int32_t ConfigGunTrainMissionDetail::GetTrainMissionByGun(int32_t gunId) const
{
    const GunTrainMissionDetailConfig* row = FindRecordByIndex("gunId", gunId);
    if (!row)
        return 0;
    // A range ending at the largest id has no exclusive end above it; it ends one id earlier.
    const int32_t end = row->battleMax == std::numeric_limits<int32_t>::max() ? row->battleMax : row->battleMax + 1;
    return engine::Random::Range(row->battleMin, end);
}

template class GConfigDataTable<GunTrainMissionDetailConfig>;
