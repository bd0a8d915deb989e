/*
 * Indexes the mission packs by their index column after each load.
 */
#include "game/data/ConfigTriggerMission.h"

void ConfigTriggerMission::OnDataLoaded()
{
    RebuildIndexField("index");
}

template class GConfigDataTable<TriggerMissionRecord>;
