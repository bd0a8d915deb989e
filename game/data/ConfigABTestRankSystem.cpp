/*
 * Indexes the rank-system rows by Type once they are loaded, so a group's row can be looked up.
 */
#include "game/data/ConfigABTestRankSystem.h"

void ConfigABTestRankSystem::OnDataLoaded()
{
    RebuildIndexField("Type");
}

const ABTestRankSystemRecord* ConfigABTestRankSystem::GetABTestRankSystemRecord(const std::string& type) const
{
    return FindRecordByIndex("Type", type);
}

template class GConfigDataTable<ABTestRankSystemRecord>;
