/*
 * Indexes the quest types by questType in OnDataLoaded and looks them up by that key.
 */
#include "game/data/ConfigQuestType.h"

const QuestTypeRecord* ConfigQuestType::GetQuest(uint8_t questType) const
{
    return FindRecordByIndex("questType", questType);
}

void ConfigQuestType::OnDataLoaded()
{
    RebuildIndexField("questType");
}

template class GConfigDataTable<QuestTypeRecord>;
