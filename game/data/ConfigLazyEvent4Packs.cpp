/*
 * Indexes the loaded packs by Id and instantiates the table template once.
 */
#include "game/data/ConfigLazyEvent4Packs.h"

void ConfigLazyEvent4Packs::OnDataLoaded()
{
    RebuildIndexField("Id");
}

template class GConfigDataTable<ConfigLazyEvent4PacksRecord>;
