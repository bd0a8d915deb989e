/*
 * Indexes the loaded ranks by RandId and instantiates the table template once.
 */
#include "game/data/ConfigLazyEvent2ItemRequired.h"

void ConfigLazyEvent2ItemRequired::OnDataLoaded()
{
    RebuildIndexField("RandId");
}

template class GConfigDataTable<ConfigLazyEvent2ItemRequiredRecord>;
