/*
 * Finds quests by the questId index built in OnDataLoaded; the target count is not stored but
 * worked out by LoopedCounter on each call.
 */
#include "game/data/ConfigQuest.h"

#include "game/data/LoopedCounter.h"

int32_t QuestRecord::counter(const std::map<int32_t, int32_t>* questLoopCount) const
{
    return LoopedCounter(_counter, loop, questId, questLoopCount);
}

const QuestRecord* ConfigQuest::GetQuest(int32_t questId) const
{
    return FindRecordByIndex("questId", questId);
}

void ConfigQuest::OnDataLoaded()
{
    RebuildIndexField("questId");
}

template class GConfigDataTable<QuestRecord>;
