/*
 * Indexes the waiting times by id, and also reads them by position.
 */
#include "game/data/ConfigTimingGiftFreeTime.h"

#include <algorithm>

void ConfigTimingGiftFreeTime::OnDataLoaded()
{
    RebuildIndexField("id");
}

const ConfigTGFreeTimeData* ConfigTimingGiftFreeTime::GetConfigByID(int32_t id) const
{
    return FindRecordByIndex("id", id);
}

int32_t ConfigTimingGiftFreeTime::GetTimeToSpin(int32_t index) const
{
    // With 5 rows, index 9 reads position 4; index 2 stays 2.
    const ConfigTGFreeTimeData* row = GetRecordAt(std::min(index, count() - 1));
    return row ? row->timeToSpin : 0;
}

template class GConfigDataTable<ConfigTGFreeTimeData>;
