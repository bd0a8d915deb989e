/*
 * Prepares the event tasks after loading and answers questions about the whole list.
 */
#include "game/data/ConfigEventQuest.h"

#include "game/data/ConfigDailyQuest.h"

void ConfigEventQuest::OnDataLoaded()
{
    RebuildIndexField("index");
    // Rates 5, 3, 2 become 5, 8, 10, so later readers of rate see sums, not single chances.
    MakeRunningRateSum(records);
}

bool ConfigEventQuest::HaveQuestType(int32_t type, int32_t objectid) const
{
    for (const EventQuestRecord& row : records) {
        if (row.questType == type && row.objId == objectid)
            return true;
    }
    return false;
}

int32_t ConfigEventQuest::CountAvailableQuest() const
{
    int32_t available = 0;
    for (const EventQuestRecord& row : records)
        available += row.rate > 0 ? 1 : 0;
    return available;
}

template class GConfigDataTable<EventQuestRecord>;
