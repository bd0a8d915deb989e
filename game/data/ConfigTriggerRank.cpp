/*
 * Indexes the rank packs by their index column after each load.
 */
#include "game/data/ConfigTriggerRank.h"

void ConfigTriggerRank::OnDataLoaded()
{
    RebuildIndexField("index");
}

template class GConfigDataTable<TriggerRankRecord>;
