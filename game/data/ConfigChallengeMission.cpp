/*
 * Builds the `ID` index after loading, which GetConfigByID searches.
 */
#include "game/data/ConfigChallengeMission.h"

void ConfigChallengeMission::OnDataLoaded()
{
    RebuildIndexField("ID");
}

template class GConfigDataTable<ConfigChallengeMissionRecord>;
