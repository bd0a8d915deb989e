/*
 * Indexes the gun-trial ranks by RandId once they are loaded.
 */
#include "game/data/ConfigEventGunTrialItemRequired.h"

void ConfigEventGunTrialItemRequired::OnDataLoaded()
{
    RebuildIndexField("RandId");
}

template class GConfigDataTable<ConfigEventGunTrialItemRequiredRecord>;
