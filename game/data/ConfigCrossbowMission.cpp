/*
 * Prepares and selects crossbow targets: loading makes negative durations endless, and a scan
 * collects the rows of one layout in table order.
 */
#include "game/data/ConfigCrossbowMission.h"

#include <limits>

void ConfigCrossbowMission::OnDataLoaded()
{
    for (ConfigCrossbowMissionRecord& row : records) {
        // -1 becomes about 3.4e38, so comparing elapsed time with it needs no special case; 0
        // stays 0.
        if (row.Duration < 0)
            row.Duration = std::numeric_limits<float>::max();
    }
}

std::vector<const ConfigCrossbowMissionRecord*> ConfigCrossbowMission::GetRecordsByMission(int32_t designId) const
{
    std::vector<const ConfigCrossbowMissionRecord*> rows;
    for (const ConfigCrossbowMissionRecord& row : records) {
        if (row.DesignId == designId)
            rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<ConfigCrossbowMissionRecord>;
